/*
 * Holds what stage drivers share: reporting the end of a move and converting coordinates. The end
 * is posted to the driver itself and becomes signalXYMoveFinished in customEvent, so it arrives
 * after the posting call has returned. The matrix and its inverse are replaced together or not at
 * all, which keeps the two mapping directions consistent.
 */
#include "ZuXYDriver.h"

#include "XYMoveFinishedEvent.h"

#include <QCoreApplication>

ZuXYDriver::ZuXYDriver(QObject* parent) : ZuAccessoryDriver(parent)
{
}

// No run: it ends at once where the stage stands, reported from the event loop as every move ends,
// so that whoever waits for its end is not left waiting.
void ZuXYDriver::moveToReference()
{
    const QVariantList at = getParamValue(AccParamXYPos).toList();
    if (at.size() == 2)
        postMoveFinished(at.at(0).toInt(), at.at(1).toInt(), false);
}

unsigned int ZuXYDriver::getPosTolerance()
{
    return 1;
}

void ZuXYDriver::setOptionalModifiers(double first, double second, double third, double fourth)
{
    m_optionalModifiers = {first, second, third, fourth};
}

bool ZuXYDriver::setCoordinateMatrix(const QMatrix& matrix)
{
    bool invertible = false;
    const QMatrix inverse = matrix.inverted(&invertible);
    // A matrix that flattens an axis, such as an x scale of 0, is refused and the previous pair
    // stays in use.
    if (!invertible)
        return false;
    m_coordinateMatrix = matrix;
    m_inverseMatrix = inverse;
    return true;
}

QPointF ZuXYDriver::mapToStage(const QPointF& position) const
{
    return m_coordinateMatrix.map(position);
}

QPointF ZuXYDriver::mapFromStage(const QPointF& position) const
{
    return m_inverseMatrix.map(position);
}

QPointF ZuXYDriver::mapVectorToStage(const QPointF& vector) const
{
    const QMatrix& m = m_coordinateMatrix;
    // Leaves out the translation, since a vector has no place. With scale 2 and an x shift of 100,
    // position (1, 1) maps to (102, 2) but vector (1, 1) to (2, 2).
    return QPointF(m.m11() * vector.x() + m.m21() * vector.y(), m.m12() * vector.x() + m.m22() * vector.y());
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
    // Qt owns a posted event and deletes it after delivery, so it must come from the heap.
    QCoreApplication::postEvent(this, new XYMoveFinishedEvent(x, y, broken), Qt::NormalEventPriority);
}
