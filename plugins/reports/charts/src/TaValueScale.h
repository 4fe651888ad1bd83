#pragma once

#include <QVector>

#include <limits>

namespace taCharts {

class TaBaseChartPart;

// The state of a value axis: its range, its tick count and whether it draws grid lines. Each
// change is announced through the axis's changed() signal; setting the value it has already
// announces nothing.
class TaValueScale
{
public:
    struct Tick
    {
        double position; // 0..1000 along the axis
        double value;
    };

    explicit TaValueScale(TaBaseChartPart* axis);

    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    bool isGridVisible() const { return m_gridVisible; }

    void setRange(double minimum, double maximum);
    void setTickCount(int count);
    void setGridVisible(bool visible);

    // From the origin on, positions and values accumulated step by step; one tick at the origin
    // for a count of 1, none below.
    QVector<Tick> ticks() const;

private:
    void announce();

    TaBaseChartPart* m_axis;
    double m_minimum = 0.0;
    double m_maximum = 10.0;
    int m_tickCount = 11;
    bool m_gridVisible = false;
};

// The smallest and the largest of the finite values included; 0 and 0 when there was none, so
// that an axis still gets a range.
class TaFiniteBounds
{
public:
    void include(double value);
    double low() const { return isEmpty() ? 0.0 : m_low; }
    double high() const { return isEmpty() ? 0.0 : m_high; }

private:
    bool isEmpty() const { return m_low > m_high; }

    double m_low = std::numeric_limits<double>::infinity();
    double m_high = -std::numeric_limits<double>::infinity();
};

} // namespace taCharts
