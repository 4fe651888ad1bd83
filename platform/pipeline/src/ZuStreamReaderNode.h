#pragma once

#include "ZuFrameStreamReceiver.h"
#include "ZuLogThrottle.h"
#include "ZuPipelineNode.h"

#include <QHostAddress>
#include <atomic>

// The library's stream reader (subtype 3): attaches to a stream writer and hands each frame it
// receives to its output nodes, on the library's receiving thread. While a still arrives it
// reports the progress in percent as parameter 5; connection state and progress are reported
// on the GUI thread. A frame that does not decode (a JPEG that is not what its header says, a
// media record that is not one) closes the stream with a logged error.
class ZuStreamReaderNode : public ZuPipelineNode
{
    Q_OBJECT
public:
    static constexpr int DefaultAttachTimeoutMs = 5000;

    ZuStreamReaderNode();
    ~ZuStreamReaderNode() override;

    ZuAppStatus setNodeParamInternal(std::weak_ptr<DeviceParamDescr> parameter, const QVariant& value) override;

    // Attaches to the writer at host:port, leaving a stream it had. With waitConnected it
    // returns once the stream is up, processing events but no user input meanwhile, or fails
    // when it is not up within timeoutMs.
    ZuAppStatus attach(const QHostAddress& host, quint16 port, bool waitConnected,
                       int timeoutMs = DefaultAttachTimeoutMs);
    // Returns once no frame is being handed on any more.
    void detach();
    bool isAttached() const { return m_receiver.isConnected(); }

private:
    void receiveFrame(ZuStreamFrame& frame);
    void receiveProgress(const ZuFrameHeader& header, qint64 bytesReceived);
    void postProgress(int percent);
    void streamEnded(const ZuAppStatus& reason);

    ZuFrameStreamReceiver m_receiver;
    // Receiving thread only.
    ZuLogThrottle m_deliveryLog;
    // Set on the receiving thread when a frame did not decode: nothing more is handed on until
    // the GUI thread has closed the stream.
    std::atomic<bool> m_failed{false};
    // The last progress step posted for the frame that arrives (receiving thread only).
    int m_progressStep = -1;
    quint64 m_progressSequence = 0;
};
