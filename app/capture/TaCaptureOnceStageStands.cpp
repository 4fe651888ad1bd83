/*
 * Holds one picture request, one work function and one timer, which start and end together. Both
 * ways out, the picture being ready and the time-out, go through cancel(), so a finished wait
 * leaves nothing that could fire later.
 */
#include "TaCaptureOnceStageStands.h"

#include "ZuImage.h"

TaCaptureOnceStageStands::TaCaptureOnceStageStands(QObject* parent) : QObject(parent)
{
    m_timeOut.setSingleShot(true);
    m_timeOut.setInterval(kTimeOutMs);
    connect(&m_timeOut, &QTimer::timeout, this, [this] {
        cancel();
        // Stopping the timer keeps its interval, so the signal still carries the time that was
        // waited.
        emit signalTimedOut(m_timeOut.interval());
    });
}

TaCaptureOnceStageStands::~TaCaptureOnceStageStands() = default;

void TaCaptureOnceStageStands::setTimeOutMs(int timeOutMs)
{
    m_timeOut.setInterval(qBound(100, timeOutMs, kTimeOutMs));
}

void TaCaptureOnceStageStands::start(TaPictureAtRest::Kind kind, Work work)
{
    cancel();
    m_picture.reset(new TaPictureAtRest(kind));
    m_work = std::move(work);
    connect(m_picture.get(), &TaPictureAtRest::signalReady, this, &TaCaptureOnceStageStands::slotReady);
    m_timeOut.start();
}

void TaCaptureOnceStageStands::cancel()
{
    m_timeOut.stop();
    m_picture.reset();
    m_work = nullptr;
}

void TaCaptureOnceStageStands::slotReady()
{
    // Picture and work are moved out first because cancel() destroys both. The work then runs with
    // the wait already closed, so it may call start() itself.
    std::unique_ptr<ZuImage> picture = m_picture->takePicture();
    Work work = std::move(m_work);
    cancel();
    if (work)
        work(std::move(picture));
}
