#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVector>

namespace taCharts {

// One series of a line chart: its points by category in the order they were added, its colour and
// whether its least-squares trend is drawn. Owned by its chart.
class TaLineSerie : public QObject
{
    Q_OBJECT

public:
    struct Point
    {
        QString category;
        double value;
    };

    TaLineSerie(const QString& name, const QColor& color);
    ~TaLineSerie() override;

    void addPoint(const QString& category, double value);
    void setTrendVisible(bool visible);

    const QString& name() const { return m_name; }
    const QVector<Point>& points() const { return m_points; }
    bool isTrendVisible() const { return m_trendVisible; }
    const QColor& color() const { return m_color; }

private:
    QString m_name;
    QVector<Point> m_points;
    bool m_trendVisible = false;
    QColor m_color;
};

} // namespace taCharts
