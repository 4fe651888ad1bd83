/*
 * Drives the secondary editor: wheel, keys and pinches zoom it, dragging with the left button
 * scrolls it, short strokes become click and swipe signals, and dropped files are checked and
 * announced. zoomTo() hands over to zoomToFit() or zoomOneToOne() where the target calls for it.
 * m_zoomMode keeps the outcome and decides the cursor, whether dragging scrolls and what a resize
 * does. Input comes from the editor's dispatch and through an event filter on the panel frame and
 * on the widgets given to takeDropsOn(). Zoom targets are displayed scales, whereas handleResize()
 * works with item scales.
 */
#include "TaSecPanelManipMain.h"

#include "TaZoomArithmetic.h"

#include "QtAdvancedStylesheet.h"
#include "TaScaleAnimation.h"
#include "TaSecPanelGsEditor.h"
#include "TaSecPanelGsView.h"
#include "TaZuGsManipZoom.h"
#include "ZuMediaLoaders.h"
#include "ZuFileName.h"
#include "ZuSignalCenter.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QDropEvent>
#include <QGestureEvent>
#include <QGraphicsRectItem>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>
#include <QMap>
#include <QMimeData>
#include <QPinchGesture>
#include <QResizeEvent>
#include <QScreen>
#include <QUrl>
#include <QtMath>

namespace {

// Scales closer than this count as equal, so that rounding starts no new zoom.
constexpr double kSameScale = 0.001;
constexpr int kAnimationMs = TaZuGsManipZoom::kAnimationMs;
const QString kUriList = QStringLiteral("text/uri-list");

QCursor panelGlassCursor()
{
    const QPixmap pixmap = acss::createPixmap(acss::AppIcons, QStringLiteral("glass.svg"), QSize(24, 24),
                                              acss::ButtonPlain);
    // The crosshair stands in when the icon cannot be made.
    return pixmap.isNull() ? QCursor(Qt::CrossCursor) : QCursor(pixmap, 24, 20);
}

// The first file of a drag's uri list.
QUrl firstUrl(const QMimeData* mime)
{
    if (!mime || !mime->hasFormat(kUriList))
        return QUrl();
    return ZuFileName::firstUrlOfList(mime->data(kUriList));
}

// The endings of the image files the program loads, lower-cased, each once, in order.
QStringList imageEndings(ZuSignalCenter* bus)
{
    QMap<QString, QStringList> extensions;
    // The signal is a question: its receivers must fill the map before emit returns. Without an
    // answer the list is empty, and takeDroppedFile() then refuses every file.
    emit bus->signalGetLoadExtensions(extensions);
    QStringList endings;
    for (const QString& ending : extensions.value(ZuMediaLoaders::imagesGroupName()))
        endings << ending.toLower();
    // Lower-casing can make two endings equal, such as "JPG" and "jpg".
    endings.removeDuplicates();
    endings.sort();
    return endings;
}

} // namespace

TaSecPanelManipMain::TaSecPanelManipMain(TaSecPanelGsEditor* editor, TaSecPanelGsView* view, QObject* parent,
                                         QUndoStack* undoStack)
    : ZuGsManipulator(parent, undoStack),
      m_glassCursor(panelGlassCursor()),
      m_handCursor(Qt::OpenHandCursor),
      m_secEditor(editor),
      m_view(view),
      m_scaleAnimation(new TaScaleAnimation(this))
{
    // A quarter of an inch in pixels: 96 dots per inch give 24.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_panThreshold = int(screen->physicalDotsPerInchX()) / 4;
    connect(m_signalCenter, &ZuSignalCenter::signalMediaLoaded, this, &TaSecPanelManipMain::slotMediaLoadedInKernel);
    // Without a view, or with a parent that is no QFrame, m_frame is null: resizes are then not
    // followed and fitScale() returns 0.
    m_frame = view ? qobject_cast<QFrame*>(view->parentWidget()) : nullptr;
    if (m_frame)
        m_frame->installEventFilter(this);
    // Holding Space puts this manipulator in charge for as long as another one is the regular one.
    m_secEditor->registerManipulatorHotKey(this, Qt::Key_Space);
    connect(m_scaleAnimation, &QVariantAnimation::valueChanged, this, &TaSecPanelManipMain::slotScale);
}

bool TaSecPanelManipMain::isActive() const
{
    return m_secEditor->getActiveManipulator() == this;
}

void TaSecPanelManipMain::showCursor(const QCursor& cursor)
{
    // The cursor belongs to the editor item, which the manipulators share, so that of another one
    // in charge is left alone. activate() sets the right one later from m_zoomMode.
    if (isActive())
        m_secEditor->setCursor(cursor);
}

double TaSecPanelManipMain::fitScale() const
{
    if (!m_frame)
        return 0.0;
    return TaZoomArithmetic::fitScale(m_frame->size(), m_secEditor->boundingRect().size()) *
           m_secEditor->pixelRatio();
}

int TaSecPanelManipMain::swipeDirection(const QPointF& d)
{
    // One direction must be more than twice the other: (50, 20) is a swipe to the right, while
    // (30, 20) is too slanted and gives 0. Downward is positive, as in the scene.
    if (qAbs(d.x()) > 2 * qAbs(d.y()))
        return d.x() > 0 ? SwipeRight : SwipeLeft;
    if (qAbs(d.y()) > 2 * qAbs(d.x()))
        return d.y() > 0 ? SwipeDown : SwipeUp;
    return 0;
}

void TaSecPanelManipMain::setScaleMode(int mode, double scale, bool animated)
{
    // Stored first because zoomTo() returns early when the scale is already right. It may still be
    // replaced there, for instance by Fit when the target is too small.
    m_zoomMode = mode;
    switch (mode) {
    case OneToOne:
        zoomOneToOne(animated);
        break;
    case Fit:
        zoomToFit();
        break;
    case Free:
        // A scale of 0.0 means the current one, so only the mode changes.
        zoomTo(scale == 0.0 ? m_secEditor->getScale() : scale, QPointF(0, 0), animated);
        break;
    default:
        break;
    }
}

void TaSecPanelManipMain::animateTo(double target)
{
    {
        // Setting the end values can itself emit valueChanged, which would make slotScale() apply
        // a scale before the animation runs. The start value is the scale shown now, so a zoom
        // that interrupts another goes on from there.
        const QSignalBlocker blocker(m_scaleAnimation);
        m_scaleAnimation->stop();
        m_scaleAnimation->setStartValue(m_secEditor->getScale());
        m_scaleAnimation->setEndValue(target);
    }
    m_scaleAnimation->setDuration(kAnimationMs);
    m_scaleAnimation->start();
}

void TaSecPanelManipMain::fitFrame()
{
    // This also ends the variable mode, so the frame keeps the panel's size from here on.
    if (m_frame)
        m_secEditor->setEditorWindowFixedSize(m_frame->size());
    if (m_view)
        m_view->adjustView(QRectF());
}

void TaSecPanelManipMain::zoomTo(double target, const QPointF& centre, bool animated)
{
    const double current = m_secEditor->getScale();
    if (qAbs(current - target) < kSameScale)
        return;
    const double fit = fitScale();
    // The fitting scale is the lower limit: with a fit of 0.25, a target of 0.2 ends in Fit. It is
    // tested before 1.0, so an image that fits at 1.0 or more also goes to Fit when 1.0 is asked
    // for.
    if (fit >= target || qAbs(fit - target) < kSameScale) {
        zoomToFit();
        return;
    }
    if (qAbs(1.0 - target) < kSameScale) {
        zoomOneToOne(animated);
        return;
    }
    QPointF fixed = centre;
    // A null centre stands for the middle of the window, turned into image coordinates.
    if (fixed.isNull() && m_secEditor->getEditorWindow()) {
        const EditorWindow* window = m_secEditor->getEditorWindow();
        fixed = m_secEditor->mapFromScene(window->mapRectToScene(window->boundingRect()).center());
    }
    // Noted before the scale changes, as setScale() and fitFrame() may both move the item.
    const QPointF startPos = m_secEditor->pos();
    const double startScale = m_secEditor->scale();
    // While the frame is variable, setItemScale() takes the target unadjusted; fitFrame() fixes
    // the frame again afterwards.
    m_secEditor->setEditorWindowVariableSize(true);
    const double ratio = m_secEditor->pixelRatio();
    // The upper limit holds for the item scale, so the target is divided by the ratio for the
    // comparison and multiplied back.
    const double limited = qMin(target / ratio, TaZuGsManipZoom::kMaxScale) * ratio;
    if (animated) {
        animateTo(limited);
    } else {
        m_secEditor->setScale(limited);
        fitFrame();
        // Keeps the fixed image point in its place in the window. With the point (100, 50),
        // position (0, 0) and item scale going from 1 to 2, the new position is (-100, -50). The
        // scale is read back because the one applied counts, and setPos() then fits the result to
        // the frame.
        m_secEditor->setPos(fixed * startScale + startPos - fixed * m_secEditor->scale());
    }
    showCursor(m_handCursor);
    m_zoomMode = Free;
}

void TaSecPanelManipMain::zoomOneToOne(bool animated)
{
    m_secEditor->setEditorWindowVariableSize(false);
    if (animated) {
        animateTo(1.0);
    } else {
        // One image pixel per screen pixel: on a screen of ratio 2.0 the item scale asked for is
        // 0.5.
        m_secEditor->setScale(1.0);
        fitFrame();
    }
    showCursor(m_handCursor);
    m_zoomMode = OneToOne;
}

void TaSecPanelManipMain::zoomToFit()
{
    // Variable, so that the frame can follow the scaled image instead of keeping the panel's size.
    m_secEditor->setEditorWindowVariableSize(true);
    m_secEditor->setScale(qMin(fitScale(), TaZuGsManipZoom::kMaxScale));
    if (m_view)
        m_view->adjustView(QRectF());
    showCursor(m_glassCursor);
    m_zoomMode = Fit;
}

void TaSecPanelManipMain::slotScale(const QVariant& aValue)
{
    bool isNumber = false;
    const double value = aValue.toDouble(&isNumber);
    // Runs at each step of the animation; a value that is no number counts as 1.0. The frame may
    // have changed with the scale, so the view is placed anew each time.
    m_secEditor->setScale(isNumber ? value : 1.0);
    if (m_view)
        m_view->adjustView(QRectF());
}

void TaSecPanelManipMain::slotMediaLoadedInKernel()
{
    // Newly loaded media start fitted, whatever zoom was in use before.
    m_zoomMode = Fit;
    zoomToFit();
}

void TaSecPanelManipMain::activate()
{
    // Set directly and not through showCursor(): the editor activates a manipulator before
    // recording it as the one in charge, so isActive() would usually still say no.
    m_secEditor->setCursor(m_zoomMode == Fit ? m_glassCursor : m_handCursor);
}

bool TaSecPanelManipMain::eventFilter(QObject* watched, QEvent* event)
{
    if (m_dropWidgets.contains(watched) && handleWidgetDrag(event))
        return true;
    if (watched != m_frame || event->type() != QEvent::Resize)
        return false;
    const auto* resize = static_cast<QResizeEvent*>(event);
    // The resize is taken whole, so the frame's own resizeEvent() does not run.
    return handleResize(resize->oldSize(), resize->size());
}

void TaSecPanelManipMain::takeDropsOn(QWidget* widget)
{
    if (!widget || m_dropWidgets.contains(widget))
        return;
    m_dropWidgets << widget;
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
    // A dead widget's address must leave the list, or a later widget at the same address would
    // pass for one already taken.
    connect(widget, &QObject::destroyed, this, [this](QObject* gone) { m_dropWidgets.removeAll(gone); });
}

// A drag is taken whole by the panel's widgets: the image item inside the view is not asked, so
// that a drop counts the same wherever on the panel it lands. A drag without a file (an empty
// list, a web address) is refused here too: the view would otherwise take it and its scene accept
// a drop that shows nothing.
bool TaSecPanelManipMain::handleWidgetDrag(QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (isDraggedFile(drag->mimeData()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!isDraggedFile(drop->mimeData())) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        takeDrop(drop->mimeData());
        return true;
    }
    default:
        return false;
    }
}

QString TaSecPanelManipMain::draggedFile(const QMimeData* mime)
{
    return ZuFileName::fromLocalFileUrl(firstUrl(mime));
}

bool TaSecPanelManipMain::isDraggedFile(const QMimeData* mime)
{
    // A file on another computer counts too, so that takeDrop() can refuse it with a reason
    // instead of the drag being turned away without a word.
    return !draggedFile(mime).isEmpty() || !ZuFileName::otherComputerOf(firstUrl(mime)).isEmpty();
}

void TaSecPanelManipMain::takeDrop(const QMimeData* mime)
{
    const QString path = draggedFile(mime);
    if (!path.isEmpty()) {
        takeDroppedFile(path);
        return;
    }
    // Read as a file of this computer, it would be another file, or none.
    const QUrl url = firstUrl(mime);
    emit signalFileRefused(url.path(),
                           tr("The file is on another computer (%1): only files of this computer are shown here.")
                               .arg(ZuFileName::otherComputerOf(url)));
}

void TaSecPanelManipMain::takeDroppedFile(const QString& path)
{
    const QFileInfo file(path);
    // Asked with the name's bytes: one that is no text is not there for Qt.
    if (!ZuFileName::exists(path)) {
        emit signalFileRefused(path, tr("The file does not exist."));
        return;
    }
    // Cameras and other programs write the endings in capitals as well.
    const QStringList endings = imageEndings(m_signalCenter);
    // Only the part after the last dot counts: "trip.day2.JPG" is compared as "jpg".
    if (!endings.contains(file.suffix().toLower())) {
        emit signalFileRefused(file.absoluteFilePath(),
                               tr("Only image files can be shown here: %1.").arg(endings.join(QStringLiteral(", "))));
        return;
    }
    // Nothing is loaded here; showing the file is left to the receivers of the signal.
    emit signalFileDrop(file.absoluteFilePath());
}

bool TaSecPanelManipMain::handleResize(const QSize& oldSize, const QSize& newSize)
{
    const QSizeF content = m_secEditor->boundingRect().size();
    const double s = m_secEditor->scale();
    if (m_zoomMode == Fit) {
        m_secEditor->setEditorWindowVariableSize(true);
        // The smaller of the two ratios shows the whole image: 4000x3000 in a panel of 1000x600
        // gives 0.25 and 0.2, so 0.2. This is an item scale already, hence setItemScale() without
        // the pixel ratio.
        double k = 1.0;
        if (content.width() > 0)
            k = newSize.width() / content.width();
        if (content.height() > 0)
            k = qMin(k, newSize.height() / content.height());
        k = qMin(k, TaZuGsManipZoom::kMaxScale);
        if (qAbs(k - s) > kSameScale)
            m_secEditor->setItemScale(k);
    } else {
        m_secEditor->setEditorWindowFixedSize(newSize);
        const auto exceeds = [&content, s](const QSize& size) {
            return content.width() * s > size.width() || content.height() * s > size.height();
        };
        // An image of 1000x800 at item scale 1 exceeds a panel of 800x600 but not one of 1200x900:
        // growing that far changes to Fit. Shrinking past the image keeps the scale and shows the
        // hand, as there is now something to drag.
        if (exceeds(oldSize) && !exceeds(newSize)) {
            showCursor(m_glassCursor);
            m_zoomMode = Fit;
            zoomToFit();
        } else if (!exceeds(oldSize) && exceeds(newSize)) {
            showCursor(m_handCursor);
            m_secEditor->setEditorWindowFixedSize(newSize);
        }
    }
    if (m_view)
        m_view->adjustView(QRectF());
    return true;
}

void TaSecPanelManipMain::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    // The pointer's place in the image is the fixed point, so the detail under it stays there as
    // far as the frame allows.
    zoomTo(TaZoomArithmetic::wheelScale(m_secEditor->getScale(), event->delta()), event->pos(), false);
    event->accept();
}

void TaSecPanelManipMain::gestureEvent(QGestureEvent* event)
{
    const QList<QGesture*> gestures = event->gestures();
    for (QGesture* gesture : gestures) {
        if (gesture->gestureType() == Qt::PinchGesture) {
            auto* pinch = static_cast<QPinchGesture*>(gesture);
            // scaleFactor() is the change since the last step, so it multiplies the current scale.
            if (pinch->state() == Qt::GestureUpdated)
                zoomTo(m_secEditor->getScale() * pinch->scaleFactor(), pinch->centerPoint(), false);
            event->accept(gesture);
        } else if (gesture->gestureType() == Qt::SwipeGesture) {
            // Accepted without any effect: the swipes reported by signalMouseSwipe come from mouse
            // strokes in mouseReleaseEvent().
            event->accept(gesture);
        } else {
            event->ignore();
        }
    }
}

void TaSecPanelManipMain::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::ControlModifier) {
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Slash:
        zoomOneToOne(true);
        break;
    case Qt::Key_0:
        zoomToFit();
        break;
    case Qt::Key_Plus:
        // The null point makes zoomTo() keep the middle of the window fixed.
        zoomTo(m_secEditor->getScale() * TaZuGsManipZoom::kKeyStep, QPointF(0, 0), false);
        break;
    case Qt::Key_Minus:
        zoomTo(m_secEditor->getScale() / TaZuGsManipZoom::kKeyStep, QPointF(0, 0), false);
        break;
    default:
        // Not accepted, so the key remains free for shortcuts.
        return;
    }
    event->accept();
}

void TaSecPanelManipMain::keyReleaseEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = QApplication::keyboardModifiers();
    if (modifiers == Qt::ControlModifier) {
        event->accept();
    } else if (modifiers == Qt::AltModifier) {
        m_secEditor->setCursor(m_glassCursor);
        event->accept();
    }
}

void TaSecPanelManipMain::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_leftPressed = event->button() == Qt::LeftButton;
    if (!m_leftPressed) {
        event->ignore();
        return;
    }
    // Kept in scene coordinates, which stay put while the image scrolls under the pointer.
    m_pressScenePos = event->scenePos();
    m_pressTime.start(); // monotonic: a clock change cannot make a press look long or short
    event->accept();
}

void TaSecPanelManipMain::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_leftPressed) {
        event->ignore();
        return;
    }
    // Scrolling needs both the delay and the distance, so a quick swipe does not drag the image
    // along. The distance is measured from the press point, so scrolling pauses when the pointer
    // comes back near it. In Fit mode the image is not scrolled.
    if (m_zoomMode != Fit && m_pressTime.isValid() && m_pressTime.elapsed() > kPanDelayMs &&
        QLineF(event->scenePos(), m_pressScenePos).length() > m_panThreshold)
        m_secEditor->scrollEditorBy(event->pos() - event->lastPos());
    event->accept();
}

void TaSecPanelManipMain::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    m_releasePos = event->pos();
    const QPointF stroke = event->scenePos() - m_pressScenePos;
    // Without a running clock the time counts as too long, so the release is neither a click nor a
    // swipe.
    const qint64 elapsed = m_pressTime.isValid() ? m_pressTime.elapsed() : kClickMs;
    bool handled = false;
    if (elapsed < kClickMs && QLineF(QPointF(0, 0), stroke).length() < kClickDistance) {
        QPointF at = m_releasePos;
        // Receivers get the point in frame coordinates; without a window it stays in image
        // coordinates.
        if (QGraphicsRectItem* frame = m_secEditor->getEditorWindowFrame())
            at = m_secEditor->mapToItem(frame, m_releasePos);
        emit signalMouseClick(at, handled);
        return;
    }
    // A longer press was a scroll or a rest and reports nothing. A quick stroke must pass the
    // threshold in at least one direction to count as a swipe.
    if (elapsed >= kClickMs || (qAbs(stroke.x()) <= m_panThreshold && qAbs(stroke.y()) <= m_panThreshold))
        return;
    const int direction = swipeDirection(stroke);
    if (direction == 0)
        return;
    // A swipe is reported at the point where it began, not where it ended.
    QPointF at = m_pressScenePos;
    if (QGraphicsRectItem* frame = m_secEditor->getEditorWindowFrame())
        at = frame->mapFromScene(m_pressScenePos);
    emit signalMouseSwipe(at, direction, handled);
}

// Every file is taken, so that one that cannot be shown is told rather than passed over.
void TaSecPanelManipMain::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    // Kept for dropEvent(), which takes a drop only after an accepted entry and looks at the data
    // once more.
    m_dropAccepted = isDraggedFile(event->mimeData());
    event->setAccepted(m_dropAccepted);
}

void TaSecPanelManipMain::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!m_dropAccepted || !isDraggedFile(event->mimeData()))
        return;
    event->accept();
    takeDrop(event->mimeData());
}
