/*
 * Builds a styled text item and hands it to the scene, which then owns it and deletes it when
 * cleared.
 */
#include "TaChartText.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>

namespace taCharts {

QGraphicsTextItem* addChartText(QGraphicsScene* scene, const QString& text, const QFont& font, const QColor& color)
{
    auto* item = new QGraphicsTextItem(text);
    item->setFont(font);
    item->setDefaultTextColor(color);
    scene->addItem(item);
    return item;
}

} // namespace taCharts
