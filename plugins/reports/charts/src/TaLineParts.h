#pragma once

#include "TaBaseChartPart.h"

#include <QBrush>
#include <QPen>
#include <QStringList>

namespace taCharts {

class TaLineSerie;

// Draws one series of a line chart: a dot per point at the middle of its category's band, lines
// between consecutive points and, when asked, the least-squares trend from the series' first to
// its last category, cut at the plot square's top and bottom.
// Points whose value is not finite are left out.
class TaLineParts : public TaBaseChartPart
{
    Q_OBJECT

public:
    // The series is not owned and must outlive the part.
    TaLineParts(TaLineSerie* serie, const QStringList& categories, double firstX, double xStep, double yMinimum,
                double yMaximum);
    ~TaLineParts() override;

    void draw(QGraphicsScene* scene, TaChartThemes* themes) override;

private:
    void drawTrend(QGraphicsScene* scene, const QVector<QPointF>& points);

    TaLineSerie* m_serie;
    QStringList m_categories;
    double m_firstX;
    double m_xStep;
    double m_yMinimum;
    double m_yMaximum;
    QPen m_linePen;
    QBrush m_pointBrush;
    QPen m_trendPen;
};

} // namespace taCharts
