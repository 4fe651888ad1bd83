#pragma once

#include "PaneloqExport.h"
#include "ZuGsObject.h"

class QGraphicsPixmapItem;
class QGraphicsSimpleTextItem;

// A graphics object with a value label and a trash button. The label shows the display value
// beside the object at a fixed screen size; the trash button shows while the object is current
// (and the trash is allowed) and removes the object through its manipulator when pressed. Label
// and button are child items that keep their screen size whatever the zoom; the trash button is
// never burned into images.
class PANELOQ_EXPORT TaGsObject : public ZuGsObject
{
    Q_OBJECT

public:
    TaGsObject(ZuGsManipulator* manipulator, QGraphicsItem* parent, const QString& name);
    ~TaGsObject() override;

    void setLabelVisible(bool visible);
    bool isLabelVisible() const { return m_labelVisible; }
    void setLabelFontPixSize(int pixels);
    int getLabelFontPixSize() const { return m_labelFontPixSize; }
    // The point (object coordinates) lies on the label.
    bool isPointOnLabel(const QPointF& point) const;

    QGraphicsPixmapItem* getTrashButton() const { return m_trash; }
    QPointF getTrashPos() const { return m_trashPos; }
    void setTrashPos(const QPointF& pos);
    // Allows or forbids the trash button (the pointer hides it while several objects are selected).
    void allowTrashVisible(bool allow);
    // With scale adjustment the object keeps its screen size on zoom; without, its image size.
    void allowScaleAdjust(bool allow);
    bool isScaleAdjustAllowed() const { return m_scaleAdjustAllowed; }

    void setCurrent(bool current) override;
    void setAlwaysHidden(bool hidden) override;
    void paintWithChildren(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void adjustScale(double scale) override;
    bool isPointOnObject(const QPointF& point, int& node, int tolerance) const override;
    void moveObjectBy(const QPointF& delta) override;
    void manipMousePressEvent(QMouseEvent* event) override;
    void manipMouseMoveEvent(QMouseEvent* event) override;
    void manipMouseReleaseEvent(QMouseEvent* event) override;
    void manipMouseDoubleClickEvent(QMouseEvent* event) override;
    void manipHoverEnterEvent(QHoverEvent* event) override;
    void manipHoverLeaveEvent(QHoverEvent* event) override;
    void updateLabel() override;
    void ensureLabelVisible() override;
    bool isPointOnActiveButton(const QPointF& point) const override;

private:
    void updateTrash();

    QGraphicsSimpleTextItem* m_label;
    QGraphicsPixmapItem* m_trash;
    QPointF m_trashPos = QPointF(20, 20);
    bool m_labelVisible = true;
    int m_labelFontPixSize = 14;
    bool m_trashAllowed = true;
    bool m_scaleAdjustAllowed = true;
    bool m_trashPressed = false;
};
