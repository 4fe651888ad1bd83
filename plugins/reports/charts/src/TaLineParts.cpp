#include "TaLineParts.h"

#include "TaChart.h"
#include "TaChartItems.h"
#include "TaLineSerie.h"
#include "TaStatisticsEngine.h"

#include <QGraphicsScene>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace taCharts {

namespace {

// The trend is drawn across the plot square and 50 units beyond it on every side.
constexpr double kTrendLow = -50.0;
constexpr double kTrendHigh = 1050.0;

// The point of y = slope·x + intercept at x, moved along the line onto the top or bottom margin
// when it lies beyond it.
QPointF trendEnd(double x, double slope, double intercept)
{
    const double y = slope * x + intercept;
    if (y < kTrendLow)
        return {(kTrendLow - intercept) / slope, kTrendLow};
    if (y > kTrendHigh)
        return {(kTrendHigh - intercept) / slope, kTrendHigh};
    return {x, y};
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
    if (slope == 0.0) {
        // Level: nothing to move along, and nothing to draw when it lies beyond the margins.
        if (intercept >= kTrendLow && intercept <= kTrendHigh)
            scene->addLine(kTrendLow, intercept, kTrendHigh, intercept, m_trendPen);
        return;
    }
    scene->addLine(QLineF(trendEnd(kTrendLow, slope, intercept), trendEnd(kTrendHigh, slope, intercept)), m_trendPen);
}

} // namespace taCharts
