// The two value axes share their state (TaValueScale); only the drawing differs.
#include "TaAxisXValues.h"
#include "TaAxisYValues.h"
#include "TaChartItems.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>

namespace taCharts {

TaAxisXValues::TaAxisXValues()
    : m_scale(this)
{
}

void TaAxisXValues::draw(QGraphicsScene* scene, TaChartThemes* themes)
{
    TaBaseAxisX::draw(scene, themes);
    const auto ticks = m_scale.ticks();
    for (int i = 0; i < ticks.size(); ++i) {
        const double x = ticks[i].position;
        scene->addLine(x, 1000, x, 1005, m_axisPen);
        // The tick at the origin gets no grid line, so 11 ticks draw 10 of them.
        if (m_scale.isGridVisible() && i >= 1)
            scene->addLine(x, 0, x, 999, m_gridPen);
        QGraphicsTextItem* label = addLabel(scene, themes, chartNumber(ticks[i].value));
        // Moved left by half its width, the label is centred under its tick.
        label->setPos(x - label->boundingRect().width() / 2, 1005);
    }
}

TaAxisYValues::TaAxisYValues()
    : m_scale(this)
{
}

void TaAxisYValues::draw(QGraphicsScene* scene, TaChartThemes* themes)
{
    TaBaseAxisY::draw(scene, themes);
    for (const TaValueScale::Tick& tick : m_scale.ticks()) {
        // Scene y grows downwards, tick positions upwards: position 0 lands on y = 1000, position
        // 1000 on y = 0.
        const double y = 1000 - tick.position;
        scene->addLine(-5, y, 0, y, m_axisPen);
        // Unlike on the x axis, the tick at the origin gets a grid line as well.
        if (m_scale.isGridVisible())
            scene->addLine(1, y, 1000, y, m_gridPen);
        QGraphicsTextItem* label = addLabel(scene, themes, chartNumber(tick.value));
        const QRectF box = label->boundingRect();
        // Right-aligned: the box ends at x = -7, 2 units left of the tick mark.
        label->setPos(-5 - box.width() - 2, y - box.height() / 2);
    }
}

} // namespace taCharts
