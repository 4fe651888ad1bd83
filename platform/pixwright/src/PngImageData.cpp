/*
 * Compares the amount of pixel data a PNG's header calls for with what its compressed chunks
 * inflate to, without keeping the pixels. PngImageData::check reads the header, has rowBytes work
 * out the expected size, then walks the chunks and feeds the IDAT ones to InflateCount. The
 * inflated bytes go to one block that is overwritten again and again, so memory use does not grow
 * with the image. Counting ends early once the expected size plus a given slack is exceeded.
 */
#include "PngImageData.h"

#include "ForwardReader.h"
#include "PngFormat.h"

#include <QByteArray>
#include <QIODevice>
#include <QtEndian>
#include <cstring>
#include <vector>
#include <zlib.h>

namespace {

constexpr int kHeaderBytes = 13;
constexpr int kInputBlockBytes = 1 << 16;
constexpr int kOutputBlockBytes = 1 << 18;

// Samples per pixel of each colour type; 0 for a type that does not exist.
int samplesOf(int colourType)
{
    switch (colourType) {
    case 0: return 1; // grey
    case 2: return 3; // colour
    case 3: return 1; // palette
    case 4: return 2; // grey and alpha
    case 6: return 4; // colour and alpha
    default: return 0;
    }
}

// The default case also accepts depths for colour types that do not exist, so samplesOf has to be
// asked as well, as rowBytes does.
bool isValidDepth(int colourType, int bitDepth)
{
    switch (colourType) {
    case 0: return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 || bitDepth == 16;
    case 3: return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8;
    default: return bitDepth == 8 || bitDepth == 16;
    }
}

// Size of the rows before compression: each starts with one filter byte and is padded to whole
// bytes. Ten 1-bit pixels take 1 + 2 = 3 bytes. Without pixels there are no rows, so no filter
// bytes either.
quint64 bytesOfRows(quint64 width, quint64 rows, quint64 bitsPerPixel)
{
    if (width == 0 || rows == 0)
        return 0;
    return rows * (1 + (width * bitsPerPixel + 7) / 8);
}

// Counts what a zlib stream inflates to, fed in pieces, up to a limit.
class InflateCount
{
public:
    explicit InflateCount(quint64 limit)
        : m_limit(limit), m_output(kOutputBlockBytes)
    {
        m_ready = inflateInit(&m_stream) == Z_OK;
    }
    ~InflateCount()
    {
        if (m_ready)
            inflateEnd(&m_stream);
    }
    // Two copies would both end the same zlib state.
    InflateCount(const InflateCount&) = delete;
    InflateCount& operator=(const InflateCount&) = delete;

    // False once the count is settled: the stream ended or broke, or went beyond the limit.
    bool feed(const char* data, int length)
    {
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        m_stream.avail_in = uInt(length);
        // A small input can inflate to more than the output block holds, so inflate is called
        // again with an empty block while input remains.
        while (m_ready && !m_settled && m_stream.avail_in > 0) {
            m_stream.next_out = m_output.data();
            m_stream.avail_out = uInt(m_output.size());
            const int state = inflate(&m_stream, Z_NO_FLUSH);
            m_inflated += m_output.size() - m_stream.avail_out;
            // Checked after each block, so the count can pass the limit by no more than one output
            // block. Reaching the limit exactly is still within it.
            if (m_inflated > m_limit)
                m_beyond = true;
            if (m_beyond || state != Z_OK)
                m_settled = true;
        }
        return m_ready && !m_settled;
    }

    quint64 inflated() const { return m_inflated; }
    bool beyond() const { return m_beyond; }

private:
    z_stream m_stream{};
    quint64 m_limit;
    std::vector<Bytef> m_output;
    quint64 m_inflated = 0;
    bool m_ready = false;
    bool m_settled = false;
    bool m_beyond = false;
};

} // namespace

// Returns 0 for a colour type or depth that is not allowed, and also for an image without pixels;
// check stops on 0 in both cases.
quint64 PngImageData::rowBytes(const Header& header)
{
    const int samples = samplesOf(header.colourType);
    if (samples == 0 || !isValidDepth(header.colourType, header.bitDepth))
        return 0;
    const quint64 bitsPerPixel = quint64(samples) * quint64(header.bitDepth);
    if (!header.interlaced)
        return bytesOfRows(header.width, header.height, bitsPerPixel);
    // The seven passes of Adam7: where each starts and how far apart its pixels lie.
    constexpr int kStartX[7] = {0, 4, 0, 2, 0, 1, 0};
    constexpr int kStartY[7] = {0, 0, 4, 0, 2, 0, 1};
    constexpr int kStepX[7] = {8, 8, 4, 4, 2, 2, 1};
    constexpr int kStepY[7] = {8, 8, 8, 4, 4, 2, 2};
    quint64 bytes = 0;
    for (int pass = 0; pass < 7; ++pass) {
        // Counts the pass's columns, rounded up: for width 10 the first pass has columns 0 and 8,
        // (10 + 7) / 8 = 2. An image that ends before the pass starts has none, and the test keeps
        // the subtraction from going below zero.
        const quint64 width = header.width > quint32(kStartX[pass])
                                  ? (header.width - kStartX[pass] + kStepX[pass] - 1) / kStepX[pass] : 0;
        const quint64 rows = header.height > quint32(kStartY[pass])
                                 ? (header.height - kStartY[pass] + kStepY[pass] - 1) / kStepY[pass] : 0;
        bytes += bytesOfRows(width, rows, bitsPerPixel);
    }
    return bytes;
}

// Leaves the reader just before the checksum of the header chunk, which the caller has to skip.
bool PngImageData::readHeader(ForwardReader& reader, Header& header)
{
    if (reader.read(PngFormat::kSignatureBytes) != PngFormat::signature())
        return false;
    char chunkHeader[8];
    if (reader.readInto(chunkHeader, 8) < 8 || qFromBigEndian<quint32>(chunkHeader) != kHeaderBytes
        || std::memcmp(chunkHeader + 4, "IHDR", 4) != 0)
        return false;
    uchar fields[kHeaderBytes];
    if (reader.readInto(reinterpret_cast<char*>(fields), kHeaderBytes) < kHeaderBytes)
        return false;
    header = {qFromBigEndian<quint32>(fields), qFromBigEndian<quint32>(fields + 4), fields[8], fields[9],
              fields[12] == 1};
    return true;
}

PngImageData PngImageData::check(QIODevice* device, quint64 slackBytes, quint64 mostRowBytes)
{
    PngImageData found;
    ForwardReader reader(device, 0);
    if (!readHeader(reader, found.header))
        return found;
    found.headerFound = true;
    found.neededBytes = rowBytes(found.header);
    // Decided from the header alone, before anything is inflated.
    if (found.neededBytes == 0 || found.neededBytes > mostRowBytes)
        return found;
    reader.skip(4);
    InflateCount count(found.neededBytes + slackBytes);
    std::vector<char> block(kInputBlockBytes);
    char chunkHeader[8];
    bool counting = true;
    while (counting) {
        if (reader.readInto(chunkHeader, 8) < 8)
            break;
        const quint32 length = qFromBigEndian<quint32>(chunkHeader);
        if (length > PngFormat::kMaxChunkLength || std::memcmp(chunkHeader + 4, "IEND", 4) == 0)
            break;
        // Where the next chunk starts, past the data and the four checksum bytes. It is fixed
        // before reading, so the skip at the end of the loop is right whether the data was read or
        // not.
        const qint64 next = reader.position() + qint64(length) + 4;
        if (std::memcmp(chunkHeader + 4, "IDAT", 4) == 0) {
            for (quint32 left = length; left > 0 && counting;) {
                const int got = reader.readInto(block.data(), int(qMin<quint32>(left, kInputBlockBytes)));
                if (got <= 0) {
                    counting = false;
                    break;
                }
                // Successive IDAT chunks carry one zlib stream, so they go to the same counter and
                // their borders need no care.
                counting = count.feed(block.data(), got);
                left -= quint32(got);
            }
        }
        reader.skip(next - reader.position());
    }
    found.inflatedBytes = count.inflated();
    found.overlong = count.beyond();
    return found;
}
