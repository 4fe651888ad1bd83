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
    void initTestCase() { QVERIFY(m_settings.isValid()); }

    void gridSizeFromSpacingAndPixelSize_data()
    {
        QTest::addColumn<int>("gridSizeUm");
        QTest::addColumn<QVariant>("umPerPixel");
        QTest::addColumn<double>("expectedPx");
        QTest::newRow("calibrated at 0.5") << 100 << QVariant(QSizeF(0.5, 0.5)) << 200.0;
        QTest::newRow("calibrated at 2") << 50 << QVariant(QSizeF(2.0, 2.0)) << 25.0;
        QTest::newRow("width counts, not height") << 100 << QVariant(QSizeF(4.0, 0.5)) << 25.0;
        QTest::newRow("uncalibrated (negative)") << 100 << QVariant(QSizeF(-1.0, -1.0)) << 100.0;
        QTest::newRow("zero width: no division") << 100 << QVariant(QSizeF(0.0, 0.5)) << 100.0;
        QTest::newRow("no pixel size") << 100 << QVariant() << 100.0;
        QTest::newRow("spacing 0 takes the default") << 0 << QVariant(QSizeF(0.5, 0.5)) << 200.0;
        QTest::newRow("negative spacing takes the default") << -20 << QVariant(QSizeF(1.0, 1.0)) << 100.0;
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
        QTest::newRow("no setting: 100") << QVariant() << 0.25 << 400.0;
    }

    void currentGridSizeReadsSettingAndMedium()
    {
        QFETCH(QVariant, setting);
        QFETCH(double, umPerPixel);
        QFETCH(double, expectedPx);
        if (setting.isValid())
            ZuAppSettings::setValue(QStringLiteral("GridSize"), setting);
        else
            ZuAppSettings::remove(QStringLiteral("GridSize"));
        ZuMediaInfo info = ZuMediaInfo::createImageInfo(QSize(640, 480), 1.0, QString());
        info.setUmPerPixel(umPerPixel, umPerPixel);
        ZuKernelData::getInstance()->setMediaInfo(info);
        QCOMPARE(TaGsGrid::currentGridSize(), expectedPx);
    }

    void drawsGridOrCross_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("onGridLine");
        QTest::addColumn<bool>("onCross");
        QTest::newRow("off") << 0 << false << false;
        QTest::newRow("grid") << int(TaGsGrid::GridBit) << true << false;
        QTest::newRow("cross") << int(TaGsGrid::CrossBit) << false << true;
    }

    void drawsGridOrCross()
    {
        QFETCH(int, mode);
        QFETCH(bool, onGridLine);
        QFETCH(bool, onCross);

        QGraphicsScene scene(0, 0, 50, 50);
        auto* image = new QGraphicsRectItem(0, 0, 50, 50);
        image->setPen(Qt::NoPen);
        scene.addItem(image);
        auto* grid = new TaGsGrid(nullptr, image, QStringLiteral("Grid"));
        QVERIFY(ZuGsObject::isGsObject(grid));
        QCOMPARE(grid->type(), 66564);
        grid->setColor(Qt::red);
        grid->setPenStyle(Qt::SolidLine, 1);
        grid->setGridSize(10.0);
        grid->setGridMode(mode);
        QCOMPARE(grid->boundingRect(), QRectF(0, 0, 50, 50));

        QImage picture(50, 50, QImage::Format_ARGB32);
        picture.fill(Qt::white);
        {
            QPainter painter(&picture);
            scene.render(&painter, QRectF(0, 0, 50, 50), QRectF(0, 0, 50, 50));
        }
        auto isRed = [&](int x, int y) { return qRed(picture.pixel(x, y)) > 200 && qGreen(picture.pixel(x, y)) < 100; };
        QCOMPARE(isRed(10, 5) || isRed(9, 5), onGridLine);     // a vertical grid line at x = 10
        QCOMPARE(isRed(25, 5) || isRed(24, 5), onCross);       // the cross through the centre
        QVERIFY(!isRed(15, 15) && !isRed(14, 14));              // between the lines
    }
};

QTEST_MAIN(TestTaGsGrid)
#include "tst_TaGsGrid.moc"
