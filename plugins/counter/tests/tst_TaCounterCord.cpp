// The stored form of a counter's marks and its rescaling.
#include "TaCounterCord.h"

#include <QtTest>

// Data-driven checks of the static TaCounterCord functions. encode() turns mark positions into a
// polygon of two points per mark and adds the image origin, decode() takes the origin off again,
// and scaled() has one overload for a single point and one for a whole cord.
class TestTaCounterCord : public QObject
{
    Q_OBJECT

private slots:
    void marksBecomePairs_data()
    {
        QTest::addColumn<QList<QPointF>>("positions");
        QTest::addColumn<QPoint>("origin");
        QTest::addColumn<QPolygon>("cord");
        QTest::newRow("three marks, six points") << QList<QPointF>({{1, 2}, {30, 40}, {500, 600}}) << QPoint()
                                                 << QPolygon(QVector<QPoint>{{1, 2}, {0, 0}, {30, 40}, {0, 0}, {500, 600}, {0, 0}});
        // 10.7 is cut to 10 and 20.2 to 20 before the origin is added, giving 110 and 70.
        QTest::newRow("truncated, then the origin added") << QList<QPointF>({{10.7, 20.2}}) << QPoint(100, 50)
                                                          << QPolygon(QVector<QPoint>{{110, 70}, {0, 0}});
        // Rounding down would give -1 and -4 here instead of 0 and -3.
        QTest::newRow("truncated toward zero") << QList<QPointF>({{-0.9, -3.5}}) << QPoint() << QPolygon(QVector<QPoint>{{0, -3}, {0, 0}});
        // Without marks the origin must not leave a point of its own behind.
        QTest::newRow("no marks") << QList<QPointF>() << QPoint(100, 50) << QPolygon();
    }

    void marksBecomePairs()
    {
        QFETCH(QList<QPointF>, positions);
        QFETCH(QPoint, origin);
        QFETCH(QPolygon, cord);
        QCOMPARE(TaCounterCord::encode(positions, origin), cord);
        QCOMPARE(TaCounterCord::pairCount(cord), positions.size());
    }

    // Readers take size / 2 pairs and the even points only.
    void pairsBecomeMarks()
    {
        // Five points make 5 / 2 = 2 pairs, so the trailing (7, 7) is dropped and the filler (9,
        // 9) is ignored although it is not zero. The second mark is 300 - 100 = 200 and 41 - 50 =
        // -9.
        const QPolygon cord({{110, 70}, {9, 9}, {300, 41}, {0, 0}, {7, 7}});
        QCOMPARE(TaCounterCord::pairCount(cord), 2);
        QCOMPARE(TaCounterCord::decode(cord, QPoint(100, 50)), QList<QPointF>({{10, 20}, {200, -9}}));
    }

    void rescaling_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QPoint>("reference");
        QTest::addColumn<QPoint>("inCord");
        QTest::newRow("doubled") << QPoint(7, 3) << 2.0 << QPoint(14, 6) << QPoint(14, 6);
        QTest::newRow("halves away from zero") << QPoint(5, 3) << 1.5 << QPoint(8, 5) << QPoint(8, 5);
        // The two overloads part here: -7.5 becomes -8 as a reference point but -7 inside a cord,
        // and -4.5 becomes -5 or -4. Positive halves agree.
        QTest::newRow("negative halves") << QPoint(-5, -3) << 1.5 << QPoint(-8, -5) << QPoint(-7, -4);
        QTest::newRow("halved") << QPoint(7, 3) << 0.5 << QPoint(4, 2) << QPoint(4, 2);
    }

    // The reference point rounds half away from zero; the cord's points as QPoint scales them.
    void rescaling()
    {
        QFETCH(QPoint, point);
        QFETCH(double, ratio);
        QFETCH(QPoint, reference);
        QFETCH(QPoint, inCord);
        QCOMPARE(TaCounterCord::scaled(point, ratio), reference);
        // The zero points of a cord stay zero.
        QCOMPARE(TaCounterCord::scaled(QPolygon(QVector<QPoint>{point, QPoint(0, 0)}), ratio),
                 QPolygon(QVector<QPoint>{inCord, QPoint(0, 0)}));
    }
};

QTEST_MAIN(TestTaCounterCord)
#include "tst_TaCounterCord.moc"
