#include "DecoderMessages.h"

#include <FreeImage.h>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <mutex>

extern "C" {
#include <jpeglib.h>
#include <jerror.h>
}

namespace {

Q_LOGGING_CATEGORY(decoderLines, "orvanta.decoder", QtInfoMsg)

thread_local QString t_last;
thread_local QString t_missingPixels;
thread_local bool t_decodingPixels = false;

void noteMissingPixels(const QString& message)
{
    if (t_missingPixels.isEmpty())
        t_missingPixels = message;
}

// What FreeImage's TIFF reader says when its library failed to decode a strip or tile, which it
// then passes over; the library's own message comes before it where it gave one.
const char kTiffIncomplete[] = "Image may be incomplete";

void DLL_CALLCONV noteFreeImageMessage(FREE_IMAGE_FORMAT format, const char* message)
{
    const char* formatName = format != FIF_UNKNOWN ? FreeImage_GetFormatFromFIF(format) : nullptr;
    t_last = formatName ? QStringLiteral("%1: %2").arg(QLatin1String(formatName), QString::fromUtf8(message))
                        : QString::fromUtf8(message);
    qCDebug(decoderLines).noquote() << t_last;
    if (t_decodingPixels && format == FIF_TIFF && std::strstr(message, kTiffIncomplete))
        noteMissingPixels(t_last);
}

// The TIFF library's handlers, as its header declares them; looked up where FreeImage loaded it.
using TiffHandler = void (*)(const char* module, const char* format, va_list arguments);
using SetTiffHandler = TiffHandler (*)(TiffHandler handler);

// The routines that decode a strip's data ("ZIPDecode", "Fax3Decode2D", "PackBitsDecode") warn only
// of data that does not fit the rows (a premature end of a line, a line too long, bytes discarded
// that would overrun the rows); those that set a decoder up ("LZWPreDecode", "OJPEGSetupDecode")
// warn of old ways of writing that they read whole.
bool fromDecodingRoutine(const char* module)
{
    return module && std::strstr(module, "Decode") && !std::strstr(module, "PreDecode")
           && !std::strstr(module, "SetupDecode");
}

// The TIFF library counts the rows it has read from (uint32) -1, and names that count in its
// messages of a read that failed before any row: "Read error at scanline 4294967295".
QString withoutRowBeforeTheFirst(const char* text)
{
    QString line = QString::fromUtf8(text);
    static const QRegularExpression beforeTheFirst(QStringLiteral("\\bscanline 4294967295\\b"));
    return line.replace(beforeTheFirst, QStringLiteral("its first scanline"));
}

void noteTiffMessage(bool isError, const char* module, const char* format, va_list arguments)
{
    char formatted[1024];
    std::vsnprintf(formatted, sizeof(formatted), format, arguments);
    const QString text = withoutRowBeforeTheFirst(formatted);
    // Some routines name no module ("Using code not yet in table" of the LZW decoder).
    const QString line = module && *module ? QStringLiteral("TIFF: %1: %2").arg(QString::fromUtf8(module), text)
                                           : QStringLiteral("TIFF: %1").arg(text);
    qCDebug(decoderLines).noquote() << line;
    // FreeImage asks for every EXIF tag it knows, and the library calls each one the directory
    // lacks an internal error: that never says anything about the file.
    const bool aboutTheFile = !module || qstrcmp(module, "TIFFFieldWithTag") != 0;
    if (isError && aboutTheFile)
        t_last = line;
    if (t_decodingPixels && aboutTheFile && (isError || fromDecodingRoutine(module)))
        noteMissingPixels(line);
}

void noteTiffWarning(const char* module, const char* format, va_list arguments)
{
    noteTiffMessage(false, module, format, arguments);
}

void noteTiffError(const char* module, const char* format, va_list arguments)
{
    noteTiffMessage(true, module, format, arguments);
}

void installTiffHandlers()
{
    const auto install = [](const char* setter, TiffHandler handler) {
        if (const auto set = reinterpret_cast<SetTiffHandler>(dlsym(RTLD_DEFAULT, setter)))
            set(handler);
    };
    install("TIFFSetWarningHandler", noteTiffWarning);
    install("TIFFSetErrorHandler", noteTiffError);
}

// The JPEG library's warnings that say pixels were not decoded: the coded data ended early or was
// corrupt, and the rest of the picture was filled in. The other warnings (bytes before a marker,
// an unknown JFIF revision or colour transform, a bad ICC segment) leave the pixels whole.
bool meansMissingPixels(int code)
{
    switch (code) {
    case JWRN_HIT_MARKER:
    case JWRN_JPEG_EOF:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_MUST_RESYNC: return true;
    default: return false;
    }
}

using EmitMessage = void (*)(j_common_ptr, int);
std::atomic<EmitMessage> libraryEmitMessage{nullptr};

// Sees every warning, then lets the library's own handling (which tells only the first) go on.
void emitEveryMessage(j_common_ptr decoder, int level)
{
    if (level < 0) {
        const bool missing = meansMissingPixels(decoder->err->msg_code);
        if (missing || decoderLines().isDebugEnabled()) {
            char text[JMSG_LENGTH_MAX];
            (*decoder->err->format_message)(decoder, text);
            qCDebug(decoderLines).noquote() << "JPEG:" << text;
            if (missing)
                noteMissingPixels(QStringLiteral("JPEG: %1").arg(QString::fromUtf8(text)));
        }
        // The library's own advice for an application that takes warnings for errors; FreeImage's
        // handler (or the TIFF library's) tells the message and ends the load as a failure.
        if (missing && t_decodingPixels)
            (*decoder->err->error_exit)(decoder);
    }
    libraryEmitMessage.load()(decoder, level);
}

} // namespace

// Every error handler of the JPEG library is made by this call, FreeImage's among them, which
// passes no other handler of warnings: this definition comes before the library's in the order
// the process looks for it, and hands on to the library's.
extern "C" __attribute__((visibility("default"))) jpeg_error_mgr* jpeg_std_error(jpeg_error_mgr* handler)
{
    using StdError = jpeg_error_mgr* (*)(jpeg_error_mgr*);
    static const auto library = reinterpret_cast<StdError>(dlsym(RTLD_NEXT, "jpeg_std_error"));
    if (!library)
        qFatal("The JPEG library's jpeg_std_error is not loaded");
    jpeg_error_mgr* made = library(handler);
    libraryEmitMessage.store(made->emit_message);
    made->emit_message = emitEveryMessage;
    return made;
}

void DecoderMessages::clear()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        FreeImage_SetOutputMessage(noteFreeImageMessage);
        installTiffHandlers();
    });
    t_last.clear();
    t_missingPixels.clear();
}

QString DecoderMessages::last()
{
    return t_last;
}

QString DecoderMessages::missingPixels()
{
    return t_missingPixels;
}

DecoderMessages::DecodingPixels::DecodingPixels()
{
    t_decodingPixels = true;
}

DecoderMessages::DecodingPixels::~DecodingPixels()
{
    t_decodingPixels = false;
}
