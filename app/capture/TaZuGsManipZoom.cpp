/*
 * Zooms and pans the image in the graphics editor and shows a loupe on it. m_zoomMode (Fit,
 * OneToOne or Free) decides what the mouse does: in Fit, hovering shows the local magnifier and a
 * left drag opens the loupe; in the other modes a drag pans. Wheel, keys, frame resizes and newly
 * loaded media lead to zoomTo, zoomOneToOne or zoomToFit, which set the scale through applyScale
 * or an animation. Around a scale change the editor window is first made variable in size and
 * afterwards fixed to the frame again. The loupe's picture comes from the kernel image in
 * fragments, at once or later, and a tag tells the current request from older ones.
 */
#include "TaZuGsManipZoom.h"

#include "QtAdvancedStylesheet.h"
#include "TaOpacityAnimation.h"
#include "TaScaleAnimation.h"
#include "TaZuGsView.h"
#include "ZuGsEditor.h"
#include "ZuGsEditorWindow.h"
#include "ZuGsObject.h"
#include "ZuImage.h"
#include "ZuKernelData.h"
#include "ZuMagnifierSettings.h"
#include "ZuSignalCenter.h"
#include "iZUKernelImage.h"

#include <QApplication>
#include <QFrame>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QStyleOptionGraphicsItem>
#include <QtMath>

namespace {

// High stacking value for the loupe among the scene's items; its frame gets one more, so that the
// picture does not cover it.
constexpr double kLoupeZ = 3000.0;
// Absolute difference in scale: with a pixel ratio of 1, a scale of 0.995 still counts as one to
// one.
constexpr double kModeTolerance = 0.01;

// The hot spot (24, 20) is the middle of the 49 x 41 picture. Without the icon a cross cursor
// takes its place.
QCursor zoomGlassCursor()
{
    const QPixmap pixmap = acss::createPixmap(acss::AppIcons, QStringLiteral("glass.svg"), QSize(49, 41),
                                              acss::ButtonPlain);
    return pixmap.isNull() ? QCursor(Qt::CrossCursor) : QCursor(pixmap, 24, 20);
}

// Refuses zero, negative, infinite and NaN values; NaN fails the first comparison.
bool isUsableScale(double scale)
{
    return scale > 0.0 && qIsFinite(scale);
}

} // namespace

// Two event filters feed this object: the frame around the view reports its resizes, the editor
// its wheel events. View, frame and editor may each be missing, and the code below tests for them.
TaZuGsManipZoom::TaZuGsManipZoom(TaZuGsView* view, QObject* parent, QUndoStack* undoStack)
    : ZuGsManipulator(parent, undoStack),
      m_handCursor(Qt::OpenHandCursor),
      m_view(view),
      m_opacityAnimation(new TaOpacityAnimation(this)),
      m_scaleAnimation(new TaScaleAnimation(this)),
      m_magnifier(new ZuMagnifierSettings(this))
{
    // A quarter of an inch in pixels: 96 dots per inch give 24. A drag has to leave this radius
    // before it pans.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_panThreshold = int(screen->physicalDotsPerInchX()) / 4;
    m_glassCursor = zoomGlassCursor();
    connect(m_signalCenter, &ZuSignalCenter::signalMediaLoaded, this, &TaZuGsManipZoom::slotMediaLoadedInKernel);
    m_frame = view ? qobject_cast<QFrame*>(view->parentWidget()) : nullptr;
    if (m_frame)
        m_frame->installEventFilter(this);
    ZuGsEditor* edit = editor();
    if (edit)
        edit->registerManipulatorHotKey(this, Qt::Key_Space);
    connect(m_opacityAnimation, &QVariantAnimation::valueChanged, this, &TaZuGsManipZoom::slotAnimatedOpacity);
    connect(m_scaleAnimation, &QVariantAnimation::valueChanged, this, &TaZuGsManipZoom::slotAnimatedScale);
    if (edit) {
        if (m_view) {
            connect(edit, &QGraphicsObject::xChanged, m_view, &TaZuGsView::updateNavigator);
            connect(edit, &QGraphicsObject::yChanged, m_view, &TaZuGsView::updateNavigator);
        }
        // Catches scale changes made elsewhere, so that m_zoomMode keeps matching what is on
        // screen.
        connect(edit, &QGraphicsObject::scaleChanged, this, &TaZuGsManipZoom::followScale);
        edit->installEventFilter(this);
    }
}

// The animations are stopped before the loupe goes, so no further step of theirs reaches the slots
// below.
TaZuGsManipZoom::~TaZuGsManipZoom()
{
    for (QVariantAnimation* animation : {static_cast<QVariantAnimation*>(m_scaleAnimation),
                                         static_cast<QVariantAnimation*>(m_opacityAnimation)}) {
        if (animation->state() == QAbstractAnimation::Running)
            animation->stop();
    }
    deleteLoupe();
}

ZuGsEditor* TaZuGsManipZoom::editor() const
{
    return m_editor.data();
}

bool TaZuGsManipZoom::isActive() const
{
    const ZuGsEditor* edit = editor();
    return edit && edit->getActiveManipulator() == this;
}

const QCursor& TaZuGsManipZoom::getCursor() const
{
    return m_handCursor;
}

bool TaZuGsManipZoom::isScaleAnimationRunning() const
{
    return m_scaleAnimation->isRunning();
}

// The area the image is fitted into: the frame if there is one, otherwise the view. With neither
// the size is invalid.
QSize TaZuGsManipZoom::frameSize() const
{
    if (m_frame)
        return m_frame->size();
    return m_view ? m_view->size() : QSize();
}

// The cursor belongs to the active manipulator, so a zoom made while another one is active leaves
// it alone.
void TaZuGsManipZoom::showCursor(const QCursor& cursor)
{
    if (isActive())
        editor()->setCursor(cursor);
}

// Returns 0.0 without an editor, a value that isUsableScale refuses.
double TaZuGsManipZoom::fitScale() const
{
    const ZuGsEditor* edit = editor();
    return edit ? TaZoomArithmetic::fitScale(frameSize(), edit->boundingRect().size()) : 0.0;
}

// Two limits apply: the scale itself and the scale divided by the pixel ratio must both stay
// within kMaxScale. With a ratio of 0.5 the second is the stricter one and allows half of
// kMaxScale; from a ratio of 1 upwards it has no effect. The ratio must be above zero.
double TaZuGsManipZoom::capScale(double target, double pixelRatio)
{
    double limited = qMin(target, kMaxScale);
    if (limited / pixelRatio > kMaxScale)
        limited = kMaxScale * pixelRatio;
    return limited;
}

// Sets the scale and tells whether it did. NaN is taken as 1.0, while zero, negative and infinite
// values are refused and leave the editor unchanged.
bool TaZuGsManipZoom::applyScale(double scale)
{
    if (qIsNaN(scale))
        scale = 1.0;
    ZuGsEditor* edit = editor();
    if (!edit || !isUsableScale(scale))
        return false;
    // setScale emits scaleChanged before it returns. The flag keeps followScale from deriving a
    // mode from a scale that this class sets itself, as each animation step does.
    m_settingScale = true;
    edit->setScale(scale);
    m_settingScale = false;
    return true;
}

// Derives the mode from a scale set from outside. One to one is tested first and wins when the fit
// scale is the same. With a pixel ratio of 2 its scale is 0.5, so 0.495 is OneToOne and 0.52 is
// Fit or Free.
void TaZuGsManipZoom::followScale()
{
    const ZuGsEditor* edit = editor();
    if (m_settingScale || !edit)
        return;
    const double scale = edit->scale();
    if (qAbs(scale - 1.0 / edit->getPixelRatio()) < kModeTolerance)
        m_zoomMode = OneToOne;
    else if (qAbs(scale - fitScale()) < kModeTolerance)
        m_zoomMode = Fit;
    else
        m_zoomMode = Free;
}

// The middle of the visible window in the editor's own coordinates, or the middle of the image
// when there is no window. The editor is not tested here; callers must have done so.
QPointF TaZuGsManipZoom::windowCentre() const
{
    const ZuGsEditor* edit = editor();
    const ZuGsEditorWindow* window = edit->getEditorWindow();
    if (!window)
        return edit->boundingRect().center();
    return edit->mapFromScene(window->mapRectToScene(window->boundingRect()).center());
}

// Only starts the animation; slotAnimatedScale applies the values as they come.
void TaZuGsManipZoom::animateScale(double from, double to)
{
    m_scaleAnimation->animate(from, to, kAnimationMs);
}

// The scale counts for Free only. The mode stored here is provisional, since zoomTo may end in Fit
// or OneToOne, depending on the scale asked for. An unknown mode is stored but moves nothing.
void TaZuGsManipZoom::setZoomMode(int mode, double scale, bool animated)
{
    m_zoomMode = mode;
    switch (mode) {
    case OneToOne:
        zoomOneToOne(QPoint(0, 0), animated);
        break;
    case Fit:
        zoomToFit();
        break;
    case Free:
        zoomTo(scale, QPointF(0, 0), animated);
        break;
    default:
        break;
    }
}

// The checks run from special to general: an unchanged scale does nothing and keeps the mode, a
// target at or below the fit scale fits, 1.0 becomes one to one, and the rest is a free zoom. With
// a fit scale of 0.4, a target of 0.3 therefore ends at 0.4 in Fit mode.
void TaZuGsManipZoom::zoomTo(double target, const QPointF& centre, bool animated)
{
    ZuGsEditor* edit = editor();
    if (!edit)
        return;
    const double scale = edit->scale();
    if (TaZoomArithmetic::sameScale(scale, target))
        return;
    const double fit = fitScale();
    if (fit >= target || TaZoomArithmetic::sameScale(fit, target)) {
        zoomToFit(); // a zoom to or below the fit scale fits the image
        return;
    }
    if (TaZoomArithmetic::sameScale(1.0, target)) {
        zoomOneToOne(QPoint(0, 0), animated);
        return;
    }
    const double limited = capScale(target, edit->getPixelRatio());
    // A centre of (0, 0) means that none was given, and the middle of the window is used.
    const QPointF fixedPoint = centre.isNull() ? windowCentre() : centre;
    // Taken before the window and the scale change, because the new position is worked out from
    // the old position and the old scale.
    const QPointF startPos = edit->pos();
    edit->setEditorWindowVariableSize(true);
    if (animated) {
        animateScale(scale, limited);
    } else if (applyScale(limited)) {
        edit->setEditorWindowFixedSize(frameSize());
        if (m_view)
            m_view->adjustView(QRectF());
        // Comes after adjustView so that the anchored position is the last one set. The scale is
        // read back from the editor, so the calculation uses the one really in force.
        edit->setPos(TaZoomArithmetic::anchoredPos(startPos, fixedPoint, scale, edit->scale()));
    }
    // The local magnifier belongs to Fit mode, which ends here.
    if (isLocalMagnifier())
        removeLocalMagnifier();
    showCursor(m_handCursor);
    m_zoomMode = Free;
}

void TaZuGsManipZoom::zoomOneToOne(const QPoint& centre, bool animated)
{
    ZuGsEditor* edit = editor();
    if (!edit)
        return;
    const double target = 1.0 / edit->getPixelRatio();
    // Only enlarging is animated: from 0.4 to 1.0 the image grows in steps, from 3.0 to 1.0 it
    // jumps.
    const bool animate = animated && target >= edit->scale();
    // Worked out before the scale changes, while the window still shows the old view.
    const QPointF point = centre.isNull() ? windowCentre() : QPointF(centre);
    edit->setEditorWindowVariableSize(true);
    if (animate) {
        animateScale(edit->scale(), target);
    } else if (applyScale(target)) {
        edit->setEditorWindowFixedSize(frameSize());
        edit->centerEditorWindowOn(point);
        if (m_view)
            m_view->adjustView(QRectF());
    }
    if (isLocalMagnifier())
        removeLocalMagnifier();
    showCursor(m_handCursor);
    m_zoomMode = OneToOne;
}

// Fits at once, without animation. Mode and cursor are set even if there is no usable fit scale
// yet, so the next loaded medium or resize is fitted.
void TaZuGsManipZoom::zoomToFit()
{
    ZuGsEditor* edit = editor();
    const double fit = fitScale();
    if (edit && isUsableScale(fit)) {
        edit->setEditorWindowVariableSize(true);
        // A running zoom has to stop first, or its next step would replace the fit scale.
        if (isScaleAnimationRunning())
            m_scaleAnimation->stop();
        applyScale(fit);
        edit->setEditorWindowFixedSize(frameSize());
        if (m_view)
            m_view->adjustView(QRectF());
    }
    showCursor(m_glassCursor);
    m_zoomMode = Fit;
}

// The result decides whether the watched object still gets the event: true keeps it from the
// object. The extra test of watched keeps a missing editor or frame from matching a null pointer.
bool TaZuGsManipZoom::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == editor() && watched && event->type() == QEvent::GraphicsSceneWheel)
        return handleWheel(event);
    if (watched == m_frame && watched && event->type() == QEvent::Resize)
        return handleResize(static_cast<QResizeEvent*>(event));
    return false;
}

// Takes the position under the mouse as the fixed point of the zoom. The editor exists here, since
// eventFilter has just compared it with the sender.
bool TaZuGsManipZoom::handleWheel(QEvent* event)
{
    auto* wheel = static_cast<QGraphicsSceneWheelEvent*>(event);
    zoomTo(TaZoomArithmetic::wheelScale(editor()->scale(), wheel->delta()), wheel->pos(), false);
    wheel->accept();
    return true;
}

bool TaZuGsManipZoom::handleResize(QResizeEvent* event)
{
    ZuGsEditor* edit = editor();
    if (!edit)
        return false;
    // Includes the editor's children, so objects that reach beyond the image count towards the
    // size that has to fit.
    const QSizeF content = (edit->boundingRect() | edit->childrenBoundingRect()).size();
    const QSize newSize = event->size();
    const double scale = edit->scale();
    if (m_zoomMode == Fit) {
        edit->setEditorWindowVariableSize(true);
        const double fit = TaZoomArithmetic::resizedFitScale(newSize, content);
        if (qAbs(fit - scale) > TaZoomArithmetic::kSameScale)
            applyScale(fit);
    } else {
        edit->setEditorWindowFixedSize(newSize);
        // Outside Fit mode the scale stays unless the content starts to fit with this resize. At
        // scale 0.5, content 1000 wide takes 500: growing the frame from 450 to 600, with enough
        // height, switches to Fit. In the opposite direction only the cursor changes, to the hand
        // for panning.
        const bool exceededBefore = TaZoomArithmetic::exceeds(content, scale, event->oldSize());
        const bool exceedsNow = TaZoomArithmetic::exceeds(content, scale, newSize);
        if (exceededBefore && !exceedsNow) {
            showCursor(m_glassCursor);
            m_zoomMode = Fit;
            zoomToFit();
        } else if (!exceededBefore && exceedsNow) {
            showCursor(m_handCursor);
            edit->setEditorWindowFixedSize(newSize);
        }
    }
    if (m_view)
        m_view->adjustView(QRectF());
    return true;
}

void TaZuGsManipZoom::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    if (m_zoomMode == Fit)
        showLocalMagnifier(true);
    event->accept();
}

void TaZuGsManipZoom::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    showLocalMagnifier(false);
    event->accept();
}

// Creates the magnifier again if it is missing in Fit mode, for instance after a mouse press
// removed it, without waiting for the mouse to enter anew.
void TaZuGsManipZoom::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    if (!isLocalMagnifier() && m_zoomMode == Fit)
        createLocalMagnifier(event->pos(), m_magnifier->size(), m_magnifier->scale(), false, true,
                             m_magnifier->offset());
    QPointF pos = event->pos();
    updateLocalMagnifier(pos, event->scenePos(), QSize());
    event->accept();
}

// Connects to the image that is current at the time of the call. The signatures are compared as
// text at run time, so a change to the signal or slot has to be repeated here; the compiler does
// not notice a mismatch.
void TaZuGsManipZoom::connectFragments(bool on)
{
    iZUKernelImage* image = m_kernelData->getImage();
    if (!image)
        return;
    if (on)
        connect(image, SIGNAL(signalImageCompleted(FrameData, bool&)), this,
                SLOT(slotGetImageFragmentCompleted(FrameData, bool&)), Qt::UniqueConnection);
    else
        disconnect(image, SIGNAL(signalImageCompleted(FrameData, bool&)), this,
                   SLOT(slotGetImageFragmentCompleted(FrameData, bool&)));
}

void TaZuGsManipZoom::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        // Another button pressed during a left drag ends the drag.
        m_leftPressed = false;
        event->ignore();
        return;
    }
    m_leftPressed = true;
    m_pressPos = event->pos();
    m_pressScenePos = event->scenePos();
    if (m_zoomMode == Fit) {
        if (isLocalMagnifier())
            removeLocalMagnifier();
        // Connected before the first move asks for a fragment, so that an answer arriving later
        // finds its receiver.
        connectFragments(true);
    }
    event->accept();
}

void TaZuGsManipZoom::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    ZuGsEditor* edit = editor();
    // While the old loupe fades, m_loupe still points to it, so a new drag must wait until it has
    // been deleted.
    if (!m_leftPressed || m_fading || !edit) {
        event->ignore();
        return;
    }
    if (m_zoomMode == Fit) {
        moveLoupe(event->pos());
    } else if (QLineF(event->scenePos(), m_pressScenePos).length() > m_panThreshold) {
        edit->scrollEditorBy(event->pos() - event->lastPos());
    }
    event->accept();
}

void TaZuGsManipZoom::moveLoupe(const QPointF& pos)
{
    ZuGsEditor* edit = editor();
    QGraphicsScene* scene = edit->scene();
    if (!scene)
        return;
    // Made at the first move, so a plain click shows no loupe. Both items are added to the scene
    // and not to the editor, which keeps them free of its scale. A pen of width 0 draws one pixel
    // at any zoom.
    if (!m_loupe) {
        m_loupe = new QGraphicsPixmapItem;
        scene->addItem(m_loupe);
        m_loupe->setPos(edit->mapToScene(pos));
        m_loupe->setZValue(kLoupeZ);
        m_loupeFrame = new QGraphicsRectItem(QRectF());
        scene->addItem(m_loupeFrame);
        m_loupeFrame->setPos(edit->mapToScene(pos));
        m_loupeFrame->setZValue(kLoupeZ + 1);
        m_loupeFrame->setPen(QPen(Qt::white, 0));
    }
    // The press point is the middle and the mouse a corner: pressed at (200, 150) and moved to
    // (260, 190), dx is 60 and dy 40, giving a rectangle of 120 x 80 from (140, 110).
    const QPoint centre = edit->mapToScene(m_pressPos).toPoint();
    const QPoint corner = edit->mapToScene(pos).toPoint();
    const int dx = qAbs(corner.x() - centre.x());
    const int dy = qAbs(corner.y() - centre.y());
    // The loupe never reaches beyond the image.
    const QRect shown = QRect(centre.x() - dx, centre.y() - dy, 2 * dx, 2 * dy)
                        & edit->mapRectToScene(edit->boundingRect()).toAlignedRect();
    // One image pixel per screen pixel, centred on the press point.
    const QRectF region(m_pressPos - QPointF(centre - shown.topLeft()), QSizeF(shown.size()));
    // If that press was at image point (800, 600), the region starts at (740, 560). If the image's
    // edge cuts the rectangle off at x = 160, the region starts at 760 instead, so the pressed
    // point stays where it was pressed.
    m_loupeOrigin = region.topLeft();
    m_loupe->setPos(shown.topLeft());
    m_loupeFrame->setPos(shown.topLeft());
    m_loupeFrame->setRect(0, 0, shown.width(), shown.height());
    requestFragment(region.toAlignedRect());
}

// The kernel answers with a picture at once or with a tag for a later signal. A picture at once
// goes through the same slot, with both tags set to 0 so that they match.
void TaZuGsManipZoom::requestFragment(const QRect& region)
{
    iZUKernelImage* image = m_kernelData->getImage();
    if (!image || region.isEmpty())
        return;
    const iZUKernelImage::ProxyData answer = image->getImageFragment(region, 1.0, false);
    if (answer.image) {
        m_fragmentRequest = 0;
        bool handled = false;
        FrameData data = answer.toFrameData();
        data.tag = 0;
        // The slot deletes the picture when it sets handled; otherwise it still belongs to this
        // method and is deleted here.
        slotGetImageFragmentCompleted(data, handled);
        if (!handled)
            delete answer.image;
    }
    // Only the newest tag is remembered, so during a quick drag the answers to earlier positions
    // are dropped.
    if (answer.tag > 0)
        m_fragmentRequest = answer.tag;
}

void TaZuGsManipZoom::slotGetImageFragmentCompleted(FrameData aData, bool& isHandled)
{
    // A fragment of an earlier request (or one that comes after the loupe went) is not ours.
    if (aData.tag != m_fragmentRequest || !aData.image || !m_loupe || !m_loupeFrame)
        return;
    // The pixmap gets its own copy of the pixels, so the kernel's picture can be deleted right
    // after. isHandled tells the sender that this has happened.
    QPixmap picture = QPixmap::fromImage(aData.image->getQImage(aData.region));
    delete aData.image;
    isHandled = true;

    ZuGsEditor* edit = editor();
    const QRect shown(m_loupeFrame->pos().toPoint(), m_loupeFrame->rect().size().toSize());
    if (edit && edit->scene()) {
        // Objects are painted at one image pixel per screen pixel, lowest first, so that the
        // topmost ends on top as on the screen.
        const QList<QGraphicsItem*> items = edit->scene()->items(shown, Qt::IntersectsItemShape, Qt::AscendingOrder);
        QPainter painter(&picture);
        const QStyleOptionGraphicsItem option;
        for (QGraphicsItem* item : items) {
            if (!ZuGsObject::isGsObject(item))
                continue;
            auto* object = static_cast<ZuGsObject*>(item);
            // Objects adapt their drawing to the zoom, so they are switched to scale 1 for the
            // loupe and back to the editor's scale afterwards; without the second call they would
            // stay wrong on screen.
            object->adjustScale(1.0);
            painter.save();
            // Moves the object from image to loupe coordinates: at (750, 580) with the loupe's
            // origin at (740, 560) it is drawn at (10, 20).
            painter.setTransform(QTransform::fromTranslate(item->pos().x() - m_loupeOrigin.x(),
                                                           item->pos().y() - m_loupeOrigin.y()));
            item->paint(&painter, &option, nullptr);
            painter.restore();
            object->adjustScale(edit->scale());
        }
    }
    m_loupe->setPixmap(picture);
}

// Fetches the same region again for each new frame, so an open loupe follows a live image even
// when the mouse rests.
void TaZuGsManipZoom::slotFrameReadyInKernel(qlonglong)
{
    if (m_loupe && m_loupeFrame && !m_fading)
        requestFragment(QRect(m_loupeOrigin.toPoint(), m_loupeFrame->rect().size().toSize()));
}

void TaZuGsManipZoom::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_leftPressed = false;
    if (m_zoomMode == Fit) {
        // Fragments still on their way are no longer wanted; the fading loupe keeps its last
        // picture.
        connectFragments(false);
        if (m_loupe) {
            m_opacityAnimation->setStartValue(1.0);
            m_opacityAnimation->setEndValue(0.0);
            m_opacityAnimation->setDuration(kFadeMs);
            m_opacityAnimation->start();
            // The frame goes at once and only the picture fades. m_fading then blocks moves and
            // refreshes until slotAnimatedOpacity has deleted the picture.
            delete m_loupeFrame;
            m_loupeFrame = nullptr;
            m_fading = true;
        }
    }
    event->accept();
}

void TaZuGsManipZoom::slotAnimatedOpacity(QVariant aValue)
{
    // deactivate can delete the loupe while the animation still runs; the remaining steps end
    // here.
    if (!m_loupe)
        return;
    m_loupe->setOpacity(aValue.toDouble());
    if (aValue == m_opacityAnimation->endValue()) {
        delete m_loupe;
        m_loupe = nullptr;
        m_fading = false;
    }
}

void TaZuGsManipZoom::slotAnimatedScale(QVariant aValue)
{
    const double value = aValue.toDouble();
    applyScale(value);
    if (m_view)
        m_view->adjustView(QRectF());
    // The window stays variable in size during the animation and is fixed to the frame only once
    // the end value is reached.
    if (TaZoomArithmetic::sameScale(m_scaleAnimation->endValue().toDouble(), value) && editor()) {
        editor()->setEditorWindowFixedSize(frameSize());
        if (m_view)
            m_view->adjustView(QRectF());
    }
}

// Only the one-to-one key zooms with an animation; the others take effect at once. Without an
// editor the calculation starts from 1.0, and the zoom methods change no scale.
void TaZuGsManipZoom::keyPressEvent(QKeyEvent* event)
{
    TaZoomArithmetic::applyZoomKey(
        event, editor() ? editor()->scale() : 1.0, [this] { zoomOneToOne(QPoint(0, 0), true); },
        [this] { zoomToFit(); }, [this](double scale) { zoomTo(scale, QPointF(0, 0), false); });
}

void TaZuGsManipZoom::keyReleaseEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = QApplication::keyboardModifiers();
    // Compared for equality, so Ctrl together with Shift matches neither branch.
    if (modifiers == Qt::ControlModifier) {
        event->accept();
    } else if (modifiers == Qt::AltModifier) {
        showCursor(m_glassCursor);
        event->accept();
    }
}

// Keeps the mode but applies it again, since the new image may have another size or pixel ratio.
// The target 0.0 lies below any usable fit scale and so takes the fit branch of zoomTo.
void TaZuGsManipZoom::slotMediaLoadedInKernel()
{
    switch (m_zoomMode) {
    case OneToOne:
        zoomOneToOne(QPoint(0, 0), false);
        break;
    case Fit:
        zoomToFit();
        break;
    case Free:
        zoomTo(0.0, QPointF(0, 0), false); // a free zoom becomes a fit
        break;
    default:
        break;
    }
}

void TaZuGsManipZoom::activate()
{
    // Set directly and not through showCursor, which does nothing unless this manipulator is
    // already the active one.
    if (ZuGsEditor* edit = editor())
        edit->setCursor(m_zoomMode == Fit ? m_glassCursor : m_handCursor);
    connect(m_signalCenter, &ZuSignalCenter::signalFrameReadyPlayout, this, &TaZuGsManipZoom::slotFrameReadyInKernel,
            Qt::UniqueConnection);
}

void TaZuGsManipZoom::deactivate()
{
    if (isLocalMagnifier())
        removeLocalMagnifier();
    disconnect(m_signalCenter, &ZuSignalCenter::signalFrameReadyPlayout, this, &TaZuGsManipZoom::slotFrameReadyInKernel);
    m_leftPressed = false;
    if (m_loupe) {
        deleteLoupe();
        connectFragments(false);
        // Must be reset here: with the loupe gone, slotAnimatedOpacity returns early and would not
        // clear it, and every later drag would be ignored.
        m_fading = false;
    }
}

void TaZuGsManipZoom::deleteLoupe()
{
    // The loupe lives in the editor's scene; once the editor has gone with its scene, so has it.
    if (editor()) {
        delete m_loupe;
        delete m_loupeFrame;
    }
    // Graphics items do not clear pointers to themselves, and the slots test these two to see
    // whether a loupe is open.
    m_loupe = nullptr;
    m_loupeFrame = nullptr;
}
