#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QGraphicsScene;
class QGraphicsTextItem;

namespace taCharts {

// A text of a chart, in that font and colour, added to the scene; its position is the caller's.
QGraphicsTextItem* addChartText(QGraphicsScene* scene, const QString& text, const QFont& font, const QColor& color);

} // namespace taCharts
