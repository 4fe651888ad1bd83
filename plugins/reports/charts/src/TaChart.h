#pragma once

#include <QAtomicInt>
#include <QGraphicsScene>
#include <QVector>

namespace taCharts {

class TaBaseAxis;
class TaBaseChartPart;
class TaChartThemes;
class TaLegend;

// A chart scene: the plot square (0, 0)-(1000, 1000), y growing downwards, with up to two axes, a
// legend with the title above it and the parts that draw the data. Every redraw clears the scene
// and lets the axes, the legend and the parts add fresh items; the scene rectangle is then the
// items' bounds grown by 50 on every side.
//
// Chart kinds turn their data into parts in rebuild(). They ask for it with requestRebuild()
// whenever their data change; a refill wrapped in beginUpdate() ... endUpdate() rebuilds and
// redraws once, however many entries it adds.
//
// Owns its axes, legend and parts; the themes object is not owned and must outlive the chart.
// GUI thread only.
class TaChart : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit TaChart(TaChartThemes* themes);
    ~TaChart() override;

    virtual void rebuild();

    // Take ownership and redraw.
    void setAxisX(TaBaseAxis* axis);
    void setAxisY(TaBaseAxis* axis);
    TaBaseAxis* axisX() const { return m_axisX; }
    TaBaseAxis* axisY() const { return m_axisY; }
    TaLegend* legend() const { return m_legend; }
    TaChartThemes* themes() const { return m_themes; }
    void setTitle(const QString& title);

    // Takes ownership and redraws (except while rebuilding).
    void addPart(TaBaseChartPart* part);
    void clearParts();
    const QVector<TaBaseChartPart*>& parts() const { return m_parts; }

    void beginUpdate();
    void endUpdate();
    void requestRebuild();

    // The scene position of value on an axis from minimum to maximum; the middle of the axis when
    // the two bounds are equal.
    static double valueToScene(double value, double minimum, double maximum);

public slots:
    // Redraws the whole chart; nothing while rebuild() runs or a batch is open.
    void partChanged();
    void slotThemeChanged();

private:
    void watch(TaBaseChartPart* part);
    void runRebuildCycle();

    TaBaseAxis* m_axisX = nullptr;
    TaBaseAxis* m_axisY = nullptr;
    TaLegend* m_legend = nullptr;
    QVector<TaBaseChartPart*> m_parts;
    TaChartThemes* m_themes;
    QAtomicInt m_updateBlockCount;
    bool m_rebuilding = false;
};

} // namespace taCharts
