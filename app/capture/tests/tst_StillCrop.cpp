// Cutting a still to the capture frame: the frame is clamped to the image first.
#include "TaStillCrop.h"
#include "ZuImage.h"

#include <QtTest>

class TestStillCrop : public QObject
{
    Q_OBJECT

private slots:
    // The column cut is what crop() must return, and kept is the part of the 64 x 48 still that
    // must be left. A frame that is empty or misses the image gives false and keeps the whole
    // still.
    void crop_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QRect>("kept");
        QTest::newRow("inside") << QRect(10, 5, 20, 10) << true << QRect(10, 5, 20, 10);
        // The image bounds the frame: 64 - 50 = 14 columns and 48 - 30 = 18 rows are left.
        QTest::newRow("past the right and bottom") << QRect(50, 30, 40, 40) << true << QRect(50, 30, 14, 18);
        QTest::newRow("past the top left") << QRect(-5, -5, 10, 10) << true << QRect(0, 0, 5, 5);
        QTest::newRow("outside") << QRect(100, 100, 10, 10) << false << QRect(0, 0, 64, 48);
        QTest::newRow("empty") << QRect(10, 10, 0, 5) << false << QRect(0, 0, 64, 48);
    }

    void crop()
    {
        QFETCH(QRect, frame);
        QFETCH(bool, cut);
        QFETCH(QRect, kept);
        ZuImage still(64, 48, 1, ZuImage::Depth16);
        // Each pixel holds its own index, so the end pixels of a row tell where it was cut: for
        // kept (50, 30, 14, 18) the first row runs from 30 * 64 + 50 = 1970 to 1983.
        for (int y = 0; y < 48; ++y) {
            auto* row = reinterpret_cast<quint16*>(still.getScanLine(y));
            for (int x = 0; x < 64; ++x)
                row[x] = quint16(y * 64 + x);
        }
        QCOMPARE(TaStillCrop::crop(still, frame), cut);
        QCOMPARE(still.getSize(), kept.size());
        QVERIFY(!still.hasRoi());
        for (int y = 0; y < kept.height(); ++y) {
            const auto* row = reinterpret_cast<const quint16*>(still.getScanLine(y));
            QCOMPARE(int(row[0]), (kept.y() + y) * 64 + kept.x());
            QCOMPARE(int(row[kept.width() - 1]), (kept.y() + y) * 64 + kept.right());
        }
    }
};

QTEST_GUILESS_MAIN(TestStillCrop)
#include "tst_StillCrop.moc"
