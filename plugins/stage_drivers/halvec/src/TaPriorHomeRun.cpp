/*
 * Polls the motion status until both axis bits are clear, the stop flag is set or the time is up.
 * A timeout is reported ahead of a stop, and neither is logged here.
 */
#include "TaPriorHomeRun.h"

#include "TaPriorAutomation.h"

#include <QElapsedTimer>
#include <QThread>

ZuAppStatus TaPriorHomeRun::waitTillStop(std::shared_ptr<prior::Scan> scan,
                                         std::shared_ptr<std::atomic<bool>> stopRequested, int timeoutMs)
{
    const QString source = QStringLiteral("activateDevice::waitTillStop");
    QElapsedTimer clock;
    clock.start();
    // Starting with both bits set forces a first read. Later a status of 6 keeps waiting (6 & 3 =
    // 2), while 4 ends the loop.
    int bits = 3;
    bool timedOut = false;
    while ((bits & 3) != 0 && !stopRequested->load()) {
        if (clock.elapsed() > timeoutMs) {
            timedOut = true;
            break;
        }
        int result = 0;
        ZuAppStatus failure;
        if (!TaPriorAutomation::succeeded(scan->MotionStatus(bits, result), QStringLiteral("MotionStatus() failed"),
                                          source, &failure))
            return failure;
        if ((bits & 3) != 0)
            QThread::msleep(kReadPauseMs);
    }
    if (timedOut)
        return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("Timeout"), source);
    if (stopRequested->load())
        return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("Stopped"), source);
    return ZuAppStatus();
}
