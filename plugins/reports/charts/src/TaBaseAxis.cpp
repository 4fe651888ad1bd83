/*
 * Supplies what the chart axes share: label font, pens, the axis line and the choice of a readable
 * range. setNiceRange works through the virtual setRange and setTickCount, so it takes effect only
 * in axes that override them.
 */
#include "TaBaseAxis.h"

#include "TaChartItems.h"
#include "TaChartThemes.h"
#include "TaFontSubstitution.h"
#include "TaStatisticsEngine.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>

#include <cmath>

namespace taCharts {

TaBaseAxis::TaBaseAxis()
    : m_labelFont(TaFontSubstitution::reportFont(11.0))
{
}

TaBaseAxis::~TaBaseAxis() = default;

void TaBaseAxis::setGridVisible(bool) {}

void TaBaseAxis::setRange(double, double) {}

void TaBaseAxis::setTickCount(int) {}

double TaBaseAxis::minimum() const
{
    return 0.0;
}

double TaBaseAxis::maximum() const
{
    return 0.0;
}

void TaBaseAxis::setNiceRange(double minimum, double maximum)
{
    const double span = maximum - minimum;
    // A step of 0 keeps the bounds as given, with five ticks. Equal bounds of -20 are first padded
    // by 2 to -22..-18.
    const int step = TaStatisticsEngine::niceStep(span / 12, span * 0.25);
    if (step == 0) {
        if (minimum == maximum) {
            // Padded on both sides whatever the sign, so that a negative value keeps lower < upper.
            const double padding = minimum == 0.0 ? 1.0 : 0.1 * std::fabs(minimum);
            minimum -= padding;
            maximum += padding;
        }
        setRange(minimum, maximum);
        setTickCount(5);
        return;
    }
    // In doubles: far from 0 the count of steps below the minimum need not fit an int.
    const double lower = std::floor(minimum / step) * step;
    // For 3..47 and a step of 5, lower is 0 and ten steps reach 50; both ends carry a tick, hence
    // eleven. Rounding down also holds below zero: -7 starts at -10.
    const int steps = int(std::ceil((maximum - lower) / step));
    setRange(lower, lower + steps * double(step));
    setTickCount(steps + 1);
}

// Renews both pens at each draw, so derived axes must call it before they draw ticks or grid
// lines.
void TaBaseAxis::drawAxisLine(QGraphicsScene* scene, TaChartThemes* themes, const QLineF& line)
{
    const auto& colors = themes->currentColors();
    m_axisPen = thinPen(colors[6]);
    m_gridPen = thinPen(colors[7]);
    scene->addLine(line, m_axisPen);
}

QGraphicsTextItem* TaBaseAxis::addLabel(QGraphicsScene* scene, TaChartThemes* themes, const QString& text) const
{
    return addChartText(scene, text, m_labelFont, themes->currentColors()[3]);
}

void TaBaseAxisX::draw(QGraphicsScene* scene, TaChartThemes* themes)
{
    drawAxisLine(scene, themes, QLineF(0, 1000, 1000, 1000));
}

void TaBaseAxisY::draw(QGraphicsScene* scene, TaChartThemes* themes)
{
    drawAxisLine(scene, themes, QLineF(0, 1000, 0, 0));
}

} // namespace taCharts
