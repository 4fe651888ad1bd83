#pragma once

#include <QVector>

namespace taCharts {

// The state of a value axis: its range, its tick count and whether it draws grid lines.
struct TaValueScale
{
    struct Tick
    {
        double position; // 0..1000 along the axis
        double value;
    };

    double minimum = 0.0;
    double maximum = 10.0;
    int tickCount = 11;
    bool gridVisible = false;

    // Each answers whether the state changed.
    bool setRange(double lower, double upper);
    bool setTickCount(int count);
    bool setGridVisible(bool visible);

    // From the origin on, positions and values accumulated step by step; one tick at the origin
    // for a count of 1, none below.
    QVector<Tick> ticks() const;
};

} // namespace taCharts
