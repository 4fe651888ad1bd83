#include "TaChartItems.h"

#include "ZuLanguageNumbers.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>

namespace taCharts {

QGraphicsTextItem* addChartText(QGraphicsScene* scene, const QString& text, const QFont& font, const QColor& color)
{
    // The text last: set first, it would be laid out again for the font.
    auto* item = new QGraphicsTextItem;
    item->setFont(font);
    item->setDefaultTextColor(color);
    item->setPlainText(text);
    scene->addItem(item);
    return item;
}

QString chartNumber(double value)
{
    return ZuLanguageNumbers::written(QString::number(value, 'g', 6));
}

QPen thinPen(const QColor& color)
{
    QPen pen(color, 0);
    pen.setCosmetic(true);
    return pen;
}

} // namespace taCharts
