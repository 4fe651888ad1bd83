/*
 * Supplies the line-specific parts of a measurement manipulator: its graphics object, the end
 * point as stored shape, and the length. The base class does the storing, undo and calibration.
 */
#include "ZuGsManipLine.h"

#include "ZuGsLineObject.h"

#include <QColor>

ZuGsManipLine::ZuGsManipLine(QObject* parent, QUndoStack* undoStack)
    : ZuGsManipMeasure(parent, undoStack, kKernelType, ZuGsLineObject::kItemType, QStringLiteral("end"),
                       QMetaType::QPointF, tr("Line"))
{
    if (isRegistered())
        m_valueNames << tr("Length");
}

int ZuGsManipLine::createLine(const QLineF& line, const QColor& colour)
{
    const QPoint start = line.p1().toPoint();
    // The start is rounded to a whole pixel, so the end is taken relative to the rounded start and
    // stays put: 10.4 to 20 is stored as 10 plus 10.
    return createObject(start, line.p2() - QPointF(start), colour);
}

ZuGsMeasureObject* ZuGsManipLine::newGraphicsObject()
{
    return new ZuGsLineObject(this, nullptr, QString());
}

void ZuGsManipLine::applyShape(ZuGsMeasureObject* object, const QVariant& shape) const
{
    if (auto* line = qobject_cast<ZuGsLineObject*>(object))
        line->setEnd(shape.toPointF());
}

QVariant ZuGsManipLine::shapeOf(const ZuGsMeasureObject* object) const
{
    const auto* line = qobject_cast<const ZuGsLineObject*>(object);
    return line ? QVariant(line->getEnd()) : QVariant();
}

bool ZuGsManipLine::measure(const QString& valueName, const QVariant& shape, double& pixels, int& dimension) const
{
    if (valueName != m_valueNames.value(0))
        return false;
    // An end at 3,4 measures 5 pixels; dimension 1 makes the base class apply the calibration
    // factor once.
    pixels = QLineF(QPointF(0, 0), shape.toPointF()).length();
    dimension = 1;
    return true;
}
