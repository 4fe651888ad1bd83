#pragma once

#include "CorvelExport.h"
#include "ZuGsObject.h"

#include <QPainterPath>
#include <QPointF>
#include <QVector>
#include <memory>

class MeasureLabel;

// A measurement object of the kernel (a line, a rectangle): a shape given by handle points in its
// own coordinates, its position being the shape's anchor in the editor's image pixels. Its label
// shows the value its manipulator gives it (setDisplayValue) beside the shape, at a fixed screen
// size; handles show while it is current or selected.
//
// Mouse handling (the pointer manipulator hands the events in, mapped into the object): a left
// press on a handle of the current object reshapes (isReshaping), any other left press moves the
// object with the pointer (isMoving). A finished reshape is reported to the manipulator
// (gsObjectChangedShape), which records it; a finished move is recorded by whoever moved the
// object through its position.
//
// Handles never reach a burned image; the label does. The label belongs to the object's shape: a
// press on it reaches the object.
class CORVEL_EXPORT ZuGsMeasureObject : public ZuGsObject
{
    Q_OBJECT

public:
    // Handle squares and their grip, in screen pixels.
    static constexpr int kHandleSidePx = 7;
    static constexpr int kHandleGripPx = 6;

    ZuGsMeasureObject(ZuGsManipulator* manipulator, QGraphicsItem* parent, const QString& name);
    ~ZuGsMeasureObject() override;

    // The shape's handle points in item coordinates, in a fixed order; handle 0 is the anchor,
    // the item's origin.
    virtual QVector<QPointF> getHandles() const = 0;
    // Moves one handle to a point (item coordinates); the others keep their place in the parent.
    virtual void moveHandle(int handle, const QPointF& point) = 0;
    // The handle under a point (item coordinates) within the grip; -1 for none.
    int handleAt(const QPointF& point) const;

    // Moves the anchor to the nearest whole pixel while the other handles keep their place:
    // positions are stored in whole pixels, the rest of a shape exactly.
    void snapPositionToPixel();

    QRectF boundingRect() const override;
    // The outline and the label.
    QPainterPath shape() const override;
    // The outline alone counts: the rectangle (object coordinates) must hold it.
    bool isRectContainsObject(const QRectF& rect) const override;
    void setCurrent(bool current) override;
    void setSelected(bool selected) override;
    void setColor(const QColor& color) override;
    void paintWithChildren(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void adjustScale(double scale) override;
    bool isMoving() const override { return m_drag == Drag::Move; }
    bool isReshaping() const override { return m_drag == Drag::Reshape; }
    // Handles that lie in the rectangle (parent coordinates; a negative size spans backwards).
    void selectNodes(const QPoint& point, const QSize& size) override;
    QList<int> getSelectedNodes() const override { return m_selectedNodes; }
    void manipMousePressEvent(QMouseEvent* event) override;
    void manipMouseMoveEvent(QMouseEvent* event) override;
    void manipMouseReleaseEvent(QMouseEvent* event) override;
    void updateLabel() override;
    void ensureLabelVisible() override;

protected:
    // The shape's outline (without handles), in item coordinates: what bounds the object.
    virtual QRectF shapeRect() const = 0;
    // The shape's stroke at the pen's screen width, in item coordinates: what is hit. Kept until
    // the shape, the pen, the label or the view scale changes.
    QPainterPath outline() const;
    virtual QPainterPath strokeOutline() const = 0;
    // Where the label's top left goes, in item coordinates.
    virtual QPointF labelAnchor() const = 0;
    // Subclasses call this before their geometry changes.
    void shapeAboutToChange();
    void setPenStyle(Qt::PenStyle style, int width) override;
    // Paints the handles when they show and the label; subclasses call it at the end of paint.
    void paintDecorations(QPainter* painter) const;

private:
    enum class Drag { None, Move, Reshape };

    bool handlesShown() const;
    QRectF labelRect() const;

    void forgetGeometry();

    std::unique_ptr<MeasureLabel> m_label;
    // Every scene look-up asks each object for its bounds, every hit test for its shape: they are
    // kept, not computed each time.
    mutable QRectF m_bounds;
    mutable QPainterPath m_outline;
    mutable QPainterPath m_shape;
    mutable bool m_geometryKept = false;
    Drag m_drag = Drag::None;
    int m_activeHandle = -1;
    QPointF m_lastParentPos;
    QList<int> m_selectedNodes;
    bool m_burning = false;
};
