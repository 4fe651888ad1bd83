#pragma once

#include <QGraphicsView>

namespace taCharts {

class TaChart;
class TaChartThemes;

// Shows one chart, scaled to the widget with its aspect ratio kept, whenever the chart's scene
// rectangle or the widget's size changes. Owns the chart it shows.
class TaChartView : public QGraphicsView
{
    Q_OBJECT

public:
    // Shows an empty chart on these themes until setChart replaces it.
    TaChartView(TaChartThemes* themes, QWidget* parent);
    ~TaChartView() override;

    // Shows chart, takes ownership of it and deletes the chart shown before.
    void setChart(TaChart* chart);
    TaChart* chart() const { return m_chart; }
    QRectF sceneRect() const;
    // A fixed width and the height that keeps the chart's aspect ratio, so it fills the width.
    void setFixedWidthKeepRatio(int width);

public slots:
    void slotSceneRectChanged(const QRectF& rect);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TaChart* m_chart = nullptr;
    Qt::AspectRatioMode m_aspectRatioMode = Qt::KeepAspectRatio;
};

} // namespace taCharts
