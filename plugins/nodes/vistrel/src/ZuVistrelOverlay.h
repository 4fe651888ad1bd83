#pragma once

#include <QPointF>

class QGraphicsItem;
class QGraphicsSimpleTextItem;

// A text written over the display node's picture (zoom, frame rate, latency): the application
// font at 16 pixels, outlined in grey (128, 128, 128) around the item's own dark fill, so that it
// reads on light and dark pictures alike. The parent (the editor window) owns it.
QGraphicsSimpleTextItem* makeVistrelOverlay(QGraphicsItem* parent, const QPointF& pos);
