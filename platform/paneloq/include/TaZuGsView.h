#pragma once

#include "PaneloqExport.h"

#include <QGraphicsView>

// The main image view: shows the editor's window, sized to the frame and centred in its parent
// widget. The wheel and touch gestures go to the editor item (and through it to its manipulators);
// the view never scrolls itself, as scrolling is the editor's position.
//
// A plain background of the viewport (one opaque colour) is painted by the view itself, around
// the part that the editor's opaque image covers anyway, rather than under every repaint of a
// live image.
class PANELOQ_EXPORT TaZuGsView : public QGraphicsView
{
    Q_OBJECT

public:
    TaZuGsView(QGraphicsScene* scene, QWidget* parent);

    // Fits the view to a scene rectangle, by default (a null rectangle) the editor window's, and
    // centres it in the parent widget; a parent smaller than the rectangle clips it. Then lets the
    // editor clamp its position to the frame.
    void adjustView(QRectF rect);
    // Refreshes what shows the editor's position (the view itself: it has no navigator overlay).
    void updateNavigator();
    // Scrolls the editor by the distance between two scene points.
    void scrollEditorFromTo(const QPointF& fromScenePos, const QPointF& toScenePos);

protected:
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    // The viewport's background is one opaque colour: the view paints it (see above).
    void takeOverPlainBackground();
};
