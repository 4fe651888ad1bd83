#include "TaLineParts.h"

#include "TaChart.h"
#include "TaChartItems.h"
#include "TaLineSerie.h"
#include "TaStatisticsEngine.h"

#include <QGraphicsScene>
#include <QHash>
#include <QLineF>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace taCharts {

namespace {

// The plot square's top and bottom: above and below lie the legend and the axis labels.
constexpr double kPlotLow = 0.0;
constexpr double kPlotHigh = 1000.0;

// The part of y = slope·x + intercept between the x positions of the series' first and last
// point and within the plot square; false when the line misses it. Drawn farther, the dashed
// line would seem to go on past the last category and run into the axes' labels.
bool trendWithinPoints(double slope, double intercept, double firstX, double lastX, QLineF& trend)
{
    double xLow = qMax(kPlotLow, firstX);
    double xHigh = qMin(kPlotHigh, lastX);
    if (slope == 0.0) {
        if (intercept < kPlotLow || intercept > kPlotHigh)
            return false;
    } else {
        // Where the line meets the top and the bottom of the square.
        const double xAtLow = (kPlotLow - intercept) / slope;
        const double xAtHigh = (kPlotHigh - intercept) / slope;
        xLow = qMax(xLow, qMin(xAtLow, xAtHigh));
        xHigh = qMin(xHigh, qMax(xAtLow, xAtHigh));
    }
    if (!(xLow < xHigh))
        return false;
    const auto yAt = [&](double x) { return qBound(kPlotLow, slope * x + intercept, kPlotHigh); };
    trend = QLineF(xLow, yAt(xLow), xHigh, yAt(xHigh));
    return true;
}

} // namespace

TaLineParts::TaLineParts(TaLineSerie* serie, const QStringList& categories, double firstX, double xStep,
                         double yMinimum, double yMaximum)
    : m_serie(serie)
    , m_categories(categories)
    , m_firstX(firstX)
    , m_xStep(xStep)
    , m_yMinimum(yMinimum)
    , m_yMaximum(yMaximum)
    , m_linePen(thinPen())
    , m_pointBrush(Qt::SolidPattern)
    , m_trendPen(thinPen())
{
    m_trendPen.setDashPattern({6, 8});
}

TaLineParts::~TaLineParts() = default;

void TaLineParts::draw(QGraphicsScene* scene, TaChartThemes*)
{
    m_linePen.setColor(m_serie->color());
    m_pointBrush.setColor(m_serie->color());
    m_trendPen.setColor(m_serie->color());

    // One lookup per point instead of a search of the category list.
    QHash<QString, int> categoryIndex;
    categoryIndex.reserve(m_categories.size());
    for (int i = m_categories.size() - 1; i >= 0; --i)
        categoryIndex.insert(m_categories[i], i);

    QVector<QPointF> points;
    points.reserve(m_serie->points().size());
    for (const TaLineSerie::Point& point : m_serie->points()) {
        if (!std::isfinite(point.value))
            continue;
        const int i = categoryIndex.value(point.category, -1);
        const QPointF at(i * m_xStep + m_firstX, 1000 - TaChart::valueToScene(point.value, m_yMinimum, m_yMaximum));
        scene->addEllipse(at.x() - 2, at.y() - 2, 5, 5, m_linePen, m_pointBrush);
        if (!points.isEmpty())
            scene->addLine(QLineF(points.last(), at), m_linePen);
        points.append(at);
    }
    if (m_serie->isTrendVisible())
        drawTrend(scene, points);
}

void TaLineParts::drawTrend(QGraphicsScene* scene, const QVector<QPointF>& points)
{
    // A least-squares line needs points at two different x positions at least.
    if (points.size() < 2
        || std::all_of(points.begin(), points.end(), [&](const QPointF& p) { return p.x() == points.first().x(); }))
        return;
    const auto [slope, intercept] = TaStatisticsEngine::linearFit(points);
    const auto [first, last] = std::minmax_element(points.begin(), points.end(),
                                                   [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    QLineF trend;
    if (trendWithinPoints(slope, intercept, first->x(), last->x(), trend))
        scene->addLine(trend, m_trendPen);
}

} // namespace taCharts
