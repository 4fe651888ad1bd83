#pragma once

#include "DvPlineCamera.h"
#include "ZuGsManipulator.h"

#include <QFont>
#include <QPointer>
#include <QPointF>
#include <QRect>

class DvGuiPlineExposure;
class QGraphicsPixmapItem;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;

// The balance pipette: while the exposure page has put it in front of the image editor's
// manipulator, the pointer is a pipette with a magnifier beside it (the image around the pointer
// at twice its size, a cross hair and the colour values under it: the mean of the 3 by 3 pixels
// there, refreshed with every frame played out), and releasing the mouse button reports a small
// square around that point (signalWBFinished), clipped to the image. A release outside the image
// reports nothing.
//
// The magnifier sits left of and above the pointer; at the left or top border of the scene it
// jumps to the other side and comes back only at the right or bottom border of the image.
//
// Created and deleted by the exposure page; GUI thread only.
class TaGsManipWBalance : public ZuGsManipulator
{
    Q_OBJECT

public:
    TaGsManipWBalance(DvPlineCamera* camera, DvGuiPlineExposure* page, QObject* parent, QUndoStack* undoStack);
    ~TaGsManipWBalance() override;

    int getGsObjectType() override { return 0; }
    void activate() override;
    void deactivate() override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    int getHotKey() override { return 0; }

    // Null while no magnifier exists (before activation, after a release or deactivation).
    QGraphicsPixmapItem* getMagnifier() const { return m_magnifier; }
    int getMagnifierSize() const { return m_magnifierSize; }
    bool isFlippedX() const { return m_flipX; }
    bool isFlippedY() const { return m_flipY; }
    // The texts of the value lines, first to third.
    QStringList valueTexts() const;
    // The square around an image point that a release there reports, clipped to the image; empty
    // when the point lies outside the image.
    QRect balanceArea(const QPointF& position) const;

signals:
    void signalWBFinished(const QRect& aRect);

protected slots:
    void slotFrameReadyInKernel(qlonglong aFrame);

protected:
    const QCursor& getCursor() const override { return m_cursor; }

private:
    void buildMagnifier();
    void removeMagnifier();
    // The items are gone (deleted here or with their scene).
    void forgetMagnifier();
    void moveMagnifier(const QPointF& position);
    // The square of image pixels around a point whose picture the magnifier shows.
    QRect sampleRect(const QPointF& position) const;
    // Shows the image around the point; a fragment without image leaves the picture as it was.
    void showMagnifiedPixmap(const QPointF& position);
    void showPixelValues(const QPointF& position);
    bool isMonochrome() const;
    int boxWidth() const;

    QPointer<DvPlineCamera> m_camera;
    // The exposure page; held as a widget so that the page's header may hold this class.
    QPointer<QWidget> m_page;
    QGraphicsPixmapItem* m_magnifier = nullptr;
    int m_magnifierSize = 40;
    bool m_flipX = false;
    bool m_flipY = false;
    QPointF m_lastPosition;
    QGraphicsSimpleTextItem* m_values[3] = {nullptr, nullptr, nullptr};
    QGraphicsSimpleTextItem* m_labels[3] = {nullptr, nullptr, nullptr};
    QGraphicsRectItem* m_valueBox = nullptr;
    QRect m_textRect;
    int m_textOffset = 0;
    QFont m_font;
    QCursor m_cursor;
};
