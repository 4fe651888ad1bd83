#pragma once

#include "ZuAppStatus.h"
#include "ZuFrameSlots.h"
#include "ZuImage.h"
#include "ZuPendingWrite.h"
#include "ZuProConQueue.h"

#include <QString>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

class iZuVideoWriter;

// One recording of the simulated camera: frames go from the camera's thread into a bounded queue
// and from there, on the recorder's own thread, into the video writer, so neither the camera nor
// the GUI thread waits for the encoder.
//
// Every frame stands in the file at its capture time (from the first frame's, times the slow-down
// of a slow-motion recording), in the frame slot of the file's rate nearest to it (ZuFrameSlots):
// the film plays as long as it was recorded. A frame whose slot is taken (the camera delivered
// faster than the file's rate) is left out before it is copied, and counted; a slot no frame came
// for shows the frame before longer. Live recordings (offerLive) never hold the camera up: a
// frame that finds the queue full is dropped and counted. Background recordings (offerInOrder)
// wait for room, as their frames are not live. finish() (on any thread but the producer's)
// writes what is queued, completes the file and reports dropped frames and writer failures: a
// recording that lost frames is never reported as complete.
//
// A recording needs no screen: when the program ends (ZuPendingWrite), the file is completed with
// the frames taken so far, as when the camera's own end finishes it, and the end names it with the
// frames lost on the way. Whoever finishes first does the work; every later finish() waits for it
// and gets its outcome.
//
// A full disk ends the recording, not the file: once the writer refuses a frame for it, no more
// are taken (takeDiskFull() says so once, for the camera to end the recording), and finish()
// completes the file with the frames before, reporting the refusal (kDiskFullCode) as its status.
class SimVideoRecorder
{
public:
    static constexpr int kQueueCapacity = 30;

    // writer: started already. framesPerSecond: the file's frame rate, whole frames as the writer
    // was opened with. slowDown: how many times slower than life the file plays (1 for a video).
    SimVideoRecorder(std::shared_ptr<iZuVideoWriter> writer, const QString& file, int framesPerSecond,
                     double slowDown = 1.0);
    ~SimVideoRecorder();
    SimVideoRecorder(const SimVideoRecorder&) = delete;
    SimVideoRecorder& operator=(const SimVideoRecorder&) = delete;

    // Both offers take the frame's capture time in microseconds of one monotonic clock (the
    // camera's); the first frame offered starts the film. Called from one thread at a time.
    // A live frame: copied and queued when its slot is free; false when it was not taken.
    bool offerLive(const ZuImage& frame, qint64 captureUs);
    // A frame of a background recording; waits for room. False when it was not taken (its slot
    // taken, or finish begun).
    bool offerInOrder(std::unique_ptr<ZuImage> frame, qint64 captureUs);

    ZuAppStatus finish();

    // True once, after the writer refused a frame for a full disk.
    bool takeDiskFull();

    // True once the end of the program has told what became of the file (ZuPendingWrite): nobody
    // tells it again.
    bool toldByTheEnd() const { return m_toldByTheEnd; }

    // Frames that got a slot of the file, frames written so far, and frames lost because the
    // writer could not keep up (the queue was full).
    quint64 framesTaken() const { return m_taken; }
    quint64 framesWritten() const { return m_written; }
    quint64 framesDropped() const { return m_dropped; }
    // Frames left out because their slot was taken: the camera delivered them faster than the
    // file's rate. Not a loss: the film plays as long all the same.
    quint64 framesInTakenSlots() const { return m_inTakenSlots; }
    // Microseconds from the first frame's capture to the last one's, of the frames that got a
    // slot: what the camera recorded, which the film shows (times the slow-down).
    qint64 recordedUs() const { return m_lastCaptureUs - m_firstCaptureUs; }

private:
    struct Entry
    {
        ZuImage image;
        qint64 timeUs;
    };

    void run();
    ZuAppStatus finishOnce();
    // The file time of a frame captured at captureUs, once its slot is taken; -1 when the slot
    // was taken before. Producer's thread.
    qint64 placeInFile(qint64 captureUs);

    std::shared_ptr<iZuVideoWriter> m_writer;
    QString m_file;
    qint64 m_frameUs;
    double m_slowDown;
    ZuProConQueue<Entry> m_queue{kQueueCapacity};
    // Written on the producer's thread only.
    ZuFrameSlots m_slots;
    std::atomic<qint64> m_firstCaptureUs{-1};
    std::atomic<qint64> m_lastCaptureUs{-1};
    std::atomic<quint64> m_inTakenSlots{0};
    std::atomic<quint64> m_taken{0};
    std::atomic<quint64> m_written{0};
    std::atomic<quint64> m_dropped{0};
    std::atomic<bool> m_finishing{false};
    std::atomic<bool> m_diskFull{false};
    std::atomic<bool> m_diskFullTaken{false};
    std::atomic<bool> m_toldByTheEnd{false};
    ZuAppStatus m_writeFailure;
    std::thread m_thread;
    std::mutex m_finishMutex;
    bool m_finished = false;
    ZuAppStatus m_finishStatus;
    // The file is complete under its name (frames may have been dropped on the way).
    bool m_fileComplete = false;
    // Last: it goes first, before anything its completion uses.
    ZuPendingWrite m_pendingWrite;
};
