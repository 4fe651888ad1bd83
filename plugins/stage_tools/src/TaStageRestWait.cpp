#include "TaStageRestWait.h"

#include "TaDeviceSetManager.h"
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

TaStageRestWait::TaStageRestWait(ZuXYDriver* driver) : m_driver(driver)
{
    m_clock.start();
    if (driver)
        m_connections << QObject::connect(driver, &ZuXYDriver::signalXYMoveFinished, [this](int x, int y, bool broken) {
            m_moveFinished = true;
            m_finishedAt = QPoint(x, y);
            m_finishedBroken = broken;
            m_framesSinceFinished = 0;
        });
    m_connections << QObject::connect(TaDeviceSetManager::getInstance(), &TaDeviceSetManager::signalLiveFrameReady,
                                      [this](ZuImage*, qulonglong) {
                                          if (m_moveFinished)
                                              ++m_framesSinceFinished;
                                      });
}

TaStageRestWait::~TaStageRestWait()
{
    for (const QMetaObject::Connection& connection : qAsConst(m_connections))
        QObject::disconnect(connection);
}

TaStageRestWait::Outcome TaStageRestWait::wait(int minimumMs, int timeOutMs)
{
    ZuNestedWait nested;
    while (true) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (ZuCloseRequest::isRequested())
            return Outcome::Closing;
        if (!m_driver || !m_driver->isDeviceActivated())
            return Outcome::DriveGone;
        const qint64 elapsed = m_clock.elapsed();
        if (isAtRest() && elapsed >= minimumMs)
            return Outcome::AtRest;
        if (elapsed >= timeOutMs && elapsed >= minimumMs)
            return m_moveFinished ? Outcome::NoFrameAtRest : Outcome::MoveNotFinished;
        QThread::msleep(kPauseMs);
    }
}
