#pragma once

#include "ZuPendingWrite.h"
#include "ZuSignalCenter.h"
#include "iZuVideoWriter.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

// What a scenario inside the program holds of its recordings: every video writer the program is
// offered stands in for the program's own and does what that one does, but for the hold.
//   FinishNeverReturns    the finish does not return (a finish the system holds on a hung mount):
//                         it waits on a gate that nothing opens.
//   FramesUntilTheEnd     the first frame waits until the program has begun to end, while the camera
//                         goes on: the recording's queue fills and frames are lost.
class StandInVideoWriter : public iZuVideoWriter
{
public:
    enum class Hold { FinishNeverReturns, FramesUntilTheEnd };

    // From now on, every writer offered for a file stands in so.
    static void standInForEveryWriter(Hold hold)
    {
        QObject::connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalVideoWriterRequest,
                         [hold](const QString&, QList<std::shared_ptr<iZuVideoWriter>>& writers) {
                             for (std::shared_ptr<iZuVideoWriter>& writer : writers)
                                 writer = std::make_shared<StandInVideoWriter>(writer, hold);
                         });
    }
    // True once a frame waits (FramesUntilTheEnd).
    static bool framesHeld() { return heldFrames().load(); }

    StandInVideoWriter(std::shared_ptr<iZuVideoWriter> writer, Hold hold)
        : m_writer(std::move(writer)), m_hold(hold)
    {
    }

    ZuAppStatus open(const QString& file, const QSize& frameSize, const QPair<int, int>& frameRate, quint64 bitRate,
                     FourCC codec, int flags, const QString& compressorName) override
    {
        return m_writer->open(file, frameSize, frameRate, bitRate, codec, flags, compressorName);
    }
    FormatTable getFormats() const override { return m_writer->getFormats(); }
    bool isFormatSupported(const QString& suffix, FourCC codec) const override
    {
        return m_writer->isFormatSupported(suffix, codec);
    }
    ZuAppStatus start() override { return m_writer->start(); }
    ZuAppStatus finish(int flags) override
    {
        if (m_hold == Hold::FinishNeverReturns) {
            std::mutex gate;
            std::condition_variable opened;
            std::unique_lock<std::mutex> lock(gate);
            opened.wait(lock, [] { return false; });
        }
        return m_writer->finish(flags);
    }
    quint64 framesInTakenSlots() const override { return m_writer->framesInTakenSlots(); }
    ZuAppStatus addFrame(ZuImage* frame, qint64 timeUs, qint64 durationUs) override
    {
        if (m_hold == Hold::FramesUntilTheEnd) {
            heldFrames() = true;
            while (!ZuPendingWrite::isCompleting())
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return m_writer->addFrame(frame, timeUs, durationUs);
    }

private:
    static std::atomic<bool>& heldFrames()
    {
        static std::atomic<bool> held{false};
        return held;
    }

    std::shared_ptr<iZuVideoWriter> m_writer;
    const Hold m_hold;
};
