#pragma once

#include "CorvelExport.h"
#include "ZuGsManipMeasure.h"

#include <QRectF>

// The kernel's rectangle measurement: kernel object type kKernelType, graphics objects
// ZuGsRectObject (item type 66656), the values "Area" and "Perimeter". The shape parameter "size"
// (QSizeF) is the rectangle's size from its top left.
class CORVEL_EXPORT ZuGsManipRect : public ZuGsManipMeasure
{
    Q_OBJECT

public:
    static constexpr int kKernelType = 1106;

    ZuGsManipRect(QObject* parent, QUndoStack* undoStack);

    // Enters a rectangle (editor coordinates, normalised; the top left is moved to the nearest
    // whole pixel, the bottom right stays) through the undo stack. Its index, or -1 when the
    // manipulator is not registered.
    int createRect(const QRectF& rect, const QColor& colour);

protected:
    ZuGsMeasureObject* newGraphicsObject() override;
    void applyShape(ZuGsMeasureObject* object, const QVariant& shape) const override;
    QVariant shapeOf(const ZuGsMeasureObject* object) const override;
    bool measure(const QString& valueName, const QVariant& shape, double& pixels, int& dimension) const override;
};
