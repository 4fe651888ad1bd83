/*
 * Polls for a picture of the resting stage while Qt events keep flowing. The constructor starts
 * listening for the end of a move, wait() runs the event loop until one outcome applies, and
 * takePicture() then hands over what m_picture holds. The signal handler only records the reported
 * end; it does not end the wait.
 */
#include "TaStageRestWait.h"

#include "ZuCloseRequest.h"
#include "ZuImage.h"
#include "ZuNestedWait.h"
#include "ZuXYDriver.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// The wait gives the event loop its rounds with a short rest between them, instead of spinning.
constexpr unsigned long kPauseMs = 5;

} // namespace

TaStageRestWait::TaStageRestWait(ZuXYDriver* driver)
    : m_driver(driver), m_picture(TaPictureAtRest::Kind::LiveFrame)
{
    if (driver)
        m_finishConnection =
            QObject::connect(driver, &ZuXYDriver::signalXYMoveFinished, [this](int x, int y, bool broken) {
                m_moveFinished = true;
                m_finishedAt = QPoint(x, y);
                m_finishedBroken = broken;
            });
}

TaStageRestWait::~TaStageRestWait()
{
    // The handler captures this and has no context object, so the connection would otherwise
    // outlive this object and write into freed memory.
    QObject::disconnect(m_finishConnection);
}

std::unique_ptr<ZuImage> TaStageRestWait::takePicture()
{
    return m_picture.takePicture();
}

TaStageRestWait::Outcome TaStageRestWait::wait(qint64 notBeforeUs, qint64 giveUpUs)
{
    m_picture.setNotBeforeUs(notBeforeUs);
    ZuNestedWait nested;
    while (true) {
        // Events are handled before any test, so a report already queued counts even when the
        // time-out has passed.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (ZuCloseRequest::isRequested())
            return Outcome::Closing;
        if (!m_driver || !m_driver->isDeviceActivated())
            return Outcome::DriveGone;
        // Tested before the time-out, so a picture that arrives in the last round still wins.
        if (m_picture.isReady())
            return Outcome::AtRest;
        if (TaPictureAtRest::monotonicNowUs() >= giveUpUs)
            return TaPictureAtRest::stageStands() ? Outcome::NoFrameAtRest : Outcome::MoveNotFinished;
        QThread::msleep(kPauseMs);
    }
}
