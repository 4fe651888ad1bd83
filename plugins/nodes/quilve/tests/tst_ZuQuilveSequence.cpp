/*
 * Checks the counting of ZuQuilveSequence: reset() sets the number of dimensions and zeroes the
 * counters, and each advance() gives the position of the next still. The first dimension turns
 * fastest and runs from 1 to its size, while the later ones stay at 0 until the first carry
 * reaches them.
 */
#include "ZuQuilveSequence.h"

#include <QtTest>

// Sequence positions of stills: an odometer over the sequence sizes.
class TestZuQuilveSequence : public QObject
{
    Q_OBJECT

private slots:
    void positions_data();
    void positions();
    void newSizesStartAgain();
};

void TestZuQuilveSequence::positions_data()
{
    QTest::addColumn<QVariantList>("sizes");
    QTest::addColumn<int>("still");
    QTest::addColumn<QVariantList>("position");
    const QVariantList xt{3, 2};
    QTest::newRow("first still") << xt << 1 << QVariantList{1, 0};
    QTest::newRow("third still") << xt << 3 << QVariantList{3, 0};
    QTest::newRow("fourth rolls over") << xt << 4 << QVariantList{1, 1};
    QTest::newRow("seventh") << xt << 7 << QVariantList{1, 2};
    // With sizes 3 and 2, stills 4, 7 and 10 each carry into the second counter, which goes on to
    // 3 rather than rolling over.
    QTest::newRow("the last dimension counts past its size") << xt << 10 << QVariantList{1, 3};
    QTest::newRow("three dimensions") << QVariantList{2, 2, 2} << 5 << QVariantList{1, 2, 0};
    // Stills 1 to 5 give {1,0,0}, {2,0,0}, {1,1,0}, {2,1,0} and {1,1,1}: the fifth overflows the
    // first two wheels at once.
    QTest::newRow("carry through two wheels") << QVariantList{2, 1, 5} << 5 << QVariantList{1, 1, 1};
    QTest::newRow("one dimension") << QVariantList{4} << 6 << QVariantList{6};
}

void TestZuQuilveSequence::positions()
{
    QFETCH(QVariantList, sizes);
    QFETCH(int, still);
    ZuQuilveSequence sequence;
    sequence.reset(sizes.size());
    QVariantList position;
    for (int i = 0; i < still; ++i)
        position = sequence.advance(sizes);
    QTEST(position, "position");
}

void TestZuQuilveSequence::newSizesStartAgain()
{
    ZuQuilveSequence sequence;
    // Before any reset() there are no counters, so the position is empty.
    QVERIFY(sequence.advance({3}).isEmpty());
    sequence.reset(2);
    sequence.advance({3, 2});
    sequence.advance({3, 2});
    QVERIFY(sequence.elapsedMs() >= 0);
    // The same number of dimensions still clears both counters and time.
    sequence.reset(2);
    QCOMPARE(sequence.counters(), QVector<int>({0, 0}));
    QCOMPARE(sequence.elapsedMs(), 0);
    QCOMPARE(sequence.advance({3, 2}), QVariantList({1, 0}));
}

QTEST_GUILESS_MAIN(TestZuQuilveSequence)
#include "tst_ZuQuilveSequence.moc"
