#include "ZuZDriver.h"

#include "ZMoveFinishedEvent.h"

#include <QCoreApplication>

ZuZDriver::ZuZDriver(QObject* parent) : ZuAccessoryDriver(parent)
{
}

void ZuZDriver::moveToReference()
{
    // No reference run: it ends at once where the drive stands (see ZuXYDriver::moveToReference).
    if (!isDeviceActivated())
        return;
    const QVariant at = getParamValue(AccParamZPos);
    if (at.isValid())
        postMoveFinished(at.toInt(), false);
}

unsigned int ZuZDriver::getPosTolerance()
{
    return 1;
}

void ZuZDriver::customEvent(QEvent* event)
{
    if (event->type() != QEvent::Type(ZuEventType::ZMoveFinished)) {
        ZuAccessoryDriver::customEvent(event);
        return;
    }
    const auto* finished = static_cast<ZMoveFinishedEvent*>(event);
    emit signalZMoveFinished(finished->getZ(), finished->isBroken());
}

void ZuZDriver::postMoveFinished(int z, bool broken)
{
    QCoreApplication::postEvent(this, new ZMoveFinishedEvent(z, broken), Qt::NormalEventPriority);
}
