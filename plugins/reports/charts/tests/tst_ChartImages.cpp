// Draws each chart kind in both themes through a chart view and writes the pictures into
// "chart-images" beside the test program, for people to look at. The checks make sure that each
// picture shows its chart: the theme's background, drawn content and the series colours inside
// a box and a slice.
#include "TaBaseAxis.h"
#include "TaChartPalette.h"
#include "TaChartThemes.h"
#include "TaChartView.h"
#include "TaHorizontalBoxChart.h"
#include "TaLineChart.h"
#include "TaLineSerie.h"
#include "TaPieChart.h"
#include "ZuAtomicFile.h"

#include <QBuffer>
#include <QDir>
#include <QtTest>

#include <cmath>

using namespace taCharts;

namespace {

// After the name come minimum, lower quartile, median, upper quartile and maximum. chartPictures()
// samples the first box at the value 20.0, which lies between its lower quartile 18.25 and its
// median 21.0, so a change to this box or to the order of the boxes needs a matching change there.
TaChart* boxChart(TaChartThemes* themes)
{
    auto* chart = new TaHorizontalBoxChart(themes);
    chart->setTitle("Min / Median / Max Box");
    chart->axisX()->setGridVisible(true);
    chart->axisY()->setGridVisible(true);
    chart->beginUpdate();
    chart->addBox("Length (" + QString(QChar(0x03BC)) + "m)", 12.5, 18.25, 21.0, 27.75, 41.0);
    chart->addBox("Width (" + QString(QChar(0x03BC)) + "m)", 4.0, 6.5, 9.0, 9.5, 15.0);
    chart->addBox("Perimeter (" + QString(QChar(0x03BC)) + "m)", 30.0, 44.0, 52.5, 61.0, 78.0);
    chart->endUpdate();
    return chart;
}

TaChart* lineChart(TaChartThemes* themes)
{
    auto* chart = new TaLineChart(themes);
    chart->setTitle("Trend");
    chart->beginUpdate();
    const QList<QPair<QString, QList<double>>> series = {
        {"Length (" + QString(QChar(0x03BC)) + "m)", {12, 15, 14, 19, 21, 20, 25, 27}},
        {"Width (" + QString(QChar(0x03BC)) + "m)", {9, 7, 8, 6, 7, 5, 4, 5}},
    };
    for (const auto& [name, values] : series) {
        TaLineSerie* serie = chart->serie(name);
        serie->setTrendVisible(true);
        for (int i = 0; i < values.size(); ++i) {
            const QString category = "Line " + QString::number(i + 1);
            chart->addCategory(category);
            serie->addPoint(category, values[i]);
        }
    }
    chart->endUpdate();
    return chart;
}

TaChart* pieChart(TaChartThemes* themes)
{
    auto* chart = new TaPieChart(themes);
    chart->setTitle("Counters");
    chart->beginUpdate();
    // Invalid colours leave the choice to the chart, which fills a slice with the palette colour
    // of its position. The counts add up to 76, so "Cells" covers 42 / 76 of the circle, about 199
    // degrees clockwise from three o'clock, and holds the point that chartPictures() samples.
    chart->addSlice("Cells", 42, QColor(), QColor());
    chart->addSlice("Nuclei", 17, QColor(), QColor());
    chart->addSlice("Debris", 6, QColor(), QColor());
    chart->addSlice("Other", 11, QColor(), QColor());
    chart->endUpdate();
    return chart;
}

} // namespace

class TestChartImages : public QObject
{
    Q_OBJECT

private:
    QDir m_folder;

    // Shows the chart, grabs the view and saves the picture. A null image stands for either
    // failure, a window that was not exposed in time or a file that was not written, so callers
    // test isNull() before they read pixels.
    QImage render(TaChart* chart, TaChartView& view, const QString& name)
    {
        view.setChart(chart);
        view.setFixedWidthKeepRatio(900);
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            return QImage();
        const QImage image = view.grab().toImage();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        const ZuAppStatus status =
            ZuAtomicFile::writeAtomically(m_folder.filePath(name + ".png"), png, "TestChartImages");
        return status.isOk() ? image : QImage();
    }

    // Compares exact RGB values, so even a slightly blended edge pixel counts as drawn. An image
    // without pixels would give 0 / 0; the caller rules out a null image first.
    static double shareUnlike(const QImage& image, const QColor& background)
    {
        qint64 differing = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                differing += image.pixelColor(x, y).rgb() != background.rgb();
        }
        return double(differing) / (qint64(image.width()) * image.height());
    }

private slots:
    void initTestCase()
    {
        m_folder = QDir(QCoreApplication::applicationDirPath());
        // mkpath() also succeeds when the folder is already there from an earlier run.
        QVERIFY(m_folder.mkpath("chart-images"));
        QVERIFY(m_folder.cd("chart-images"));
        qInfo("pictures in %s", qPrintable(m_folder.absolutePath()));
    }

    void chartPictures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("theme");
        for (const char* kind : {"box", "line", "pie"}) {
            QTest::addRow("%s dark", kind) << kind << int(TaChartThemes::Dark);
            QTest::addRow("%s light", kind) << kind << int(TaChartThemes::Light);
        }
    }

    void chartPictures()
    {
        QFETCH(QString, kind);
        QFETCH(int, theme);
        // The view and the chart are given a pointer to the themes, so these are declared before
        // the view and destroyed after it.
        TaChartThemes themes;
        themes.setTheme(TaChartThemes::ThemeType(theme));
        TaChartView view(&themes, nullptr);
        TaChart* chart = kind == "box" ? boxChart(&themes) : kind == "line" ? lineChart(&themes) : pieChart(&themes);
        const QImage image = render(chart, view, kind + "-" + themes.themeName().toLower());
        QVERIFY(!image.isNull());
        // The grabbed image is measured in device pixels: at a ratio of 2, a view 900 wide gives
        // an image 1800 wide. The scene point below is scaled by the same ratio.
        QCOMPARE(image.width(), view.width() * image.devicePixelRatio());

        const QColor background = themes.currentColors()[0];
        QCOMPARE(image.pixelColor(2, 2).rgb(), background.rgb());
        QVERIFY(shareUnlike(image, background) > 0.01);

        // A point inside the first box, the first slice: painted in the first palette colour.
        QPointF inside;
        // Three boxes divide the 1000 units of height into bands of 333.3, so the first box has
        // its middle at 1000 / 6. For the pie, 0.3 radians is about 17 degrees clockwise from
        // three o'clock, which gives the point (691, 559).
        if (kind == "box")
            inside = QPointF(TaChart::valueToScene(20.0, chart->axisX()->minimum(), chart->axisX()->maximum()),
                             1000.0 / 6);
        else if (kind == "pie")
            inside = QPointF(500 + 200 * std::cos(0.3), 500 + 200 * std::sin(0.3));
        // A line chart leaves the point at (0, 0), which counts as null, and so skips the colour
        // check.
        if (!inside.isNull()) {
            const QPoint pixel = view.mapFromScene(inside) * image.devicePixelRatio();
            QCOMPARE(image.pixelColor(pixel).rgb(), paletteColor(0).rgb());
        }
    }

    // A single counter is the whole pie: a disc without a seam. Two counters meet at three
    // o'clock, where the outline of their slices shows.
    void wholePieHasNoSeam_data()
    {
        QTest::addColumn<QList<double>>("counts");
        QTest::addColumn<bool>("seam");
        QTest::newRow("one counter") << QList<double>{5} << false;
        QTest::newRow("two counters") << QList<double>{1, 1} << true;
    }

    void wholePieHasNoSeam()
    {
        QFETCH(QList<double>, counts);
        QFETCH(bool, seam);
        TaChartThemes themes;
        TaChartView view(&themes, nullptr);
        auto* chart = new TaPieChart(&themes);
        chart->beginUpdate();
        for (int i = 0; i < counts.size(); ++i)
            chart->addSlice("Counter " + QString::number(i + 1), counts[i], QColor(), QColor());
        chart->endUpdate();
        const QImage image = render(chart, view, QStringLiteral("pie-%1-slices").arg(counts.size()));
        QVERIFY(!image.isNull());

        // Along the radius at three o'clock, clear of the centre and of the rim.
        int seamPixels = 0;
        // These are 79 samples, from 530 to 920 in steps of 5. The fills of the first and the last
        // slice do not count, so with two counters it is the outline between them that raises the
        // number; with one counter both colours are the same.
        for (double x = 530; x <= 920; x += 5) {
            const QPoint pixel = view.mapFromScene(QPointF(x, 500)) * image.devicePixelRatio();
            seamPixels += image.pixelColor(pixel).rgb() != paletteColor(0).rgb()
                          && image.pixelColor(pixel).rgb() != paletteColor(counts.size() - 1).rgb();
        }
        if (seam)
            QVERIFY2(seamPixels > 60, qPrintable(QString::number(seamPixels)));
        else
            QCOMPARE(seamPixels, 0);
    }
};

QTEST_MAIN(TestChartImages)
#include "tst_ChartImages.moc"
