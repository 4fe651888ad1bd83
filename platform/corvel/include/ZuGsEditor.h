#pragma once

#include "CorvelExport.h"

#include <QGraphicsObject>
#include <QList>
#include <QPointer>
#include <memory>

class EditorPictureRenderer;
class QGraphicsRectItem;
class QUndoStack;
class ManipulatorRoles;
class ZuGsEditorWindow;
class ZuGsManipulator;
class ZuGsObject;
class ZuGsObjectIndex;

// The image editor of the main view, one per process: a graphics item that shows the kernel's
// current image (ZuKernelData::getImage) at its origin, one item unit per image pixel, and holds
// the graphics objects as its children. Its item scale is the zoom, its position the scroll.
//
// It lives inside an editor window item (addEditorWindow) that clips it to a frame. With a
// variable frame the frame follows the scaled image; with a fixed frame the frame keeps its size
// (never larger than the scaled image) and the image must cover it, so scale and position are
// clamped.
//
// Every scene event of the item goes to the manipulator that receives events now
// (getActiveManipulator): the temporary one while its hot key is held, else an override one a
// tool installed, else the regular one. Wheel events first pass the QObject event filters
// installed on the editor, so that a manipulator can zoom whatever manipulator is current.
//
// The editor is created on first use and deleted with its scene; getInstance() then makes a new
// one. GUI thread only.
class CORVEL_EXPORT ZuGsEditor : public QGraphicsObject
{
    Q_OBJECT

public:
    // Items with a z value from here on are overlays (frames, loupes), not annotations.
    static constexpr double kOverlayZ = 3000.0;

    static ZuGsEditor* getInstance();
    static bool hasInstance();
    ~ZuGsEditor() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void setUndoStack(QUndoStack* undoStack);
    QUndoStack* getUndoStack() const;

    // The display factor f: device pixels per logical pixel of the screen. The operator sees the
    // zoom scale() x f; one image pixel per screen pixel is scale() = 1 / f.
    double getPixelRatio() const;

    // Editor window and frame. addEditorWindow does nothing before the editor is in a scene or
    // when the window exists.
    void addEditorWindow();
    // The reverse: the editor leaves its window and stays in its scene as a top-level item; the
    // window goes, with every item that was put into it besides the editor. Nothing without a
    // window.
    void removeEditorWindow();
    ZuGsEditorWindow* getEditorWindow() const;
    QGraphicsRectItem* getEditorWindowFrame() const;
    void setEditorWindowFixedSize(const QSize& size);
    void setEditorWindowVariableSize(bool variable);
    // Scrolls so that the point (item coordinates) lies in the frame's centre, as far as the
    // image covers the frame.
    void centerEditorWindowOn(const QPointF& point);

    // Item scale; values that are not above 0 are refused. Tells every graphics object of the
    // scene the new scale and emits scaleChanged once.
    void setScale(double scale);
    // Item position, clamped to the frame.
    void setPos(const QPointF& pos);
    // Moves the image by delta image pixels; emits signalEditorScrolledBy with the move gained.
    void scrollEditorBy(const QPointF& delta);

    // Takes the image size from the kernel's current image and repaints. The image type is kept
    // for kernel images that tell which picture changed; every type repaints the whole item.
    // While the kernel image lends its bitmap (a live stream) and the view keeps its geometry,
    // the picture is drawn on a thread of the editor's own and the repaint follows once it is
    // ready, so that the GUI thread only copies it to the screen.
    void refreshImage(int imageType, bool refresh);
    // Whether pictures are drawn ahead like that (the default); off, every paint draws the image
    // itself. The screen shows the same pixels either way.
    void setDrawingAhead(bool enable);
    bool isDrawingAhead() const;
    // The part of the scene that the image covers with opaque pixels whenever the editor is
    // painted (as far as the editor window lets it show); empty when that is not known, as for
    // kernel images that compose their pictures or images with an alpha channel. A view need not
    // paint its background there.
    QRectF opaqueSceneRect() const;

    // Manipulators (see the class comment).
    void setManipulator(ZuGsManipulator* manipulator);
    void setOverrideManipulator(ZuGsManipulator* manipulator);
    void restoreOverrideManipulator();
    ZuGsManipulator* getManipulator() const;
    ZuGsManipulator* getOverrideManipulator() const;
    ZuGsManipulator* getActiveManipulator() const;
    // False when another manipulator holds the key.
    bool registerManipulatorHotKey(const ZuGsManipulator* manipulator, int key);
    // The manipulator also sees presses of the key while another one receives events.
    bool registerManipulatorSpecialKey(const ZuGsManipulator* manipulator, int key);
    void deregisterManipulator(const ZuGsManipulator* manipulator);

    // Selection: the current object (one or none) and the selected objects, which include the
    // current one.
    ZuGsObject* getCurrentObject() const;
    void setCurrentObject(ZuGsObject* object, bool keepSelection);
    QList<ZuGsObject*> getSelection() const;
    void addToSelection(const QList<ZuGsObject*>& objects);
    void removeFromSelection(ZuGsObject* object);
    void removeFromSelection(const QList<ZuGsObject*>& objects);
    void clearSelection();

    // Graphics objects among the editor's children.
    QList<ZuGsObject*> getGsObjectsOfType(int type) const;
    QList<ZuGsObject*> getAllChildGsObjects() const;
    // The graphics objects among the editor's children that may lie under the rectangle (item
    // coordinates): those whose bounds, or the bounds of one of their parts (labels, buttons),
    // meet it, hidden ones included, topmost first. An index kept beside the scene answers, so
    // the cost follows the objects near the rectangle rather than all of them.
    QList<ZuGsObject*> getGsObjectsNear(const QRectF& rect) const;

public slots:
    // Shows again the objects that slotHideAllGsItems hid.
    void slotShowAllGsItems();
    // Hides every visible graphics object and remembers them.
    void slotHideAllGsItems();
    // Removes every annotation: each graphics object that has a manipulator and lies below the
    // overlays, through its manipulator (removeGsObject). Overlays (the capture frame) and objects
    // without a manipulator (the grid) stay.
    void slotDeleteAllGsItems();

signals:
    void signalSelectionChanged(QList<ZuGsObject*>& aPrevSelection);
    void signalCurrentObjectChanged(const ZuGsObject* aObject);
    void signalEditorWindowUpdated();
    void signalEditorScrolledBy(QPointF aDelta);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    bool sceneEvent(QEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;

private:
    ZuGsEditor();

    void updateEditorWindow();
    // Asks the renderer for the kernel image's current state; false when it cannot draw it.
    bool drawAhead();
    void pictureReady();
    void dispatchKeyPress(QKeyEvent* event);
    void dispatchKeyRelease(QKeyEvent* event);
    // Repaints the scene when the manipulator consumed the event.
    void updateAfter(QEvent* event);
    void takeFocus(QWidget* eventWidget);
    // Called by a graphics object that goes away.
    void forgetObject(ZuGsObject* object);
    // Called by a child graphics object whose bounds or parts changed.
    void gsObjectReachChanged(ZuGsObject* object);
    void setSelectionList(const QList<ZuGsObject*>& selection);

    std::unique_ptr<ManipulatorRoles> m_roles;
    std::unique_ptr<EditorPictureRenderer> m_renderer;
    std::unique_ptr<ZuGsObjectIndex> m_objectIndex;
    QPointer<QUndoStack> m_undoStack;
    ZuGsEditorWindow* m_window = nullptr;
    QRectF m_boundingRect;
    bool m_variableFrame = false;
    bool m_dragAccepted = false;
    bool m_releaseRunning = false;
    bool m_moveRunning = false;
    ZuGsObject* m_currentObject = nullptr;
    QList<ZuGsObject*> m_selection;
    QList<QPointer<ZuGsObject>> m_hiddenByEditor;

    friend class ZuGsObject;
};
