/*
 * Helpers for fitting an image to a frame, passing the view scale to the scene's objects and
 * moving keyboard focus between views and items. They keep no state of their own.
 */
#include "ZuGsFrameRules.h"

#include "ZuGsObject.h"

#include <QApplication>
#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>

namespace ZuGsFrameRules {

double coverScale(double scale, const QSizeF& frame, const QSizeF& image)
{
    // The scale only grows, and the height test sees the width's result. A 100 by 100 image at
    // scale 1 in a 200 by 300 frame goes to 2, then to 3.
    if (image.width() > 0 && frame.width() > image.width() * scale)
        scale = frame.width() / image.width();
    if (image.height() > 0 && frame.height() > image.height() * scale)
        scale = frame.height() / image.height();
    return scale;
}

void fitFrame(QSizeF& frame, QPointF& pos, const QSizeF& scaledImage, bool variable)
{
    if (variable) {
        frame = scaledImage;
        pos = QPointF(0, 0);
        return;
    }
    // The frame shrinks to the image first, so the shifts below can close a gap at the far edge
    // without opening one at the near edge. With frame 100, image 150 and position -80, the image
    // ends at 70, so the position becomes -50.
    frame = QSizeF(qMin(frame.width(), scaledImage.width()), qMin(frame.height(), scaledImage.height()));
    pos.setX(qMin(pos.x(), 0.0));
    pos.setY(qMin(pos.y(), 0.0));
    if (frame.width() > pos.x() + scaledImage.width())
        pos.setX(frame.width() - scaledImage.width());
    if (frame.height() > pos.y() + scaledImage.height())
        pos.setY(frame.height() - scaledImage.height());
}

void tellObjectsScale(QGraphicsScene* scene, double scale)
{
    if (!scene)
        return;
    const QList<QGraphicsItem*> items = scene->items(Qt::DescendingOrder);
    for (QGraphicsItem* item : items) {
        if (ZuGsObject::isGsObject(item))
            static_cast<ZuGsObject*>(item)->adjustScale(scale);
    }
}

void takeFocus(QGraphicsItem* item, QWidget* eventWidget)
{
    // Only the view whose viewport received the event takes focus, as a scene may be shown in
    // several.
    if (item->scene()) {
        const QList<QGraphicsView*> views = item->scene()->views();
        for (QGraphicsView* view : views) {
            if (!view->hasFocus() && view->viewport() == eventWidget) {
                view->setFocus(Qt::ActiveWindowFocusReason);
                break;
            }
        }
    }
    if (!item->hasFocus())
        item->setFocus(Qt::OtherFocusReason);
}

void releaseFocus(QGraphicsItem* item)
{
    if (item->scene()) {
        const QList<QGraphicsView*> views = item->scene()->views();
        for (QGraphicsView* view : views) {
            if (view->hasFocus())
                view->clearFocus();
        }
    }
    if (item->hasFocus())
        item->clearFocus();
}

bool hoverMayTakeFocus()
{
    const QWidget* focus = QApplication::focusWidget();
    return !qobject_cast<const QLineEdit*>(focus) && !qobject_cast<const QComboBox*>(focus);
}

} // namespace ZuGsFrameRules
