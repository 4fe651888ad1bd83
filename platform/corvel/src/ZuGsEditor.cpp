/*
 * Shows the kernel's image as a graphics item and is the parent of the graphics objects lying over
 * it. A paint uses the picture the renderer drew ahead if that fits, else it draws straight from
 * the image. Changes of scale, position or image size end in updateEditorWindow, which fits the
 * frame and the position together while there is a window. Input comes through sceneEvent and Qt's
 * handlers and goes on to the manipulator that the roles name at that moment. Selection and
 * current object are kept here too; changes to the list go through setSelectionList, save for
 * dying objects, which forgetObject strikes out without calling them.
 */
#include "ZuGsEditor.h"

#include "EditorPictureRenderer.h"
#include "ManipulatorRoles.h"
#include "ZuGsEditorWindow.h"
#include "ZuGsFrameRules.h"
#include "ZuGsManipulator.h"
#include "ZuGsObject.h"
#include "ZuGsObjectIndex.h"
#include "ZuImage.h"
#include "ZuKernelData.h"
#include "iZUKernelImage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGestureEvent>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QScreen>
#include <QStyleOptionGraphicsItem>
#include <QUndoStack>
#include <QtMath>

namespace {

// Set by getInstance and cleared by the destructor, so a call after the editor's end makes a new
// one.
ZuGsEditor* s_instance = nullptr;

// The bitmap the kernel image lends, when its pictures are opaque: one with an alpha channel is
// blended by the paint itself onto what lies beneath.
std::shared_ptr<const ZuImage> opaqueBitmap(iZUKernelImage* image)
{
    // The image may have no bitmap to lend, so the result is tested again below.
    std::shared_ptr<const ZuImage> bitmap = image && !image->isNull() ? image->lendBitmap() : nullptr;
    return bitmap && bitmap->getChannelNum() != 4 ? bitmap : nullptr;
}

// Where a picture of the kernel image lands, in item coordinates.
QRectF pictureTarget(const iZUKernelImage::ProxyData& picture)
{
    // The picture's rectangle counts pixels of the scaled picture, so dividing by the scale leads
    // back to image units. With offset (100, 50), scale 0.5 and a rectangle of 200 x 100 at (20,
    // 10), the target is 400 x 200 at (140, 70).
    return QRectF(QPointF(picture.offset) + QPointF(picture.rect.topLeft()) / picture.scale,
                  QSizeF(picture.rect.size()) / picture.scale);
}

// The area the editor takes while there is no valid image, so that its bounding rectangle is not
// empty then.
const QRectF kNoImageRect(0, 0, 1024, 768);

template <typename Event>
using Handler = void (ZuGsManipulator::*)(Event*);

// Hands the event, cleared, to the manipulator that receives events now.
template <typename Event>
void dispatchToCurrent(const ManipulatorRoles& roles, Event* event, Handler<Event> handler)
{
    // Qt delivers scene events already accepted. Without this, an event no manipulator wanted
    // would look consumed to updateAfter.
    event->ignore();
    if (ZuGsManipulator* current = roles.current())
        (current->*handler)(event);
}

// Hands the event to the temporary manipulator when one is engaged, which gives the events back
// when it consumed it (a context menu or a double click ends the temporary use); else to the
// current one.
template <typename Event>
void dispatchToTemporaryFirst(ManipulatorRoles& roles, Event* event, Handler<Event> handler)
{
    event->ignore();
    if (ZuGsManipulator* temporary = roles.temporaryManipulator()) {
        (temporary->*handler)(event);
        // Asked only after the handler has returned; an event it leaves ignored keeps the
        // temporary manipulator engaged.
        if (event->isAccepted())
            roles.releaseTemporary();
    } else if (ZuGsManipulator* current = roles.current()) {
        (current->*handler)(event);
    }
}

} // namespace

ZuGsEditor* ZuGsEditor::getInstance()
{
    // The pointer is set only when the constructor has returned, so nothing the constructor runs
    // may call getInstance: it would begin a second editor.
    if (!s_instance)
        s_instance = new ZuGsEditor;
    return s_instance;
}

// Lets a caller ask for the editor without bringing it into being, as getInstance would.
bool ZuGsEditor::hasInstance()
{
    return s_instance != nullptr;
}

ZuGsEditor::ZuGsEditor()
    : m_roles(std::make_unique<ManipulatorRoles>()), m_objectIndex(std::make_unique<ZuGsObjectIndex>(this)),
      m_boundingRect(kNoImageRect)
{
    setFlag(QGraphicsItem::ItemIsFocusable);
    // Without this flag Qt gives paint the whole bounding rectangle as exposedRect, and each paint
    // would draw the full image.
    setFlag(QGraphicsItem::ItemUsesExtendedStyleOption);
    setAcceptHoverEvents(true);
    setAcceptDrops(true);
    // Qt sends gesture events only for the types grabbed here; sceneEvent hands them to the active
    // manipulator.
    for (Qt::GestureType gesture : {Qt::TapGesture, Qt::TapAndHoldGesture, Qt::PanGesture, Qt::PinchGesture,
                                    Qt::SwipeGesture})
        grabGesture(gesture);
    connect(ZuKernelData::getInstance(), &ZuKernelData::signalImageChanged, this,
            [this] { refreshImage(0, true); });
    // Takes over an image that is already loaded, as the signal connected above tells only of
    // later changes.
    refreshImage(0, false);
    setDrawingAhead(true);
}

ZuGsEditor::~ZuGsEditor()
{
    // Children (the graphics objects) go after this body; they must not call back into a
    // half-destroyed editor.
    if (s_instance == this)
        s_instance = nullptr;
    // Emptied directly and not through clearSelection, so that no signal goes out and no object is
    // called during destruction.
    m_currentObject = nullptr;
    m_selection.clear();
}

QRectF ZuGsEditor::boundingRect() const
{
    return m_boundingRect;
}

// Tries the renderer's picture first and falls back to drawing from the image, so a missing or
// outdated picture costs time but never leaves the old state on screen.
void ZuGsEditor::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    iZUKernelImage* image = ZuKernelData::getInstance()->getImage();
    if (!image || image->isNull())
        return;
    const QRect exposed = option->exposedRect.toAlignedRect() & m_boundingRect.toAlignedRect();
    if (exposed.isEmpty())
        return;
    // Device pixels per image pixel: at scale 0.5 on a screen of ratio 2 this is 1.0, so nothing
    // is shrunk and smoothing stays off. Enlarged pixels keep their hard edges.
    const double displayScale = scale() * getPixelRatio();
    const bool smooth = displayScale < 1.0;
    if (m_renderer) {
        const EditorPictureRenderer::Geometry geometry = EditorPictureRenderer::geometryOf(painter, exposed, smooth);
        // The change stamp and the image together name the state wanted; on false nothing usable
        // was at hand and the paint goes on below.
        if (m_renderer->paint(painter, geometry, image->getChangeStamp(), image))
            return;
        // The pictures of later states are drawn for this paint's geometry.
        if (geometry.isValid() && !m_renderer->followed().covers(geometry))
            m_renderer->follow(geometry);
    }
    const iZUKernelImage::ProxyData picture = image->createActiveArea(exposed, displayScale, false);
    // Written as a negation so that a scale that is not a number is refused too; pictureTarget
    // divides by it.
    if (!picture.image || picture.rect.isEmpty() || !(picture.scale > 0.0))
        return;
    EditorPictureRenderer::drawSource(painter, picture.image->getQImageWrapper(picture.rect),
                                      pictureTarget(picture), smooth);
}

void ZuGsEditor::setDrawingAhead(bool enable)
{
    // Asking for the present state does nothing, which keeps the renderer and the geometry it
    // follows.
    if (enable == isDrawingAhead())
        return;
    if (!enable) {
        m_renderer.reset();
        update();
        return;
    }
    m_renderer = std::make_unique<EditorPictureRenderer>();
    // The connection ends with the renderer, so switching off needs no disconnect.
    connect(m_renderer.get(), &EditorPictureRenderer::signalPictureReady, this, &ZuGsEditor::pictureReady);
}

bool ZuGsEditor::isDrawingAhead() const
{
    return m_renderer != nullptr;
}

// The part of the scene that the editor surely fills with opaque pixels; empty as soon as anything
// beneath could show through.
QRectF ZuGsEditor::opaqueSceneRect() const
{
    // Beyond moving and scaling, a rotation for example, the mapped rectangle would be the box
    // around the item, with corners the image does not fill.
    if (!scene() || !isVisible() || effectiveOpacity() < 1.0 || sceneTransform().type() > QTransform::TxScale
        || !opaqueBitmap(ZuKernelData::getInstance()->getImage()))
        return QRectF();
    QRectF covered = mapRectToScene(m_boundingRect);
    if (m_window)
        covered &= m_window->mapRectToScene(m_window->boundingRect());
    return covered;
}

// Hands the image's present state to the renderer. True means that pictureReady will bring the
// repaint; on false the caller must ask for one itself.
bool ZuGsEditor::drawAhead()
{
    iZUKernelImage* image = ZuKernelData::getInstance()->getImage();
    const std::shared_ptr<const ZuImage> bitmap = opaqueBitmap(image);
    // Until a paint has passed its geometry to follow, it is unknown which part and size to draw.
    if (!m_renderer || !m_renderer->followed().isValid() || !bitmap)
        return false;
    const double displayScale = scale() * getPixelRatio();
    const iZUKernelImage::ProxyData picture =
        image->createActiveArea(m_renderer->followed().exposed, displayScale, false);
    // The rectangle is valid only for the picture it came with. If the image answers with another
    // picture than the lent bitmap, the two must not be paired.
    if (picture.image != bitmap.get() || picture.rect.isEmpty() || !(picture.scale > 0.0))
        return false;
    EditorPictureRenderer::Source source;
    // The shared pointer keeps the bitmap alive for as long as the renderer holds the source.
    source.bitmap = bitmap;
    source.rect = picture.rect;
    source.target = pictureTarget(picture);
    // Stamp and owner are what paint and pictureReady later compare with the image, so both must
    // be those of the bitmap handed over.
    source.stamp = image->getChangeStamp();
    source.owner = image;
    m_renderer->render(source);
    return true;
}

// Repaints only when the finished picture shows the image as it is now; one overtaken by a later
// change is passed over.
void ZuGsEditor::pictureReady()
{
    const iZUKernelImage* image = ZuKernelData::getInstance()->getImage();
    if (m_renderer && image && m_renderer->standsFor(image->getChangeStamp(), image))
        update();
}

void ZuGsEditor::setUndoStack(QUndoStack* undoStack)
{
    m_undoStack = undoStack;
}

QUndoStack* ZuGsEditor::getUndoStack() const
{
    return m_undoStack;
}

double ZuGsEditor::getPixelRatio() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

void ZuGsEditor::addEditorWindow()
{
    if (m_window || !scene())
        return;
    m_window = new ZuGsEditorWindow;
    scene()->addItem(m_window);
    // From here on the editor's position counts from the window's origin, which the centering and
    // scrolling below rely on.
    setParentItem(m_window);
    refreshImage(0, false);
    // Called on its own because refreshImage fits the window only when the image rectangle has
    // changed.
    updateEditorWindow();
}

void ZuGsEditor::removeEditorWindow()
{
    if (!m_window)
        return;
    ZuGsEditorWindow* window = m_window;
    // Cleared first, so that whatever runs during the steps below finds no window.
    m_window = nullptr;
    // An item deletes its children with it, so the editor must leave the window before the window
    // is deleted.
    setParentItem(nullptr);
    delete window;
}

ZuGsEditorWindow* ZuGsEditor::getEditorWindow() const
{
    return m_window;
}

QGraphicsRectItem* ZuGsEditor::getEditorWindowFrame() const
{
    return m_window ? m_window->getFrame() : nullptr;
}

void ZuGsEditor::setEditorWindowFixedSize(const QSize& size)
{
    // Noted even without a window, so that one added later keeps to it.
    m_variableFrame = false;
    if (!m_window)
        return;
    m_window->setFrameSize(QSizeF(qMax(0, size.width()), qMax(0, size.height())));
    updateEditorWindow();
}

void ZuGsEditor::setEditorWindowVariableSize(bool variable)
{
    m_variableFrame = variable;
    updateEditorWindow();
}

void ZuGsEditor::centerEditorWindowOn(const QPointF& point)
{
    if (!m_window)
        return;
    const QSizeF frame = m_window->getFrameSize();
    // The point is in image units. With a frame of 800 x 600, scale 0.5 and point (1000, 500) the
    // position becomes (-100, 50), which puts the point at (400, 300), the middle. The fitting
    // that follows may still shift it.
    QGraphicsObject::setPos(QPointF(frame.width() / 2, frame.height() / 2) - point * scale());
    updateEditorWindow();
}

void ZuGsEditor::setScale(double scale)
{
    // Refuses zero, negative, infinite and not-a-number scales; the old scale then stays and no
    // signal is sent.
    if (!(scale > 0.0) || !qIsFinite(scale))
        return;
    // The scale set may differ from the one asked for, so receivers of scaleChanged should read
    // scale().
    if (m_window && !m_variableFrame)
        scale = ZuGsFrameRules::coverScale(scale, m_window->getFrameSize(), m_boundingRect.size());
    {
        // The base class emits scaleChanged by itself, before objects and window have followed. It
        // is held back here and sent once at the end, when all of them agree.
        const QSignalBlocker blocker(this);
        QGraphicsObject::setScale(scale);
    }
    ZuGsFrameRules::tellObjectsScale(scene(), scale);
    updateEditorWindow();
    emit scaleChanged();
}

void ZuGsEditor::setPos(const QPointF& pos)
{
    QGraphicsObject::setPos(pos);
    updateEditorWindow();
}

// The delta is in image units. With a window the signal carries the way really moved: at scale 2 a
// delta of 10 asks for 20, and if fitting allows only 5, receivers get 5. Without a window nothing
// moves here and the delta goes out as it came.
void ZuGsEditor::scrollEditorBy(const QPointF& delta)
{
    if (!m_window) {
        emit signalEditorScrolledBy(delta);
        return;
    }
    const QPointF before = pos();
    QGraphicsObject::setPos(before + delta * scale());
    updateEditorWindow();
    emit signalEditorScrolledBy(pos() - before);
}

void ZuGsEditor::updateEditorWindow()
{
    if (!m_window)
        return;
    QSizeF frame = m_window->getFrameSize();
    QPointF at = pos();
    // Frame and position are both passed to be changed, and both are written back below.
    ZuGsFrameRules::fitFrame(frame, at, m_boundingRect.size() * scale(), m_variableFrame);
    // The base class's setPos, as the editor's own calls this method again and would never end.
    QGraphicsObject::setPos(at);
    m_window->setFrameSize(frame);
    update();
    emit signalEditorWindowUpdated();
}

// The first argument is not used. With refresh false a repaint comes only from updateEditorWindow,
// when the rectangle changed and there is a window.
void ZuGsEditor::refreshImage(int, bool refresh)
{
    const iZUKernelImage* image = ZuKernelData::getInstance()->getImage();
    const bool hasImage = image && image->isValid();
    if (m_window) {
        // The frame outlines the empty editor only; over an image it would hide the edge pixels.
        m_window->getFrame()->setPen(hasImage ? QPen(Qt::NoPen) : QPen(QColor(QStringLiteral("black"))));
    }
    const QRectF rect = hasImage ? QRectF(image->getImageArea()) : kNoImageRect;
    if (rect != m_boundingRect) {
        // Must come before the rectangle changes, since the scene still has the item filed under
        // the old one.
        prepareGeometryChange();
        m_boundingRect = rect;
        updateEditorWindow();
    } else if (refresh && drawAhead()) {
        // The old picture stays on screen until the new one is ready, and pictureReady then asks
        // for the repaint.
        return;
    }
    if (refresh)
        update();
}

void ZuGsEditor::setManipulator(ZuGsManipulator* manipulator)
{
    m_roles->setRegular(manipulator);
}

void ZuGsEditor::setOverrideManipulator(ZuGsManipulator* manipulator)
{
    m_roles->setOverride(manipulator);
}

void ZuGsEditor::restoreOverrideManipulator()
{
    m_roles->restoreOverride();
}

ZuGsManipulator* ZuGsEditor::getManipulator() const
{
    return m_roles->regularManipulator();
}

ZuGsManipulator* ZuGsEditor::getOverrideManipulator() const
{
    return m_roles->overrideManipulator();
}

ZuGsManipulator* ZuGsEditor::getActiveManipulator() const
{
    return m_roles->current();
}

// The roles keep non-const pointers because the editor calls the manipulators; registering
// changes nothing in the manipulator itself.
bool ZuGsEditor::registerManipulatorHotKey(const ZuGsManipulator* manipulator, int key)
{
    return m_roles->registerHotKey(const_cast<ZuGsManipulator*>(manipulator), key);
}

bool ZuGsEditor::registerManipulatorSpecialKey(const ZuGsManipulator* manipulator, int key)
{
    return m_roles->registerSpecialKey(const_cast<ZuGsManipulator*>(manipulator), key);
}

void ZuGsEditor::deregisterManipulator(const ZuGsManipulator* manipulator)
{
    m_roles->deregister(manipulator);
}

ZuGsObject* ZuGsEditor::getCurrentObject() const
{
    return m_currentObject;
}

// With keepSelection the object joins the selection and null leaves it alone; without it the
// object becomes the whole selection and null empties it. The selection is put right even if the
// object is already current. Its signal goes out first, so receivers of signalSelectionChanged
// still meet the former current object.
void ZuGsEditor::setCurrentObject(ZuGsObject* object, bool keepSelection)
{
    if (keepSelection) {
        if (object && !m_selection.contains(object))
            setSelectionList(m_selection + QList<ZuGsObject*>{object});
    } else {
        setSelectionList(object ? QList<ZuGsObject*>{object} : QList<ZuGsObject*>{});
    }
    if (object == m_currentObject)
        return;
    if (m_currentObject)
        m_currentObject->setCurrent(false);
    m_currentObject = object;
    if (object)
        object->setCurrent(true);
    emit signalCurrentObjectChanged(object);
}

QList<ZuGsObject*> ZuGsEditor::getSelection() const
{
    return m_selection;
}

void ZuGsEditor::addToSelection(const QList<ZuGsObject*>& objects)
{
    // Collected in a copy, so that many objects cause one change and one signal; nulls and objects
    // already selected are skipped.
    QList<ZuGsObject*> selection = m_selection;
    for (ZuGsObject* object : objects) {
        if (object && !selection.contains(object))
            selection << object;
    }
    setSelectionList(selection);
}

void ZuGsEditor::removeFromSelection(ZuGsObject* object)
{
    removeFromSelection(QList<ZuGsObject*>{object});
}

void ZuGsEditor::removeFromSelection(const QList<ZuGsObject*>& objects)
{
    QList<ZuGsObject*> selection = m_selection;
    for (ZuGsObject* object : objects)
        selection.removeAll(object);
    setSelectionList(selection);
    // The selection is already right, so only the current object is dropped.
    if (m_currentObject && objects.contains(m_currentObject))
        setCurrentObject(nullptr, true);
}

void ZuGsEditor::clearSelection()
{
    setSelectionList({});
    if (m_currentObject)
        setCurrentObject(nullptr, true);
}

// The list must hold no nulls, as each entry is called; the callers filter them out.
void ZuGsEditor::setSelectionList(const QList<ZuGsObject*>& selection)
{
    // Order counts: the same objects in another order are a change.
    if (selection == m_selection)
        return;
    QList<ZuGsObject*> previous = m_selection;
    // Replaced before any object is told, so that an object asking the editor gets the new list.
    // The signal carries the old one.
    m_selection = selection;
    for (ZuGsObject* object : qAsConst(previous)) {
        if (!m_selection.contains(object))
            object->setSelected(false);
    }
    for (ZuGsObject* object : qAsConst(m_selection))
        object->setSelected(true);
    emit signalSelectionChanged(previous);
}

// For an object that is going away: it is struck out by its pointer alone, and neither setSelected
// nor setCurrent is called on it.
void ZuGsEditor::forgetObject(ZuGsObject* object)
{
    m_objectIndex->childRemoved(object);
    if (m_selection.contains(object)) {
        QList<ZuGsObject*> previous = m_selection;
        m_selection.removeAll(object);
        previous.removeAll(object); // the receivers must not meet a dying object
        emit signalSelectionChanged(previous);
    }
    if (m_currentObject == object) {
        m_currentObject = nullptr;
        emit signalCurrentObjectChanged(nullptr);
    }
}

QList<ZuGsObject*> ZuGsEditor::getGsObjectsOfType(int type) const
{
    QList<ZuGsObject*> objects;
    const QList<ZuGsObject*> all = getAllChildGsObjects();
    for (ZuGsObject* object : all) {
        if (object->type() == type)
            objects << object;
    }
    return objects;
}

QList<ZuGsObject*> ZuGsEditor::getGsObjectsNear(const QRectF& rect) const
{
    return m_objectIndex->objectsNear(rect);
}

void ZuGsEditor::gsObjectReachChanged(ZuGsObject* object)
{
    m_objectIndex->reachChanged(object);
}

QVariant ZuGsEditor::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Qt may send this while the child is still being constructed, and the removal from its
    // destructor, so the index is handed a plain QGraphicsItem and not a cast object.
    if (change == ItemChildAddedChange)
        m_objectIndex->childAdded(value.value<QGraphicsItem*>());
    else if (change == ItemChildRemovedChange)
        m_objectIndex->childRemoved(value.value<QGraphicsItem*>());
    return QGraphicsObject::itemChange(change, value);
}

// Direct children only; isGsObject is what makes the cast below valid.
QList<ZuGsObject*> ZuGsEditor::getAllChildGsObjects() const
{
    QList<ZuGsObject*> objects;
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (ZuGsObject::isGsObject(child))
            objects << static_cast<ZuGsObject*>(child);
    }
    return objects;
}

void ZuGsEditor::slotShowAllGsItems()
{
    // Taken out before the loop, so the list is already empty when showing an object runs other
    // code. Objects deleted meanwhile have become null and are skipped.
    const auto hidden = std::move(m_hiddenByEditor);
    m_hiddenByEditor.clear();
    for (const QPointer<ZuGsObject>& object : hidden) {
        if (object && !object->isAlwaysHidden())
            object->setVisible(true);
    }
}

void ZuGsEditor::slotHideAllGsItems()
{
    const QList<ZuGsObject*> objects = getAllChildGsObjects();
    for (ZuGsObject* object : objects) {
        // Only objects visible now are noted, so slotShowAllGsItems leaves alone what was hidden
        // by other means, and hiding twice notes none twice.
        if (object->isVisible()) {
            object->setVisible(false);
            m_hiddenByEditor << object;
        }
    }
}

void ZuGsEditor::slotDeleteAllGsItems()
{
    clearSelection();
    QList<QPointer<ZuGsObject>> annotations;
    const QList<ZuGsObject*> objects = getAllChildGsObjects();
    for (ZuGsObject* object : objects) {
        // Objects without a manipulator and those at kOverlayZ or above stay.
        if (object->getManipulator() && object->zValue() < kOverlayZ)
            annotations << object;
    }
    // A manipulator may remove further objects of its own while it removes one.
    for (const QPointer<ZuGsObject>& object : qAsConst(annotations)) {
        if (object && object->getManipulator())
            object->getManipulator()->removeGsObject(object, false);
    }
    update();
}

bool ZuGsEditor::sceneEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::GraphicsSceneWheel:
        // Observers installed on the editor (the zoom) may take the wheel before any manipulator.
        event->ignore();
        // The scene calls sceneEvent directly, past the event filters of QObject; sendEvent is
        // what lets them see the wheel. If none accepts it, the base class passes it to wheelEvent
        // below.
        if (QCoreApplication::sendEvent(this, event) && event->isAccepted())
            return true;
        break;
    case QEvent::Gesture:
        if (ZuGsManipulator* manipulator = getActiveManipulator())
            manipulator->gestureEvent(static_cast<QGestureEvent*>(event));
        break;
    case QEvent::ShortcutOverride:
        // Presses are handled at this stage, before Qt looks for a matching shortcut, and not on
        // the KeyPress event.
        dispatchKeyPress(static_cast<QKeyEvent*>(event));
        break;
    case QEvent::KeyRelease:
        dispatchKeyRelease(static_cast<QKeyEvent*>(event));
        return true;
    default:
        break;
    }
    return QGraphicsObject::sceneEvent(event);
}

void ZuGsEditor::dispatchKeyPress(QKeyEvent* event)
{
    const int key = event->key();
    // Ctrl alone with another key is left to shortcuts: Ctrl+Z stops here, while Ctrl+Shift+Z goes
    // on because the modifiers must match exactly.
    if (event->modifiers() == Qt::ControlModifier && key != Qt::Key_Control)
        return;
    if (m_roles->isHotKey(key)) {
        m_roles->engageTemporary(key);
        return;
    }
    event->ignore();
    ZuGsManipulator* current = getActiveManipulator();
    if (current)
        current->keyPressEvent(event);
    const QList<ZuGsManipulator*> watchers = m_roles->specialKeyManipulators(key);
    for (ZuGsManipulator* watcher : watchers) {
        // The current manipulator has had the event already and may be a watcher of this key as
        // well.
        if (watcher != current)
            watcher->keyPressEvent(event);
    }
    updateAfter(event);
}

void ZuGsEditor::dispatchKeyRelease(QKeyEvent* event)
{
    // A held key sends repeated releases, which would end the temporary use while the key is still
    // down.
    if (event->isAutoRepeat())
        return;
    if (m_roles->temporaryManipulator() && m_roles->isHotKey(event->key())) {
        m_roles->releaseTemporary();
        return;
    }
    event->ignore();
    if (ZuGsManipulator* current = getActiveManipulator())
        current->keyReleaseEvent(event);
    updateAfter(event);
}

// An accepted event is taken as a sign that something changed, and the whole scene is redrawn; a
// manipulator that ignores an event must ask for its own repaint.
void ZuGsEditor::updateAfter(QEvent* event)
{
    if (event->isAccepted() && scene())
        scene()->update();
}

void ZuGsEditor::takeFocus(QWidget* eventWidget)
{
    ZuGsFrameRules::takeFocus(this, eventWidget);
}

void ZuGsEditor::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    dispatchToTemporaryFirst(*m_roles, event, &ZuGsManipulator::contextMenuEvent);
    updateAfter(event);
}

void ZuGsEditor::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    takeFocus(event->widget());
    event->ignore();
    if (ZuGsManipulator* current = getActiveManipulator())
        current->dragEnterEvent(event);
    // Kept for the rest of the drag: moves are answered with it and not passed on, and a drop goes
    // through only if the enter was accepted.
    m_dragAccepted = event->isAccepted();
}

void ZuGsEditor::dragLeaveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (ZuGsManipulator* current = getActiveManipulator())
        current->dragLeaveEvent(event);
}

void ZuGsEditor::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    event->setAccepted(m_dragAccepted);
}

void ZuGsEditor::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!m_dragAccepted)
        return;
    if (ZuGsManipulator* current = getActiveManipulator())
        current->dropEvent(event);
}

void ZuGsEditor::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    // Key events go to the item with focus, so taking it on entering lets hot keys work before the
    // first click.
    if (ZuGsFrameRules::hoverMayTakeFocus())
        takeFocus(event->widget());
    if (ZuGsManipulator* current = getActiveManipulator())
        current->hoverEnterEvent(event);
}

void ZuGsEditor::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    // Leaving the view ends a temporary manipulator as releasing its key would.
    if (ZuGsManipulator* temporary = m_roles->temporaryManipulator()) {
        // Told before it is released, while it is still engaged; the active manipulator is then
        // looked up anew and told too.
        temporary->hoverLeaveEvent(event);
        m_roles->releaseTemporary();
    }
    if (ZuGsManipulator* current = getActiveManipulator())
        current->hoverLeaveEvent(event);
}

void ZuGsEditor::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    dispatchToCurrent(*m_roles, event, &ZuGsManipulator::hoverMoveEvent);
}

void ZuGsEditor::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    takeFocus(event->widget());
    // Unless a manipulator accepts the press, Qt offers it to the items beneath and sends the
    // editor no moves or release for it.
    dispatchToCurrent(*m_roles, event, &ZuGsManipulator::mousePressEvent);
    updateAfter(event);
}

void ZuGsEditor::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // A move that arrives while a release or another move is dispatched is not dispatched again.
    if (m_releaseRunning || m_moveRunning) {
        event->accept();
        return;
    }
    // A handler may run an event loop of its own, a dialog for example, and further moves can
    // arrive before it returns.
    m_moveRunning = true;
    dispatchToCurrent(*m_roles, event, &ZuGsManipulator::mouseMoveEvent);
    m_moveRunning = false;
    updateAfter(event);
}

void ZuGsEditor::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    m_releaseRunning = true;
    dispatchToCurrent(*m_roles, event, &ZuGsManipulator::mouseReleaseEvent);
    m_releaseRunning = false;
    updateAfter(event);
}

void ZuGsEditor::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    dispatchToTemporaryFirst(*m_roles, event, &ZuGsManipulator::mouseDoubleClickEvent);
    updateAfter(event);
}

void ZuGsEditor::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    dispatchToCurrent(*m_roles, event, &ZuGsManipulator::wheelEvent);
    updateAfter(event);
}
