/*
 * Checks, row by row, that a stored window rectangle is kept when the screens together cover all
 * of it, and that the primary screen's rectangle replaces it otherwise.
 */
#include "TaWindowPlacement.h"

#include <QtTest>

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void framelessRect_data()
    {
        // Two screens side by side, the right one lower; the primary is the left one.
        const QList<QRect> screens{QRect(0, 0, 1600, 1000), QRect(1600, 200, 1280, 800)};
        const QRect primary = screens.first();
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QRect>("expected");

        QTest::newRow("first start: null rectangle") << screens << QRect() << primary;
        QTest::newRow("inside the primary screen") << screens << QRect(100, 100, 800, 600) << QRect(100, 100, 800, 600);
        QTest::newRow("across both screens") << screens << QRect(1200, 300, 800, 600) << QRect(1200, 300, 800, 600);
        // Rows 50 to 199 of this rectangle lie on no screen, although the rest is on the right
        // one.
        QTest::newRow("in the gap above the lower screen")
            << screens << QRect(1700, 50, 400, 400) << primary;
        // With the right screen still listed, this rectangle would be fully covered.
        QTest::newRow("beyond every screen (monitor removed)")
            << QList<QRect>{primary} << QRect(1700, 300, 800, 600) << primary;
        // Only the 50 leftmost columns are off screen.
        QTest::newRow("overlap is not enough") << screens << QRect(-50, 100, 800, 600) << primary;
        QTest::newRow("exactly the screen") << screens << primary << primary;
    }

    void framelessRect()
    {
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, stored);
        // The first list entry serves as primary, so order matters in each row.
        QTEST(TaWindowPlacement::framelessRect(stored, screens, screens.first()), "expected");
    }
};

QTEST_GUILESS_MAIN(TestWindowPlacement)
#include "tst_WindowPlacement.moc"
