#include "TaZuGsView.h"

#include "TaViewLayout.h"
#include "ZuGsEditor.h"

#include <QPainter>
#include <QWheelEvent>
#include <QtMath>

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
    takeOverPlainBackground();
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

bool TaZuGsView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::Polish:
        takeOverPlainBackground();
        break;
    default:
        break;
    }
    return QGraphicsView::viewportEvent(event);
}

void TaZuGsView::takeOverPlainBackground()
{
    QWidget* port = viewport();
    const QBrush brush = port->palette().brush(port->backgroundRole());
    const bool plain = port->autoFillBackground() && !port->testAttribute(Qt::WA_StyledBackground)
                       && brush.style() == Qt::SolidPattern && brush.isOpaque();
    port->setAttribute(Qt::WA_OpaquePaintEvent, plain);
}

void TaZuGsView::drawBackground(QPainter* painter, const QRectF& rect)
{
    QWidget* port = viewport();
    if (port->testAttribute(Qt::WA_OpaquePaintEvent)) {
        // What Qt would have filled before the paint, less whole pixels that the image covers.
        QRegion background(port->rect());
        const QRectF covered = viewportTransform().mapRect(ZuGsEditor::getInstance()->opaqueSceneRect());
        if (!covered.isEmpty()) {
            // Exactly the pixels the image covers whole: a frame of even a pixel left to fill
            // around the image costs a cache miss per row on every live frame.
            const QRect inner(QPoint(qCeil(covered.left()), qCeil(covered.top())),
                              QPoint(qFloor(covered.right()) - 1, qFloor(covered.bottom()) - 1));
            if (inner.isValid())
                background -= inner;
        }
        painter->save();
        painter->resetTransform();
        const QBrush brush = port->palette().brush(port->backgroundRole());
        for (const QRect& part : background)
            painter->fillRect(part, brush);
        painter->restore();
    }
    QGraphicsView::drawBackground(painter, rect);
}
