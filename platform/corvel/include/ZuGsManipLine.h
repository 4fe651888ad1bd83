#pragma once

#include "CorvelExport.h"
#include "ZuGsManipMeasure.h"

#include <QLineF>

// The kernel's line measurement: kernel object type kKernelType, graphics objects ZuGsLineObject
// (item type 66653), the value "Length". The shape parameter "end" (QPointF) is the end point
// relative to the start.
class CORVEL_EXPORT ZuGsManipLine : public ZuGsManipMeasure
{
    Q_OBJECT

public:
    static constexpr int kKernelType = 1103;

    ZuGsManipLine(QObject* parent, QUndoStack* undoStack);

    // Enters a line (editor coordinates; the start is moved to the nearest whole pixel, the end
    // stays) through the undo stack. Its index, or -1 when the manipulator is not registered.
    int createLine(const QLineF& line, const QColor& colour);

protected:
    ZuGsMeasureObject* newGraphicsObject() override;
    void applyShape(ZuGsMeasureObject* object, const QVariant& shape) const override;
    QVariant shapeOf(const ZuGsMeasureObject* object) const override;
    bool measure(const QString& valueName, const QVariant& shape, double& pixels, int& dimension) const override;
};
