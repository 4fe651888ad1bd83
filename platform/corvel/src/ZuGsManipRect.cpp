/*
 * Supplies the rectangle-specific parts of a measurement manipulator: its graphics object, the
 * size as stored shape, and area and perimeter in pixels. The base class does the storing, undo
 * and calibration.
 */
#include "ZuGsManipRect.h"

#include "ZuGsRectObject.h"

#include <QColor>

ZuGsManipRect::ZuGsManipRect(QObject* parent, QUndoStack* undoStack)
    : ZuGsManipMeasure(parent, undoStack, kKernelType, ZuGsRectObject::kItemType, QStringLiteral("size"),
                       QMetaType::QSizeF, tr("Rectangle"))
{
    if (isRegistered())
        m_valueNames << tr("Area") << tr("Perimeter");
}

int ZuGsManipRect::createRect(const QRectF& rect, const QColor& colour)
{
    const QRectF normal = rect.normalized();
    const QPoint topLeft = normal.topLeft().toPoint();
    // Measured from the rounded corner, so the opposite corner does not move: x from 10.4 to 20 is
    // stored as 10 with width 10.
    const QPointF size = normal.bottomRight() - QPointF(topLeft);
    return createObject(topLeft, QSizeF(size.x(), size.y()), colour);
}

ZuGsMeasureObject* ZuGsManipRect::newGraphicsObject()
{
    return new ZuGsRectObject(this, nullptr, QString());
}

void ZuGsManipRect::applyShape(ZuGsMeasureObject* object, const QVariant& shape) const
{
    if (auto* rect = qobject_cast<ZuGsRectObject*>(object))
        rect->setSize(shape.toSizeF());
}

QVariant ZuGsManipRect::shapeOf(const ZuGsMeasureObject* object) const
{
    const auto* rect = qobject_cast<const ZuGsRectObject*>(object);
    return rect ? QVariant(rect->getSize()) : QVariant();
}

bool ZuGsManipRect::measure(const QString& valueName, const QVariant& shape, double& pixels, int& dimension) const
{
    const QSizeF size = shape.toSizeF();
    const int position = m_valueNames.indexOf(valueName);
    // A 4 by 3 rectangle gives area 12 with dimension 2, and perimeter 14 with dimension 1.
    if (position == 0) {
        pixels = size.width() * size.height();
        dimension = 2;
        return true;
    }
    if (position == 1) {
        pixels = 2.0 * (size.width() + size.height());
        dimension = 1;
        return true;
    }
    return false;
}
