/*
 * Checks tile pyramid geometry, tile file paths, tile arithmetic, the choice of level for a scale,
 * and the translation of points and rects between a view's coordinate systems, against fixed
 * expected values. Most tests come in pairs: Qt Test runs the slot ending in _data to fill a
 * table, then runs the slot of the plain name once per row, where QFETCH reads the columns by
 * name. A column's type and name must therefore match in both slots. The two helpers build fresh
 * input for each call, so the tests share no state and can run in any order.
 */
#include "TaTilePyramid.h"
#include "TaViewCoordinates.h"

#include <QtTest>
#include <cmath>
#include <limits>

namespace {

// Fills the fields directly instead of going through forRequestedSize, so that the path and level
// tests don't depend on how a tile size is chosen.
TaTilePyramid pyramidOf(QSize tileSize, int levels, int orientation = TaTilePyramid::TopLeft)
{
    TaTilePyramid pyramid;
    pyramid.tileSize = tileSize;
    pyramid.levels = levels;
    pyramid.orientation = orientation;
    // Each level halves the one below, so this size leaves exactly one tile at the top: 100 x 50
    // with 4 levels gives 100 << 3 = 800 by 50 << 3 = 400. levels must be at least 1, because a
    // negative shift is undefined.
    pyramid.imageSize = QSize(tileSize.width() << (levels - 1), tileSize.height() << (levels - 1));
    pyramid.tileFolder = QStringLiteral("/data/scan");
    pyramid.tileName = QStringLiteral("bi");
    pyramid.tileExtension = QStringLiteral("jpg");
    return pyramid;
}

// A view at half scale over level 3's picture, in an image area that starts at (100, 200).
TaViewCoordinates sampleView()
{
    TaViewCoordinates coordinates;
    coordinates.areaOrigin = QPoint(100, 200);
    // In full image pixels. At scale 0.5 these 800 x 400 pixels are shown as 400 x 200.
    coordinates.viewRect = QRect(1000, 2000, 800, 400);
    coordinates.viewScale = 0.5;
    // Also in full image pixels, and it encloses viewRect. At level 3 one picture pixel stands for
    // 4 image pixels each way, so the picture itself is 512 x 256.
    coordinates.pictureArea = QRect(768, 1792, 2048, 1024);
    coordinates.pictureLevel = 3;
    return coordinates;
}

} // namespace

class TestTaTilePyramid : public QObject
{
    Q_OBJECT

private slots:
    // The image size in a row is the tile size doubled once for each level after the first, which
    // ties the last three columns together: 626 << 5 = 20032 and 470 << 5 = 15040 for six levels.
    void geometryOfCreatedImages_data()
    {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("tileSize");
        QTest::addColumn<int>("levels");
        QTest::addColumn<QSize>("imageSize");
        const QSize screen(1920, 1080);
        QTest::newRow("20000 x 15000") << QSize(20000, 15000) << screen << QSize(626, 470) << 6 << QSize(20032, 15040);
        // Even a single level is rounded up: 480 becomes 512, while 640 stays as it is.
        QTest::newRow("640 x 480 is one level") << QSize(640, 480) << screen << QSize(640, 512) << 1 << QSize(640, 512);
        // Halving an odd tile size rounds up, so the image never ends short of the requested size.
        QTest::newRow("odd halves round up") << QSize(200000, 200000) << screen << QSize(782, 782) << 9
                                             << QSize(200192, 200192);
        // Only the width is far larger than the screen. Halving for its sake would leave tiles a
        // few pixels high, so the 128 pixel height keeps this at one level.
        QTest::newRow("long and thin stays one level") << QSize(20000, 100) << screen << QSize(20032, 128) << 1
                                                       << QSize(20032, 128);
        // 1000 rounds up to 1024, and ten halvings bring that to 1. The halving has to end there,
        // since a side of 1 rounded up stays 1 forever.
        QTest::newRow("a tiny screen still stops") << QSize(1000, 1000) << QSize(1, 1) << QSize(1, 1) << 11
                                                   << QSize(1024, 1024);
        // An empty request is not an error: it gives one level with empty tiles and keeps the
        // requested size without rounding.
        QTest::newRow("nothing to show") << QSize(0, 10) << screen << QSize(0, 0) << 1 << QSize(0, 10);
    }

    void geometryOfCreatedImages()
    {
        QFETCH(QSize, requested);
        QFETCH(QSize, screen);
        QFETCH(QSize, tileSize);
        QFETCH(int, levels);
        QFETCH(QSize, imageSize);
        TaTilePyramid pyramid;
        QVERIFY(TaTilePyramid::forRequestedSize(requested, screen, pyramid).isOk());
        QCOMPARE(pyramid.tileSize, tileSize);
        QCOMPARE(pyramid.levels, levels);
        QCOMPARE(pyramid.imageSize, imageSize);
        // Holds for every row, whatever numbers it lists: rounding may only enlarge the image, or
        // requested pixels would have no tile.
        QVERIFY(imageSize.width() >= requested.width() && imageSize.height() >= requested.height());
    }

    // Both sides still fit an int, but rounding them up does not: 2147483637 goes up to
    // 2147483648, one more than the largest int. The result must be an error, not a wrapped
    // negative size.
    void sizesBeyondIntRangeAreRefused()
    {
        TaTilePyramid pyramid;
        const int huge = std::numeric_limits<int>::max() - 10;
        QVERIFY(TaTilePyramid::forRequestedSize(QSize(huge, huge), QSize(1920, 1080), pyramid).isError());
    }

    // A tile's index counts along the rows of its own level: row times tiles per row, plus column.
    // With 3 levels, level 1 has 4 tiles per row, so (3, 2) gives 2 * 4 + 3 = 11.
    void tileNamesAndPaths_data()
    {
        QTest::addColumn<int>("levels");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QPoint>("tile");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("path");
        const int top = TaTilePyramid::TopLeft;
        const int bottom = TaTilePyramid::BottomLeft;
        QTest::newRow("the top tile") << 3 << top << QPoint(0, 0) << 3 << "/data/scan/L3/bi0000.jpg";
        QTest::newRow("level 2, (1, 1)") << 3 << top << QPoint(1, 1) << 2 << "/data/scan/L2/bi0003.jpg";
        QTest::newRow("level 1, (3, 2)") << 3 << top << QPoint(3, 2) << 1 << "/data/scan/L1/bi0011.jpg";
        // Rows are counted from the bottom here, so row 2 of 4 becomes 3 - 2 = 1 and the index is
        // 1 * 4 + 3 = 7.
        QTest::newRow("bottom-left rows, (3, 2)") << 3 << bottom << QPoint(3, 2) << 1 << "/data/scan/L1/bi0007.jpg";
        // The flip uses the row count of the tile's level, 2 at level 2: row 0 becomes 1, and 1 *
        // 2 + 1 = 3.
        QTest::newRow("bottom-left rows flip per level") << 3 << bottom << QPoint(1, 0) << 2 << "/data/scan/L2/bi0003.jpg";
        QTest::newRow("columns are never flipped") << 3 << bottom << QPoint(0, 0) << 3 << "/data/scan/L3/bi0000.jpg";
        QTest::newRow("one level") << 1 << top << QPoint(0, 0) << 1 << "/data/scan/L1/bi0000.jpg";
        // Eight levels give 128 tiles per row at level 1, so 78 * 128 + 15 = 9999, the last index
        // of four digits. The next column crosses into the longer form.
        QTest::newRow("index 9999 of 8 levels") << 8 << top << QPoint(15, 78) << 1 << "/data/scan/L1/bi9999.jpg";
        QTest::newRow("index 10000 gets eight zeros") << 8 << top << QPoint(16, 78) << 1
                                                      << "/data/scan/L1/bi0000000010000.jpg";
        QTest::newRow("the last index of 8 levels") << 8 << top << QPoint(127, 127) << 1
                                                    << "/data/scan/L1/bi0000000016383.jpg";
    }

    void tileNamesAndPaths()
    {
        QFETCH(int, levels);
        QFETCH(int, orientation);
        QFETCH(QPoint, tile);
        QFETCH(int, level);
        QFETCH(QString, path);
        const TaTilePyramid pyramid = pyramidOf(QSize(256, 256), levels, orientation);
        QCOMPARE(pyramid.tilePath(tile.x(), tile.y(), level), path);
    }

    // Up to 9999 an index is filled to four digits. From 10000 on it gets eight zeros in front
    // whatever its length, so the name jumps from 4 to 13 characters.
    void paddedIndices_data()
    {
        QTest::addColumn<qint64>("index");
        QTest::addColumn<QString>("padded");
        QTest::newRow("0") << qint64(0) << "0000";
        QTest::newRow("42") << qint64(42) << "0042";
        QTest::newRow("four digits") << qint64(1234) << "1234";
        QTest::newRow("five digits") << qint64(12345) << "0000000012345";
    }

    void paddedIndices()
    {
        QFETCH(qint64, index);
        QFETCH(QString, padded);
        QCOMPARE(TaTilePyramid::paddedIndex(index), padded);
    }

    // The tiles column counts in tiles (first column, first row, columns, rows), while rect and
    // covered are in full image pixels.
    void tileArithmetic_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<int>("level");
        QTest::addColumn<QRect>("tiles");
        QTest::addColumn<QRect>("covered");
        // Tiles of 100 x 50, 4 levels.
        QTest::newRow("one pixel") << QRect(0, 0, 1, 1) << 1 << QRect(0, 0, 1, 1) << QRect(0, 0, 100, 50);
        // Pixels 150 to 249 touch columns 1 and 2, and pixels 40 to 59 touch rows 0 and 1. The end
        // pixel counts as inside, so a rect ending at 249 must not reach column 3.
        QTest::newRow("across tiles") << QRect(150, 40, 100, 20) << 1 << QRect(1, 0, 2, 2) << QRect(100, 0, 200, 100);
        QTest::newRow("level 2 tiles are twice as large") << QRect(150, 40, 100, 20) << 2 << QRect(0, 0, 2, 1)
                                                          << QRect(0, 0, 400, 100);
        QTest::newRow("the whole image at the top level") << QRect(0, 0, 800, 400) << 4 << QRect(0, 0, 1, 1)
                                                          << QRect(0, 0, 800, 400);
        // Pixel -10 lies in column -1, which needs division that rounds down; rounding toward zero
        // would give column 0 and lose the left part. The result is not clipped to the image.
        QTest::newRow("left of the image") << QRect(-10, 0, 20, 10) << 1 << QRect(-1, 0, 2, 1) << QRect(-100, 0, 200, 50);
    }

    void tileArithmetic()
    {
        QFETCH(QRect, rect);
        QFETCH(int, level);
        QFETCH(QRect, tiles);
        QFETCH(QRect, covered);
        const TaTilePyramid pyramid = pyramidOf(QSize(100, 50), 4);
        QCOMPARE(pyramid.tilesOfRect(rect, level), tiles);
        QCOMPARE(pyramid.rectOfTiles(tiles, level), covered);
        // Going to tiles and back may only grow the rect; otherwise part of it would be left
        // without tiles.
        QVERIFY(covered.contains(rect));
    }

    // Level n shrinks the image by 2 to the power n - 1, and the chosen level is the coarsest one
    // that still has enough detail: 1 / 0.3 = 3.3 allows a factor of 2, level 2, while 1 / 0.25 =
    // 4 allows level 3.
    void levelForScale_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("levels");
        QTest::addColumn<double>("expectedScale");
        QTest::addColumn<int>("expectedLevel");
        QTest::addColumn<QRect>("expectedView");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double infinity = std::numeric_limits<double>::infinity();
        // View 1000 x 500 over an area of 20000 x 10000.
        const QRect small(5000, 5000, 100, 100);
        // The view is centred on the rect: its centre is 5050, so a view of 1000 x 500 starts at
        // 5050 - 500 = 4550 and 5050 - 250 = 4800.
        QTest::newRow("1.0 is level 1") << small << 1.0 << 6 << 1.0 << 1 << QRect(4550, 4800, 1000, 500);
        QTest::newRow("0.3 is level 2") << small << 0.3 << 6 << 0.3 << 2 << QRect(3383, 4216, 3333, 1667);
        QTest::newRow("0.25 is level 3") << small << 0.25 << 6 << 0.25 << 3 << QRect(3050, 4050, 4000, 2000);
        // At 0.01 the view would span 100000 x 50000 pixels, so it is cut to the whole area.
        QTest::newRow("capped at the levels") << small << 0.01 << 2 << 0.01 << 2 << QRect(0, 0, 20000, 10000);
        // 4000 pixels fit a view 1000 wide only at 0.25, so the asked scale gives way. Centring
        // would start the view at y = 500 - 1000 = -500, and it is moved to 0.
        QTest::newRow("a rect too large lowers the scale") << QRect(0, 0, 4000, 1000) << 1.0 << 6 << 0.25 << 3
                                                           << QRect(0, 0, 4000, 2000);
        QTest::newRow("zoomed in beyond 1 stays level 1") << small << 4.0 << 6 << 4.0 << 1 << QRect(4925, 4987, 250, 125);
        // Centring would start at x = 19975 - 500 = 19475 and end beyond 20000, so the view moves
        // back to 19000 and keeps its size.
        QTest::newRow("moved into the area") << QRect(19950, 0, 50, 50) << 1.0 << 6 << 1.0 << 1
                                             << QRect(19000, 0, 1000, 500);
        QTest::newRow("zero scale fits the rect") << QRect(0, 0, 4000, 1000) << 0.0 << 6 << 0.25 << 3
                                                  << QRect(0, 0, 4000, 2000);
        QTest::newRow("negative scale fits the rect") << QRect(0, 0, 4000, 1000) << -2.0 << 6 << 0.25 << 3
                                                      << QRect(0, 0, 4000, 2000);
        QTest::newRow("not a number fits the rect") << QRect(0, 0, 4000, 1000) << nan << 6 << 0.25 << 3
                                                    << QRect(0, 0, 4000, 2000);
        QTest::newRow("infinity fits the rect") << QRect(0, 0, 4000, 1000) << infinity << 6 << 0.25 << 3
                                                << QRect(0, 0, 4000, 2000);
    }

    void levelForScale()
    {
        QFETCH(QRect, rect);
        QFETCH(double, scale);
        QFETCH(int, levels);
        QFETCH(double, expectedScale);
        QFETCH(int, expectedLevel);
        QFETCH(QRect, expectedView);
        const TaTilePyramid pyramid = pyramidOf(QSize(625, 313), levels);
        int level = 0;
        // scale goes in as the wish and comes back as the scale really used; level is only a
        // result.
        const QRect view = pyramid.levelForScale(rect, scale, level, QSize(1000, 500), QRect(0, 0, 20000, 10000));
        QCOMPARE(scale, expectedScale);
        QCOMPARE(level, expectedLevel);
        QCOMPARE(view, expectedView);
    }

    // A default QSize is -1 x -1, and the scale of 0 asks for a fit, which would divide by the
    // empty rect or yield a useless scale. The caller must still get a finite positive scale and a
    // valid level, with an empty view.
    void levelForScaleOnAnEmptyViewNeverDivides()
    {
        const TaTilePyramid pyramid = pyramidOf(QSize(100, 100), 3);
        for (const QRect& rect : {QRect(), QRect(0, 0, 10, 10)}) {
            double scale = 0.0;
            int level = 0;
            const QRect view = pyramid.levelForScale(rect, scale, level, QSize(), QRect(0, 0, 400, 400));
            QVERIFY(std::isfinite(scale) && scale > 0.0);
            QVERIFY(level >= 1 && level <= 3);
            QVERIFY(view.isEmpty());
        }
    }

    void translateRoundTrips_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("area") << 1 << QRect(-5, 7, 30, 40);
        QTest::newRow("processed view") << 2 << QRect(50, 60, 400, 200);
        QTest::newRow("picture") << 3 << QRect(16, 32, 128, 64);
    }

    // Whole pixels of a system go to the full image and back unchanged; equal systems change
    // nothing.
    void translateRoundTrips()
    {
        QFETCH(int, system);
        QFETCH(QRect, rect);
        const TaViewCoordinates coordinates = sampleView();
        const QRect full = coordinates.translate(rect, system, 0);
        QCOMPARE(coordinates.translate(full, 0, system), rect);
        QCOMPARE(coordinates.translate(rect, system, system), rect);
        QCOMPARE(coordinates.translate(rect.topLeft(), system, system), rect.topLeft());
    }

    // Systems are numbered 0 for the full image, 1 for the area, 2 for the processed view and 3
    // for the picture. From 0 to 2, (1200 - 1000) * 0.5 = 100 and (2100 - 2000) * 0.5 = 50.
    void translateBetweenSystems()
    {
        const TaViewCoordinates coordinates = sampleView();
        QCOMPARE(coordinates.translate(QPoint(10, 20), 1, 0), QPoint(110, 220));
        QCOMPARE(coordinates.translate(QPoint(1200, 2100), 0, 2), QPoint(100, 50));
        QCOMPARE(coordinates.translate(QPoint(1200, 2100), 0, 3), QPoint(108, 77)); // (432, 308) / 4, rounded
        // The corner is shifted and divided, (1000 - 768) / 4 = 58 and (2000 - 1792) / 4 = 52,
        // while the size is only divided.
        QCOMPARE(coordinates.translate(QRect(1000, 2000, 800, 400), 0, 3), QRect(58, 52, 200, 100));
        // From the processed view to the picture: over the full image.
        QCOMPARE(coordinates.translate(QPoint(0, 0), 2, 3), QPoint(58, 52));
    }
};

// Runs without a GUI application, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestTaTilePyramid)
#include "tst_TaTilePyramid.moc"
