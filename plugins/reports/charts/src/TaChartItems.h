#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QString>

class QGraphicsScene;
class QGraphicsTextItem;

namespace taCharts {

// A text of a chart, in that font and colour, added to the scene; its position is the caller's.
QGraphicsTextItem* addChartText(QGraphicsScene* scene, const QString& text, const QFont& font, const QColor& color);

// A number of a chart's labels (tick values, box values, pie slices): up to six significant
// digits, with the decimal sign of the program's language ("2,5" in German).
QString chartNumber(double value);

// The one-pixel pen of lines, outlines and dots, whatever the view's scale. It has width 0, Qt's
// cosmetic hairline, which draws as a cosmetic pen of width 1 does; with width 1 every line and
// dot would work out its bounds from a stroked outline, which made a redraw of 10,000 points
// several times slower.
QPen thinPen(const QColor& color = QColor());

} // namespace taCharts
