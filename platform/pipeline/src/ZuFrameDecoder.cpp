/*
 * Turns a byte stream, cut at any point, into complete frames. A frame passes through prefix,
 * header, payload and metadata; bytes come in by feed(), or are written into the buffer that
 * directBuffer() lends and then counted by commitDirect(). Both ways share m_part and m_blockFill,
 * so they can be mixed within one frame. A finished frame stops the intake until takeFrame()
 * collects it, and a refused one stops it for good, since nothing here leaves the Failed state.
 */
#include "ZuFrameDecoder.h"

#include "ZuImage.h"
#include "ZuPipelineError.h"

#include <algorithm>
#include <cstring>

namespace {
const QString kSource = QStringLiteral("ZuFrameDecoder::feed");
}

ZuFrameDecoder::ZuFrameDecoder(const ZuFrameLimits& limits) : m_limits(limits) {}

// Returns how many bytes were used, which can be fewer than size when a frame completes or fails
// on the way; the caller keeps the rest and feeds it after takeFrame().
qsizetype ZuFrameDecoder::feed(const char* data, qsizetype size)
{
    qsizetype used = 0;
    while (m_state == State::NeedMore && used < size) {
        if (m_part == Part::Prefix || m_part == Part::Header) {
            const qsizetype take = std::min<qsizetype>(m_headerSize - m_headerFill, size - used);
            std::memcpy(m_headerBytes + m_headerFill, data + used, size_t(take));
            m_headerFill += int(take);
            used += take;
            if (m_headerFill < m_headerSize)
                break;
            if (m_part == Part::Prefix) {
                int headerBytes = 0;
                const ZuAppStatus status = ZuFrameHeader::decodePrefix(m_headerBytes, m_headerFill, headerBytes);
                if (status.isError()) {
                    fail(status);
                    break;
                }
                // The prefix stays at the front of m_headerBytes and the rest is appended, because
                // decode() reads the header again from its start.
                m_part = Part::Header;
                m_headerSize = headerBytes;
            } else {
                headerComplete();
            }
            continue;
        }
        qsizetype room = 0;
        char* target = directBuffer(room);
        const qsizetype take = std::min(room, size - used);
        std::memcpy(target, data + used, size_t(take));
        used += take;
        commitDirect(take);
    }
    return used;
}

// A null result with room 0 means that header bytes are wanted or that no input is accepted now.
// Otherwise room is at least 1, because startPart() does not stop at an empty block.
char* ZuFrameDecoder::directBuffer(qsizetype& room)
{
    QByteArray* block = m_state == State::NeedMore ? currentBlock() : nullptr;
    if (!block) {
        room = 0;
        return nullptr;
    }
    room = block->size() - m_blockFill;
    // The image's buffer is written through its view; data() would copy it first.
    char* start = block == &m_frame.pixels && m_frame.pixelImage ? const_cast<char*>(block->constData()) : block->data();
    return start + m_blockFill;
}

void ZuFrameDecoder::commitDirect(qsizetype count)
{
    QByteArray* block = currentBlock();
    if (!block || count <= 0)
        return;
    m_blockFill = std::min<qsizetype>(m_blockFill + count, block->size());
    if (m_blockFill < block->size())
        return;
    if (m_part == Part::Payload)
        startPart(Part::Metadata);
    else
        finishFrame();
}

// False between frames, so a quiet stream does not count as stalled; one byte of a prefix makes it
// true.
bool ZuFrameDecoder::isMidFrame() const
{
    return m_state == State::NeedMore && (m_part != Part::Prefix || m_headerFill > 0);
}

const ZuFrameHeader* ZuFrameDecoder::headerInProgress() const
{
    const bool inBody = m_state == State::NeedMore && (m_part == Part::Payload || m_part == Part::Metadata);
    return inBody ? &m_frame.header : nullptr;
}

qsizetype ZuFrameDecoder::bodyBytesReceived() const
{
    if (!headerInProgress())
        return 0;
    // With 1000 payload bytes complete and 20 bytes of metadata in, the result is 1020.
    return m_part == Part::Payload ? m_blockFill : m_frame.pixels.size() + m_blockFill;
}

ZuStreamFrame ZuFrameDecoder::takeFrame()
{
    ZuStreamFrame frame = std::move(m_frame);
    // m_lastSequence is left alone, so the next frame must still number above this one.
    m_frame = ZuStreamFrame();
    if (m_state == State::FrameReady) {
        m_state = State::NeedMore;
        m_part = Part::Prefix;
        m_headerSize = ZuFrameHeader::PrefixBytes;
        m_headerFill = 0;
    }
    return frame;
}

void ZuFrameDecoder::fail(const ZuAppStatus& cause)
{
    m_state = State::Failed;
    m_error = ZuAppStatus(ZuAppStatus::Error, cause.getCode(), QStringLiteral("Refused frame"), kSource, cause);
    m_frame = ZuStreamFrame();
}

void ZuFrameDecoder::headerComplete()
{
    ZuFrameHeader header;
    ZuAppStatus status = ZuFrameHeader::decode(m_headerBytes, m_headerFill, header);
    if (status.isOk())
        status = header.validate(m_limits);
    // The first frame may have any number; after 7, both 7 and 6 are refused while 9 passes, so
    // gaps are allowed.
    if (status.isOk() && m_haveSequence && header.sequence <= m_lastSequence)
        status = ZuAppStatus(ZuAppStatus::Error, ZuPipelineError::Malformed,
                             QStringLiteral("Sequence %1 after %2").arg(header.sequence).arg(m_lastSequence), kSource);
    if (status.isError()) {
        fail(status);
        return;
    }
    m_haveSequence = true;
    m_lastSequence = header.sequence;
    m_frame.header = header;
    // Both sizes have been validated against the limits above; only now is memory allocated.
    if (!receiveIntoImage())
        m_frame.pixels.resize(int(header.payloadBytes));
    m_frame.metadata.resize(int(header.metadataBytes));
    startPart(Part::Payload);
}

// Prepares an image as the payload buffer, so that raw pixels need no later copy. On false m_frame
// is unchanged and the caller allocates plain bytes.
bool ZuFrameDecoder::receiveIntoImage()
{
    const ZuFrameHeader& header = m_frame.header;
    if (header.codec != ZuFrameHeader::Codec::Raw || header.payloadBytes == 0
        || (header.bitsPerChannel != 8 && header.bitsPerChannel != 16)
        || (header.channels != 1 && header.channels != 3 && header.channels != 4))
        return false;
    // 5 pixels of 3 channels at 8 bits give 15, not a multiple of 4, so alignment 1 is asked for;
    // 4 pixels give 12 and alignment 4.
    const quint64 rowBytes = quint64(header.width) * header.channels * header.bitsPerChannel / 8;
    if (rowBytes * header.height != header.payloadBytes)
        return false;
    try {
        // Rows as the stream packs them: the image's rows are aligned only where that adds no
        // padding.
        auto image = std::make_shared<ZuImage>(
            ZuImage::uninitialized(int(header.width), int(header.height), int(header.channels),
                                   ZuImage::BitDepth(header.bitsPerChannel), rowBytes % 4 == 0 ? 4 : 1));
        if (quint64(image->getStep()) != rowBytes)
            return false;
        // This array only points into the image and owns nothing, so pixelImage has to travel with
        // it.
        m_frame.pixels = QByteArray::fromRawData(reinterpret_cast<const char*>(image->getData()), int(header.payloadBytes));
        m_frame.pixelImage = std::move(image);
    } catch (const ZuAppStatus&) {
        // No image of that shape here: a plain buffer takes the pixels.
        return false;
    }
    return true;
}

// Passes over empty blocks, so a frame with neither payload nor metadata is finished as soon as
// its header is read.
void ZuFrameDecoder::startPart(Part part)
{
    m_part = part;
    m_blockFill = 0;
    QByteArray* block = currentBlock();
    if (block && block->isEmpty()) {
        if (part == Part::Payload)
            startPart(Part::Metadata);
        else
            finishFrame();
    }
}

void ZuFrameDecoder::finishFrame()
{
    // validate() demands at least 2 payload bytes for JPEG, so both positions exist.
    if (m_frame.header.codec == ZuFrameHeader::Codec::Jpeg
        && (quint8(m_frame.pixels.at(0)) != 0xFF || quint8(m_frame.pixels.at(1)) != 0xD8)) {
        fail(ZuAppStatus(ZuAppStatus::Error, ZuPipelineError::Malformed,
                         QStringLiteral("JPEG payload does not start with a start-of-image marker"), kSource));
        return;
    }
    m_state = State::FrameReady;
}

QByteArray* ZuFrameDecoder::currentBlock()
{
    if (m_part == Part::Payload)
        return &m_frame.pixels;
    if (m_part == Part::Metadata)
        return &m_frame.metadata;
    return nullptr;
}
