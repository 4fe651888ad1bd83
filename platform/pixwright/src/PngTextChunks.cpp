#include "PngTextChunks.h"

#include <QByteArray>
#include <QIODevice>
#include <QtEndian>
#include <zlib.h>

namespace {

const QByteArray kSignature("\x89PNG\r\n\x1a\n", 8);
const QByteArray kXmpKeyword("XML:com.adobe.xmp");
// PNG caps a chunk's length at 2^31 - 1.
constexpr quint32 kMaxChunkLength = 0x7FFFFFFF;

// What a chunk's text counts: its bytes once decoded (counted up to just beyond the limit where
// they are compressed), and the bytes inflated to count them.
struct TextCount
{
    qint64 bytes = 0;
    bool compressed = false;
    qint64 inflated = 0;
};

// What data inflates to, counted up to just beyond limit (a limit of 0 inflates nothing); no
// bytes when it is no zlib stream, which the decoder judges.
TextCount inflatedText(const QByteArray& data, qint64 limit)
{
    if (limit <= 0)
        return {data.isEmpty() ? 0 : 1, true, 0};
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return {0, true, 0};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    char out[1 << 16];
    qint64 total = 0;
    int state = Z_OK;
    while (state == Z_OK && total <= limit) {
        stream.next_out = reinterpret_cast<Bytef*>(out);
        stream.avail_out = sizeof(out);
        state = inflate(&stream, Z_NO_FLUSH);
        total += qint64(sizeof(out) - stream.avail_out);
        if (state == Z_BUF_ERROR && stream.avail_in == 0)
            break;
    }
    inflateEnd(&stream);
    const bool broken = state == Z_DATA_ERROR || state == Z_MEM_ERROR || state == Z_NEED_DICT;
    return {broken ? 0 : total, true, total};
}

// The text a chunk carries once decoded, counted up to just beyond limit; data is the chunk's.
TextCount textBytes(const QByteArray& type, const QByteArray& data, qint64 limit)
{
    const int keywordEnd = data.indexOf('\0');
    if (keywordEnd < 0)
        return {data.size()};
    if (type == "tEXt")
        return {data.size() - keywordEnd - 1};
    if (type == "zTXt")
        return inflatedText(data.mid(keywordEnd + 2), limit);
    // iTXt: keyword, compression flag and method, language tag, translated keyword, text.
    const bool compressed = data.size() > keywordEnd + 1 && data.at(keywordEnd + 1) != '\0';
    int textStart = keywordEnd + 3;
    for (int zeros = 0; zeros < 2 && textStart >= 0; ++zeros) {
        const int next = data.indexOf('\0', textStart);
        textStart = next < 0 ? -1 : next + 1;
    }
    if (textStart < 0)
        return {data.size()};
    const QByteArray text = data.mid(textStart);
    return compressed ? inflatedText(text, limit) : TextCount{text.size()};
}

} // namespace

PngTextChunks PngTextChunks::scan(QIODevice* device, qint64 maxTextBytes, qint64 maxInflatedBytes)
{
    PngTextChunks found;
    if (!device->seek(0) || device->read(kSignature.size()) != kSignature)
        return found;
    qint64 at = kSignature.size();
    qint64 text = 0;
    for (;;) {
        const QByteArray header = device->read(8);
        if (header.size() < 8)
            return found;
        const quint32 length = qFromBigEndian<quint32>(header.constData());
        const QByteArray type = header.mid(4);
        if (length > kMaxChunkLength || type == "IEND")
            return found;
        const qint64 next = at + 8 + qint64(length) + 4;
        if (type == "tEXt" || type == "zTXt" || type == "iTXt") {
            const qint64 left = maxTextBytes - text;
            // A chunk longer than what is left cannot fit even before it is inflated.
            const bool tooLong = qint64(length) > left;
            const QByteArray data = tooLong ? QByteArray() : device->read(length);
            // Each chunk is inflated only as far as the text and the inflation left allow, so that
            // the whole file never costs more than maxInflatedBytes: chunks that are hidden use it
            // up as well.
            const qint64 inflationLeft = qMax<qint64>(0, maxInflatedBytes - found.inflatedBytes);
            const qint64 limit = qMin(left, inflationLeft);
            const TextCount counted = tooLong ? TextCount{qint64(length)} : textBytes(type, data, limit);
            found.inflatedBytes += counted.inflated;
            const bool uncounted = counted.compressed && counted.bytes > limit && limit < left;
            if (tooLong || counted.bytes > (counted.compressed ? limit : left)) {
                found.hidden.append({at, next - at});
                const QByteArray keyword = tooLong ? device->read(kXmpKeyword.size() + 1) : data.left(kXmpKeyword.size() + 1);
                if (type == "iTXt" && keyword == kXmpKeyword + '\0') {
                    if (uncounted)
                        found.xmpUncounted = true;
                    else
                        found.hiddenXmpBytes = qMax(counted.bytes, maxTextBytes + 1);
                }
            } else {
                text += counted.bytes;
            }
        }
        if (!device->seek(next))
            return found;
        at = next;
    }
}
