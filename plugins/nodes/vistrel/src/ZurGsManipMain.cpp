/*
 * Scales and moves an editor's picture inside its window, driven by wheel, keys, pinch, mouse and
 * window resizes. Zoom requests end in fitToWindow(), zoomToActualSize() or zoomTo(), which keep
 * m_zoomMode; that mode decides later whether a resize refits the picture and whether a drag may
 * move it. A direct change sets the scale, fixes the frame to the window and then lays out the
 * view. An animated one is only started there: slotScale() applies each step and fixes the frame
 * at the end.
 */
#include "ZurGsManipMain.h"

#include "QtAdvancedStylesheet.h"
#include "TaScaleAnimation.h"
#include "TaViewLayout.h"
#include "TaZoomArithmetic.h"
#include "ZuGsEditor.h"
#include "ZuGsEditorWindow.h"
#include "ZuSignalCenter.h"
#include "ZuVistrelOverlay.h"

#include <QFrame>
#include <QGestureEvent>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineF>
#include <QResizeEvent>
#include <QScreen>
#include <cmath>

using namespace TaZoomArithmetic;

namespace {

// The style's magnifying glass; a program without a style (the camera server chooses none) gets
// the cross without asking the style manager, which would log the icon it lacks.
QCursor glassCursor()
{
    if (acss::QtAdvancedStylesheet::getInstance()->currentStyle().isEmpty())
        return QCursor(Qt::CrossCursor);
    const QPixmap pixmap = acss::createPixmap(acss::AppIcons, QStringLiteral("glass.svg"), QSize(24, 20), acss::ButtonPlain);
    // A hot spot of -1, -1 is the centre of the pixmap.
    return pixmap.isNull() ? QCursor(Qt::CrossCursor) : QCursor(pixmap, -1, -1);
}

} // namespace

ZurGsManipMain::ZurGsManipMain(QGraphicsView* view, QObject* parent, QUndoStack* undoStack)
    : ZuGsManipulator(parent, undoStack),
      m_glassCursor(glassCursor()),
      m_handCursor(Qt::OpenHandCursor),
      m_view(view),
      m_window(view ? qobject_cast<QFrame*>(view->parentWidget()) : nullptr),
      m_animation(new TaScaleAnimation(this))
{
    // A quarter of an inch in pixels: 96 dots per inch give 24. Without a screen the threshold
    // keeps its initial value.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_swipeThreshold = int(screen->physicalDotsPerInchX()) / 4;
    connect(m_signalCenter, &ZuSignalCenter::signalMediaLoaded, this, &ZurGsManipMain::slotMediaLoadedInKernel);
    // Resizes of the window reach windowResized() through this filter. A view whose parent is no
    // QFrame has no m_window, and then fitScale() is 0.
    if (m_window)
        m_window->installEventFilter(this);
    if (ZuGsEditor* edit = editor())
        edit->registerManipulatorHotKey(this, getHotKey());
    connect(m_animation, &QVariantAnimation::valueChanged, this, &ZurGsManipMain::slotScale);
}

// The base deregisters the manipulator from the editor.
ZurGsManipMain::~ZurGsManipMain() = default;

const QCursor& ZurGsManipMain::getCursor() const
{
    return m_handCursor;
}

bool ZurGsManipMain::isActive() const
{
    const ZuGsEditor* edit = editor();
    return edit && edit->getActiveManipulator() == this;
}

bool ZurGsManipMain::isAnimating() const
{
    return m_animation->isRunning();
}

// The editor's window has one cursor, so a manipulator that is not active must leave it alone.
// isActive() also vouches for the editor used below.
void ZurGsManipMain::showCursor(const QCursor& cursor)
{
    if (!isActive())
        return;
    if (ZuGsEditorWindow* window = editor()->getEditorWindow())
        window->setCursor(cursor);
}

QPointF ZurGsManipMain::viewCentreInEditor() const
{
    if (!m_view || !editor())
        return QPointF();
    return editor()->mapFromScene(m_view->mapToScene(m_view->viewport()->rect().center()));
}

// The result 0.0 means that no fit is known; fitToWindow() then takes 1.0.
double ZurGsManipMain::fitScale() const
{
    const ZuGsEditor* edit = editor();
    if (!edit || !m_window)
        return 0.0;
    return TaZoomArithmetic::fitScale(m_window->size(), edit->boundingRect().size());
}

// One axis must pass the threshold and be more than twice the other. With a threshold of 24, a
// movement of (60, 20) is SwipeRight since 60 > 40, while (60, 40) is too slanted and gives
// NoSwipe.
int ZurGsManipMain::swipeDirection(const QPointF& delta, int threshold)
{
    const double dx = qAbs(delta.x());
    const double dy = qAbs(delta.y());
    if (dx <= threshold && dy <= threshold)
        return NoSwipe;
    if (dx > 2 * dy)
        return delta.x() > 0 ? SwipeRight : SwipeLeft;
    if (dy > 2 * dx)
        return delta.y() > 0 ? SwipeDown : SwipeUp;
    return NoSwipe;
}

QString ZurGsManipMain::zoomText() const
{
    return m_zoomLabel && m_labelWindow ? m_zoomLabel->text() : QString();
}

void ZurGsManipMain::showZoomText(const QString& text)
{
    // The label went with the editor window it lived in.
    if (m_zoomLabel && m_labelWindow)
        m_zoomLabel->setText(text);
}

// The percentage is cut off, not rounded: 0.999 shows as 99%.
void ZurGsManipMain::showZoom(double scale)
{
    showZoomText(QStringLiteral("%1%").arg(int(scale * 100.0)));
}

// The caller must have made sure that there is an editor; the same holds for animateScale().
void ZurGsManipMain::fixFrameToWindow()
{
    if (m_window)
        editor()->setEditorWindowFixedSize(m_window->size());
}

void ZurGsManipMain::animateScale(double to)
{
    m_animation->animate(editor()->scale(), to, kAnimationMs);
}

void ZurGsManipMain::stopAnimation()
{
    if (isAnimating())
        m_animation->stop();
}

void ZurGsManipMain::setZoomMode(int mode, double factor, bool animate)
{
    // Set here too, because zoomTo() returns without touching the mode when the scale is already
    // the wanted one.
    m_zoomMode = mode;
    switch (mode) {
    case ActualSize:
        zoomToActualSize(QPoint(0, 0), animate);
        break;
    case FitToWindow:
        fitToWindow();
        break;
    case FreeZoom:
        // A factor of 0 stands for the present scale, so that only the mode changes.
        zoomTo(factor != 0.0 ? factor : (editor() ? editor()->scale() : 1.0), QPointF(0, 0), animate);
        break;
    default:
        break;
    }
}

void ZurGsManipMain::fitToWindow()
{
    ZuGsEditor* edit = editor();
    if (!edit)
        return;
    // An animation still running would take the picture away from the fit again.
    stopAnimation();
    edit->setEditorWindowVariableSize(true);
    m_anchor = viewCentreInEditor();
    double scale = fitScale();
    // Written as a negation so that NaN is replaced as well as 0.
    if (!(scale > 0.0))
        scale = 1.0;
    edit->setScale(scale);
    fixFrameToWindow();
    // The scale is read back from the editor, so the label tells what it took.
    showZoom(edit->scale());
    layoutView(m_view, QRectF());
    showCursor(m_glassCursor);
    m_zoomMode = FitToWindow;
}

void ZurGsManipMain::zoomToActualSize(QPoint anchor, bool animate)
{
    ZuGsEditor* edit = editor();
    if (!edit)
        return;
    // The point (0, 0) counts as no anchor and stands for the centre of the view.
    m_anchor = anchor.isNull() ? viewCentreInEditor() : QPointF(anchor);
    edit->setEditorWindowVariableSize(false);
    if (animate) {
        // The frame is not fixed here; slotScale() does that once the animation reaches its end
        // value.
        animateScale(1.0);
    } else {
        stopAnimation();
        edit->setScale(1.0);
        showZoomText(QStringLiteral("100%"));
        fixFrameToWindow();
        layoutView(m_view, QRectF());
    }
    showCursor(m_handCursor);
    m_zoomMode = ActualSize;
}

void ZurGsManipMain::zoomTo(double scale, QPointF anchor, bool animate)
{
    ZuGsEditor* edit = editor();
    if (!edit)
        return;
    const double current = edit->scale();
    if (sameScale(current, scale))
        return;
    const double fit = fitScale();
    // The fit is the lower limit of this method. The test comes before the one for actual size:
    // with a fit of 1.5, a request for 1.0 ends in the fit too.
    if (scale <= fit || sameScale(scale, fit)) {
        fitToWindow();
        return;
    }
    if (sameScale(scale, 1.0)) {
        zoomToActualSize(QPoint(0, 0), animate);
        return;
    }
    // Without an anchor the centre of the editor window stays in place, or that of the picture
    // when there is no window.
    if (anchor.isNull()) {
        const ZuGsEditorWindow* window = edit->getEditorWindow();
        anchor = window ? edit->mapFromItem(window, window->boundingRect().center()) : edit->boundingRect().center();
    }
    m_anchor = anchor;
    // Taken before the scale and the layout change, since anchoredPos() needs the position that
    // belongs to the old scale.
    const QPointF startPos = edit->pos();
    edit->setEditorWindowVariableSize(true);
    const double target = qMin(scale, kMaxScale);
    if (animate) {
        animateScale(target);
    } else {
        stopAnimation();
        edit->setScale(target);
        showZoom(edit->scale());
        fixFrameToWindow();
        layoutView(m_view, QRectF());
        // Comes after layoutView(), so that the anchored position is the one that stays. It uses
        // the scale the editor took, which kMaxScale may have kept below the wanted one.
        edit->setPos(anchoredPos(startPos, anchor, current, edit->scale()));
    }
    showCursor(m_handCursor);
    m_zoomMode = FreeZoom;
}

void ZurGsManipMain::slotScale(QVariant aValue)
{
    ZuGsEditor* edit = editor();
    if (!edit)
        return;
    const double value = aValue.toDouble();
    // Zero, NaN and infinity are not normal numbers and must not become the picture's scale.
    edit->setScale(std::isnormal(value) ? value : 1.0);
    showZoom(value);
    layoutView(m_view, QRectF());
    // At its end the frame is fixed to the window again, so that a drag can move the picture.
    if (sameScale(value, m_animation->endValue().toDouble())) {
        fixFrameToWindow();
        layoutView(m_view, QRectF());
    }
}

void ZurGsManipMain::slotMediaLoadedInKernel()
{
    ZuGsEditor* edit = editor();
    if (!edit)
        return;
    ZuGsEditorWindow* window = edit->getEditorWindow();
    // The label lives in the editor window, so it is made at the first load and again when that
    // window has gone.
    if ((!m_zoomLabel || !m_labelWindow) && window) {
        m_zoomLabel = makeVistrelOverlay(window, QPointF(10, 10));
        m_labelWindow = window;
    }
    // A newly loaded picture starts fitted, whatever zoom the last one had.
    m_zoomMode = FitToWindow;
    fitToWindow();
}

// The result true keeps the resize from the frame itself, because windowResized() has laid out the
// view. Without an editor the event goes on to the frame.
bool ZurGsManipMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window || !m_window || event->type() != QEvent::Resize)
        return false;
    const auto* resize = static_cast<QResizeEvent*>(event);
    return windowResized(resize->size(), resize->oldSize());
}

bool ZurGsManipMain::windowResized(const QSize& newSize, const QSize& oldSize)
{
    ZuGsEditor* edit = editor();
    if (!edit)
        return false;
    const QSizeF content = edit->boundingRect().size();
    const double scale = edit->scale();
    if (m_zoomMode == FitToWindow) {
        edit->setEditorWindowVariableSize(true);
        const double fit = qMin(resizedFitScale(newSize, content), kMaxScale);
        // A difference within kSameScale is left alone, which spares a rescale that nobody would
        // see.
        if (qAbs(fit - scale) > kSameScale) {
            edit->setScale(fit);
            showZoom(edit->scale());
        }
    } else {
        edit->setEditorWindowFixedSize(newSize);
        // Only a change between exceeding and not exceeding the window matters here. A window
        // grown until the picture no longer exceeds it turns the mode to FitToWindow, and later
        // resizes then scale the picture along.
        const bool exceededBefore = exceeds(content, scale, oldSize);
        const bool exceedsNow = exceeds(content, scale, newSize);
        if (exceededBefore != exceedsNow) {
            if (exceedsNow) {
                showCursor(m_handCursor);
                edit->setEditorWindowFixedSize(newSize);
            } else {
                showCursor(m_glassCursor);
                m_zoomMode = FitToWindow;
                fitToWindow();
            }
        }
    }
    layoutView(m_view, QRectF());
    return true;
}

void ZurGsManipMain::activate()
{
    ZuGsEditor* edit = editor();
    if (!edit)
        return;
    // Sets the cursor without showCursor(), which would do nothing if the editor did not yet count
    // this manipulator as active.
    if (ZuGsEditorWindow* window = edit->getEditorWindow())
        window->setCursor(m_zoomMode == FitToWindow ? m_glassCursor : m_handCursor);
}

void ZurGsManipMain::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        // Another button pressed during a left press cancels it: no drag, click or swipe follows
        // until the next left press.
        m_pressed = false;
        event->ignore();
        return;
    }
    m_pressed = true;
    m_pressPos = event->pos();
    m_pressScenePos = event->scenePos();
    m_pressTimer.start();
    event->accept();
}

void ZurGsManipMain::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_pressed || !editor()) {
        event->ignore();
        return;
    }
    // A fitted picture is not dragged. Otherwise the button must be held longer than kDragStartMs
    // and the pointer be farther from the press than the threshold, so that a quick swipe does not
    // scroll. Each step moves by the distance since the last event, and the way before the drag
    // began is not made up.
    if (m_zoomMode != FitToWindow && m_pressTimer.elapsed() > kDragStartMs
        && QLineF(event->scenePos(), m_pressScenePos).length() > m_swipeThreshold)
        editor()->scrollEditorBy(event->pos() - event->lastPos());
    event->accept();
}

void ZurGsManipMain::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const bool wasPressed = m_pressed;
    m_pressed = false;
    m_releasePos = event->pos();
    event->accept();
    ZuGsEditor* edit = editor();
    // A press held longer than kGestureMs is neither a click nor a swipe.
    if (!wasPressed || !edit || m_pressTimer.elapsed() > kGestureMs)
        return;
    const QGraphicsRectItem* frame = edit->getEditorWindowFrame();
    const QPointF delta = event->scenePos() - m_pressScenePos;
    bool handled = false;
    // A click is reported where the button was released and a swipe where it began, both in the
    // frame's coordinates if there is a frame. A longer movement without a clear direction emits
    // nothing.
    if (QLineF(QPointF(0, 0), delta).length() < kClickDistance) {
        emit signalMouseClick(frame ? edit->mapToItem(frame, m_releasePos) : m_releasePos, handled);
        return;
    }
    const int direction = swipeDirection(delta, m_swipeThreshold);
    if (direction != NoSwipe)
        emit signalMouseSwipe(frame ? frame->mapFromScene(m_pressScenePos) : m_pressScenePos, direction, handled);
}

void ZurGsManipMain::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    // The point under the pointer is the anchor. The change is made at once, because the next
    // wheel step starts from editor()->scale(), which would still be on its way during an
    // animation.
    if (editor())
        zoomTo(wheelScale(editor()->scale(), event->delta()), event->pos(), false);
    event->accept();
}

void ZurGsManipMain::keyPressEvent(QKeyEvent* event)
{
    // Only the step to actual size is animated here. The scale 1.0 stands in when there is no
    // editor, and the three calls then return without effect.
    applyZoomKey(
        event, editor() ? editor()->scale() : 1.0, [this] { zoomToActualSize(QPoint(0, 0), true); },
        [this] { fitToWindow(); }, [this](double scale) { zoomTo(scale, QPointF(0, 0), false); });
}

void ZurGsManipMain::keyReleaseEvent(QKeyEvent* event)
{
    // The modifiers are compared as a whole, so Control together with Shift matches neither
    // branch.
    if (event->modifiers() == Qt::ControlModifier) {
        event->accept();
    } else if (event->modifiers() == Qt::AltModifier) {
        if (editor() && editor()->getEditorWindow())
            editor()->getEditorWindow()->setCursor(m_glassCursor);
        event->accept();
    }
}

void ZurGsManipMain::gestureEvent(QGestureEvent* event)
{
    const QList<QGesture*> gestures = event->gestures();
    for (QGesture* gesture : gestures) {
        if (gesture->gestureType() == Qt::PinchGesture) {
            const auto* pinch = static_cast<QPinchGesture*>(gesture);
            if (pinch->state() == Qt::GestureUpdated && editor() && m_view) {
                // The pinch centre comes in screen coordinates and goes through viewport and scene
                // to the editor, whose coordinates zoomTo() expects.
                const QPointF centre = editor()->mapFromScene(
                    m_view->mapToScene(m_view->viewport()->mapFromGlobal(pinch->centerPoint().toPoint())));
                // scaleFactor() is the change since the last update, hence the product with the
                // present scale: 2.0 and 1.1 give 2.2.
                zoomTo(editor()->scale() * pinch->scaleFactor(), centre, false);
            }
            event->accept(gesture);
        } else if (gesture->gestureType() == Qt::SwipeGesture) {
            // Taken without effect: signalMouseSwipe comes from the mouse release alone.
            event->accept(gesture);
        } else {
            event->ignore();
        }
    }
}
