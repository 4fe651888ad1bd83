#pragma once

#include "FrameData.h"
#include "ZuGsManipulator.h"

#include <QCursor>
#include <QPointF>
#include <QVariant>

class QFrame;
class QGraphicsPixmapItem;
class QGraphicsRectItem;
class TaOpacityAnimation;
class TaScaleAnimation;
class TaZuGsView;
class ZuGsEditor;
class ZuMagnifierSettings;

// The zoom and the panning of the main image view. The view is in one of three zoom modes:
// one-to-one (one image pixel per screen pixel), fit to window, or free. The wheel zooms around
// the pointer whatever manipulator is current (the manipulator filters the editor's wheel for its
// whole life); resizing the window and loading a new medium keep the mode (a free zoom becomes a
// fit on a new medium).
//
// While it is the current manipulator (the header's mode button, or Space held): in fit mode the
// local magnifier follows the pointer and a left drag opens a loupe that shows the image at full
// resolution, with the graphics objects, refreshed with each live frame and faded out on release;
// in the other modes a left drag pans; "/", "0", "+" and "-" zoom.
//
// Zoom values: s is the editor's item scale, f its display factor (ZuGsEditor::getPixelRatio);
// the operator sees s x f, and one-to-one is s = 1 / f. No zoom goes beyond s = 2 (nor 2 x f).
// A frame or image of no size leaves the scale alone, and no scale that is not a finite number
// above 0 is ever set.
//
// The header window creates it (a Qt child of the header). GUI thread only.
class TaZuGsManipZoom : public ZuGsManipulator
{
    Q_OBJECT

public:
    enum ZoomMode { OneToOne = 0, Fit = 1, Free = 2 };

    static constexpr double kMaxScale = 2.0;
    static constexpr int kAnimationMs = 250;
    static constexpr int kFadeMs = 500;
    static constexpr double kWheelStep = 1.1;
    static constexpr double kKeyStep = 1.3;

    // The view's parent widget must be a QFrame: the area the image is fitted to.
    TaZuGsManipZoom(TaZuGsView* view, QObject* parent, QUndoStack* undoStack);
    ~TaZuGsManipZoom() override;

    // Stores the mode, then 0: one-to-one without animation; 1: fit (animated is not used);
    // 2: zooms to scale; any other mode is only stored.
    void setZoomMode(int mode, double scale, bool animated);
    int zoomMode() const { return m_zoomMode; }

    // centre: the point (editor coordinates) that keeps its place on the screen; (0, 0) means
    // the middle of the editor window. One-to-one is animated only when it zooms in.
    void zoomOneToOne(const QPoint& centre, bool animated);
    void zoomToFit();
    void zoomTo(double scale, const QPointF& centre, bool animated);
    // The scale at which the image fills the frame; 0 when the frame or the image has no size.
    double fitScale() const;
    // A target scale cut to kMaxScale, and to kMaxScale x pixelRatio when that is smaller.
    static double capScale(double target, double pixelRatio);
    // The scale at which an image fills a frame; 0 when either has no size.
    static double fitScaleOf(const QSizeF& frame, const QSizeF& image);
    // The scale after a wheel turn of delta (120 a notch, cut towards zero) from scale.
    static double wheelScale(double scale, int delta);

    int getGsObjectType() override { return 0; }
    bool eventFilter(QObject* watched, QEvent* event) override;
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
    int getHotKey() override { return Qt::Key_Space; }

    // The loupe's picture and frame; null when there is no loupe (or, for the frame, while the
    // loupe fades).
    QGraphicsPixmapItem* loupe() const { return m_loupe; }
    QGraphicsRectItem* loupeFrame() const { return m_loupeFrame; }
    int awaitedFragment() const { return m_fragmentRequest; }
    bool isScaleAnimationRunning() const;

public slots:
    void slotAnimatedOpacity(QVariant aValue);
    void slotAnimatedScale(QVariant aValue);
    void slotFrameReadyInKernel(qlonglong aFrame);
    void slotMediaLoadedInKernel();
    void slotGetImageFragmentCompleted(FrameData aData, bool& isHandled);

protected:
    const QCursor& getCursor() const override;

private:
    ZuGsEditor* editor() const;
    bool isActive() const;
    QSize frameSize() const;
    // Sets the editor's scale (1.0 for a value that is not a number) unless it is not a finite
    // number above 0; the mode does not follow the change. False when nothing was set.
    bool applyScale(double scale);
    void followScale();
    QPointF windowCentre() const;
    void animateScale(double from, double to);
    void showCursor(const QCursor& cursor);
    bool handleWheel(QEvent* event);
    bool handleResize(QResizeEvent* event);
    void moveLoupe(const QPointF& pos);
    void requestFragment(const QRect& region);
    void connectFragments(bool on);
    void deleteLoupe();

    QCursor m_glassCursor;
    QCursor m_handCursor;
    TaZuGsView* m_view;
    QFrame* m_frame = nullptr;
    bool m_leftPressed = false;
    QPointF m_pressPos;
    QPointF m_pressScenePos;
    QGraphicsPixmapItem* m_loupe = nullptr;
    QGraphicsRectItem* m_loupeFrame = nullptr;
    QPointF m_loupeOrigin;
    TaOpacityAnimation* m_opacityAnimation;
    TaScaleAnimation* m_scaleAnimation;
    bool m_fading = false;
    int m_fragmentRequest = 0;
    int m_zoomMode = Fit;
    ZuMagnifierSettings* m_magnifier;
    int m_panThreshold = 24;
    bool m_settingScale = false;
};
