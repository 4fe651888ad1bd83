#pragma once

#include "ZuGsManipulator.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QList>
#include <QPointF>
#include <QVariant>

class QFrame;
class QMimeData;
class TaScaleAnimation;
class TaSecPanelGsEditor;
class TaSecPanelGsView;

// The one manipulator of the split view's secondary editor: zooms with the wheel, pinches and the
// keys "/", "0", "+" and "-", fits every new medium and follows resizes of its window, pans by
// dragging (after 250 ms, never in fit mode), reports short clicks and swipes, and hands the path
// of a dropped image file to whoever listens to signalFileDrop. Every file may be dropped, onto the
// image or anywhere else on the panel (takeDropsOn); one that is missing, not of an image type (its
// ending read in any letter case) or on another computer (file://otherhost/...) comes back with the
// reason through signalFileRefused. A drag that carries no file (an empty list) is not taken.
//
// All zoom values are displayed scales (TaSecPanelGsEditor::getScale): 1.0 is one image pixel per
// screen pixel. The item scale never exceeds TaZuGsManipZoom::kMaxScale. The zoom mode changes
// only through the operations here, never by scale changes made by others.
class TaSecPanelManipMain : public ZuGsManipulator
{
    Q_OBJECT

public:
    enum ZoomMode { OneToOne = 0, Fit = 1, Free = 2 };
    // Swipe directions.
    enum Swipe { SwipeLeft = 1, SwipeRight = 2, SwipeUp = 3, SwipeDown = 4 };
    static constexpr int kClickMs = 500;
    static constexpr double kClickDistance = 20.0;
    static constexpr int kPanDelayMs = 250;

    // The view's parent widget must be a QFrame: the area the image is fitted to.
    TaSecPanelManipMain(TaSecPanelGsEditor* editor, TaSecPanelGsView* view, QObject* parent, QUndoStack* undoStack);

    // 0 one-to-one, 1 fit, 2 the displayed scale (0.0: the current one).
    void setScaleMode(int mode, double scale, bool animated);
    int zoomMode() const { return m_zoomMode; }
    void zoomOneToOne(bool animated);
    void zoomToFit();
    // centre: editor-item coordinates that keep their place; a null point means the window's centre.
    void zoomTo(double scale, const QPointF& centre, bool animated);
    double fitScale() const;
    int panThreshold() const { return m_panThreshold; }
    // Swipe direction of a stroke that exceeds the pan threshold; 0 for a diagonal one.
    static int swipeDirection(const QPointF& stroke);
    // Files are dropped on this widget of the panel too (its frame, its title strip, the view
    // around the image), as on the image itself.
    void takeDropsOn(QWidget* widget);
    // The first file of a drag's list when it is a file of this computer; empty otherwise.
    static QString draggedFile(const QMimeData* mime);
    // Whether a drag's list names a file first, of this computer or of another.
    static bool isDraggedFile(const QMimeData* mime);

    int getGsObjectType() override { return 0; }
    void activate() override;
    void deactivate() override {}
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void gestureEvent(QGestureEvent* event) override;
    int getHotKey() override { return Qt::Key_Space; }

signals:
    void signalMouseClick(QPointF aPos, bool& isHandled);
    void signalMouseSwipe(QPointF aPos, int aDirection, bool& isHandled);
    void signalFileDrop(QString aFilePath);
    // A dropped file that is not handed on, and why (a whole sentence, translated).
    void signalFileRefused(QString aFilePath, QString aReason);

public slots:
    void slotScale(const QVariant& aValue);
    void slotMediaLoadedInKernel();

protected:
    const QCursor& getCursor() const override { return m_handCursor; }

private:
    bool isActive() const;
    void showCursor(const QCursor& cursor);
    void animateTo(double target);
    void fitFrame();
    bool handleResize(const QSize& oldSize, const QSize& newSize);
    bool handleWidgetDrag(QEvent* event);
    void takeDrop(const QMimeData* mime);
    void takeDroppedFile(const QString& path);

    QCursor m_glassCursor;
    QCursor m_handCursor;
    TaSecPanelGsEditor* m_secEditor;
    TaSecPanelGsView* m_view;
    QFrame* m_frame = nullptr;
    bool m_leftPressed = false;
    QPointF m_pressScenePos;
    QPointF m_releasePos;
    TaScaleAnimation* m_scaleAnimation;
    int m_zoomMode = Fit;
    QElapsedTimer m_pressTime;
    int m_panThreshold = 24;
    bool m_dropAccepted = false;
    QList<QObject*> m_dropWidgets;
};
