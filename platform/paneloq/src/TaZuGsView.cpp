#include "TaZuGsView.h"

#include "ZuGsEditor.h"
#include "ZuGsEditorWindow.h"

#include <QWheelEvent>

TaZuGsView::TaZuGsView(QGraphicsScene* scene, QWidget* parent) : QGraphicsView(scene, parent)
{
    setWhatsThis(tr("The workspace area. Use for images view and manipulation."));
    setAcceptDrops(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (Qt::GestureType gesture : {Qt::TapGesture, Qt::TapAndHoldGesture, Qt::PanGesture, Qt::PinchGesture,
                                    Qt::SwipeGesture})
        viewport()->grabGesture(gesture);
}

void TaZuGsView::adjustView(QRectF rect)
{
    ZuGsEditor* editor = ZuGsEditor::getInstance();
    if (rect.isNull() && editor->boundingRect().isValid() && editor->getEditorWindow()) {
        const ZuGsEditorWindow* window = editor->getEditorWindow();
        rect = window->mapRectToScene(window->boundingRect());
    }
    placeOnRect(this, rect);
    editor->scrollEditorBy(QPointF(0, 0));
}

void TaZuGsView::placeOnRect(QGraphicsView* view, const QRectF& rect)
{
    view->setSceneRect(rect);
    QSize size = rect.toAlignedRect().size();
    view->setMaximumSize(size);
    const QSize room = view->parentWidget() ? view->parentWidget()->size() : size;
    int x = 0;
    int y = 0;
    if (room.width() >= size.width())
        x = (room.width() - size.width()) / 2;
    else
        size.setWidth(room.width());
    y = (room.height() - size.height()) / 2;
    if (y < 0) {
        y = 0;
        size.setHeight(room.height());
    }
    view->setGeometry(x, y, size.width(), size.height());
    view->setSceneRect(rect);
}

void TaZuGsView::updateNavigator()
{
    viewport()->update();
}

void TaZuGsView::scrollEditorFromTo(const QPointF& fromScenePos, const QPointF& toScenePos)
{
    ZuGsEditor* editor = ZuGsEditor::getInstance();
    const double scale = editor->scale();
    if (scale > 0.0)
        editor->scrollEditorBy((toScenePos - fromScenePos) / scale);
}

void TaZuGsView::wheelEvent(QWheelEvent* event)
{
    // To the scene (the editor and the observers of its wheel). The scene rectangle is the view's
    // own size, so an unclaimed wheel has nothing to scroll either.
    QGraphicsView::wheelEvent(event);
    event->accept();
}
