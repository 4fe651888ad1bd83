#pragma once

#include "TaChart.h"

#include <QColor>
#include <QString>
#include <QVector>

namespace taCharts {

// Min/median/max boxes side by side, one horizontal band per box from the top: values on the
// horizontal axis, the box names on the vertical one and in the legend.
class TaHorizontalBoxChart : public TaChart
{
    Q_OBJECT

public:
    struct Entry
    {
        QString name;
        double minimum;
        double lowerQuartile;
        double median;
        double upperQuartile;
        double maximum;
        QColor color;
    };

    explicit TaHorizontalBoxChart(TaChartThemes* themes);
    ~TaHorizontalBoxChart() override;

    // The box takes the palette colour of its position.
    void addBox(const QString& name, double minimum, double lowerQuartile, double median, double upperQuartile,
                double maximum);
    void clear();
    void rebuild() override;

    const QVector<Entry>& entries() const { return m_entries; }

private:
    QVector<Entry> m_entries;
};

} // namespace taCharts
