/*
 * Writes and reads the byte stream in which a decoder answers: a magic, then records that each
 * open with a kind byte, numbers in little-endian order. The static functions build the records;
 * feed takes the stream in pieces of any size and walks a state machine, gathering each fixed or
 * announced length in m_field before it is parsed. An image must be declared before it is sent,
 * and its header is held against that declaration before memory is taken. Pixels bypass m_field
 * and go straight into the image's rows.
 */
#include "ZuImageDecoderReply.h"

#include <QtEndian>

#include <cstring>

namespace {

constexpr int kMagicBytes = 8;
// Sizes of the record bodies without the kind byte, 24 here and 35 for the image header; they must
// equal what the writers append and the readers take.
constexpr int kDeclaredBytes = 4 + 4 + 8 + 8;
constexpr int kImageHeaderBytes = 4 + 4 + 1 + 1 + 4 + 4 + 4 + 8 + 1 + 4;

template<typename T>
void append(QByteArray& bytes, T value)
{
    char raw[sizeof(T)];
    qToLittleEndian(value, raw);
    bytes.append(raw, int(sizeof(T)));
}

// Does no bounds check: the caller has collected the whole field first. Moves at past the value,
// so the order of calls is the order of the wire.
template<typename T>
T take(const QByteArray& bytes, int& at)
{
    const T value = qFromLittleEndian<T>(bytes.constData() + at);
    at += int(sizeof(T));
    return value;
}

} // namespace

// Before C++17 a static constexpr array whose address is used needs this definition to link.
constexpr char ZuImageDecoderReply::kMagic[];

QByteArray ZuImageDecoderReply::magic()
{
    return QByteArray(kMagic, kMagicBytes);
}

QByteArray ZuImageDecoderReply::declaredRecord(const ZuImageFileDeclared& declared)
{
    QByteArray bytes(1, 'D');
    append<quint32>(bytes, declared.width);
    append<quint32>(bytes, declared.height);
    append<quint64>(bytes, declared.imageBytes);
    append<quint64>(bytes, declared.readBytes);
    return bytes;
}

// Ends with the XMP packet, its length just before it. The pixels are not part of it: they must
// follow as height rows of width x channels x depth / 8 bytes, without padding.
QByteArray ZuImageDecoderReply::imageHeader(const ZuImage& image, const ZuImageFileInfo& info)
{
    QByteArray bytes(1, 'I');
    append<quint32>(bytes, quint32(image.getWidth()));
    append<quint32>(bytes, quint32(image.getHeight()));
    append<quint8>(bytes, quint8(image.getChannelNum()));
    append<quint8>(bytes, quint8(image.getBitDepth()));
    append<qint32>(bytes, info.format);
    append<qint32>(bytes, info.dotsPerMeterX);
    append<qint32>(bytes, info.dotsPerMeterY);
    append<qint64>(bytes, info.xmpPacketBytes);
    append<quint8>(bytes, info.xmpPacketUncounted ? 1 : 0);
    append<quint32>(bytes, quint32(info.xmpPacket.size()));
    bytes.append(info.xmpPacket);
    return bytes;
}

QByteArray ZuImageDecoderReply::refusalRecord(const QString& message)
{
    // Cut by bytes, not characters, since the reader bounds the length in bytes.
    QByteArray text = message.toUtf8().left(kMaxRefusalBytes);
    QByteArray bytes(1, 'R');
    append<quint32>(bytes, quint32(text.size()));
    bytes.append(text);
    return bytes;
}

QByteArray ZuImageDecoderReply::overMemoryRecord()
{
    return QByteArray(1, 'M');
}

// Returns false so that a caller can fail and return in one statement. A partly filled image is
// dropped along with the pending field.
bool ZuImageDecoderReply::fail(const QString& why)
{
    m_outcome = Malformed;
    m_malformation = why;
    m_image = ZuImage();
    m_field.clear();
    return false;
}

// Takes no more than the field still lacks and leaves the rest for the next stage. For a field of
// 24 bytes, a piece of 10 gives false; a next piece of 20 gives up 14, the result is true and 6
// remain. m_field must be empty when a stage begins, hence the clear after each parse.
bool ZuImageDecoderReply::collect(const char*& data, qint64& size, int fieldSize)
{
    const qint64 wanted = qMin<qint64>(size, fieldSize - m_field.size());
    m_field.append(data, int(wanted));
    data += wanted;
    size -= wanted;
    return m_field.size() == fieldSize;
}

bool ZuImageDecoderReply::feed(const char* data, qint64 size)
{
    while (size > 0 || m_stage == PixelStage) {
        if (m_outcome == Malformed)
            return false;
        switch (m_stage) {
        case MagicStage:
            // True here means only that more bytes are awaited; the outcome tells whether an
            // answer is complete.
            if (!collect(data, size, kMagicBytes))
                return true;
            if (m_field != magic())
                return fail(QStringLiteral("it does not start with the decoder's magic"));
            m_field.clear();
            m_stage = KindStage;
            break;
        case KindStage: {
            const char kind = *data++;
            --size;
            if (!takeKind(kind))
                return false;
            break;
        }
        case DeclaredStage:
            if (!collect(data, size, kDeclaredBytes))
                return true;
            if (!takeDeclared())
                return false;
            break;
        case ImageHeaderStage:
            if (!collect(data, size, kImageHeaderBytes))
                return true;
            if (!takeImageHeader())
                return false;
            break;
        case XmpStage:
            // The cast to int holds because takeImageHeader has bounded the length.
            if (!collect(data, size, int(m_xmpLength)))
                return true;
            m_info.xmpPacket = m_field;
            m_field.clear();
            m_stage = PixelStage;
            break;
        case PixelStage:
            takePixels(data, size);
            // Still in this stage, the input is used up. Otherwise the image is full, and bytes
            // left over meet EndStage on the next round.
            if (m_stage == PixelStage)
                return true;
            break;
        case RefusalLengthStage:
            if (!collect(data, size, 4))
                return true;
            m_refusalLength = qFromLittleEndian<quint32>(m_field.constData());
            m_field.clear();
            // Checked before any text is gathered, so that the announced length cannot make
            // m_field grow without bound.
            if (m_refusalLength > quint32(kMaxRefusalBytes))
                return fail(QStringLiteral("its refusal is longer than %1 bytes").arg(kMaxRefusalBytes));
            m_stage = RefusalStage;
            break;
        case RefusalStage:
            if (!collect(data, size, int(m_refusalLength)))
                return true;
            m_refusal = QString::fromUtf8(m_field);
            m_field.clear();
            m_outcome = Refused;
            m_stage = EndStage;
            break;
        // Reached only with a byte left to read, so a finished answer followed by anything becomes
        // malformed, and a complete image is dropped again.
        case EndStage:
            return fail(QStringLiteral("it sent more than its answer"));
        }
    }
    return true;
}

bool ZuImageDecoderReply::takeKind(char kind)
{
    switch (kind) {
    case 'D':
        if (m_declared)
            return fail(QStringLiteral("it declared the image twice"));
        m_stage = DeclaredStage;
        return true;
    case 'I':
        if (!m_declared)
            return fail(QStringLiteral("it sent an image it had not declared"));
        m_stage = ImageHeaderStage;
        return true;
    case 'R':
        // A refusal may come with or without a declaration before it, as may the memory record,
        // which has no body and so settles the outcome at once.
        m_stage = RefusalLengthStage;
        return true;
    case 'M':
        m_outcome = OverMemory;
        m_stage = EndStage;
        return true;
    default:
        return fail(QStringLiteral("it sent an unknown record"));
    }
}

bool ZuImageDecoderReply::takeDeclared()
{
    int at = 0;
    m_declaredImage.width = take<quint32>(m_field, at);
    m_declaredImage.height = take<quint32>(m_field, at);
    m_declaredImage.imageBytes = take<quint64>(m_field, at);
    m_declaredImage.readBytes = take<quint64>(m_field, at);
    m_field.clear();
    // Two 32-bit factors cannot overflow the 64-bit product. A zero side passes here and is
    // refused when the image header comes.
    if (quint64(m_declaredImage.width) * m_declaredImage.height > quint64(ZuImageFile::kMaxPixels)
        || m_declaredImage.imageBytes > quint64(ZuImageFile::kMaxImageBytes)
        || m_declaredImage.readBytes > quint64(ZuImageFile::kMaxReadBytes))
        return fail(QStringLiteral("it declared an image beyond the bounds of image files"));
    m_declared = true;
    m_stage = KindStage;
    return true;
}

bool ZuImageDecoderReply::takeImageHeader()
{
    int at = 0;
    const quint32 width = take<quint32>(m_field, at);
    const quint32 height = take<quint32>(m_field, at);
    const int channels = take<quint8>(m_field, at);
    const int bitDepth = take<quint8>(m_field, at);
    m_info.format = take<qint32>(m_field, at);
    m_info.dotsPerMeterX = take<qint32>(m_field, at);
    m_info.dotsPerMeterY = take<qint32>(m_field, at);
    m_info.xmpPacketBytes = take<qint64>(m_field, at);
    m_info.xmpPacketUncounted = take<quint8>(m_field, at) != 0;
    m_xmpLength = take<quint32>(m_field, at);
    m_field.clear();
    if (m_xmpLength > quint32(ZuImageFile::kMaxXmpPacketBytes))
        return fail(QStringLiteral("its XMP packet is longer than %1 bytes").arg(ZuImageFile::kMaxXmpPacketBytes));
    if ((channels != 1 && channels != 3 && channels != 4) || (bitDepth != 8 && bitDepth != 16))
        return fail(QStringLiteral("it sent pixels of %1 channels of %2 bits").arg(channels).arg(bitDepth));
    // The pixels are bounded by the image the file declared before any memory is taken for them.
    const quint64 pixelBytes = quint64(width) * height * quint64(channels) * quint64(bitDepth / 8);
    // Sides near the 32-bit limit could wrap the product above; they are refused all the same, as
    // they must equal the declared ones, already bounded. At 100 x 50 with 4 channels of 16 bits,
    // 40000 bytes must fit within the declared readBytes.
    if (width != m_declaredImage.width || height != m_declaredImage.height || width == 0 || height == 0
        || pixelBytes > m_declaredImage.readBytes || pixelBytes > quint64(ZuImageFile::kMaxImageBytes))
        return fail(QStringLiteral("it sent an image of %1 x %2 with %3 bytes of pixels, more than the %4 x %5 "
                                   "it declared")
                        .arg(width)
                        .arg(height)
                        .arg(pixelBytes)
                        .arg(m_declaredImage.width)
                        .arg(m_declaredImage.height));
    try {
        // The rows hold no meaningful pixels until takePixels has filled them, which is why the
        // outcome becomes Image only there.
        m_image = ZuImage::uninitialized(int(width), int(height), channels, ZuImage::BitDepth(bitDepth));
    } catch (const ZuAppStatus& status) {
        return fail(status.getMessage());
    }
    m_rowBytes = qint64(width) * channels * (bitDepth / 8);
    m_pixelOffset = 0;
    // Without a packet its stage is skipped.
    m_stage = m_xmpLength > 0 ? XmpStage : PixelStage;
    return true;
}

void ZuImageDecoderReply::takePixels(const char*& data, qint64& size)
{
    const qint64 total = m_rowBytes * m_image.getHeight();
    // Copied row by row through getScanLine, so the image's rows need not lie end to end. With
    // rows of 600 bytes and 1450 already taken, the next byte goes to row 2 at byte 250, and at
    // most 350 are copied before the row changes.
    while (size > 0 && m_pixelOffset < total) {
        const int row = int(m_pixelOffset / m_rowBytes);
        const qint64 inRow = m_pixelOffset % m_rowBytes;
        const qint64 wanted = qMin(size, m_rowBytes - inRow);
        std::memcpy(m_image.getScanLine(row) + inRow, data, size_t(wanted));
        data += wanted;
        size -= wanted;
        m_pixelOffset += wanted;
    }
    if (m_pixelOffset == total) {
        m_outcome = Image;
        m_stage = EndStage;
    }
}

// Gives the image away, so it is to be called once, after the outcome has become Image; earlier,
// rows may still be unfilled.
ZuImage ZuImageDecoderReply::takeImage()
{
    return std::move(m_image);
}
