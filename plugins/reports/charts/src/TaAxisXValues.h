#pragma once

#include "TaBaseAxis.h"
#include "TaValueScale.h"

namespace taCharts {

// A horizontal value axis: ticks from the left end, labels below, grid lines from the second tick.
class TaAxisXValues : public TaBaseAxisX
{
    Q_OBJECT

public:
    TaAxisXValues();

    void draw(QGraphicsScene* scene, TaChartThemes* themes) override;
    void setGridVisible(bool visible) override { m_scale.setGridVisible(visible); }
    void setRange(double minimum, double maximum) override { m_scale.setRange(minimum, maximum); }
    void setTickCount(int count) override { m_scale.setTickCount(count); }
    double minimum() const override { return m_scale.minimum(); }
    double maximum() const override { return m_scale.maximum(); }

private:
    TaValueScale m_scale;
};

} // namespace taCharts
