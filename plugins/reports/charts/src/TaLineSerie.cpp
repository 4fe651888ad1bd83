/*
 * Appends points in call order, keeps repeated categories as separate points, and announces
 * neither a new point nor a changed trend flag.
 */
#include "TaLineSerie.h"

namespace taCharts {

TaLineSerie::TaLineSerie(const QString& name, const QColor& color)
    : m_name(name)
    , m_color(color)
{
}

TaLineSerie::~TaLineSerie() = default;

void TaLineSerie::addPoint(const QString& category, double value)
{
    m_points.append({category, value});
}

void TaLineSerie::setTrendVisible(bool visible)
{
    m_trendVisible = visible;
}

} // namespace taCharts
