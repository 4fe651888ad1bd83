#include "ZuImageFile.h"

#include "BmpFile.h"
#include "DecoderMessages.h"
#include "FreeImageBitmap.h"
#include "FreeImageDevice.h"
#include "JpegMarkerSegments.h"
#include "PngImageData.h"
#include "PngTextChunks.h"
#include "RegularFile.h"
#include "TiffFirstDirectory.h"
#include "TiffImageLayout.h"
#include "TiffLeftOutEntries.h"
#include "ZuAtomicFile.h"
#include "ZuDisplayText.h"
#include "ZuFileError.h"
#include "ZuImage.h"
#include "ZuPluralCount.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <cerrno>

namespace {

const char kXmpKey[] = "XMLPacket";

// Decoders deliver the samples as stored: no gamma applied to PNG, the exact JPEG transform.
int loadFlags(FREE_IMAGE_FORMAT format)
{
    switch (format) {
    case FIF_PNG: return PNG_IGNOREGAMMA;
    case FIF_JPEG: return JPEG_ACCURATE;
    default: return 0;
    }
}

// The formats this system writes. Files in FreeImage's other formats are refused: their
// decoders see little use here and are not worth exposing to files from elsewhere.
bool isAcceptedForReading(FREE_IMAGE_FORMAT format)
{
    return format == FIF_BMP || format == FIF_JPEG || format == FIF_PNG || format == FIF_TIFF;
}

QString withFreeImageMessage(const QString& message)
{
    const QString detail = DecoderMessages::last();
    return detail.isEmpty() ? message : QStringLiteral("%1 (%2)").arg(message, detail);
}

ZuAppStatus loadFailure(const QString& message)
{
    return ZuAppStatus(ZuAppStatus::Error, -1, withFreeImageMessage(message), QStringLiteral("ZuImageFile::load"));
}

// Without the terminating zeros that some writers count.
qint64 xmpPacketLength(FIBITMAP* bitmap)
{
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_XMP, bitmap, kXmpKey, &tag) || !tag || !FreeImage_GetTagValue(tag))
        return 0;
    const char* value = static_cast<const char*>(FreeImage_GetTagValue(tag));
    qint64 length = FreeImage_GetTagLength(tag);
    while (length > 0 && value[length - 1] == '\0')
        --length;
    return length;
}

// What the checks before the decoder make of a file: the metadata it is not to see, and whether
// it may see the file at all.
struct Precheck
{
    // The XMP packet left out, as far as it was counted, and whether it was not counted.
    qint64 xmpBytes = 0;
    bool xmpUncounted = false;
    // Why the file is refused before the decoder reads it; empty when it is not.
    QString refusal;
    // The size and footprint were judged from the file, and the decoder is not to read the header
    // apart: a JPEG's decoder reads every scan of a progressive file to give its header alone.
    bool judged = false;
    // Where judged, the image declared.
    ZuImageFileDeclared declared;
    // What a TIFF's decoder holds beside its bitmap while it decodes: rows read at once (a strip or
    // a row of tiles), and a raster of 4 bytes per pixel (YCbCr or L*a*b* samples).
    quint64 rowsReadAtOnce = 0;
    quint64 rowWidth = 0;
    bool colourRaster = false;
    // A BMP's headers, which its reader decodes the pixels by.
    BmpFile bmp;

    // Those bytes, for the image the header-only bitmap tells.
    quint64 decoderBufferBytes(FIBITMAP* header) const
    {
        const quint64 rowBytes = (rowWidth * FreeImage_GetBPP(header) + 7) / 8;
        const quint64 raster = colourRaster ? quint64(FreeImage_GetWidth(header)) * FreeImage_GetHeight(header) * 4 : 0;
        return rowsReadAtOnce * rowBytes + raster;
    }
};

QString scatteredRefusal(const QString& path)
{
    return QCoreApplication::translate("ZuImageFile", "%1 is refused: the metadata to be passed over lies in more "
                                                      "than %2 places apart")
        .arg(ZuDisplayText::path(path))
        .arg(ZuImageFile::kMaxHiddenStretches);
}

// "<file> is refused: <reason>", the reason given in the program's language already.
QString refusal(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("ZuImageFile", "%1 is refused: %2").arg(ZuDisplayText::path(path), reason);
}

QString malformedOrTruncated(const QString& path)
{
    return QCoreApplication::translate("ZuImageFile", "%1 is malformed or truncated").arg(ZuDisplayText::path(path));
}

// "<file> is refused: ..." for a count found beyond its bound; text is translated.
QString countRefusal(const char* text, const QString& path, quint64 count, int bound)
{
    return QCoreApplication::translate("ZuImageFile", text).arg(ZuDisplayText::path(path)).arg(count).arg(bound);
}

// "<file> is malformed: ..."; text is translated.
QString malformedRefusal(const char* text, const QString& path)
{
    return QCoreApplication::translate("ZuImageFile", text).arg(ZuDisplayText::path(path));
}

// "<file> is refused: ..." for coded pixels beyond what the declared image can need.
QString codedRefusal(const QString& path, quint64 bound)
{
    return QCoreApplication::translate("ZuImageFile",
                                       "%1 is refused: its coded pixels take more than the %2\u00A0" "byte(s) that "
                                       "an image of its size can need",
                                       nullptr, zuPluralCount(qint64(bound)))
        .arg(ZuDisplayText::path(path))
        .arg(bound);
}

// The refusal of a file whose walk before the decoder stopped at a bound.
QString beyondRefusal(const QString& path, const WalkBeyond& beyond)
{
    if (beyond.kind == WalkBeyond::CodedData)
        return codedRefusal(path, beyond.bound);
    return QCoreApplication::translate("ZuImageFile",
                                       "%1 is refused: besides its pixels it holds more than the %2\u00A0" "byte(s) "
                                       "that an image file may hold besides them",
                                       nullptr, zuPluralCount(qint64(beyond.bound)))
        .arg(ZuDisplayText::path(path))
        .arg(beyond.bound);
}

template<typename Ranges>
QVector<QPair<qint64, qint64>> pairsOf(const Ranges& ranges)
{
    QVector<QPair<qint64, qint64>> pairs;
    pairs.reserve(ranges.size());
    for (const auto& range : ranges)
        pairs.append({range.start, range.length});
    return pairs;
}

Precheck checkPng(const QString& path, QFile& file, FreeImageDevice& device)
{
    Precheck checked;
    PngTextChunks::Bounds bounds;
    bounds.packet = {ZuImageFile::kMaxXmpPacketBytes, ZuImageFile::kMaxTextInflationBytes,
                     ZuImageFile::kMaxXmpPacketChunks};
    bounds.otherText = {ZuImageFile::kMaxOtherTextBytes, ZuImageFile::kMaxTextInflationBytes,
                        ZuImageFile::kMaxOtherTextChunks};
    bounds.hiddenStretches = ZuImageFile::kMaxHiddenStretches;
    bounds.metadataBytes = ZuImageFile::kMaxMetadataBytes;
    bounds.codedBytesPerRowByte = ZuImageFile::kMaxPngCodedBytesPerRowByte;
    bounds.leastCodedBytes = ZuImageFile::kLeastCodedBytes;
    const PngTextChunks text = PngTextChunks::scan(&file, bounds);
    device.hide(pairsOf(text.hidden));
    checked.xmpBytes = text.hiddenXmpBytes;
    checked.xmpUncounted = text.xmpUncounted;
    if (text.typeNotLetters)
        checked.refusal = malformedRefusal(
            QT_TRANSLATE_NOOP("ZuImageFile", "%1 is malformed: the type of one of its chunks is not four letters"),
            path);
    else if (text.beyond.kind != WalkBeyond::Nothing)
        checked.refusal = beyondRefusal(path, text.beyond);
    else if (text.scattered)
        checked.refusal = scatteredRefusal(path);
    return checked;
}

// A PNG's image data inflated to be counted against its rows: work that follows the image, done
// once the image is declared.
QString pngImageDataRefusal(const QString& path, QFile& file)
{
    const PngImageData data =
        PngImageData::check(&file, ZuImageFile::kPngDataSlackBytes, quint64(ZuImageFile::kMaxReadBytes));
    if (!data.overlong)
        return QString();
    // The no-break space ends its literal: the translation tool would read the hex digit after it
    // as part of the escape.
    return QCoreApplication::translate("ZuImageFile",
                                       "%1 is refused: its compressed pixels inflate to more than the "
                                       "%2\u00A0" "byte(s) that its rows need",
                                       nullptr, zuPluralCount(qint64(data.neededBytes)))
        .arg(ZuDisplayText::path(path))
        .arg(data.neededBytes);
}

Precheck checkJpeg(const QString& path, QFile& file, FreeImageDevice& device)
{
    Precheck checked;
    JpegMarkerSegments::Bounds bounds;
    bounds.segments = ZuImageFile::kMaxJpegSegments;
    bounds.bytes = ZuImageFile::kMaxJpegSegmentBytes;
    bounds.hiddenStretches = ZuImageFile::kMaxHiddenStretches;
    bounds.metadataBytes = ZuImageFile::kMaxMetadataBytes;
    bounds.codedBytesPerBlock = ZuImageFile::kMaxJpegCodedBytesPerBlock;
    bounds.leastCodedBytes = ZuImageFile::kLeastCodedBytes;
    bounds.scans = ZuImageFile::kMaxJpegScans;
    const JpegMarkerSegments segments = JpegMarkerSegments::scan(&file, bounds);
    device.hide(pairsOf(segments.hidden));
    if (segments.beyond.kind != WalkBeyond::Nothing) {
        checked.refusal = beyondRefusal(path, segments.beyond);
        return checked;
    }
    if (segments.scattered) {
        checked.refusal = scatteredRefusal(path);
        return checked;
    }
    if (segments.scans > ZuImageFile::kMaxJpegScans) {
        checked.refusal = countRefusal(QT_TRANSLATE_NOOP("ZuImageFile", "%1 is refused: its pixels come in %2 scans, "
                                                                        "more than the %3 that a JPEG file may have"),
                                       path, quint64(segments.scans), ZuImageFile::kMaxJpegScans);
        return checked;
    }
    // A file without a frame header has no pixels: the decoder refuses it.
    const JpegMarkerSegments::Frame& frame = segments.frame;
    checked.judged = !frame.sampling.isEmpty();
    if (!checked.judged)
        return checked;
    ZuAppStatus fits = FreeImageBitmap::checkSize(frame.width, frame.height, ZuImageFile::kMaxPixels);
    if (fits.isOk()) {
        // The decoder gives grey or colour: four components (CMYK) are made colour row by row.
        FreeImageBitmap::Footprint footprint;
        footprint.imageBytes = quint64(frame.width) * frame.height * (frame.sampling.size() == 1 ? 1 : 3);
        footprint.readBytes = footprint.imageBytes + segments.coefficientBytes();
        fits = FreeImageBitmap::checkFootprint(frame.width, frame.height, footprint, ZuImageFile::kMaxImageBytes,
                                               ZuImageFile::kMaxReadBytes);
        checked.declared = {quint32(frame.width), quint32(frame.height), footprint.imageBytes, footprint.readBytes};
    }
    if (fits.isError())
        checked.refusal = refusal(path, fits.getMessage());
    return checked;
}

Precheck checkTiff(const QString& path, QFile& file, FreeImageDevice& device)
{
    Precheck checked;
    TiffFirstDirectory directory;
    if (!directory.read(&file))
        return checked;
    // The directory's bytes are rewritten for the decoder when entries are left out: what the
    // checks read must lie apart from them, or the decoder reads what was never checked.
    if (directory.startsWithinHeader()) {
        checked.refusal = malformedRefusal(
            QT_TRANSLATE_NOOP("ZuImageFile", "%1 is malformed: its first directory starts within its header"), path);
        return checked;
    }
    TiffImageLayout layout;
    const bool sized = TiffImageLayout::find(&file, directory, layout);
    if (layout.withinDirectory) {
        checked.refusal = malformedRefusal(
            QT_TRANSLATE_NOOP("ZuImageFile", "%1 is malformed: a size of its image lies within its first directory"),
            path);
        return checked;
    }
    if (sized) {
        const ZuAppStatus fits = FreeImageBitmap::checkSize(layout.width, layout.height, ZuImageFile::kMaxPixels);
        if (fits.isError()) {
            checked.refusal = refusal(path, fits.getMessage());
            return checked;
        }
        checked.rowsReadAtOnce = layout.rowsReadAtOnce;
        checked.rowWidth = layout.rowWidth;
        checked.colourRaster = layout.throughColourRaster;
        if (layout.pieces > quint64(ZuImageFile::kMaxTiffStrips)) {
            checked.refusal = countRefusal(QT_TRANSLATE_NOOP("ZuImageFile", "%1 is refused: its pixels lie in %2 "
                                                                            "strips or tiles, more than the %3 that "
                                                                            "a TIFF file may have"),
                                           path, layout.pieces, ZuImageFile::kMaxTiffStrips);
            return checked;
        }
    }
    TiffLeftOutEntries::Bounds bounds;
    bounds.packetBytes = ZuImageFile::kMaxXmpPacketBytes;
    bounds.entryBytes = ZuImageFile::kMaxTiffEntryBytes;
    bounds.entryBytesInAll = ZuImageFile::kMaxTiffEntryBytesInAll;
    const TiffLeftOutEntries entries = TiffLeftOutEntries::find(directory, bounds);
    for (const TiffLeftOutEntries::Rewrite& rewrite : entries.rewrites)
        device.replace(rewrite.offset, rewrite.bytes);
    checked.xmpBytes = entries.packetBytes;
    return checked;
}

Precheck checkBmp(const QString& path, QFile& file)
{
    Precheck checked;
    checked.bmp = BmpFile::read(&file);
    const BmpFile& bmp = checked.bmp;
    switch (bmp.kind) {
    case BmpFile::Kind::Malformed: checked.refusal = malformedOrTruncated(path); return checked;
    case BmpFile::Kind::CompressionNotRead:
        checked.refusal = QCoreApplication::translate("ZuImageFile",
                                                      "%1 is a BMP compressed in a way this program does not read")
                              .arg(ZuDisplayText::path(path));
        return checked;
    case BmpFile::Kind::DepthNotRead:
        checked.refusal = QCoreApplication::translate("ZuImageFile",
                                                      "%1 is a BMP of %2 bits per pixel, which this program does "
                                                      "not read")
                              .arg(ZuDisplayText::path(path))
                              .arg(bmp.bitsPerPixel);
        return checked;
    case BmpFile::Kind::Readable: break;
    }
    checked.judged = true;
    ZuAppStatus fits = FreeImageBitmap::checkImage(bmp.width, bmp.height, bmp.channels, 8, ZuImageFile::kMaxPixels);
    if (fits.isOk()) {
        // Decoded into the image's own bitmap: nothing is held beside it but a row.
        FreeImageBitmap::Footprint footprint;
        footprint.imageBytes = quint64(bmp.width) * bmp.height * quint64(bmp.channels);
        footprint.readBytes = footprint.imageBytes;
        fits = FreeImageBitmap::checkFootprint(bmp.width, bmp.height, footprint, ZuImageFile::kMaxImageBytes,
                                               ZuImageFile::kMaxReadBytes);
        checked.declared = {bmp.width, bmp.height, footprint.imageBytes, footprint.readBytes};
    }
    if (fits.isError())
        checked.refusal = refusal(path, fits.getMessage());
    return checked;
}

// Each format's checks before its decoder reads anything.
Precheck precheck(FREE_IMAGE_FORMAT format, const QString& path, QFile& file, FreeImageDevice& device)
{
    switch (format) {
    case FIF_PNG: return checkPng(path, file, device);
    case FIF_JPEG: return checkJpeg(path, file, device);
    case FIF_TIFF: return checkTiff(path, file, device);
    case FIF_BMP: return checkBmp(path, file);
    default: return Precheck();
    }
}

// The pixels of a BMP by its own reader, or the refusal of the file.
ZuAppStatus decodeBmp(const QString& path, const BmpFile& bmp, QFile& file, FreeImageBitmap& bitmap)
{
    QString refused;
    switch (bmp.decode(&file, bitmap)) {
    case BmpFile::Failure::None: return ZuAppStatus();
    case BmpFile::Failure::Truncated: refused = malformedOrTruncated(path); break;
    case BmpFile::Failure::RunBeyondRows:
        refused = malformedRefusal(
            QT_TRANSLATE_NOOP("ZuImageFile", "%1 is malformed: its compressed pixels run beyond the rows of its image"),
            path);
        break;
    case BmpFile::Failure::CodedBeyond: refused = codedRefusal(path, bmp.mostCodedBytes()); break;
    case BmpFile::Failure::NoMemory: refused = ZuFileError::cannotRead(path, ZuFileError::reason(ENOMEM)); break;
    }
    return ZuAppStatus(ZuAppStatus::Error, -1, refused, QStringLiteral("ZuImageFile::load"));
}

} // namespace

int ZuImageFile::findImageFormat(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.isEmpty())
        return -1;
    const QByteArray name = QByteArrayLiteral("image.") + suffix.toUtf8();
    // FreeImage matches the suffix with strtok, whose state is shared by every thread: one
    // thread at a time, or files written side by side crash the process.
    static QMutex lookup;
    QMutexLocker locker(&lookup);
    return int(FreeImage_GetFIFFromFilename(name.constData()));
}

bool ZuImageFile::setXmpPacket(FIBITMAP* bitmap, const QByteArray& xmpPacket)
{
    if (!bitmap)
        return false;
    if (xmpPacket.isEmpty())
        return FreeImage_SetMetadata(FIMD_XMP, bitmap, kXmpKey, nullptr) != FALSE;
    FITAG* tag = FreeImage_CreateTag();
    if (!tag)
        return false;
    // An ASCII tag counts its terminating zero, which QByteArray keeps after its data.
    const DWORD length = DWORD(xmpPacket.size() + 1);
    const bool stored = FreeImage_SetTagKey(tag, kXmpKey) && FreeImage_SetTagType(tag, FIDT_ASCII)
                        && FreeImage_SetTagLength(tag, length) && FreeImage_SetTagCount(tag, length)
                        && FreeImage_SetTagValue(tag, xmpPacket.constData())
                        && FreeImage_SetMetadata(FIMD_XMP, bitmap, kXmpKey, tag);
    FreeImage_DeleteTag(tag);
    return stored;
}

QByteArray ZuImageFile::getXmpPacket(FIBITMAP* bitmap)
{
    FITAG* tag = nullptr;
    if (!bitmap || !FreeImage_GetMetadata(FIMD_XMP, bitmap, kXmpKey, &tag) || !tag || !FreeImage_GetTagValue(tag))
        return QByteArray();
    QByteArray packet(static_cast<const char*>(FreeImage_GetTagValue(tag)), int(FreeImage_GetTagLength(tag)));
    while (packet.endsWith('\0'))
        packet.chop(1);
    return packet;
}

ZuAppStatus ZuImageFile::writeBitmap(FIBITMAP* bitmap, const QString& path, int format, int saveFlags)
{
    const QString source = QStringLiteral("ZuImageFile::writeBitmap");
    if (!bitmap || format < 0 || !FreeImage_FIFSupportsWriting(FREE_IMAGE_FORMAT(format)))
        return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("No bitmap or no writable format for %1").arg(path),
                           source);
    // Written unbuffered to a temporary beside the target, which is renamed into place only once
    // every byte is known to be on the disk; on any failure the target stays as it was.
    ZuAtomicFile file(path);
    // The file's error texts name the target and the reason in the program's language.
    if (!file.open())
        return ZuAppStatus(ZuAppStatus::Error, -1, file.errorString(), source);
    FreeImageDevice device(&file);
    DecoderMessages::clear();
    const bool encoded = FreeImage_SaveToHandle(FREE_IMAGE_FORMAT(format), bitmap, device.io(), device.handle(), saveFlags);
    if (!encoded || device.writeFailed() || file.hasFailed()) {
        const QString message =
            device.writeFailed() || file.hasFailed()
                ? file.errorString()
                : ZuFileError::cannotWrite(path, QCoreApplication::translate("ZuImageFile", "the image encoder failed"));
        file.cancel();
        return ZuAppStatus(ZuAppStatus::Error, -1, withFreeImageMessage(message), source);
    }
    if (!file.commit())
        return ZuAppStatus(ZuAppStatus::Error, -1, file.errorString(), source);
    return ZuAppStatus();
}

ZuAppStatus ZuImageFile::save(const ZuImage& image, const QString& path, const SaveOptions& options)
{
    const QString source = QStringLiteral("ZuImageFile::save");
    if (image.isNull())
        return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Cannot save an empty image to %1").arg(path), source);
    const int format = options.format >= 0 ? options.format : findImageFormat(path);
    if (format < 0 || !FreeImage_FIFSupportsWriting(FREE_IMAGE_FORMAT(format)))
        return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Image format not supported: %1").arg(path), source);

    FreeImageBitmap bitmap;
    const ZuAppStatus built = FreeImageBitmap::fromImage(image, FREE_IMAGE_FORMAT(format), bitmap);
    if (built.isError())
        return built;
    if (options.dotsPerMeterX > 0)
        FreeImage_SetDotsPerMeterX(bitmap.get(), unsigned(options.dotsPerMeterX));
    if (options.dotsPerMeterY > 0)
        FreeImage_SetDotsPerMeterY(bitmap.get(), unsigned(options.dotsPerMeterY));
    if (!options.xmpPacket.isEmpty() && !setXmpPacket(bitmap.get(), options.xmpPacket))
        return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Cannot attach the XMP packet for %1").arg(path),
                           source);
    return writeBitmap(bitmap.get(), path, format, options.saveFlags);
}

ZuAppStatus ZuImageFile::load(const QString& path, ZuImage& image, Info* info)
{
    return loadWithReduction(path, image, info, 0, DeclaredHook());
}

ZuAppStatus ZuImageFile::load(const QString& path, ZuImage& image, Info* info, const DeclaredHook& beforeDecoding)
{
    return loadWithReduction(path, image, info, 0, beforeDecoding);
}

ZuAppStatus ZuImageFile::loadReduced(const QString& path, ZuImage& image, int minSide)
{
    return loadWithReduction(path, image, nullptr, qBound(1, minSide, 0xFFFF), DeclaredHook());
}

ZuAppStatus ZuImageFile::loadWithReduction(const QString& path, ZuImage& image, Info* info, int reducedSide,
                                           const DeclaredHook& beforeDecoding)
{
    DecoderMessages::clear();
    QFile file;
    const QString unopened = RegularFile::open(path, file);
    if (!unopened.isEmpty())
        return loadFailure(ZuFileError::cannotRead(path, unopened));
    FreeImageDevice device(&file);

    const FREE_IMAGE_FORMAT format = FreeImage_GetFileTypeFromHandle(device.io(), device.handle(), 0);
    if (format == FIF_UNKNOWN)
        return loadFailure(
            QCoreApplication::translate("ZuImageFile", "%1 is not an image file of a known format").arg(ZuDisplayText::path(path)));
    const Precheck checked = precheck(format, path, file, device);
    if (!checked.refusal.isEmpty())
        return loadFailure(checked.refusal);
    // Each of them reads its header alone, so that the size is checked before FreeImage
    // allocates the pixels.
    if (!isAcceptedForReading(format) || !FreeImage_FIFSupportsNoPixels(format))
        return loadFailure(QCoreApplication::translate("ZuImageFile", "The format of %1 (%2) cannot be read")
                               .arg(ZuDisplayText::path(path), QLatin1String(FreeImage_GetFormatFromFIF(format))));

    ZuImageFileDeclared declared = checked.declared;
    if (!checked.judged) {
        device.rewind();
        // Freed before the pixels come: it holds the file's metadata as well.
        const FreeImageBitmap header(
            FreeImage_LoadFromHandle(format, device.io(), device.handle(), loadFlags(format) | FIF_LOAD_NOPIXELS));
        if (!header || device.ranOutOfData())
            return loadFailure(malformedOrTruncated(path));
        ZuAppStatus fits = FreeImageBitmap::checkHeader(header.get(), kMaxPixels);
        if (fits.isOk()) {
            const FreeImageBitmap::Footprint footprint =
                FreeImageBitmap::footprintOf(header.get(), checked.decoderBufferBytes(header.get()));
            declared = {FreeImage_GetWidth(header.get()), FreeImage_GetHeight(header.get()), footprint.imageBytes,
                        footprint.readBytes};
            fits = FreeImageBitmap::checkFootprint(declared.width, declared.height, footprint, kMaxImageBytes,
                                                   kMaxReadBytes);
        }
        if (fits.isError())
            return loadFailure(refusal(path, fits.getMessage()));
    }
    if (beforeDecoding) {
        const ZuAppStatus allowed = beforeDecoding(declared);
        if (allowed.isError())
            return allowed;
    }
    if (format == FIF_PNG) {
        const QString overlong = pngImageDataRefusal(path, file);
        if (!overlong.isEmpty())
            return loadFailure(overlong);
    }

    FreeImageBitmap bitmap;
    if (format == FIF_BMP) {
        const ZuAppStatus decoded = decodeBmp(path, checked.bmp, file, bitmap);
        if (decoded.isError())
            return decoded;
    }
    device.rewind();
    // FreeImage's JPEG decoder takes the size it may reduce to in the flags' upper half.
    const int flags = loadFlags(format) | (format == FIF_JPEG && reducedSide > 0 ? reducedSide << 16 : 0);
    if (format != FIF_BMP) {
        const DecoderMessages::DecodingPixels decoding;
        bitmap = FreeImageBitmap(FreeImage_LoadFromHandle(format, device.io(), device.handle(), flags));
    }
    // Where a decoder was not stopped, it filled in what it could not decode and reported success:
    // its own words say why the file is refused.
    const QString missing = DecoderMessages::missingPixels();
    if (!missing.isEmpty())
        return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("%1 (%2)").arg(malformedOrTruncated(path), missing),
                           QStringLiteral("ZuImageFile::load"));
    if (!bitmap || !FreeImage_HasPixels(bitmap.get()) || device.ranOutOfData())
        return loadFailure(malformedOrTruncated(path));

    Info found;
    found.format = int(format);
    found.dotsPerMeterX = int(FreeImage_GetDotsPerMeterX(bitmap.get()));
    found.dotsPerMeterY = int(FreeImage_GetDotsPerMeterY(bitmap.get()));
    found.xmpPacketBytes = qMax(checked.xmpBytes, xmpPacketLength(bitmap.get()));
    found.xmpPacketUncounted = checked.xmpUncounted;
    if (found.xmpPacketBytes <= kMaxXmpPacketBytes)
        found.xmpPacket = getXmpPacket(bitmap.get());
    ZuImage loaded;
    const ZuAppStatus converted = FreeImageBitmap::toImage(std::move(bitmap), loaded);
    if (converted.isError())
        return converted;
    if (info)
        *info = found;
    image.swapData(loaded);
    return ZuAppStatus();
}
