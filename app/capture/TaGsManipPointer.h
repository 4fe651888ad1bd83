#pragma once

#include "ZuGsManipulator.h"
#include "ZuGsObject.h"

#include <QCursor>
#include <QEvent>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <functional>

class QGraphicsObject;
class QGraphicsRectItem;
class TaGsGroupTrash;
class TaZuGsView;
class ZuGsEditor;
class ZuMagnifierSettings;

// The main editor's selection tool and its default manipulator: selects graphics objects (by
// click, Shift-click or rubber band), moves them, lets an object reshape itself through its
// handles or move its label, removes objects with Delete or the group trash, cancels an object
// under construction with Escape, opens one for editing by double click and gives the object
// under the pointer hover feedback. While one object is reshaped the local magnifier follows the
// pointer.
//
// It owns no objects: every change goes through the objects' own manipulators, which record it;
// where one action changes several objects the changes share one undo macro ("Change objects",
// "Delete objects").
//
// The header window creates it (a Qt child of the header); Control held makes it the editor's
// temporary manipulator. GUI thread only.
class TaGsManipPointer : public ZuGsManipulator
{
    Q_OBJECT

public:
    enum DragState { Idle = 0, RubberBand = 1, MoveObject = 2, ReshapeObject = 3, MoveLabel = 4, MoveSelection = 5,
                     TrashPressed = 6 };

    // Half the side of the box around the pointer in which objects are looked for (image pixels).
    static constexpr int kSearchHalfBox = 4;
    // Hit tolerance handed to the objects' isPointOnObject.
    static constexpr int kHitTolerance = 10;
    // A hover move longer than this (image pixels) looks for no new object; a trash press followed
    // by a move longer than this (Manhattan length) removes nothing.
    static constexpr int kFastMove = 10;

    TaGsManipPointer(TaZuGsView* view, QObject* parent, QUndoStack* undoStack);
    ~TaGsManipPointer() override;

    int getGsObjectType() override { return 0; }
    void activate() override;
    // Finishes any drag as a left-button release where the pointer is (where it last was when the
    // scene has no view).
    void deactivate() override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    int getHotKey() override { return Qt::Key_Control; }

    DragState dragState() const { return m_state; }
    // The group trash button; null while fewer than two objects are selected.
    QGraphicsObject* groupTrash() const;
    // The rubber band's visible rectangle; null when there is none.
    QGraphicsRectItem* rubberBand() const { return m_rubberBandLine; }
    ZuGsObject* hoverObject() const { return m_hoverObject; }

public slots:
    void slotObjectBeforeRemoveInKernel(int aType, int aIdx);
    void slotEditorSelectionChanged(QList<ZuGsObject*>& aPrevSelection);

protected:
    const QCursor& getCursor() const override;

private:
    ZuGsEditor* editor() const;
    // The objects under the search box around a position (editor coordinates), topmost first,
    // each once; a label or button stands for its object. The visit hears of them in that order
    // until it answers true.
    void visitObjectsUnder(const QPointF& pos, const std::function<bool(ZuGsObject*)>& visit) const;
    QList<ZuGsObject*> objectsUnder(const QPointF& pos) const;
    ZuGsObject* choosePressHit(const QList<ZuGsObject*>& candidates, const QPointF& pos) const;
    void updateSelectionOnPress(ZuGsObject* hit, bool shift);
    void chooseDragState(ZuGsObject* hit, const QPointF& pos);
    void startRubberBand(QGraphicsSceneMouseEvent* event, const QPoint& start, bool shift);
    void finishRubberBand(Qt::KeyboardModifiers modifiers);
    void deleteRubberBand();
    QPointF clampedToImage(const QGraphicsSceneMouseEvent* event) const;
    void autoScroll(const QPointF& pos, const QPointF& delta);
    void moveSelection(const QPointF& delta);
    void recordMovedObjects();
    void removeSelectionByTrash();
    void openMagnifier(const QPointF& pos);
    void refreshValue(ZuGsObject* object, ZuGsManipulator* manipulator);
    // Hands a mouse event of the type to the object, at a position in editor coordinates.
    bool sendMouse(ZuGsObject* object, QEvent::Type type, const QPointF& pos,
                   const QGraphicsSceneMouseEvent* source) const;
    void placeGroupTrash(const QList<ZuGsObject*>& selection);

    QCursor m_cursor;
    TaZuGsView* m_view;
    QPointer<ZuGsObject> m_hoverObject;
    QPointF m_lastPos;
    QGraphicsRectItem* m_rubberBandLine = nullptr;
    QGraphicsRectItem* m_rubberBandDots = nullptr;
    DragState m_state = Idle;
    QPointer<ZuGsObject> m_pressedObject;
    QPointer<TaGsGroupTrash> m_groupTrash;
    bool m_removingSelection = false;
    bool m_movedSincePress = false;
    ZuMagnifierSettings* m_magnifier;
};
