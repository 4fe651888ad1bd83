#pragma once

#include "TaChart.h"

#include <QColor>
#include <QString>
#include <QVector>

namespace taCharts {

// A pie of slices in the order added, clockwise from three o'clock, each labelled with its name
// and value; no axes.
class TaPieChart : public TaChart
{
    Q_OBJECT

public:
    struct Entry
    {
        QString name;
        double value;
        QColor outlineColor; // may be invalid: white
        QColor fillColor;
    };

    explicit TaPieChart(TaChartThemes* themes);
    ~TaPieChart() override;

    // An invalid fill colour takes the palette colour of the slice's position.
    void addSlice(const QString& name, double value, const QColor& outlineColor, const QColor& fillColor);
    void clear();
    void rebuild() override;

    const QVector<Entry>& entries() const { return m_entries; }

private:
    QVector<Entry> m_entries;
};

} // namespace taCharts
