#pragma once

#include "TaChart.h"

#include <QMap>
#include <QSet>
#include <QStringList>
#include <QVector>

namespace taCharts {

class TaLineSerie;

// Series of values over shared categories: the categories along the horizontal axis in the order
// of their first use, the values on the vertical axis, one line (and trend) per series.
class TaLineChart : public TaChart
{
    Q_OBJECT

public:
    explicit TaLineChart(TaChartThemes* themes);
    ~TaLineChart() override;

    // The series of that name; a new one takes the next palette colour and a legend item.
    TaLineSerie* serie(const QString& name);
    void addCategory(const QString& name);
    void clear();
    void rebuild() override;

    const QVector<TaLineSerie*>& series() const { return m_series; }
    const QStringList& categories() const { return m_categories; }

private:
    QVector<TaLineSerie*> m_series;
    QMap<QString, TaLineSerie*> m_seriesByName;
    QStringList m_categories;
    // The same texts as m_categories, so that adding n categories costs O(n).
    QSet<QString> m_knownCategories;
};

} // namespace taCharts
