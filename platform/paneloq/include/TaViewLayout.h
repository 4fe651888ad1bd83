#pragma once

#include "PaneloqExport.h"

#include <QRectF>

class QGraphicsView;

// Fits an image view to a scene rectangle and places it in its parent widget: by default (a
// null rectangle, while the editor shows something) the rectangle is the editor window's. The
// view takes the rectangle's size, centred in the parent; a parent narrower or lower than the
// rectangle gets a view of its own width (at its left) or height (at its top), which clips the
// picture. Then the editor clamps its position to its frame.
PANELOQ_EXPORT void layoutView(QGraphicsView* view, QRectF rect);

// The placement alone, for views of other editors: the view shows the scene rectangle, sized to it
// and centred in its parent widget (clipped where the parent is smaller).
PANELOQ_EXPORT void placeViewOnRect(QGraphicsView* view, const QRectF& rect);
