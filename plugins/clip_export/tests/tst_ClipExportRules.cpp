// The export dialog's arithmetic: size limits and proportions against the image area, the bit
// rate of a quality, the frame rate and frame count it starts from.
#include "TaClipExportRules.h"

#include <QtTest>

using namespace TaClipExportRules;

// QtTest runs each test slot once per row of the slot named like it with "_data" added. QFETCH
// finds a column by its name and exact type, so a column renamed or retyped in one of the two has
// to change in the other as well.
class TestClipExportRules : public QObject
{
    Q_OBJECT

private slots:
    void sizeLimits_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<int>("widthMax");
        QTest::addColumn<int>("heightMax");
        QTest::newRow("6000 x 4000") << QSize(6000, 4000) << 6000 << 4000;
        // The height limit is the width limit carried over to the area's proportions: 4096 * 3000
        // / 2000 = 6144, and for 1920 x 1080 it is 4096 * 1080 / 1920 = 2304. An area wider than
        // 4096 raises the width limit to its own width.
        QTest::newRow("2000 x 3000") << QSize(2000, 3000) << 4096 << 6144;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 4096 << 2304;
        QTest::newRow("no width") << QSize(0, 480) << 4096 << 4096;
        // A default QSize is -1 x -1, so this row covers negative sides where the row before
        // covers a zero.
        QTest::newRow("no image") << QSize() << 4096 << 4096;
    }

    void sizeLimits()
    {
        QFETCH(QSize, area);
        QFETCH(int, widthMax);
        QFETCH(int, heightMax);
        QCOMPARE(widthMaximum(area), widthMax);
        QCOMPARE(heightMaximum(area), heightMax);
    }

    void proportions_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("heightOfWidth");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("widthOfHeight");
        QTest::addColumn<QSize>("proportional");
        // 500 * 1920 / 1080 is 888.9 and gives 888.
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 1280 << 720 << 500 << 888 << QSize(1280, 720);
        // 640 * 333 / 1000 is 213.1, and the odd 213 is kept for a height.
        QTest::newRow("odd ratio") << QSize(1000, 333) << 640 << 213 << 100 << 300 << QSize(640, 213);
        // A width beyond the width maximum is brought within it first.
        QTest::newRow("too wide") << QSize(1920, 1080) << 5000 << 2812 << 300 << 532 << QSize(4096, 2304);
    }

    void proportions()
    {
        QFETCH(QSize, area);
        QFETCH(int, width);
        QFETCH(int, heightOfWidth);
        QFETCH(int, height);
        QFETCH(int, widthOfHeight);
        QFETCH(QSize, proportional);
        // value_or turns a missing result into -1, which no row expects, so an empty optional
        // fails the comparison instead of being read.
        QCOMPARE(heightForWidth(width, area).value_or(-1), heightOfWidth);
        QCOMPARE(widthForHeight(height, area).value_or(-1), widthOfHeight);
        QCOMPARE(proportionalSize(width, area).value_or(QSize()), proportional);
    }

    void noProportionsWithoutAnArea()
    {
        for (const QSize& area : {QSize(0, 480), QSize(640, 0), QSize()}) {
            QVERIFY(!heightForWidth(640, area));
            QVERIFY(!widthForHeight(480, area));
            QVERIFY(!proportionalSize(640, area));
        }
    }

    void bitRates_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("rate");
        QTest::addColumn<double>("quality");
        QTest::addColumn<quint64>("bitRate");
        QTest::newRow("1280 x 720, 25, High") << QSize(1280, 720) << 25 << 1.5 << quint64(5184000);
        QTest::newRow("1280 x 720, 25, Low") << QSize(1280, 720) << 25 << 0.5 << quint64(1728000);
        // 101 * 33 * 7 * 0.15 is 3499.65, cut to 3499; times 1.5 that is 5248.5, cut to 5248.
        // Cutting once at the end would give 5249.
        QTest::newRow("truncated twice") << QSize(101, 33) << 7 << 1.5 << quint64(5248);
        // 8192 x 8192 x 100 does not fit 32 bits.
        QTest::newRow("beyond 32 bits") << QSize(8192, 8192) << 100 << 1.0 << quint64(1006632960);
    }

    void bitRates()
    {
        QFETCH(QSize, size);
        QFETCH(int, rate);
        QFETCH(double, quality);
        QFETCH(quint64, bitRate);
        QCOMPARE(TaClipExportRules::bitRate(size.width(), size.height(), rate, quality), bitRate);
    }

    void evenSides()
    {
        QCOMPARE(evenBelow(1281), 1280);
        QCOMPARE(evenBelow(720), 720);
        QCOMPARE(evenBelow(65), 64);
    }

    void startingFrameRate_data()
    {
        QTest::addColumn<QVariant>("medium");
        QTest::addColumn<int>("rate");
        QTest::newRow("25") << QVariant(25.0f) << 25;
        QTest::newRow("29.97") << QVariant(29.97f) << 29;
        // A positive rate below one is raised to 1, whereas a rate of zero, a missing one or text
        // that is no number falls back to 25.
        QTest::newRow("half a frame") << QVariant(0.5f) << 1;
        QTest::newRow("zero") << QVariant(0.0f) << 25;
        QTest::newRow("none") << QVariant() << 25;
        QTest::newRow("not a number") << QVariant(QStringLiteral("fast")) << 25;
    }

    void startingFrameRate()
    {
        QFETCH(QVariant, medium);
        QFETCH(int, rate);
        QCOMPARE(initialFrameRate(medium), rate);
    }

    void frameCounts()
    {
        QCOMPARE(frameCount(QVariant(qint64(40))), qint64(40));
        QCOMPARE(frameCount(QVariant()), qint64(0));
        // A negative count is brought to 0, so a last frame number or a range derived from it
        // needs no check for negative counts.
        QCOMPARE(frameCount(QVariant(qint64(-3))), qint64(0));
    }
};

// The rules are plain functions without events or widgets, so no application object is created.
QTEST_APPLESS_MAIN(TestClipExportRules)
#include "tst_ClipExportRules.moc"
