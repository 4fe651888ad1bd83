/*
 * Checks the grid from its spacing down to its pixels: a spacing in micrometres becomes one in
 * pixels, that spacing divides an image into numbered cells, and the grid item draws lines or a
 * cross. The calculations are static functions of TaGsGrid, run over data rows. The drawing test
 * renders a small scene into a picture and reads single pixels back. The test of currentGridSize
 * works on shared state, the stored setting and the kernel's media info, so each of its rows sets
 * both before asking.
 */
#include "TaGsGrid.h"

#include "ZuKernelData.h"
#include "support/SettingsFixture.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtTest>

class TestTaGsGrid : public QObject
{
    Q_OBJECT

private:
    SettingsFixture m_settings;

private slots:
    // If this check fails, QtTest skips the test functions, so none of them writes settings
    // through an invalid fixture.
    void initTestCase() { QVERIFY(m_settings.isValid()); }

    // The expected pixels are the spacing divided by the pixel width: 100 um at 0.5 um per pixel
    // gives 200. Without a usable width the spacing itself counts as pixels.
    void gridSizeFromSpacingAndPixelSize_data()
    {
        QTest::addColumn<int>("gridSizeUm");
        QTest::addColumn<QVariant>("umPerPixel");
        QTest::addColumn<double>("expectedPx");
        QTest::newRow("calibrated at 0.5") << 100 << QVariant(QSizeF(0.5, 0.5)) << 200.0;
        QTest::newRow("calibrated at 2") << 50 << QVariant(QSizeF(2.0, 2.0)) << 25.0;
        // 100 / 4.0 gives 25; the height of 0.5 would give 200.
        QTest::newRow("width counts, not height") << 100 << QVariant(QSizeF(4.0, 0.5)) << 25.0;
        QTest::newRow("uncalibrated (negative)") << 100 << QVariant(QSizeF(-1.0, -1.0)) << 100.0;
        QTest::newRow("zero width: no division") << 100 << QVariant(QSizeF(0.0, 0.5)) << 100.0;
        QTest::newRow("no pixel size") << 100 << QVariant() << 100.0;
        // Zero is replaced by 100 before the division, hence 100 / 0.5 = 200 and not 0.
        QTest::newRow("spacing 0 takes the default") << 0 << QVariant(QSizeF(0.5, 0.5)) << 200.0;
        QTest::newRow("negative spacing takes the default") << -20 << QVariant(QSizeF(1.0, 1.0)) << 100.0;
        // 1 / 10 would be a tenth of a pixel; the result is raised to 2.
        QTest::newRow("never finer than 2 pixels") << 1 << QVariant(QSizeF(10.0, 10.0)) << 2.0;
    }

    void gridSizeFromSpacingAndPixelSize()
    {
        QFETCH(int, gridSizeUm);
        QFETCH(QVariant, umPerPixel);
        QFETCH(double, expectedPx);
        QCOMPARE(TaGsGrid::computeGridSize(gridSizeUm, umPerPixel), expectedPx);
    }

    void currentGridSizeReadsSettingAndMedium_data()
    {
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<double>("umPerPixel");
        QTest::addColumn<double>("expectedPx");
        QTest::newRow("100 on 0.5 um per pixel") << QVariant(100) << 0.5 << 200.0;
        QTest::newRow("100 uncalibrated") << QVariant(100) << -1.0 << 100.0;
        // The default is divided by the pixel size too: 100 / 0.25 = 400.
        QTest::newRow("no setting: 100") << QVariant() << 0.25 << 400.0;
    }

    void currentGridSizeReadsSettingAndMedium()
    {
        QFETCH(QVariant, setting);
        QFETCH(double, umPerPixel);
        QFETCH(double, expectedPx);
        // A stored value outlasts its row, so the row without a setting has to remove what earlier
        // rows wrote.
        if (setting.isValid())
            ZuAppSettings::setValue(QStringLiteral("GridSize"), setting);
        else
            ZuAppSettings::remove(QStringLiteral("GridSize"));
        ZuMediaInfo info = ZuMediaInfo::createImageInfo(QSize(640, 480), 1.0, QString());
        info.setUmPerPixel(umPerPixel, umPerPixel);
        // currentGridSize takes no arguments: the pixel size reaches it through this singleton, so
        // it must be set before the call.
        ZuKernelData::getInstance()->setMediaInfo(info);
        QCOMPARE(TaGsGrid::currentGridSize(), expectedPx);
    }

    // The cells the counting tool counts by: a border within a pixel of the image's centre,
    // the others every spacing away; a point belongs to the cell whose border is at or left of it.
    void cellsAreCentredOnTheImage_data()
    {
        QTest::addColumn<QSizeF>("imageSize");
        QTest::addColumn<double>("spacing");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QPoint>("cell");
        QTest::newRow("1000 wide at 200: x 99") << QSizeF(1000, 800) << 200.0 << QPointF(300, 200) << QPointF(99, 0)
                                                << QPoint(1, 1);
        QTest::newRow("1000 wide at 200: x 101") << QSizeF(1000, 800) << 200.0 << QPointF(300, 200)
                                                 << QPointF(101, 0) << QPoint(2, 1);
        // Offset 300 with spacing 200 puts borders at x = 100, 300 and 500, so a point on 500 is
        // already in the fourth cell. Downwards they lie at 200 and 400, which puts y = 400 in the
        // third; a border at 0 adds no cell.
        QTest::newRow("border through the centre") << QSizeF(1000, 800) << 200.0 << QPointF(300, 200)
                                                   << QPointF(500, 400) << QPoint(4, 3);
        QTest::newRow("just left of the centre") << QSizeF(1000, 800) << 200.0 << QPointF(300, 200)
                                                 << QPointF(499.5, 399.5) << QPoint(3, 2);
        QTest::newRow("1920 x 1080 at 200") << QSizeF(1920, 1080) << 200.0 << QPointF(240, 260) << QPointF(960, 540)
                                            << QPoint(6, 4);
        QTest::newRow("fractional sides count whole") << QSizeF(1000.9, 800.9) << 200.0 << QPointF(300, 200)
                                                      << QPointF(0, 0) << QPoint(1, 1);
        QTest::newRow("fractional spacing") << QSizeF(50, 50) << 7.5 << QPointF(5, 5) << QPointF(25.5, 3)
                                            << QPoint(4, 1);
        // Cells count from 1, so a null point means that there is no cell.
        QTest::newRow("no spacing") << QSizeF(1000, 800) << 0.0 << QPointF() << QPointF(400, 300) << QPoint();
        QTest::newRow("negative spacing") << QSizeF(1000, 800) << -200.0 << QPointF() << QPointF(400, 300) << QPoint();
        // NaN fails every ordered comparison, so a check like spacing <= 0 would not catch it.
        QTest::newRow("spacing not a number") << QSizeF(1000, 800) << qQNaN() << QPointF() << QPointF(400, 300)
                                              << QPoint();
    }

    void cellsAreCentredOnTheImage()
    {
        QFETCH(QSizeF, imageSize);
        QFETCH(double, spacing);
        QFETCH(QPointF, offset);
        QFETCH(QPointF, point);
        QFETCH(QPoint, cell);
        QCOMPARE(TaGsGrid::cellOffset(imageSize, spacing), offset);
        QCOMPARE(TaGsGrid::cellOf(point, offset, spacing), cell);
    }

    // On a 50 x 50 image at 10 the cell borders, and so the grid lines, lie at 5, 15, 25, 35, 45.
    void drawsGridOrCross_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("onGridLine");
        QTest::addColumn<bool>("onCentre");
        QTest::newRow("off") << 0 << false << false;
        QTest::newRow("grid") << int(TaGsGrid::GridBit) << true << true;
        QTest::newRow("cross") << int(TaGsGrid::CrossBit) << false << true;
    }

    void drawsGridOrCross()
    {
        QFETCH(int, mode);
        QFETCH(bool, onGridLine);
        QFETCH(bool, onCentre);

        QGraphicsScene scene(0, 0, 50, 50);
        // The scene owns the image once it is added. The grid is not added itself: it is drawn
        // because it hangs under the image.
        auto* image = new QGraphicsRectItem(0, 0, 50, 50);
        // An outline would also widen the item's bounding rectangle by half the pen's width;
        // without one it is exactly 50 x 50.
        image->setPen(Qt::NoPen);
        scene.addItem(image);
        auto* grid = new TaGsGrid(nullptr, image, QStringLiteral("Grid"));
        QVERIFY(ZuGsObject::isGsObject(grid));
        QCOMPARE(grid->type(), 66564);
        grid->setColor(Qt::red);
        grid->setPenStyle(Qt::SolidLine, 1);
        // This size is in pixels already, so neither the setting nor the media info matters here.
        grid->setGridSize(10.0);
        grid->setGridMode(mode);
        QCOMPARE(grid->boundingRect(), QRectF(0, 0, 50, 50));

        QImage picture(50, 50, QImage::Format_ARGB32);
        picture.fill(Qt::white);
        {
            // The inner block ends the painter before the picture's pixels are read.
            QPainter painter(&picture);
            // Equal source and target rectangles map one scene unit to one pixel, so scene
            // coordinates serve as pixel coordinates below.
            scene.render(&painter, QRectF(0, 0, 50, 50), QRectF(0, 0, 50, 50));
        }
        // White has full red too, so the green channel must be low as well.
        auto isRed = [&](int x, int y) { return qRed(picture.pixel(x, y)) > 200 && qGreen(picture.pixel(x, y)) < 100; };
        // A line one pixel wide centred on 15 straddles columns 14 and 15, so either may be the
        // painted one. The other coordinate, 2, keeps clear of the first crossing line at 5.
        QCOMPARE(isRed(15, 2) || isRed(14, 2), onGridLine);   // a vertical grid line at x = 15
        QCOMPARE(isRed(2, 15) || isRed(2, 14), onGridLine);   // a horizontal one at y = 15
        QCOMPARE(isRed(25, 2) || isRed(24, 2), onCentre);     // the cross, or a grid line, through the centre
        // Lines counted from the image's edge instead of its centre would run through 10 and 20,
        // and these points would be red.
        QVERIFY(!isRed(10, 10) && !isRed(20, 20) && !isRed(9, 9)); // between the lines
    }
};

QTEST_MAIN(TestTaGsGrid)
#include "tst_TaGsGrid.moc"
