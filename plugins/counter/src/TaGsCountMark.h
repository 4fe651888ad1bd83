#pragma once

#include "TaGsObject.h"

#include <QPainterPath>
#include <QPointF>

// One count mark on the image: a plus-shaped cross at the counted position, with the label
// ("#n") and the trash button of its base. It is a child of the editor's image item, so its
// position is in image pixels. The counting manipulator (TaGsManipCounter) creates, styles and
// deletes it; the pointer drags it.
//
// The cross has markSize() image pixels between the outline's ends, plus the pen width on each
// side. Without scale adjustment (the state after construction) it keeps that size in image
// pixels, scaled by the current medium's mark scale (media parameter 54); with scale adjustment
// it keeps its size on the screen.
//
// GUI thread only.
class TaGsCountMark : public TaGsObject
{
    Q_OBJECT

public:
    // The graphics item type of count marks (hexadecimal 104B5).
    static constexpr int kItemType = ZuGsObject::kObjectTypeBase + 0xB5;
    static constexpr double kMarkSize = 24.0;
    static constexpr double kTrashOffset = 20.0;
    // Below this the medium's mark scale counts as none.
    static constexpr double kMinMarkScale = 0.001;

    TaGsCountMark(ZuGsManipulator* manipulator, QGraphicsItem* parent, const QString& name);
    ~TaGsCountMark() override;

    int type() const override { return kItemType; }
    QRectF boundingRect() const override;
    // The cross's strokes, for the scene's and the pointer's look-ups.
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The label takes the mark's colour too.
    void setColor(const QColor& color) override;
    void adjustScale(double scale) override;
    // A hit of the base (the label, the cross), else, with a tolerance of 2 or more, a square of
    // tolerance / 2 (integer halves) around the point that overlaps the bounding rectangle, else
    // the bounding rectangle holding the point. node is 0.
    bool isPointOnObject(const QPointF& point, int& node, int tolerance) const override;
    bool isRectContainsObject(const QRectF& rect) const override;
    void moveObjectBy(const QPointF& delta) override;
    // Between a press on the cross and the release.
    bool isMoving() const override { return m_moving; }
    // The last press went to the label.
    bool isReshaping() const override { return m_pressOnLabel; }
    void manipMousePressEvent(QMouseEvent* event) override;
    void manipMouseMoveEvent(QMouseEvent* event) override;
    void manipMouseReleaseEvent(QMouseEvent* event) override;

    double markSize() const { return m_markSize; }
    double selectionSize() const { return m_selectionSize; }
    // The three strokes of the cross in item coordinates: the horizontal one whole, the vertical
    // arm stopping at the horizontal stroke (integer halves of the pen width), so that a
    // translucent colour never paints a pixel twice.
    QPainterPath crossPath() const;

private:
    // Where the pointer was at the last press or move, in the parent's coordinates (image
    // pixels): a drag moves the mark by what the pointer moved there, whatever the zoom.
    QPointF m_lastPos;
    bool m_moving = false;
    bool m_pressOnLabel = false;
    double m_markSize = kMarkSize;
    double m_selectionSize = kDefaultSelSize;
    QPointF m_trashPos = QPointF(kTrashOffset, kTrashOffset);
};
