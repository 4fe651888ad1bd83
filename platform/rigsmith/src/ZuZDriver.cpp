/*
 * Posts the end of a Z move to the driver itself and emits signalZMoveFinished once the event loop
 * delivers it, after the posting call has returned.
 */
#include "ZuZDriver.h"

#include "ZMoveFinishedEvent.h"

#include <QCoreApplication>

ZuZDriver::ZuZDriver(QObject* parent) : ZuAccessoryDriver(parent)
{
}

// As the XY base: no run, an end at once where the drive stands.
void ZuZDriver::moveToReference()
{
    const QVariant at = getParamValue(AccParamZPos);
    // An invalid position would turn into 0 and report a place where the drive may not stand.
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
