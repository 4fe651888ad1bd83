// The stage preview: its mapping of stage units into the widget and what it draws.
#include "TaGuiStagePreview.h"

#include <QImage>
#include <QtTest>

namespace {

QImage render(TaGuiStagePreview& preview)
{
    QImage image(preview.size(), QImage::Format_RGB32);
    image.fill(Qt::gray);
    preview.render(&image);
    return image;
}

int countPixels(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    }
    return count;
}

} // namespace

class TestStagePreview : public QObject
{
    Q_OBJECT

private slots:
    // Before a stage is known: a white field with the red two-line note, nothing of a stage.
    void saysTheStageIsNotActivated()
    {
        TaGuiStagePreview preview;
        preview.setFixedSize(140, 140);
        const QImage image = render(preview);
        QVERIFY(countPixels(image, qRgb(255, 255, 255)) > 140 * 140 / 2);
        QVERIFY(countPixels(image, qRgb(0, 0, 0)) == 0);
        int reddish = 0;
        for (int y = 0; y < 140; ++y)
            for (int x = 0; x < 140; ++x)
                reddish += qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 120 ? 1 : 0;
        QVERIFY(reddish > 20);
    }

    // The whole stage, zoomed onto the grid, and ranges or grids without size, which keep the
    // previous scale rather than divide by zero.
    void mapsStageUnitsIntoTheWidget_data()
    {
        QTest::addColumn<QRectF>("range");   // minX, minY, width, height
        QTest::addColumn<QSizeF>("tile");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("zoomed");
        QTest::addColumn<double>("scale");
        QTest::newRow("whole stage") << QRectF(0, 0, 10000, 10000) << QSizeF(640, 480) << 1 << false << 0.014;
        QTest::newRow("one tile zoomed") << QRectF(0, 0, 10000, 10000) << QSizeF(640, 480) << 1 << true
                                         << 140 * 0.9 / 640;
        QTest::newRow("wider than high") << QRectF(-5000, 0, 20000, 10000) << QSizeF(640, 480) << 1 << false << 0.007;
        QTest::newRow("empty range") << QRectF(100, 100, 0, 0) << QSizeF(640, 480) << 1 << false << 1.0;
        QTest::newRow("empty grid zoomed") << QRectF(0, 0, 10000, 10000) << QSizeF(0, 0) << 1 << true << 0.014;
    }

    void mapsStageUnitsIntoTheWidget()
    {
        QFETCH(QRectF, range);
        QFETCH(QSizeF, tile);
        QFETCH(int, count);
        QFETCH(bool, zoomed);
        QFETCH(double, scale);
        TaGuiStagePreview preview;
        preview.setFixedSize(140, 140);
        preview.setStageRange(range.left(), range.right(), range.top(), range.bottom());
        preview.setTileSize(tile.width(), tile.height());
        preview.setGrid(500, 700, tile.width() * 0.8, tile.height() * 0.8);
        preview.setCounts(count, count);
        preview.setZoomable(true);
        if (zoomed)
            QTest::mouseClick(&preview, Qt::LeftButton);
        QCOMPARE(preview.isZoomed(), zoomed);
        QVERIFY(qAbs(preview.viewTransform().m11() - scale) < 1e-9);
        const QImage image = render(preview); // must not fail on any of them
        QCOMPARE(image.size(), QSize(140, 140));
        if (zoomed && !tile.isEmpty()) {
            // The grid's first tile starts at the widget's corner.
            QCOMPARE(preview.viewTransform().map(QPointF(500, 700)), QPointF(0, 0));
        }
    }

    // The camera's field (red) and the grid (blue) on the black stage; a tile of 640 x 480 is
    // about 9 x 7 pixels at 0.014.
    void drawsGridAndField()
    {
        TaGuiStagePreview preview;
        preview.setFixedSize(140, 140);
        preview.setStageRange(0, 10000, 0, 10000);
        preview.setTileSize(640, 480);
        preview.setGrid(0, 0, 512, 384);
        preview.setCounts(2, 3);
        preview.setCurrentPosition(5000, 5000);
        const QImage image = render(preview);
        QVERIFY(countPixels(image, qRgb(0, 0, 0)) > 100 * 100);
        QCOMPARE(image.pixel(70 + 4, 70), qRgb(255, 0, 0));
        // Three columns of two tiles: outlines over about 25 x 12 pixels from the corner.
        const QImage grid = image.copy(0, 0, 30, 16);
        QVERIFY(countPixels(grid, qRgb(0, 0, 255)) > 40);
        QCOMPARE(countPixels(image.copy(40, 40, 20, 20), qRgb(0, 0, 255)), 0);
    }

    void ignoresClicksUnlessZoomable()
    {
        TaGuiStagePreview preview;
        preview.setFixedSize(140, 140);
        QTest::mouseClick(&preview, Qt::LeftButton);
        QVERIFY(!preview.isZoomed());
        preview.setZoomable(true);
        QTest::mouseClick(&preview, Qt::LeftButton);
        QVERIFY(preview.isZoomed());
        QTest::mouseClick(&preview, Qt::LeftButton);
        QVERIFY(!preview.isZoomed());
    }
};

QTEST_MAIN(TestStagePreview)
#include "tst_StagePreview.moc"
