#pragma once

#include "TaBaseChartPart.h"

#include <QFont>
#include <QPen>

class QGraphicsTextItem;

namespace taCharts {

// An axis of the plot square (0, 0)-(1000, 1000). The base answers the range operations with
// nothing; the value axes hold a range and a tick count, the category axes only a grid switch.
class TaBaseAxis : public TaBaseChartPart
{
    Q_OBJECT

public:
    TaBaseAxis();
    ~TaBaseAxis() override;

    virtual void setGridVisible(bool visible);
    virtual void setRange(double minimum, double maximum);
    virtual void setTickCount(int count);
    virtual double minimum() const;
    virtual double maximum() const;

    // A range on whole steps of TaStatisticsEngine::niceStep around minimum..maximum. Equal bounds
    // are padded by a tenth of their size (-1..1 around 0).
    void setNiceRange(double minimum, double maximum);

protected:
    // Pens in the colours of the themes, then the axis line.
    void drawAxisLine(QGraphicsScene* scene, TaChartThemes* themes, const QLineF& line);
    // A tick label in the label font and the tick-label colour; w and h of its bounding rectangle
    // place it.
    QGraphicsTextItem* addLabel(QGraphicsScene* scene, TaChartThemes* themes, const QString& text) const;

    QPen m_axisPen;
    QPen m_gridPen;
    QFont m_labelFont;
};

// The horizontal axis: its line on y = 1000.
class TaBaseAxisX : public TaBaseAxis
{
    Q_OBJECT

public:
    void draw(QGraphicsScene* scene, TaChartThemes* themes) override;
};

// The vertical axis: its line on x = 0.
class TaBaseAxisY : public TaBaseAxis
{
    Q_OBJECT

public:
    void draw(QGraphicsScene* scene, TaChartThemes* themes) override;
};

} // namespace taCharts
