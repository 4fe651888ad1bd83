/*
 * Puts one image into a frame item in a graphics scene and passes the input that lands on it to
 * the manipulator in charge. Changes of scale, position, image or frame size end in
 * updateEditorWindow(), where ZuGsFrameRules fits frame and position to each other. Events go to
 * the manipulator named by getActiveManipulator(); a registered hot key puts a temporary one in
 * front until swapBack() returns control. Many handlers ignore the event before passing it on, so
 * that its accepted flag afterwards tells whether a manipulator used it, and updateAfter() then
 * repaints the scene.
 */
#include "TaSecPanelGsEditor.h"

#include "ZuGsFrameRules.h"
#include "ZuGsManipulator.h"
#include "ZuImage.h"

#include <QGestureEvent>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QScreen>

namespace {

const QRectF kNoImageRect(0, 0, 1024, 768);

// The outline marks an empty editor: when an image brings a new size, setImage() swaps it for a
// pen without a brush, which draws nothing.
QPen visibleFramePen()
{
    return QPen(QColor(QStringLiteral("black")));
}

} // namespace

TaSecPanelGsEditor::TaSecPanelGsEditor() : m_boundingRect(kNoImageRect)
{
    setZValue(0);
    // Key events reach only the scene's focus item, and without this flag the editor could not
    // become that.
    setFlag(QGraphicsItem::ItemIsFocusable);
    setAcceptHoverEvents(true);
    setAcceptDrops(true);
    // Without a screen the ratio stays 1.0 and nothing is connected, so displayed scale and item
    // scale are equal.
    m_screen = QGuiApplication::primaryScreen();
    if (m_screen) {
        m_devicePixelRatio = m_screen->devicePixelRatio();
        connect(qApp, &QGuiApplication::primaryScreenChanged, this, &TaSecPanelGsEditor::slotPrimaryScreenChanged);
        m_dpiConnection = connect(m_screen, &QScreen::logicalDotsPerInchChanged, this,
                                  &TaSecPanelGsEditor::slotDpiChanged);
    }
}

TaSecPanelGsEditor::~TaSecPanelGsEditor()
{
    // Only the pixels: the window (and its frame) may be on its way out already, as the editor is
    // its child.
    delete m_image;
}

QRectF TaSecPanelGsEditor::boundingRect() const
{
    return m_boundingRect;
}

void TaSecPanelGsEditor::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // Drawn straight from the held pixels: no converted copy is kept.
    if (m_image && !m_image->isNull())
        painter->drawImage(QPointF(0, 0), static_cast<const ZuImage*>(m_image)->getQImageWrapper(QRect()));
}

void TaSecPanelGsEditor::addEditorWindow()
{
    if (m_window || !scene())
        return;
    m_window = new EditorWindow;
    // The window enters the scene before it becomes the parent: an item given a parent outside any
    // scene is taken out of its own scene.
    scene()->addItem(m_window);
    m_window->setZValue(kWindowZ);
    m_window->getFrame()->setPen(visibleFramePen());
    // From here on the editor's position counts in window coordinates, and deleting the window
    // deletes the editor.
    setParentItem(m_window);
    updateEditorWindow();
}

QGraphicsRectItem* TaSecPanelGsEditor::getEditorWindowFrame() const
{
    return m_window ? m_window->getFrame() : nullptr;
}

ZuGsManipulator* TaSecPanelGsEditor::regularManipulator() const
{
    return m_activeManipulator ? m_activeManipulator : m_defaultManipulator;
}

ZuGsManipulator* TaSecPanelGsEditor::getActiveManipulator() const
{
    return m_temporaryManipulator ? m_temporaryManipulator : regularManipulator();
}

void TaSecPanelGsEditor::setManipulator(ZuGsManipulator* manipulator)
{
    if (!manipulator)
        return;
    // While a hot key's manipulator is in charge the change is refused, and the newcomer is only
    // told to deactivate.
    if (m_temporaryManipulator) {
        manipulator->deactivate();
        return;
    }
    if (m_activeManipulator) {
        ZuGsManipulator* former = m_activeManipulator;
        m_activeManipulator = nullptr;
        former->deactivate();
    } else if (m_defaultManipulator) {
        m_defaultManipulator->deactivate();
    }
    // A newcomer is activated before it is recorded, so getActiveManipulator() does not name it
    // yet during this call.
    manipulator->activate();
    m_defaultManipulator = manipulator;
}

bool TaSecPanelGsEditor::registerManipulatorHotKey(ZuGsManipulator* manipulator, int key)
{
    if (m_hotKeys.contains(key))
        return false;
    m_hotKeys.insert(key, manipulator);
    return true;
}

void TaSecPanelGsEditor::setImage(ZuImage* image)
{
    if (image == m_image)
        return; // already held: freeing it here would leave the editor with freed pixels
    // An image of the size already shown skips this block: going from one 4000x3000 image to
    // another keeps the position, the scale and the frame.
    if (image && QSizeF(image->getSize()) != m_boundingRect.size().toSize()) {
        // The scene must hear of the change before boundingRect() returns another value, or its
        // record of the item's area goes stale.
        prepareGeometryChange();
        if (m_window)
            m_window->getFrame()->setPen(QPen(QBrush(), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        m_boundingRect = QRectF(QPointF(0, 0), QSizeF(image->getSize()));
        updateEditorWindow();
    } else if (!image && m_image) {
        prepareGeometryChange();
        m_boundingRect = kNoImageRect;
        if (m_window)
            m_window->getFrame()->setPen(visibleFramePen());
        updateEditorWindow();
    }
    // The former pixels can go only now that the same-image case is ruled out; the fitting above
    // needed just m_boundingRect.
    delete m_image;
    m_image = image;
    update();
}

double TaSecPanelGsEditor::getScale() const
{
    // An item scale of 0.5 on a screen of ratio 2.0 is a displayed scale of 1.0; setScale()
    // divides by the same ratio.
    return scale() * m_devicePixelRatio;
}

void TaSecPanelGsEditor::setScale(double scale)
{
    setItemScale(scale / m_devicePixelRatio);
}

void TaSecPanelGsEditor::setItemScale(double target)
{
    // With a fixed frame coverScale() may adjust the target to the sizes of frame and image, so
    // the scale applied can differ from the one asked for. With a variable frame the target is
    // taken as it is.
    if (m_window && !m_variableFrame)
        target = ZuGsFrameRules::coverScale(target, m_window->getFrameSize(), m_boundingRect.size());
    {
        // The base class emits scaleChanged itself. It is held back so that receivers hear it
        // once, after the scene's objects and the frame are up to date.
        const QSignalBlocker blocker(this);
        QGraphicsObject::setScale(target);
    }
    ZuGsFrameRules::tellObjectsScale(scene(), target);
    if (m_window)
        updateEditorWindow();
    emit scaleChanged();
}

void TaSecPanelGsEditor::setPos(const QPointF& pos)
{
    QGraphicsObject::setPos(pos);
    updateEditorWindow();
}

void TaSecPanelGsEditor::scrollEditorBy(const QPointF& delta)
{
    // Without a window nothing moves, and the delta is announced unchanged.
    if (!m_window) {
        emit signalEditorScrolledBy(delta);
        return;
    }
    const QPointF before = pos();
    // Image pixels become window units: a delta of 10 at item scale 0.5 moves the item by 5.
    QGraphicsObject::setPos(before + delta * scale());
    updateEditorWindow();
    // Announces the distance really travelled, which can be shorter than asked when the frame
    // stops the movement.
    emit signalEditorScrolledBy(pos() - before);
}

void TaSecPanelGsEditor::setEditorWindowFixedSize(const QSize& size)
{
    // The mode changes even without a window, while the size is then dropped. Negative sizes count
    // as 0.
    m_variableFrame = false;
    if (!m_window)
        return;
    m_window->setFrameSize(QSizeF(qMax(0, size.width()), qMax(0, size.height())));
    updateEditorWindow();
}

void TaSecPanelGsEditor::setEditorWindowVariableSize(bool variable)
{
    m_variableFrame = variable;
    updateEditorWindow();
}

void TaSecPanelGsEditor::updateEditorWindow()
{
    if (!m_window)
        return;
    QSizeF frame = m_window->getFrameSize();
    QPointF at = pos();
    // Works on copies, whose fitted values are written back below. The image counts with its
    // scaled size: 4000x3000 at item scale 0.25 is 1000x750.
    ZuGsFrameRules::fitFrame(frame, at, m_boundingRect.size() * scale(), m_variableFrame);
    // Goes to the base class by name, because this class's own setPos() calls updateEditorWindow()
    // and the two would never end.
    QGraphicsObject::setPos(at);
    m_window->setFrameSize(frame);
    update();
}

void TaSecPanelGsEditor::slotPrimaryScreenChanged(QScreen* screen)
{
    m_screen = screen;
    // With no primary screen the last known ratio stays in use.
    if (!screen)
        return;
    m_devicePixelRatio = screen->devicePixelRatio();
    // The former screen may live on, and its changes must no longer reach slotDpiChanged().
    disconnect(m_dpiConnection);
    m_dpiConnection = connect(screen, &QScreen::logicalDotsPerInchChanged, this, &TaSecPanelGsEditor::slotDpiChanged);
}

void TaSecPanelGsEditor::slotDpiChanged(double)
{
    // Only the ratio is renewed. The item scale stays, so getScale() may give another value for
    // the same item size.
    if (m_screen)
        m_devicePixelRatio = m_screen->devicePixelRatio();
}

void TaSecPanelGsEditor::swapBack()
{
    ZuGsManipulator* regular = regularManipulator();
    if (!regular || !m_temporaryManipulator)
        return;
    // The temporary manipulator stays recorded until both calls are done, so during activate() the
    // regular one is not yet named by getActiveManipulator(). Without a regular one the temporary
    // one remains in charge.
    m_temporaryManipulator->deactivate();
    regular->activate();
    m_temporaryManipulator = nullptr;
}

void TaSecPanelGsEditor::updateAfter(QEvent* event)
{
    if (event->isAccepted() && scene())
        scene()->update();
}

bool TaSecPanelGsEditor::sceneEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Gesture:
        if (ZuGsManipulator* current = getActiveManipulator())
            current->gestureEvent(static_cast<QGestureEvent*>(event));
        break;
    // Key presses are taken from ShortcutOverride, which Qt sends before it matches shortcuts:
    // accepting it keeps the key from triggering one.
    case QEvent::ShortcutOverride:
        dispatchKeyPress(static_cast<QKeyEvent*>(event));
        break;
    case QEvent::KeyRelease:
        dispatchKeyRelease(static_cast<QKeyEvent*>(event));
        break;
    default:
        break;
    }
    // The base class still gets the event, and it is what calls the mouse, hover, wheel and drag
    // handlers below.
    return QGraphicsObject::sceneEvent(event);
}

void TaSecPanelGsEditor::dispatchKeyPress(QKeyEvent* event)
{
    const int key = event->key();
    // Combinations with Ctrl alone go back untouched, which leaves them to shortcuts; the Ctrl key
    // itself goes on to the manipulators.
    if (event->modifiers() == Qt::ControlModifier && key != Qt::Key_Control)
        return;
    if (ZuGsManipulator* hotKeyOwner = m_hotKeys.value(key)) {
        ZuGsManipulator* regular = regularManipulator();
        // This also absorbs the repeats of a held hot key, as its first press has set
        // m_temporaryManipulator. An owner that is already the regular manipulator needs no swap.
        if (m_temporaryManipulator || hotKeyOwner == regular)
            return;
        if (regular)
            regular->deactivate();
        hotKeyOwner->activate();
        m_temporaryManipulator = hotKeyOwner;
        return;
    }
    event->ignore();
    if (m_temporaryManipulator)
        m_temporaryManipulator->keyPressEvent(event);
    if (ZuGsManipulator* regular = regularManipulator())
        regular->keyPressEvent(event);
    updateAfter(event);
}

void TaSecPanelGsEditor::dispatchKeyRelease(QKeyEvent* event)
{
    // Auto-repeat sends releases while the key is still down; acting on one would end the
    // temporary manipulator too early.
    if (event->isAutoRepeat())
        return;
    if (m_temporaryManipulator) {
        if (m_hotKeys.contains(event->key()))
            swapBack();
        return;
    }
    event->ignore();
    if (m_activeManipulator)
        m_activeManipulator->keyReleaseEvent(event);
    if (m_defaultManipulator)
        m_defaultManipulator->keyReleaseEvent(event);
    updateAfter(event);
}

// The handler is passed as a member function pointer, so one body serves several event types. A
// temporary manipulator that accepts the event steps back at once; one that leaves it ignored
// stays in charge.
template <typename Event>
void TaSecPanelGsEditor::dispatchTemporaryFirst(Event* event, void (ZuGsManipulator::*handler)(Event*))
{
    event->ignore();
    if (m_temporaryManipulator) {
        (m_temporaryManipulator->*handler)(event);
        if (event->isAccepted())
            swapBack();
    } else if (ZuGsManipulator* regular = regularManipulator()) {
        (regular->*handler)(event);
    }
    updateAfter(event);
}

void TaSecPanelGsEditor::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    dispatchTemporaryFirst(event, &ZuGsManipulator::contextMenuEvent);
}

void TaSecPanelGsEditor::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (scene())
        dispatchTemporaryFirst(event, &ZuGsManipulator::mouseDoubleClickEvent);
}

void TaSecPanelGsEditor::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    ZuGsFrameRules::takeFocus(this, event->widget());
    event->ignore();
    if (ZuGsManipulator* current = getActiveManipulator())
        current->dragEnterEvent(event);
    // The answer given on entry stands for the whole drag: dragMoveEvent() repeats it and
    // dropEvent() goes by it, without asking the manipulator at each move.
    m_dragAccepted = event->isAccepted();
}

void TaSecPanelGsEditor::dragLeaveEvent(QGraphicsSceneDragDropEvent* event)
{
    ZuGsFrameRules::releaseFocus(this);
    if (ZuGsManipulator* current = getActiveManipulator())
        current->dragLeaveEvent(event);
}

void TaSecPanelGsEditor::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    event->setAccepted(m_dragAccepted);
}

void TaSecPanelGsEditor::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!m_dragAccepted)
        return;
    if (ZuGsManipulator* current = getActiveManipulator())
        current->dropEvent(event);
}

void TaSecPanelGsEditor::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    // Focus brings the key events here, so hot keys can work before the first click.
    if (ZuGsFrameRules::hoverMayTakeFocus())
        ZuGsFrameRules::takeFocus(this, event->widget());
    if (ZuGsManipulator* current = getActiveManipulator())
        current->hoverEnterEvent(event);
}

void TaSecPanelGsEditor::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    event->ignore();
    if (ZuGsManipulator* current = getActiveManipulator())
        current->hoverMoveEvent(event);
}

void TaSecPanelGsEditor::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    ZuGsFrameRules::releaseFocus(this);
    // Once focus is given up, the release of the hot key may not arrive here, so the temporary
    // manipulator is ended now instead of staying in charge. The regular one hears of the leave as
    // well.
    if (m_temporaryManipulator) {
        m_temporaryManipulator->hoverLeaveEvent(event);
        swapBack();
    }
    if (ZuGsManipulator* regular = regularManipulator())
        regular->hoverLeaveEvent(event);
}

void TaSecPanelGsEditor::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!scene())
        return;
    // If no manipulator accepts the press, the scene does not make this item the mouse grabber,
    // and the moves and the release of that press do not come here.
    event->ignore();
    ZuGsFrameRules::takeFocus(this, event->widget());
    if (ZuGsManipulator* current = getActiveManipulator())
        current->mousePressEvent(event);
    updateAfter(event);
}

void TaSecPanelGsEditor::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // A move that arrives while a release or another move is dispatched is not dispatched again.
    if (m_releaseRunning || m_moveRunning) {
        event->accept();
        return;
    }
    if (!scene())
        return;
    event->ignore();
    // Set just around the handler: one that runs an event loop of its own lets further moves in
    // before it returns.
    m_moveRunning = true;
    if (ZuGsManipulator* current = getActiveManipulator())
        current->mouseMoveEvent(event);
    m_moveRunning = false;
    updateAfter(event);
}

void TaSecPanelGsEditor::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (!scene())
        return;
    event->ignore();
    m_releaseRunning = true;
    if (ZuGsManipulator* current = getActiveManipulator())
        current->mouseReleaseEvent(event);
    m_releaseRunning = false;
    updateAfter(event);
}

void TaSecPanelGsEditor::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    if (!scene())
        return;
    // A wheel event that stays ignored is offered by the scene to the items beneath.
    event->ignore();
    if (ZuGsManipulator* current = getActiveManipulator())
        current->wheelEvent(event);
    updateAfter(event);
}
