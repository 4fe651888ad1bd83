#pragma once

#include "PipelineExport.h"
#include "ZuAppStatus.h"
#include "ZuFrameHeader.h"
#include "ZuFrameLimits.h"
#include "ZuStreamFrame.h"

// Incremental decoder of the frame stream: header, then payload, then metadata, frame after
// frame. Bytes go in as they arrive, in chunks of any size. The header is read into a fixed
// buffer; pixel and metadata buffers are allocated only after the header passed validation
// against the limits. Sequence numbers must rise on one stream. After a failure the decoder
// stays failed: the stream has lost its framing and the connection must be closed.
class PIPELINE_EXPORT ZuFrameDecoder
{
public:
    enum class State { NeedMore, FrameReady, Failed };

    explicit ZuFrameDecoder(const ZuFrameLimits& limits = ZuFrameLimits());

    // Consumes bytes up to the end of the next frame and returns how many it used. While a
    // frame is ready (or after a failure) it consumes nothing.
    qsizetype feed(const char* data, qsizetype size);

    // While a payload or metadata block is being filled: where its next bytes go and how many
    // still fit, so a reader can copy from its source straight into the frame; null otherwise.
    char* directBuffer(qsizetype& room);
    // Accounts for `count` bytes written through directBuffer().
    void commitDirect(qsizetype count);

    State state() const { return m_state; }
    // True once any byte of a frame has arrived and until the frame is complete.
    bool isMidFrame() const;
    ZuStreamFrame takeFrame();
    // While the payload or metadata of a frame arrives: its validated header, and how many of
    // its payload and metadata bytes have arrived; null (and 0) otherwise.
    const ZuFrameHeader* headerInProgress() const;
    qsizetype bodyBytesReceived() const;
    ZuAppStatus error() const { return m_error; }

private:
    enum class Part { Prefix, Header, Payload, Metadata };

    void fail(const ZuAppStatus& cause);
    void headerComplete();
    // Gives the frame an image to receive its raw pixels in, where an image can hold them as
    // they come; false leaves the pixels to a plain buffer.
    bool receiveIntoImage();
    void startPart(Part part);
    void finishFrame();
    QByteArray* currentBlock();

    ZuFrameLimits m_limits;
    State m_state = State::NeedMore;
    Part m_part = Part::Prefix;
    char m_headerBytes[ZuFrameHeader::MaxHeaderBytes] = {};
    int m_headerSize = ZuFrameHeader::PrefixBytes;
    int m_headerFill = 0;
    qsizetype m_blockFill = 0;
    ZuStreamFrame m_frame;
    bool m_haveSequence = false;
    quint64 m_lastSequence = 0;
    ZuAppStatus m_error;
};
