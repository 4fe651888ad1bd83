#include "TaZuGsView.h"

#include "TaViewLayout.h"
#include "ZuGsEditor.h"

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
    layoutView(this, rect);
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
