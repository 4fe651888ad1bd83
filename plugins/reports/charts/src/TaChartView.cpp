/*
 * Fits one owned chart into a widget. A redraw of the chart sets its scene rectangle, whose change
 * signal reaches slotSceneRectChanged() and scales the view again; resizing the widget does the
 * same through resizeEvent().
 */
#include "TaChartView.h"

#include "TaChart.h"

namespace taCharts {

TaChartView::TaChartView(TaChartThemes* themes, QWidget* parent)
    : QGraphicsView(parent)
{
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setChart(new TaChart(themes));
}

TaChartView::~TaChartView()
{
    delete m_chart;
}

void TaChartView::setChart(TaChart* chart)
{
    // Without this check, setting the current chart again would delete the chart on display. A
    // null chart is not accepted, as it is used below.
    if (chart == m_chart)
        return;
    TaChart* previous = m_chart;
    m_chart = chart;
    setScene(chart);
    connect(chart, &QGraphicsScene::sceneRectChanged, this, &TaChartView::slotSceneRectChanged);
    delete previous;
    fitInView(chart->sceneRect(), m_aspectRatioMode);
}

QRectF TaChartView::sceneRect() const
{
    return m_chart->sceneRect();
}

void TaChartView::setFixedWidthKeepRatio(int width)
{
    setFixedWidth(width);
    const QRectF rect = sceneRect();
    // A rectangle of 1100 by 880 at width 550 gives height 440; an empty one leaves the height as
    // it was.
    if (rect.width() > 0)
        setFixedHeight(int(rect.height() * width / rect.width()));
}

void TaChartView::slotSceneRectChanged(const QRectF& rect)
{
    fitInView(rect, m_aspectRatioMode);
}

void TaChartView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    if (scene())
        fitInView(m_chart->sceneRect(), m_aspectRatioMode);
}

} // namespace taCharts
