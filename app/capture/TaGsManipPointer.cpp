/*
 * Turns the editor's mouse, hover and key events into selecting, dragging, deleting and hover
 * feedback. A press picks one of the objects under the pointer, hands it the event, updates the
 * selection and fixes a drag state; later moves and the release act by that state. If no object
 * takes the press, a rubber band starts instead. Objects that outlast one event are held in
 * guarded pointers, since a removal can destroy others too. Selection changes come back through a
 * slot that places or deletes the group trash. Positions are in editor coordinates unless a name
 * says scene.
 */
#include "TaGsManipPointer.h"

#include "QtAdvancedStylesheet.h"
#include "TaGsGroupTrash.h"
#include "TaGsObject.h"
#include "TaZuGsView.h"
#include "ZuGsEditor.h"
#include "ZuGsObject.h"
#include "ZuKernelData.h"
#include "ZuMagnifierSettings.h"
#include "ZuSignalCenter.h"

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QUndoStack>
#include <QtMath>

namespace {

// Object parameter 3: the object's position.
constexpr unsigned int kParamPosition = 3;
// Item type of the objects a rubber band never catches (the capture frame's handles).
constexpr int kRubberBandExcludedType = 66736;

QCursor pointerCursor()
{
    const QPixmap pixmap = acss::createPixmap(acss::AppIcons, QStringLiteral("PtrCursor.svg"), QSize(10, 18),
                                              acss::ButtonPlain);
    // The hot spot 0, 0 makes the picture's top left corner the point that clicks. Without a
    // picture the plain arrow stands in.
    return pixmap.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(pixmap, 0, 0);
}

// A copy of a list of objects that empties the entries of objects that go away meanwhile: one
// removal may take others along (a counter's marks, the child the group trash sits on).
QList<QPointer<ZuGsObject>> guarded(const QList<ZuGsObject*>& objects)
{
    QList<QPointer<ZuGsObject>> copy;
    for (ZuGsObject* object : objects)
        copy << object;
    return copy;
}

// The item's own shape meets the scene rectangle. The scene's own test falls back to bounding
// rectangles for items that an ancestor clips (the editor window clips every object), which would
// make a diagonal line answer anywhere in its bounding box.
bool touchesShape(const QGraphicsItem* item, const QRectF& sceneRect)
{
    // The rectangle is mapped as a polygon, not as a bounding rectangle, so the test stays exact
    // for a rotated item too.
    QPainterPath area;
    area.addPolygon(item->mapFromScene(sceneRect));
    return item->shape().intersects(area);
}

// A label or button of the object (a child item) lies under the scene rectangle: it stands for
// the object. Such parts keep their screen size; the view shows the scene one to one.
bool partUnder(const ZuGsObject* object, const QRectF& sceneRect)
{
    const QList<QGraphicsItem*> parts = object->childItems();
    for (const QGraphicsItem* part : parts) {
        if (!part->isVisible())
            continue;
        // A part that ignores transformations has its size in screen pixels already, so it is only
        // shifted to its scene position; mapping it would scale it. With the object unscaled at
        // scene (100, 100), a 16 x 16 part at (10, 5) covers the scene from (110, 105) on.
        QRectF area = part->boundingRect();
        if (part->flags() & QGraphicsItem::ItemIgnoresTransformations)
            area.translate(object->mapToScene(part->pos()));
        else
            area = part->mapRectToScene(area);
        if (area.intersects(sceneRect))
            return true;
    }
    return false;
}

} // namespace

TaGsManipPointer::TaGsManipPointer(TaZuGsView* view, QObject* parent, QUndoStack* undoStack)
    : ZuGsManipulator(parent, undoStack), m_view(view), m_magnifier(new ZuMagnifierSettings(this))
{
    m_cursor = pointerCursor();
    if (ZuGsEditor* edit = editor())
        connect(edit, &ZuGsEditor::signalSelectionChanged, this, &TaGsManipPointer::slotEditorSelectionChanged);
    // The signal comes before the removal, while the hovered object can still be asked for its
    // type and index.
    connect(m_signalCenter, &ZuSignalCenter::signalObjectBeforeRemove, this,
            &TaGsManipPointer::slotObjectBeforeRemoveInKernel);
    if (ZuGsEditor* edit = editor()) {
        edit->registerManipulatorHotKey(this, Qt::Key_Control);
        edit->registerManipulatorSpecialKey(this, Qt::Key_Delete);
        edit->registerManipulatorSpecialKey(this, Qt::Key_Escape);
    }
}

TaGsManipPointer::~TaGsManipPointer()
{
    // The rubber band belongs to the editor; once the editor has gone, so has the band.
    if (editor())
        deleteRubberBand();
    // The button is a child item of a selected object and may have been destroyed with it. The
    // guarded pointer is then null, and deleting null does nothing.
    delete m_groupTrash.data();
}

ZuGsEditor* TaGsManipPointer::editor() const
{
    // May be null, so the event handlers test it first. Helpers such as choosePressHit and
    // moveSelection rely on that test and use the result unchecked.
    return m_editor.data();
}

QGraphicsObject* TaGsManipPointer::groupTrash() const
{
    return m_groupTrash.data();
}

const QCursor& TaGsManipPointer::getCursor() const
{
    return m_cursor;
}

void TaGsManipPointer::visitObjectsUnder(const QPointF& pos, const std::function<bool(ZuGsObject*)>& visit) const
{
    ZuGsEditor* edit = editor();
    if (!edit)
        return;
    const QPoint p = pos.toPoint();
    const QRectF box(QPointF(p.x() - kSearchHalfBox, p.y() - kSearchHalfBox),
                     QPointF(p.x() + kSearchHalfBox, p.y() + kSearchHalfBox));
    // Parts and shapes are tested against the scene box, bounding rectangles against the editor
    // box. The look-up below covers both, so neither test misses an object. For a position of
    // (50.4, 20) the editor box runs from 46 to 54 and from 16 to 24.
    const QRectF sceneBox = edit->mapToScene(box).boundingRect();
    // The editor's index offers the objects near the box, topmost first: the scene's own look-up
    // would walk every object, as all are children of the one editor item. Each offered object
    // is then tested exactly as a walk over all of them would test it.
    const QList<ZuGsObject*> near = edit->getGsObjectsNear(box.united(edit->mapRectFromScene(sceneBox)));
    for (ZuGsObject* object : near) {
        if (!object->isVisible())
            continue;
        // Parts come first because a label or button may lie outside its object's own rectangle.
        // For the object itself the cheap rectangle test goes before the exact shape. Mapping to
        // the parent gives editor coordinates, as the objects are children of the editor item.
        const bool under = partUnder(object, sceneBox)
                           || (object->mapRectToParent(object->boundingRect()).intersects(box)
                               && touchesShape(object, sceneBox));
        if (under && visit(object))
            return;
    }
}

QList<ZuGsObject*> TaGsManipPointer::objectsUnder(const QPointF& pos) const
{
    QList<ZuGsObject*> objects;
    visitObjectsUnder(pos, [&objects](ZuGsObject* object) {
        objects << object;
        return false;
    });
    return objects;
}

bool TaGsManipPointer::sendMouse(ZuGsObject* object, QEvent::Type type, const QPointF& pos,
                                 const QGraphicsSceneMouseEvent* source) const
{
    // The first position is in the object's own coordinates. The second, which Qt treats as the
    // screen position, carries the rounded editor position instead, so a receiver must not take it
    // for a place on the screen.
    QMouseEvent event(type, object->mapFromItem(editor(), pos), QPointF(pos.toPoint()), source->button(),
                      source->buttons(), source->modifiers());
    event.setAccepted(true);
    // The answer is the object's return value; whether it left the event accepted is not looked
    // at.
    return object->manipMouseEvent(&event);
}

void TaGsManipPointer::activate()
{
    if (ZuGsEditor* edit = editor())
        edit->setCursor(m_cursor);
}

void TaGsManipPointer::deactivate()
{
    ZuGsEditor* edit = editor();
    if (!edit)
        return;
    QPointF pos = m_lastPos;
    const QList<QGraphicsView*> views = edit->scene() ? edit->scene()->views() : QList<QGraphicsView*>();
    if (!views.isEmpty()) {
        QGraphicsView* view = views.first();
        pos = edit->mapFromScene(view->mapToScene(view->mapFromGlobal(QCursor::pos())));
    }
    // The made-up release carries no modifiers, so a rubber band that is still open ends like a
    // plain one: what it caught replaces the selection, even if Shift is held at that moment.
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    release.setButton(Qt::LeftButton);
    release.setPos(pos);
    release.setScenePos(edit->mapToScene(pos));
    mouseReleaseEvent(&release);
}

// A single candidate is taken without a hit test, and an empty list gives null. Among several, the
// current object's own trash button wins, then the topmost other object that is hit, and the
// current object comes last. If A is current and overlaps B, a click on both picks B; once B is
// current, the next click picks A.
ZuGsObject* TaGsManipPointer::choosePressHit(const QList<ZuGsObject*>& candidates, const QPointF& pos) const
{
    if (candidates.size() == 1)
        return candidates.first();
    ZuGsObject* current = editor()->getCurrentObject();
    if (current && candidates.contains(current)) {
        if (auto* withTrash = qobject_cast<TaGsObject*>(current)) {
            // Subtracting the button's place gives the pointer in the button's own coordinates:
            // with the button at (20, -5), a pointer at (26, 1) becomes (6, 6), which its bounding
            // rectangle can be asked about.
            const QPointF onTrash = withTrash->mapFromItem(editor(), pos) - withTrash->getTrashPos();
            if (withTrash->getTrashButton()->boundingRect().contains(onTrash))
                return current;
        }
    }
    bool currentPasses = false;
    for (ZuGsObject* candidate : candidates) {
        int node = -1;
        if (!candidate->isPointOnObject(candidate->mapFromItem(editor(), pos), node, kHitTolerance))
            continue;
        if (candidate != current)
            return candidate; // a click where the current object overlaps another picks the other
        currentPasses = true;
    }
    return currentPasses ? current : nullptr;
}

void TaGsManipPointer::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Cleared before any early return, so that a refused press leaves nothing of an earlier drag
    // for the next move to act on.
    m_state = Idle;
    m_pressedObject = nullptr;
    m_movedSincePress = false;
    ZuGsEditor* edit = editor();
    if (event->button() == Qt::RightButton || !edit) {
        event->ignore();
        return;
    }
    // Tested before the objects, which may lie under the button. The button's pixel size is used
    // as a scene size, which fits a view that shows the scene one to one.
    if (m_groupTrash) {
        const QRectF trash(m_groupTrash->scenePos(), m_groupTrash->boundingRect().size());
        if (trash.contains(event->scenePos())) {
            m_state = TrashPressed;
            event->accept();
            return;
        }
    }
    const QPoint p = event->pos().toPoint();
    m_lastPos = event->pos();

    QList<ZuGsObject*> candidates = objectsUnder(event->pos());
    // Locked objects cannot be picked, so a press on one reaches what lies beneath it or starts a
    // rubber band.
    for (auto it = candidates.begin(); it != candidates.end();)
        it = ((*it)->isLocked() || !(*it)->isVisible()) ? candidates.erase(it) : it + 1;
    ZuGsObject* hit = choosePressHit(candidates, event->pos());
    const bool left = event->button() == Qt::LeftButton;
    // The object gets the press before the selection changes, because the two steps further down
    // ask it whether it is moving or reshaping. If it answers false, the press counts as one on
    // empty ground.
    if (hit && left && !sendMouse(hit, QEvent::MouseButtonPress, event->pos(), event))
        hit = nullptr;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (!hit || !left) {
        startRubberBand(event, p, shift);
        return;
    }
    event->accept();
    updateSelectionOnPress(hit, shift);
    // A Shift press may just have taken the object out of the selection. It is then not
    // remembered, and the moves that follow are ignored.
    if (edit->getSelection().contains(hit))
        m_pressedObject = hit;
    chooseDragState(hit, event->pos());
}

// Shift toggles: it removes an object that is current or part of a larger selection and adds any
// other. A plain press on a member of a selection of two or more passes true, as a Shift press
// does, so that the whole group can be dragged by it.
void TaGsManipPointer::updateSelectionOnPress(ZuGsObject* hit, bool shift)
{
    ZuGsEditor* edit = editor();
    const bool changesItself = hit->isMoving() || hit->isReshaping();
    if (hit == edit->getCurrentObject()) {
        if (shift)
            edit->removeFromSelection(hit);
        else if (changesItself)
            edit->setCursor(Qt::SizeAllCursor);
    } else {
        if (changesItself)
            edit->setCursor(Qt::SizeAllCursor);
        const QList<ZuGsObject*> selection = edit->getSelection();
        if (selection.size() < 2 || !selection.contains(hit))
            edit->setCurrentObject(hit, shift);
        else if (shift)
            edit->removeFromSelection(hit);
        else
            edit->setCurrentObject(hit, true);
    }
    edit->update();
}

void TaGsManipPointer::chooseDragState(ZuGsObject* hit, const QPointF& pos)
{
    // Several selected objects move together, even when the pressed one was hit on a handle. An
    // empty selection, left by Shift on its last member, also ends here, but without a pressed
    // object no move follows.
    if (editor()->getSelection().size() != 1) {
        m_state = MoveSelection;
        return;
    }
    if (hit->isMoving()) {
        m_state = MoveObject;
    } else if (hit->isReshaping()) {
        // The label is looked at only while the object says it is reshaping, and dragging it opens
        // no magnifier. If the object is neither moving nor reshaping, the state stays Idle.
        auto* labelled = qobject_cast<TaGsObject*>(hit);
        if (labelled && labelled->isPointOnLabel(labelled->mapFromItem(editor(), pos))) {
            m_state = MoveLabel;
        } else {
            m_state = ReshapeObject;
            openMagnifier(QPointF(pos.toPoint()));
        }
    }
}

void TaGsManipPointer::openMagnifier(const QPointF& pos)
{
    createLocalMagnifier(pos, m_magnifier->size(), m_magnifier->scale(), false, true, m_magnifier->offset());
}

void TaGsManipPointer::startRubberBand(QGraphicsSceneMouseEvent* event, const QPoint& start, bool shift)
{
    ZuGsEditor* edit = editor();
    ZuGsObject* current = edit->getCurrentObject();
    QList<ZuGsObject*> others = edit->getSelection();
    // A plain press cuts the selection down to the current object instead of clearing it, because
    // finishRubberBand can still select that object's nodes. If the band catches neither objects
    // nor nodes, the release clears the rest.
    if (!shift && !others.isEmpty() && current) {
        others.removeAll(current);
        edit->removeFromSelection(others);
    }
    deleteRubberBand();
    // Two rectangles lie on top of each other, a solid white one below and a dotted black one
    // above, so the band shows on light and dark pictures alike. Both start with no size at the
    // press and are children of the editor, which destroys them with itself.
    m_rubberBandLine = new QGraphicsRectItem(0, 0, 0, 0, edit);
    m_rubberBandLine->setPos(start);
    m_rubberBandLine->setBrush(Qt::NoBrush);
    m_rubberBandLine->setPen(QPen(QColor(255, 255, 255, 255)));
    m_rubberBandLine->setZValue(100);
    m_rubberBandDots = new QGraphicsRectItem(0, 0, 0, 0, edit);
    m_rubberBandDots->setPos(start);
    m_rubberBandDots->setBrush(Qt::NoBrush);
    m_rubberBandDots->setPen(QPen(QBrush(QColor(0, 0, 0, 255)), 0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
    m_rubberBandDots->setZValue(101);
    m_rubberBandLine->show();
    m_rubberBandDots->show();
    m_state = RubberBand;
    event->accept();
}

void TaGsManipPointer::deleteRubberBand()
{
    // May be called when there is no band. The pointers are reset because mouseMoveEvent takes a
    // non-null line to mean that a band is being drawn.
    delete m_rubberBandLine;
    delete m_rubberBandDots;
    m_rubberBandLine = nullptr;
    m_rubberBandDots = nullptr;
}

QPointF TaGsManipPointer::clampedToImage(const QGraphicsSceneMouseEvent* event) const
{
    ZuGsEditor* edit = editor();
    QPointF pos = event->pos();
    const QPointF scenePos = edit->mapToScene(pos);
    const QRectF sceneRect = m_view ? m_view->sceneRect() : edit->sceneBoundingRect();
    // Positions outside are pulled back to the edge pixel. With a scene rectangle of 800 x 600 at
    // the origin and the editor there too, x = 850 becomes 800 - 1 = 799 and x = -3 becomes 0;
    // each axis is handled by itself.
    const QPointF lastInside = edit->mapFromScene(sceneRect.bottomRight());
    if (scenePos.x() < 0)
        pos.setX(0);
    else if (scenePos.x() > sceneRect.width() - 1)
        pos.setX(lastInside.x() - 1);
    if (scenePos.y() < 0)
        pos.setY(0);
    else if (scenePos.y() > sceneRect.height() - 1)
        pos.setY(lastInside.y() - 1);
    return pos;
}

void TaGsManipPointer::autoScroll(const QPointF& pos, const QPointF& delta)
{
    if (!m_view)
        return;
    const QPointF scenePos = editor()->mapToScene(pos);
    const QPointF visibleTopLeft = m_view->mapToScene(QPoint(0, 0));
    const QPointF visibleBottomRight = m_view->mapToScene(QPoint(m_view->width() - 1, m_view->height() - 1));
    // Scrolls only when the pointer is outside the visible part, by handing over the present and
    // the previous position: at (120, 40) after a step of (5, 0) these are (120, 40) and (115,
    // 40).
    if (scenePos.x() < visibleTopLeft.x() || scenePos.y() < visibleTopLeft.y() || scenePos.x() > visibleBottomRight.x()
        || scenePos.y() > visibleBottomRight.y())
        m_view->scrollEditorFromTo(pos, pos - delta);
}

void TaGsManipPointer::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    ZuGsEditor* edit = editor();
    if ((event->buttons() & Qt::RightButton) || !edit) {
        event->ignore();
        return;
    }
    QPointF pos = clampedToImage(event);
    const QPoint ip = pos.toPoint();
    // The step is measured between clamped positions, so dragging on beyond the image moves
    // nothing further. In an image 800 wide, going from x = 790 to 900 gives a step of 9, and
    // going on to 950 gives 0.
    const QPointF delta = pos - m_lastPos;
    m_lastPos = pos;
    autoScroll(pos, delta);
    // Each move is measured by itself, not the way since the press. A step of (6, 5) has length 11
    // and calls the removal off, while several steps of (3, 3) do not.
    if (m_state == TrashPressed && delta.manhattanLength() > kFastMove)
        m_state = Idle;

    if (m_rubberBandLine) {
        // Width and height turn negative when the pointer goes left of or above the start;
        // finishRubberBand normalises them.
        const QRectF band(0, 0, ip.x() - m_rubberBandLine->x(), ip.y() - m_rubberBandLine->y());
        m_rubberBandLine->setRect(band);
        m_rubberBandDots->setRect(band);
        event->accept();
        return;
    }
    if (!m_pressedObject) {
        event->ignore();
        return;
    }
    event->accept();
    // A click without movement leaves this false, and the release then records no change of
    // position.
    if (!delta.isNull())
        m_movedSincePress = true;
    ZuGsObject* object = m_pressedObject;
    if (!object->isLocked() && (m_state == MoveObject || m_state == ReshapeObject || m_state == MoveLabel)) {
        if (m_state == ReshapeObject)
            updateLocalMagnifier(pos, event->scenePos(), QSize());
        sendMouse(object, QEvent::MouseMove, pos, event);
        updateLocalMagnifier(pos, event->scenePos(), QSize());
        if (m_state != MoveLabel && object)
            refreshValue(object, object->getManipulator());
    } else if (m_state == MoveSelection) {
        moveSelection(delta);
    }
    if (edit->scene())
        edit->scene()->update();
}

void TaGsManipPointer::refreshValue(ZuGsObject* object, ZuGsManipulator* manipulator)
{
    if (object && manipulator)
        manipulator->updateDisplayValue(object, manipulator->getValueNameToDisplay(object), false, true);
}

// Moves the objects step by step while dragging; the final positions are set through the
// manipulators at the release, by recordMovedObjects. Locked members of the selection stay where
// they are.
void TaGsManipPointer::moveSelection(const QPointF& delta)
{
    for (const QPointer<ZuGsObject>& object : guarded(editor()->getSelection())) {
        if (!object || object->isLocked())
            continue;
        object->moveObjectBy(delta);
        refreshValue(object, m_kernelData->getGsManipulator(object->type()));
    }
}

void TaGsManipPointer::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    ZuGsEditor* edit = editor();
    if (!edit)
        return;
    // The button may have gone since the press, so the state alone is not enough.
    if (m_state == TrashPressed && m_groupTrash) {
        removeSelectionByTrash();
        return;
    }
    if (m_state == RubberBand && m_rubberBandLine) {
        finishRubberBand(event->modifiers());
        return;
    }
    if (isLocalMagnifier())
        removeLocalMagnifier();
    edit->setCursor(m_cursor);

    ZuGsObject* target = m_pressedObject;
    // Moved objects are recorded before the object hears of the release. Reshaping and label moves
    // add nothing here and just pass the release on. In any other state the release goes to the
    // topmost object under the pointer if none was pressed.
    switch (m_state) {
    case MoveSelection:
    case MoveObject:
        if (m_movedSincePress)
            recordMovedObjects();
        break;
    case ReshapeObject:
    case MoveLabel:
        break;
    default:
        deleteRubberBand();
        if (!target) {
            const QList<ZuGsObject*> under = objectsUnder(event->pos());
            target = under.isEmpty() ? nullptr : under.first();
        }
        break;
    }
    if (target)
        sendMouse(target, QEvent::MouseButtonRelease, event->pos(), event);
    m_state = Idle;
    m_pressedObject = nullptr;
}

void TaGsManipPointer::recordMovedObjects()
{
    if (m_undoStack)
        m_undoStack->beginMacro(tr("Change objects"));
    for (const QPointer<ZuGsObject>& object : guarded(editor()->getSelection())) {
        // The position is rounded to whole pixels when it is recorded: an object dragged to (10.4,
        // 7.6) is set to (10, 8).
        if (object && !object->isLocked() && object->getManipulator())
            object->getManipulator()->setGsObjectParamValue(object, kParamPosition, QVariant(object->pos().toPoint()));
    }
    if (m_undoStack)
        m_undoStack->endMacro();
}

void TaGsManipPointer::removeSelectionByTrash()
{
    // Each removal can change the selection and so call slotEditorSelectionChanged, which would
    // put the group trash on an object that is itself about to go. The flag keeps the slot out
    // until the loop is done.
    m_removingSelection = true;
    const QList<QPointer<ZuGsObject>> selection = guarded(editor()->getSelection());
    for (const QPointer<ZuGsObject>& object : selection) {
        if (object && object->getManipulator())
            object->getManipulator()->removeGsObject(object, true);
    }
    m_removingSelection = false;
    // The trash is a child of the first selected object and went with it when that was removed.
    delete m_groupTrash.data();
}

void TaGsManipPointer::finishRubberBand(Qt::KeyboardModifiers modifiers)
{
    ZuGsEditor* edit = editor();
    // Dragged up or left the rectangle has a negative size: normalised it catches the same.
    const QRectF band = QRectF(m_rubberBandLine->pos(), m_rubberBandLine->rect().size()).normalized();
    const QRectF sceneBand = edit->mapRectToScene(band);
    QList<ZuGsObject*> found;
    ZuGsObject* current = edit->getCurrentObject();
    const QList<QGraphicsItem*> items =
        edit->scene() ? edit->scene()->items(sceneBand, Qt::IntersectsItemShape, Qt::DescendingOrder)
                      : QList<QGraphicsItem*>();
    // The scene offers the items near the band, and each object then decides by its own test. The
    // isGsObject check must come before the cast, because labels, buttons and the band itself are
    // among the items.
    for (QGraphicsItem* item : items) {
        if (!ZuGsObject::isGsObject(item) || item->type() == kRubberBandExcludedType)
            continue;
        auto* object = static_cast<ZuGsObject*>(item);
        if (object->isRectContainsObject(object->mapRectFromItem(edit, band)))
            found << object;
    }
    const bool shift = modifiers & Qt::ShiftModifier;
    bool nodesSelected = false;
    // Nodes are tried only if the band caught no object and just the current one is selected. When
    // nodes were selected, the object must stay selected, so the clearing further down is skipped.
    if (found.isEmpty() && edit->getSelection().size() == 1 && current) {
        current->selectNodes(band.topLeft().toPoint(), band.size().toSize());
        nodesSelected = !current->getSelectedNodes().isEmpty();
    }
    if (!found.isEmpty()) {
        // With A and B selected and a band over B and C, Shift with Alt leaves A and Shift alone
        // gives A, B and C. A plain band gives B and C.
        if (shift && (modifiers & Qt::AltModifier)) {
            edit->removeFromSelection(found);
        } else if (shift) {
            edit->addToSelection(found);
        } else {
            edit->clearSelection();
            edit->addToSelection(found);
        }
        // The current object was read before the selection changed. If a plain band missed it, the
        // editor is left without a current object.
        if (!found.contains(current) && !shift)
            edit->setCurrentObject(nullptr, true);
    } else if (!shift && !nodesSelected) {
        edit->clearSelection();
    }
    // Comes last, as the band's position and size are read from the items above.
    deleteRubberBand();
}

void TaGsManipPointer::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    ZuGsEditor* edit = editor();
    if (!edit || !edit->getCurrentObject() || !edit->scene()) {
        event->ignore();
        return;
    }
    const QList<QGraphicsItem*> items = edit->scene()->items(Qt::DescendingOrder);
    for (QGraphicsItem* item : items) {
        if (!ZuGsObject::isGsObject(item) || !item->isVisible())
            continue;
        auto* object = static_cast<ZuGsObject*>(item);
        int node = -1;
        if (!object->isPointOnObject(object->mapFromItem(edit, event->pos()), node, kHitTolerance))
            continue;
        if (ZuGsManipulator* manipulator = object->getManipulator()) {
            manipulator->editGsObject(object, event->pos().toPoint());
            event->accept();
        }
        // The topmost object that is hit ends the search, even if it has no manipulator to edit
        // it; objects below it are not opened.
        return;
    }
}

void TaGsManipPointer::keyPressEvent(QKeyEvent* event)
{
    // Nothing is carried out here; the handler just settles whether the event counts as accepted.
    // That is so for A with a modifier, such as Ctrl+A, and for keys pressed with Alt and no other
    // modifier.
    if (event->key() == Qt::Key_A && QApplication::keyboardModifiers() != Qt::NoModifier)
        event->accept();
    else
        event->setAccepted(event->modifiers() == Qt::AltModifier);
}

void TaGsManipPointer::keyReleaseEvent(QKeyEvent* event)
{
    ZuGsEditor* edit = editor();
    // With Alt or Control still held, Delete and Escape do nothing here.
    if ((QApplication::keyboardModifiers() & (Qt::AltModifier | Qt::ControlModifier)) || !edit) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Delete) {
        // Objects that can be removed are gathered first, so that no empty undo macro is opened
        // when there are none.
        QList<QPointer<ZuGsObject>> doomed;
        for (const QPointer<ZuGsObject>& object : guarded(edit->getSelection())) {
            if (object->getManipulator())
                doomed << object;
        }
        if (!doomed.isEmpty() && m_undoStack)
            m_undoStack->beginMacro(tr("Delete objects"));
        for (const QPointer<ZuGsObject>& object : qAsConst(doomed)) {
            if (!object || !object->getManipulator())
                continue; // an earlier removal took it along
            ZuGsManipulator* manipulator = object->getManipulator();
            // The object's manipulator sees the key first and may remove the object itself, so the
            // pointer is tested again before the removal.
            manipulator->keyReleaseEvent(event);
            if (object)
                manipulator->contextRemoveGsObject(object, true);
        }
        if (!doomed.isEmpty() && m_undoStack)
            m_undoStack->endMacro();
        event->accept();
    } else if (event->key() == Qt::Key_Escape) {
        ZuGsObject* current = edit->getCurrentObject();
        ZuGsManipulator* manipulator = current ? current->getManipulator() : nullptr;
        // An index below zero marks an object still under construction. Escape removes only such a
        // one and leaves finished objects alone.
        if (manipulator && manipulator->getObjectIdx(current) < 0) {
            manipulator->contextRemoveGsObject(current, true);
            event->accept();
        }
    }
}

void TaGsManipPointer::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    event->accept();
}

void TaGsManipPointer::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    event->accept();
}

void TaGsManipPointer::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    const QPoint p = event->pos().toPoint();
    const QPoint q = event->lastPos().toPoint();
    const QPoint step = p - q;
    // Straight-line length of the step: (3, 4) gives 5 and counts as slow, (8, 8) gives about 11.3
    // and counts as fast.
    const double distance = qSqrt(double(step.x()) * step.x() + double(step.y()) * step.y());
    QHoverEvent hover(QEvent::HoverMove, p, q, Qt::NoModifier);

    if (m_hoverObject) {
        ZuGsObject* object = m_hoverObject;
        const QRect area = object->mapRectToParent(object->boundingRect()).toAlignedRect();
        // While the pointer moves slowly inside the hovered object's rectangle, that object keeps
        // the hover and no search is made. Otherwise it is told to leave, and the search below may
        // find the same object again and let it enter anew.
        if (distance <= kFastMove && area.contains(p)) {
            hover.setAccepted(true);
            object->manipHoverMoveEvent(&hover);
            event->setAccepted(hover.isAccepted());
            return;
        }
        object->manipHoverLeaveEvent(&hover);
        m_hoverObject = nullptr;
    }
    if (distance > kFastMove) {
        event->ignore();
        return;
    }
    // The first object under the pointer that is hit and takes the enter event; the objects
    // further down are not tested.
    visitObjectsUnder(event->pos(), [&](ZuGsObject* object) {
        int node = -1;
        if (!object->isPointOnObject(object->mapFromItem(editor(), event->pos()), node, kHitTolerance))
            return false;
        QHoverEvent enter(QEvent::HoverEnter, p, q, Qt::NoModifier);
        enter.setAccepted(true);
        object->manipHoverEnterEvent(&enter);
        // The event starts out accepted, so an object is passed over only if it refuses expressly;
        // the search then goes on below it.
        if (!enter.isAccepted())
            return false;
        m_hoverObject = object;
        event->accept();
        return true;
    });
}

void TaGsManipPointer::slotEditorSelectionChanged(QList<ZuGsObject*>& aPrevSelection)
{
    if (m_removingSelection)
        return;
    // The earlier selection gets its own trash buttons back first. placeGroupTrash then hides
    // those of the objects now selected, so the order matters for objects in both lists.
    for (ZuGsObject* object : qAsConst(aPrevSelection)) {
        if (auto* withTrash = qobject_cast<TaGsObject*>(object))
            withTrash->allowTrashVisible(true);
    }
    const QList<ZuGsObject*> selection = editor() ? editor()->getSelection() : QList<ZuGsObject*>();
    if (selection.size() < 2) {
        delete m_groupTrash.data();
        return;
    }
    placeGroupTrash(selection);
}

void TaGsManipPointer::placeGroupTrash(const QList<ZuGsObject*>& selection)
{
    // Every selected object counts for the place: objects without a trash button of their own
    // are deleted by the group trash as well.
    QRectF united;
    for (ZuGsObject* object : selection) {
        if (auto* withTrash = qobject_cast<TaGsObject*>(object))
            withTrash->allowTrashVisible(false);
        // The button goes to the middle of all objects together: scene rectangles from (0, 0) to
        // (100, 50) and from (200, 100) to (300, 150) put it at (150, 75).
        united |= object->mapRectToScene(object->boundingRect());
    }
    ZuGsObject* first = selection.first();
    if (!m_groupTrash) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // The side is a quarter of an inch on the primary screen: 96 dots per inch and a pixel
        // ratio of 1 give 24 pixels. It is worked out when the button is created and kept while
        // the button lives.
        const double dpi = screen ? screen->physicalDotsPerInchX() : 96.0;
        m_groupTrash = new TaGsGroupTrash(int(dpi * editor()->getPixelRatio() * 0.25), first);
    }
    // The parent is set before the position, because the position counts in the parent's
    // coordinates and the first selected object may have changed.
    m_groupTrash->setParentItem(first);
    m_groupTrash->setPos(first->mapFromScene(united.center()));
    first->partsChanged();
}

void TaGsManipPointer::slotObjectBeforeRemoveInKernel(int aType, int aIdx)
{
    ZuGsObject* hovered = m_hoverObject;
    if (!hovered || !hovered->getManipulator())
        return;
    // Type and index must both match. The pointer is just dropped; the object gets no leave event
    // before it is removed.
    if (hovered->getManipulator()->getObjectIdx(hovered) == aIdx && hovered->type() == aType)
        m_hoverObject = nullptr;
}
