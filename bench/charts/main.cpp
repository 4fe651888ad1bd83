// A redraw of a line chart (every graphics item deleted and made anew) with 10,000 and 100,000
// points, beside QPainter drawing the same dots and lines into an image of the scene's size,
// measured in the same run. Ten series share the categories (1,000 and 10,000 of them), as the
// trend block grouped by object draws the measured values of a few object types over the objects'
// indices. Goal: a redraw of 10,000 points within 100 ms.
// Run it offscreen: QT_QPA_PLATFORM=offscreen bench/bench_charts

#include "TaChartThemes.h"
#include "TaLineChart.h"
#include "TaLineSerie.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kSeries = 10;
constexpr int kRuns = 5;

template <typename Work>
double medianMs(Work work)
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::nth_element(times.begin(), times.begin() + kRuns / 2, times.end());
    return times[kRuns / 2];
}

void fill(taCharts::TaLineChart& chart, int points)
{
    QRandomGenerator random(3);
    chart.beginUpdate();
    const int categories = points / kSeries;
    for (int s = 0; s < kSeries; ++s) {
        taCharts::TaLineSerie* serie = chart.serie("Value " + QString::number(s + 1));
        serie->setTrendVisible(true);
        for (int c = 0; c < categories; ++c) {
            const QString category = "Object " + QString::number(c + 1);
            chart.addCategory(category);
            serie->addPoint(category, 10.0 * s + random.generateDouble() * 10.0);
        }
    }
    chart.endUpdate();
}

// The dots and lines of the chart drawn straight into an image with the same pens and brushes.
void paintSameDots(const taCharts::TaLineChart& chart, QImage& image)
{
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-chart.sceneRect().topLeft());
    for (QGraphicsItem* item : chart.items()) {
        if (auto* dot = qgraphicsitem_cast<QGraphicsEllipseItem*>(item)) {
            painter.setPen(dot->pen());
            painter.setBrush(dot->brush());
            painter.drawEllipse(dot->rect());
        } else if (auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(item)) {
            painter.setPen(line->pen());
            painter.drawLine(line->line());
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    taCharts::TaChartThemes themes;
    bool met = true;
    std::printf("charts: redraw of a line chart, %d series with trends (median of %d runs)\n", kSeries, kRuns);
    for (int points : {10000, 100000}) {
        taCharts::TaLineChart chart(&themes);
        fill(chart, points);
        // A scene polishes new items from the event loop; until then removing an item searches
        // the list of unpolished ones. Redraws follow events, so the event loop runs between them,
        // and the polishing it does belongs to the redraw's cost.
        QCoreApplication::processEvents();
        const double redrawMs = medianMs([&] {
            chart.partChanged();
            QCoreApplication::processEvents();
        });
        const QSize size = chart.sceneRect().size().toSize();
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        const double paintMs = medianMs([&] { paintSameDots(chart, image); });
        std::printf("  %6d points, %d items: redraw %8.2f ms; QPainter into %d x %d %8.2f ms; ratio %.1f\n", points,
                    int(chart.items().size()), redrawMs, size.width(), size.height(), paintMs, redrawMs / paintMs);
        if (points == 10000) {
            met = redrawMs <= 100.0;
            std::printf("  goal at 10000 points: redraw <= 100 ms -> %s\n", met ? "met" : "NOT met");
        }
    }
    return met ? 0 : 1;
}
