#pragma once

#include "CorvelExport.h"

#include <QGraphicsObject>

class QGraphicsRectItem;

// The window item that clips the editor item to a frame: the editor is its child, and only what
// lies inside the frame (0, 0, frame width, frame height) shows. The frame is a rectangle item
// centred on its own origin; the window paints nothing itself.
class CORVEL_EXPORT ZuGsEditorWindow : public QGraphicsObject
{
    Q_OBJECT

public:
    explicit ZuGsEditorWindow(QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QGraphicsRectItem* getFrame() const { return m_frame; }
    QSizeF getFrameSize() const;
    // Resizes the frame so that it covers (0, 0) to (width, height) of the window.
    void setFrameSize(const QSizeF& size);

private:
    QGraphicsRectItem* m_frame;
};
