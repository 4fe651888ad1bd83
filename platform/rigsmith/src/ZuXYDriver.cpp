#include "ZuXYDriver.h"

#include "XYMoveFinishedEvent.h"

#include <QCoreApplication>

ZuXYDriver::ZuXYDriver(QObject* parent) : ZuAccessoryDriver(parent)
{
}

void ZuXYDriver::moveToReference()
{
}

unsigned int ZuXYDriver::getPosTolerance()
{
    return 1;
}

void ZuXYDriver::setOptionalModifiers(double, double, double, double)
{
}

void ZuXYDriver::customEvent(QEvent* event)
{
    if (event->type() != QEvent::Type(ZuEventType::XYMoveFinished)) {
        ZuAccessoryDriver::customEvent(event);
        return;
    }
    const auto* finished = static_cast<XYMoveFinishedEvent*>(event);
    emit signalXYMoveFinished(finished->getX(), finished->getY(), finished->isBroken());
}

void ZuXYDriver::postMoveFinished(int x, int y, bool broken)
{
    QCoreApplication::postEvent(this, new XYMoveFinishedEvent(x, y, broken), Qt::NormalEventPriority);
}
