#pragma once

#include "ZuAppStatus.h"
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
// Live recordings (offerLive) sample the live frames at the recording's frame rate and never
// hold the camera up: a frame that finds the queue full is dropped and counted. Background
// recordings (offerInOrder) wait for room, as their frames are not live. finish() (on any
// thread but the producer's) writes what is queued, completes the file and reports dropped
// frames and writer failures: a recording that lost frames is never reported as complete.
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

    // writer: started already. framesPerSecond: the file's frame rate.
    SimVideoRecorder(std::shared_ptr<iZuVideoWriter> writer, const QString& file, double framesPerSecond);
    ~SimVideoRecorder();
    SimVideoRecorder(const SimVideoRecorder&) = delete;
    SimVideoRecorder& operator=(const SimVideoRecorder&) = delete;

    // A live frame captured at captureUs (any monotonic clock): copied and queued when it falls
    // into the next frame slot of the recording; false when it was not taken.
    bool offerLive(const ZuImage& frame, qint64 captureUs);
    // A frame to be shown at timeUs of the file; waits for room. False after finish began.
    bool offerInOrder(std::unique_ptr<ZuImage> frame, qint64 timeUs);

    ZuAppStatus finish();

    // True once, after the writer refused a frame for a full disk.
    bool takeDiskFull();

    // True once the end of the program has told what became of the file (ZuPendingWrite): nobody
    // tells it again.
    bool toldByTheEnd() const { return m_toldByTheEnd; }

    quint64 framesTaken() const { return m_taken; }
    quint64 framesWritten() const { return m_written; }
    quint64 framesDropped() const { return m_dropped; }

private:
    struct Entry
    {
        ZuImage image;
        qint64 timeUs;
    };

    void run();
    ZuAppStatus finishOnce();

    std::shared_ptr<iZuVideoWriter> m_writer;
    QString m_file;
    double m_framesPerSecond;
    qint64 m_frameUs;
    ZuProConQueue<Entry> m_queue{kQueueCapacity};
    qint64 m_firstCaptureUs = -1;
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
