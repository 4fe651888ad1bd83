#pragma once

#include <QGraphicsObject>
#include <QPixmap>

// The trash button that the pointer manipulator shows while several objects are selected: a
// picture at a fixed screen size. A graphics object, so that the pointer can tell when it went
// away with the object it is a child of.
class TaGsGroupTrash : public QGraphicsObject
{
    Q_OBJECT

public:
    // A square picture of sidePx pixels: the style's "trash", or a drawn bin without a style.
    TaGsGroupTrash(int sidePx, QGraphicsItem* parent);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QPixmap m_pixmap;
};
