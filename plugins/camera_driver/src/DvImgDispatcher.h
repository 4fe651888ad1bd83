#pragma once

#include "DvFrameRateMeter.h"
#include "TransferData.h"
#include "ZuPipelineNode.h"

#include <QMutex>
#include <QSharedPointer>
#include <QSize>
#include <memory>

class DvPlineCamera;
class iZuVideoWriter;

// The last node of a network camera's stream on the desktop: the driver hangs it behind the local
// stream reader, which hands it every frame from the camera server on the library's receiving
// thread. It sorts the frames by the media kind of the last record that came (parameter 43):
// stills go to the camera driver as a TransferCompleteEvent; live frames feed a running
// recording and go to the live-view receiver through a queue of kPreviewQueueCapacity and a
// PreviewReadyEvent with the measured frame rate. A frame without pixels becomes a black one, so
// the live view keeps running (a recording does not get it: it has no moment). A frame is never
// copied: its pixels are swapped into an image of the dispatcher's own.
//
// Threads: the driver changes what the receiving thread reads (paused flag, receiver, recording
// feed, camera state) through the setters below, each under the lock the receiving thread takes
// for the frame; once a setter returns, the next frame sees the change. Frames only ever leave
// through posted events and the queue. Owned by the driver through a shared pointer; the reader
// holds a weak reference, and the driver disconnects the dispatcher from the reader (which waits
// for a frame on its way) before it lets the dispatcher go.
class DvImgDispatcher : public ZuPipelineNode
{
public:
    static const QUuid kClassId;
    static constexpr int kPreviewQueueCapacity = 5;
    // The black frame when no record tells another size.
    static const QSize kDefaultBlackSize;

    // What a recording takes from the live frames: mode 1 hands each frame to the writer at the
    // given frame rate; any other mode other than 0 only counts them.
    struct RecordingFeed
    {
        int mode = 0;
        std::shared_ptr<iZuVideoWriter> writer;
        float frameRate = 0.0f;
    };

    explicit DvImgDispatcher(DvPlineCamera* camera);
    ~DvImgDispatcher() override;

    ZuAppStatus setNodeParamInternal(std::weak_ptr<DeviceParamDescr> parameter, const QVariant& value) override;
    // Receiving thread; always Ok.
    ZuAppStatus setImageDataInternal(std::shared_ptr<ZuImage> image, std::shared_ptr<ZuMediaInfo> info) override;

    // While paused every frame that arrives is dropped.
    void setPaused(bool paused);
    bool isPaused() const;
    // The receiver of the live frames, and the driver's own frame queue when it has one (the
    // frames then go there and no event is posted). A null receiver stops the hand-over; when
    // this returns, nothing more is posted to the receiver that was set before.
    void setPreviewTarget(QObject* receiver, const QSharedPointer<ZuFrameQueue>& driverQueue = {});
    QObject* getPreviewReceiver() const;
    // The device state (camera parameter 4) that the recording feed follows: it runs while the
    // transfer bit is set.
    void setCameraState(int state);
    // Waits for a frame that is being fed to the writer before it replaces the feed; a new feed
    // starts counting from 0 and its film's time from its first frame. The writer gets each frame
    // at its own time (timestamp minus the first one's) and places it (iZuVideoWriter::addFrame).
    void setRecordingFeed(const RecordingFeed& feed);
    qint64 getRecordedFrameCount() const;
    // Frames per second of the live frames, 0 until measured.
    float getFrameRate() const;
    // The last record that came with a media kind other than "no media"; null before.
    std::shared_ptr<const ZuMediaInfo> getMediaRecord() const;
    QSize getBlackFrameSize() const;

private:
    // Owns `frame`; a frame the camera `captured` (not a placeholder) feeds a running recording.
    // Receiving thread.
    void dispatchPreviewFrame(ZuImage* frame, bool captured);
    void feedRecording(ZuImage& frame);
    void postStill(ZuImage* frame);
    QSize blackFrameSize(const ZuMediaInfo* incoming, bool recordStored) const;

    DvPlineCamera* m_camera;
    const QSharedPointer<ZuFrameQueue> m_previewQueue;

    // Guards what the driver sets for the live hand-over and what it reads back.
    mutable QMutex m_mutex;
    bool m_paused = false;
    QObject* m_receiver = nullptr;
    QSharedPointer<ZuFrameQueue> m_driverQueue;
    std::shared_ptr<ZuMediaInfo> m_record;
    QSize m_blackFrameSize;
    float m_frameRate = 0.0f;

    // Guards the recording feed; held while a frame is handed to the writer.
    mutable QMutex m_feedMutex;
    RecordingFeed m_feed;
    int m_cameraState = 0;
    qint64 m_recordedFrames = 0;
    // The timestamp the film's time counts from; -1 until the feed's first frame.
    qint64 m_firstRecordedUs = -1;

    // Receiving thread only.
    DvFrameRateMeter m_meter;
    quint64 m_frameNumber = 0;
};
