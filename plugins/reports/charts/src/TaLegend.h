#pragma once

#include "TaBaseChartPart.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>
#include <QString>
#include <QVector>

namespace taCharts {

// The legend and the title of a chart, centred above the plot square: one swatch and name per
// item, rows wrapping once they pass 800 units, the title 6 units above the rows.
class TaLegend : public TaBaseChartPart
{
    Q_OBJECT

public:
    struct Item
    {
        QString name;
        QColor color;
    };

    TaLegend();
    ~TaLegend() override;

    void draw(QGraphicsScene* scene, TaChartThemes* themes) override;

    void addItem(const QString& name, const QColor& color);
    void clear();
    void setTitle(const QString& title);

    const QString& title() const { return m_title; }
    const QVector<Item>& items() const { return m_items; }

private:
    QFont m_itemFont;
    QFont m_titleFont;
    QPen m_swatchPen;
    QBrush m_swatchBrush;
    QString m_title;
    QVector<Item> m_items;
};

} // namespace taCharts
