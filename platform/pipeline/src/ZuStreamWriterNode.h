#pragma once

#include "ZuFramePacer.h"
#include "ZuFrameStreamSender.h"
#include "ZuImageFrameCodec.h"
#include "ZuLogThrottle.h"
#include "ZuPipelineNode.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QMutex>
#include <QSize>
#include <atomic>

// The library's stream writer (subtype 4): serves the frames it is given to the stream readers
// attached to its TCP port. It listens on one address (its pipeline's control address) and
// admits only the peers its filter allows (those holding a control session). Live frames may be
// shrunk to "max size", limited to "fps" and sent as JPEG at about "bitrate"; stills always go
// whole, raw and undropped, and so does the empty pair with which a source says it has ended.
// A reader that attaches gets the last live media record with its first live frame, so that it
// can tell what the following frames are.
//
// Serving: the writer listens once startServing() is called (its class's creation does that)
// and whenever "start" becomes true or "tcp_port" changes while started. When it cannot listen
// (the port is taken) the call answers why and "start" reads false, reported as a change; a later
// "start" true listens once the port is free.
//
// Frames may be given on any thread; parameters are set on the GUI thread.
class ZuStreamWriterNode : public ZuPipelineNode
{
    Q_OBJECT
public:
    static constexpr int DefaultBitrate = 6000000;
    static constexpr int DefaultJpegQuality = 80;

    ZuStreamWriterNode(const QHostAddress& address, ZuFrameStreamSender::PeerFilter admit);
    ~ZuStreamWriterNode() override;

    // Listens on the port of "tcp_port"; see above for a failure.
    ZuAppStatus startServing();

    int getMaxConnectedNodes() override;
    ZuAppStatus setNodeParamInternal(std::weak_ptr<DeviceParamDescr> parameter, const QVariant& value) override;
    ZuAppStatus setImageDataInternal(std::shared_ptr<ZuImage> image, std::shared_ptr<ZuMediaInfo> info) override;

    bool isServing() const { return m_sender.isListening(); }

private:
    // What the producer side reads, under m_mutex.
    struct Settings
    {
        QSize maxSize;
        ZuImageFrameCodec::Codec codec = ZuImageFrameCodec::Codec::Raw;
        int bitrate = DefaultBitrate;
        int fps = 0;
        bool started = true;
    };

    // Listens on the port; a failure stops the writer ("start" false) and is returned.
    ZuAppStatus serve(quint16 port);
    void stopServing();
    void setStarted(bool started);
    void peersChanged();
    // Whether a live frame is due under the frame-rate limit; takes its slot when it is.
    bool liveFrameDue(int fps);
    void adaptJpegQuality(qint64 frameBytes, const Settings& settings);

    QHostAddress m_address;
    ZuFrameStreamSender m_sender;
    QMutex m_mutex;
    Settings m_settings;                            // guarded by m_mutex
    QElapsedTimer m_liveClock;                       // guarded by m_mutex
    ZuFramePacer m_livePacer;                        // guarded by m_mutex
    std::shared_ptr<ZuMediaInfo> m_lastLiveRecord;   // guarded by m_mutex
    int m_jpegQuality = DefaultJpegQuality;          // guarded by m_mutex
    std::atomic<bool> m_peerAdded{false};
    ZuLogThrottle m_sendLog;                         // guarded by m_mutex
};
