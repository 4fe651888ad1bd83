/*
 * Guards the startup status with one mutex: the first error is kept, later errors and statuses
 * that are no errors are dropped, and a reset makes room for a new one.
 */
#include "TaAppGlobals.h"

#include <QMutex>
#include <QMutexLocker>

QString programFolder;
bool noGuiMode = false;
TaStatusSink* mainWindowInstance = nullptr;

namespace {
QMutex& startupMutex()
{
    static QMutex mutex;
    return mutex;
}
ZuAppStatus startupStatus;
} // namespace

ZuAppStatus getStartupStatus()
{
    QMutexLocker lock(&startupMutex());
    return startupStatus;
}

void keepStartupError(const ZuAppStatus& status)
{
    QMutexLocker lock(&startupMutex());
    if (status.isError() && !startupStatus.isError())
        startupStatus = status;
}

void resetStartupStatus()
{
    QMutexLocker lock(&startupMutex());
    startupStatus = ZuAppStatus();
}
