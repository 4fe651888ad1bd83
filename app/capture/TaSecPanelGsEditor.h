#pragma once

#include "ZuGsEditorWindow.h"

#include <QGraphicsObject>
#include <QMap>
#include <QPointer>

class QScreen;
class ZuGsManipulator;
class ZuImage;

// The window item of the secondary editor: clips the editor item to its frame.
class EditorWindow : public ZuGsEditorWindow
{
public:
    using ZuGsEditorWindow::ZuGsEditorWindow;
};

// The editor item of the split view's secondary side: shows one image file at its origin, one
// item unit per image pixel, inside an EditorWindow that clips it to a frame, and hands every
// input event to its manipulators. Its operations bear the names of the main editor's
// (ZuGsEditor), whose frame and focus rules it keeps (ZuGsFrameRules), so that one manipulator
// can drive either.
//
// Scales: the item scale is the zoom of the item; the displayed scale (getScale, setScale) is the
// item scale times the primary screen's device pixel ratio, so that 1.0 shows one image pixel per
// screen pixel.
//
// The manipulator that receives events is the temporary one while its hot key is held, else the
// active one, else the default one (setManipulator). Manipulators are not owned. GUI thread only.
class TaSecPanelGsEditor : public QGraphicsObject
{
    Q_OBJECT

public:
    static constexpr double kWindowZ = 3000.0;

    TaSecPanelGsEditor();
    ~TaSecPanelGsEditor() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Does nothing before the editor is in a scene or when the window exists.
    void addEditorWindow();
    EditorWindow* getEditorWindow() const { return m_window; }
    QGraphicsRectItem* getEditorWindowFrame() const;
    ZuGsManipulator* getActiveManipulator() const;
    void setManipulator(ZuGsManipulator* manipulator);
    // False when the key is registered already.
    bool registerManipulatorHotKey(ZuGsManipulator* manipulator, int key);

    // Takes ownership of the image and frees the one held so far, unless it is the same image
    // (null: no image).
    void setImage(ZuImage* image);
    const ZuImage* getImage() const { return m_image; }
    ZuImage* getImage() { return m_image; }

    double getScale() const;
    void setScale(double scale);
    void setItemScale(double scale);
    double pixelRatio() const { return m_devicePixelRatio; }
    void setPos(const QPointF& pos);
    // Moves the image by delta image pixels, as far as the frame allows.
    void scrollEditorBy(const QPointF& delta);
    void setEditorWindowFixedSize(const QSize& size);
    void setEditorWindowVariableSize(bool variable);
    bool isEditorWindowVariable() const { return m_variableFrame; }

signals:
    void signalEditorScrolledBy(QPointF aDelta);

protected:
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

private slots:
    void slotPrimaryScreenChanged(QScreen* screen);
    void slotDpiChanged(double dpi);

private:
    void updateEditorWindow();
    ZuGsManipulator* regularManipulator() const;
    void swapBack();
    void updateAfter(QEvent* event);
    void dispatchKeyPress(QKeyEvent* event);
    void dispatchKeyRelease(QKeyEvent* event);
    // Context menu and double click: the temporary manipulator first, which gives the events back
    // when it consumed one.
    template <typename Event>
    void dispatchTemporaryFirst(Event* event, void (ZuGsManipulator::*handler)(Event*));

    EditorWindow* m_window = nullptr;
    ZuGsManipulator* m_defaultManipulator = nullptr;
    ZuGsManipulator* m_activeManipulator = nullptr;
    ZuGsManipulator* m_temporaryManipulator = nullptr;
    QMap<int, ZuGsManipulator*> m_hotKeys;
    bool m_dragAccepted = false;
    QRectF m_boundingRect;
    ZuImage* m_image = nullptr;
    bool m_releaseRunning = false;
    bool m_moveRunning = false;
    bool m_variableFrame = false;
    QPointer<QScreen> m_screen;
    double m_devicePixelRatio = 1.0;
    QMetaObject::Connection m_dpiConnection;
};
