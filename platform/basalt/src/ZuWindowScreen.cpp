/*
 * Keeps, for the whole process, whether windows show in a process of their own and on which
 * display, under one mutex. Once set, the flag stays set; a later call only replaces the display.
 */
#include "ZuWindowScreen.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

// Never destroyed: read by nodes that may go after static destructors began.
struct Placement
{
    QMutex mutex;
    bool inOwnProcess = false;
    QString display;
};

Placement& placement()
{
    static Placement* const instance = new Placement;
    return *instance;
}

} // namespace

void ZuWindowScreen::showInOwnProcess(const QString& display)
{
    Placement& p = placement();
    const QMutexLocker lock(&p.mutex);
    p.inOwnProcess = true;
    p.display = display;
}

bool ZuWindowScreen::inOwnProcess()
{
    Placement& p = placement();
    const QMutexLocker lock(&p.mutex);
    return p.inOwnProcess;
}

QString ZuWindowScreen::display()
{
    // Returns a copy made under the lock; empty until showInOwnProcess() has run.
    Placement& p = placement();
    const QMutexLocker lock(&p.mutex);
    return p.display;
}
