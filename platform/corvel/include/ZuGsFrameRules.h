#pragma once

#include "CorvelExport.h"

#include <QPointF>
#include <QSizeF>

class QGraphicsItem;
class QGraphicsScene;
class QWidget;

// The rules an editor item and its clipping frame keep, shared by every editor of the program.
namespace ZuGsFrameRules {

// With a fixed frame the scaled image must cover the frame: the smallest scale from `scale` up
// that does. An image side of no size leaves the scale alone on that side.
CORVEL_EXPORT double coverScale(double scale, const QSizeF& frame, const QSizeF& image);

// Fits frame and item position to the image scaled to `scaledImage`: a variable frame takes the
// scaled size and the item sits at (0, 0); a fixed frame shrinks to the scaled image where that
// is smaller, and the position is clamped so that the image covers the frame.
CORVEL_EXPORT void fitFrame(QSizeF& frame, QPointF& pos, const QSizeF& scaledImage, bool variable);

// Tells every graphics object of the scene (none without a scene), topmost first, the editor's
// new scale, so that labels and handles keep their screen size.
CORVEL_EXPORT void tellObjectsScale(QGraphicsScene* scene, double scale);

// Gives the keyboard focus to the first view of the item's scene whose viewport is the widget
// the event came from (when it has not got it yet), then to the item itself.
CORVEL_EXPORT void takeFocus(QGraphicsItem* item, QWidget* eventWidget);
// Takes the focus away from every view of the item's scene and from the item.
CORVEL_EXPORT void releaseFocus(QGraphicsItem* item);
// Hovering takes the focus only when the operator is not typing into a text field or a list.
CORVEL_EXPORT bool hoverMayTakeFocus();

} // namespace ZuGsFrameRules
