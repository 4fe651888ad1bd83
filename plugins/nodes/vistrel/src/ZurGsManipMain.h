#pragma once

#include "ZuGsEditor.h"
#include "ZuGsEditorWindow.h"
#include "ZuGsManipulator.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QPointF>
#include <QPointer>
#include <QVariant>

class QFrame;
class QGraphicsSimpleTextItem;
class QGraphicsView;
class TaScaleAnimation;

// The image editor's manipulator in the display node's window: it keeps the picture fitted to the
// window, at one picture pixel per screen pixel or at a free zoom (at most 2), animates zoom
// changes, zooms with the keys ("/", "0", "+", "-"), the wheel and a pinch, drags a zoomed picture,
// tells clicks and swipes, and writes the zoom in percent over the picture.
//
// The window is the view's parent widget (a QFrame); the manipulator filters its resize events.
// Made by the display node (a Qt child of it) and the editor's manipulator while the node lives.
// GUI thread only.
class ZurGsManipMain : public ZuGsManipulator
{
    Q_OBJECT

public:
    enum ZoomMode { ActualSize = 0, FitToWindow = 1, FreeZoom = 2 };
    enum SwipeDirection { NoSwipe = 0, SwipeLeft = 1, SwipeRight = 2, SwipeUp = 3, SwipeDown = 4 };

    // A press and release within this time is a click or a swipe.
    static constexpr int kGestureMs = 500;
    // A click moves less than this, in scene units.
    static constexpr double kClickDistance = 20.0;
    // A zoomed picture follows a drag only after this time, so that a swipe does not move it.
    static constexpr int kDragStartMs = 250;

    ZurGsManipMain(QGraphicsView* view, QObject* parent, QUndoStack* undoStack);
    ~ZurGsManipMain() override;

    // Stores the mode, then 0: actual size; 1: fit; 2: zoom to factor (the current scale for 0).
    void setZoomMode(int mode, double factor, bool animate);
    // anchor: editor-item coordinates; (0, 0) means the view's centre.
    void zoomToActualSize(QPoint anchor, bool animate);
    void fitToWindow();
    // A scale at or below the fit fits, one near 1 is actual size; anchor (editor-item
    // coordinates) stays where it is on the screen, (0, 0) meaning the window's centre.
    void zoomTo(double scale, QPointF anchor, bool animate);
    // The scale at which the picture fits the window; 0 when either has no size.
    double fitScale() const;

    int zoomMode() const { return m_zoomMode; }
    int swipeThreshold() const { return m_swipeThreshold; }
    // The label's text; empty before media was loaded.
    QString zoomText() const;
    bool isAnimating() const;

    // The direction of a drag by delta (scene units) that reaches beyond the threshold mainly
    // along one axis (twice as far as along the other); NoSwipe otherwise.
    static int swipeDirection(const QPointF& delta, int threshold);

    int getGsObjectType() override { return 0; }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void activate() override;
    void deactivate() override {}
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void gestureEvent(QGestureEvent* event) override;
    int getHotKey() override { return Qt::Key_Space; }

signals:
    // aPos: the release point in the editor window frame's coordinates.
    void signalMouseClick(QPointF aPos, bool& isHandled);
    // aPos: the press point in the editor window frame's coordinates; aDirection: SwipeDirection.
    void signalMouseSwipe(QPointF aPos, int aDirection, bool& isHandled);

public slots:
    void slotScale(QVariant aValue);
    void slotMediaLoadedInKernel();

protected:
    const QCursor& getCursor() const override;

private:
    ZuGsEditor* editor() const { return m_editor.data(); }
    bool isActive() const;
    void showCursor(const QCursor& cursor);
    QPointF viewCentreInEditor() const;
    void animateScale(double to);
    void stopAnimation();
    void showZoom(double scale);
    void showZoomText(const QString& text);
    void fixFrameToWindow();
    bool windowResized(const QSize& newSize, const QSize& oldSize);

    QCursor m_glassCursor;
    QCursor m_handCursor;
    QGraphicsView* m_view;
    QFrame* m_window;
    bool m_pressed = false;
    QPointF m_pressPos;
    QPointF m_pressScenePos;
    QPointF m_releasePos;
    QElapsedTimer m_pressTimer;
    QPointF m_anchor;
    int m_zoomMode = FitToWindow;
    // Lives in the editor window, which deletes it when it goes.
    QGraphicsSimpleTextItem* m_zoomLabel = nullptr;
    QPointer<ZuGsEditorWindow> m_labelWindow;
    int m_swipeThreshold = 24;
    TaScaleAnimation* m_animation;
};
