#pragma once

#include "PipelineExport.h"
#include "ZuAppStatus.h"
#include "ZuFrameLimits.h"
#include "ZuPipelinePorts.h"
#include "ZuStreamFrame.h"

#include <QHostAddress>
#include <QObject>
#include <functional>
#include <memory>

class ZuFrameReceiverWorker;
class ZuIoThread;

// Attaches to a frame stream sender and receives its frames on a thread of its own. Frames are
// handed to the frame callback on that thread, in order; connection state is signalled on the
// owner's thread. A malformed, oversized or stalled stream closes the connection with a logged
// error; nothing reconnects by itself.
class PIPELINE_EXPORT ZuFrameStreamReceiver : public QObject
{
    Q_OBJECT
public:
    // Runs on the receiver's thread for every frame; the frame is the callee's to keep or move.
    // It must not destroy the receiver or call disconnectFromSender(): both wait for that thread.
    using FrameCallback = std::function<void(ZuStreamFrame& frame)>;
    // Runs on the receiver's thread while a frame with the flag Kept (a still) arrives, after
    // every read that brought bytes of it: its header and the payload and metadata bytes that
    // have arrived so far. The frame callback follows once the frame is whole. Same rules as the
    // frame callback.
    using ProgressCallback = std::function<void(const ZuFrameHeader& header, qint64 bytesReceived)>;

    static constexpr int DefaultConnectTimeoutMs = 5000;
    // A frame begun and then left without a byte for this long closes the stream.
    static constexpr int DefaultStallTimeoutMs = 10000;

    explicit ZuFrameStreamReceiver(QObject* parent = nullptr);
    // Closes the stream and ends the thread; the callback is not called after this returns.
    ~ZuFrameStreamReceiver() override;

    // These four apply from the next connectToSender().
    void setFrameCallback(FrameCallback callback);
    void setProgressCallback(ProgressCallback callback);
    void setLimits(const ZuFrameLimits& limits);
    void setStallTimeoutMs(int timeoutMs);

    // Starts connecting (closing a stream that runs); signalConnected() or signalDisconnected()
    // follows.
    void connectToSender(const QHostAddress& host, quint16 port = ZuPipelinePorts::Stream,
                         int timeoutMs = DefaultConnectTimeoutMs);
    // Closes the stream; returns once no more frames will be delivered. No signal follows.
    void disconnectFromSender();

    // Both may be read from any thread.
    bool isConnected() const;
    quint64 framesReceived() const;

signals:
    void signalConnected();
    void signalDisconnected(const ZuAppStatus& reason);

private:
    std::unique_ptr<ZuIoThread> m_thread;
    ZuFrameReceiverWorker* m_worker;
    FrameCallback m_callback;
    ProgressCallback m_progressCallback;
    ZuFrameLimits m_limits;
    int m_stallTimeoutMs = DefaultStallTimeoutMs;
};
