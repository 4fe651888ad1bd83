#pragma once

#include "TaBaseChartPart.h"

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QString>

#include <array>

namespace taCharts {

// One min/median/max box between top and bottom: the box from the lower to the upper quartile,
// lines at the minimum, the median and the maximum, whiskers, and the five values written below.
// Labels that would overlap are pushed right, then all of them shifted back by half the last push
// and tied to their values by leader lines.
class TaHorizontalBox : public TaBaseChartPart
{
    Q_OBJECT

public:
    struct Mark
    {
        double position;
        QString label;
    };

    TaHorizontalBox(double minimumPosition, const QString& minimumLabel, double lowerQuartilePosition,
                    const QString& lowerQuartileLabel, double medianPosition, const QString& medianLabel,
                    double upperQuartilePosition, const QString& upperQuartileLabel, double maximumPosition,
                    const QString& maximumLabel, double top, double bottom);
    ~TaHorizontalBox() override;

    void setFillColor(const QColor& color);
    void draw(QGraphicsScene* scene, TaChartThemes* themes) override;

private:
    enum { Minimum, LowerQuartile, Median, UpperQuartile, Maximum };

    std::array<Mark, 5> m_marks;
    double m_top;
    double m_bottom;
    QPen m_outlinePen;
    QBrush m_fillBrush;
    QFont m_labelFont;
};

} // namespace taCharts
