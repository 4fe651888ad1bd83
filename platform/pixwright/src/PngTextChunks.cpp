#include "PngTextChunks.h"

#include "ForwardReader.h"
#include "PngFormat.h"
#include "PngImageData.h"

#include <QByteArray>
#include <QIODevice>
#include <QtEndian>
#include <cstring>
#include <zlib.h>

namespace {

// The XMP packet's keyword with the zero that ends it.
constexpr char kXmpKeyword[] = "XML:com.adobe.xmp";
constexpr int kXmpKeywordBytes = sizeof(kXmpKeyword);
// What a text chunk may hold besides its text, well beyond what writers make of it: keyword,
// flags, language tag and translated keyword, or the framing of compressed text. A chunk longer
// than the text left by more than this cannot fit, and is not read to be counted.
constexpr qint64 kTextChunkFraming = 1 << 16;

bool isType(const char* type, const char* name)
{
    return std::memcmp(type, name, 4) == 0;
}

bool isFourLetters(const char* type)
{
    for (int i = 0; i < 4; ++i) {
        const char c = type[i];
        if ((c < 'A' || c > 'Z') && (c < 'a' || c > 'z'))
            return false;
    }
    return true;
}

// The bytes of a chunk besides its data.
constexpr qint64 kChunkFraming = 12;

// The chunks of an animation: the decoder passes over them and reads the still image alone.
bool isAnimation(const char* type)
{
    return isType(type, "acTL") || isType(type, "fcTL") || isType(type, "fdAT");
}

// The kinds of text chunk: plain, compressed, international (compressed or not).
enum class TextKind { None, Plain, Compressed, International };

TextKind textKindOf(const char* type)
{
    if (isType(type, "tEXt"))
        return TextKind::Plain;
    if (isType(type, "zTXt"))
        return TextKind::Compressed;
    return isType(type, "iTXt") ? TextKind::International : TextKind::None;
}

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
TextCount textBytes(TextKind kind, const QByteArray& data, qint64 limit)
{
    const int keywordEnd = data.indexOf('\0');
    if (keywordEnd < 0)
        return {data.size()};
    if (kind == TextKind::Plain)
        return {data.size() - keywordEnd - 1};
    if (kind == TextKind::Compressed)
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

// What is left of one kind's budget.
struct Spending
{
    qint64 textLeft = 0;
    qint64 inflationLeft = 0;
    int chunksLeft = 0;
};

// The verdict on one text chunk against its kind's budget, which it spends.
struct Verdict
{
    bool hidden = false;
    // Hidden because its text would bring its kind's above the bound (not for the count of
    // chunks); its text as far as it was counted.
    bool tooLong = false;
    qint64 bytes = 0;
    // Hidden because the inflation was spent before it could be counted.
    bool uncounted = false;
    // Its data was read to judge it.
    bool read = false;
};

Verdict judged(ForwardReader& reader, TextKind kind, quint32 length, Spending& spending,
               qint64& inflatedBytes)
{
    Verdict verdict;
    if (spending.chunksLeft == 0) {
        verdict.hidden = true;
        return verdict;
    }
    if (qint64(length) > spending.textLeft + kTextChunkFraming) {
        verdict.hidden = true;
        verdict.tooLong = true;
        verdict.bytes = length;
        return verdict;
    }
    const QByteArray data = reader.read(int(length));
    verdict.read = true;
    // Each chunk is inflated only as far as the text and the inflation left allow, so that the
    // whole file never costs more than the budget: chunks that are hidden use it up as well.
    const qint64 limit = qMin(spending.textLeft, spending.inflationLeft);
    const TextCount counted = textBytes(kind, data, limit);
    spending.inflationLeft -= counted.inflated;
    inflatedBytes += counted.inflated;
    verdict.bytes = counted.bytes;
    verdict.uncounted = counted.compressed && counted.bytes > limit && limit < spending.textLeft;
    verdict.hidden = counted.bytes > (counted.compressed ? limit : spending.textLeft);
    verdict.tooLong = verdict.hidden && !verdict.uncounted;
    if (!verdict.hidden) {
        spending.textLeft -= counted.bytes;
        --spending.chunksLeft;
    }
    return verdict;
}

Spending spendingOf(const PngTextChunks::Budget& budget)
{
    return {budget.textBytes, budget.inflatedBytes, budget.chunks};
}

} // namespace

PngTextChunks PngTextChunks::scan(QIODevice* device, const Bounds& bounds)
{
    PngTextChunks found;
    ForwardReader reader(device, 0);
    PngImageData::Header header;
    if (!PngImageData::readHeader(reader, header))
        return found;
    reader.skip(4);
    const quint64 codedBound =
        qMax(bounds.leastCodedBytes, PngImageData::rowBytes(header) * bounds.codedBytesPerRowByte);
    quint64 codedBytes = 0;
    qint64 metadataBytes = reader.position();
    const auto passedBound = [&found](WalkBeyond::Kind kind, quint64 bound) {
        found.beyond = {kind, bound};
        return found;
    };
    Spending packet = spendingOf(bounds.packet);
    Spending otherText = spendingOf(bounds.otherText);
    for (;;) {
        const qint64 at = reader.position();
        // A million chunks are walked in milliseconds: no allocation per chunk.
        char chunkHeader[8];
        if (reader.readInto(chunkHeader, sizeof(chunkHeader)) < int(sizeof(chunkHeader)))
            return found;
        const quint32 length = qFromBigEndian<quint32>(chunkHeader);
        const char* type = chunkHeader + 4;
        if (!isFourLetters(type)) {
            found.typeNotLetters = true;
            return found;
        }
        if (length > PngFormat::kMaxChunkLength || isType(type, "IEND"))
            return found;
        const qint64 next = at + kChunkFraming + qint64(length);
        if (isType(type, "IDAT")) {
            codedBytes += length;
            if (codedBytes > codedBound)
                return passedBound(WalkBeyond::CodedData, codedBound);
            reader.skip(next - reader.position());
            continue;
        }
        bool hidden = isAnimation(type);
        bool read = !hidden;
        const TextKind kind = textKindOf(type);
        // What the decoder reads of another chunk it sees is counted before it is read; a text
        // chunk is read only as far as its kind's text is left.
        if (kind == TextKind::None && read && metadataBytes + kChunkFraming + qint64(length) > bounds.metadataBytes)
            return passedBound(WalkBeyond::Metadata, quint64(bounds.metadataBytes));
        if (kind != TextKind::None) {
            char keyword[kXmpKeywordBytes];
            const bool isPacket = kind == TextKind::International
                                  && reader.readInto(keyword, kXmpKeywordBytes) == kXmpKeywordBytes
                                  && std::memcmp(keyword, kXmpKeyword, kXmpKeywordBytes) == 0;
            reader.skip(at + 8 - reader.position());
            const Verdict verdict = judged(reader, kind, length, isPacket ? packet : otherText, found.inflatedBytes);
            hidden = verdict.hidden;
            read = verdict.read;
            if (isPacket && verdict.uncounted)
                found.xmpUncounted = true;
            else if (isPacket && verdict.tooLong)
                found.hiddenXmpBytes = qMax(verdict.bytes, bounds.packet.textBytes + 1);
        }
        metadataBytes += kChunkFraming + (read ? qint64(length) : 0);
        if (metadataBytes > bounds.metadataBytes)
            return passedBound(WalkBeyond::Metadata, quint64(bounds.metadataBytes));
        if (hidden && !addStretch(found.hidden, at, next, bounds.hiddenStretches)) {
            found.scattered = true;
            return found;
        }
        reader.skip(next - reader.position());
    }
}
