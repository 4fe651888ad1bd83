/*
 * Checks two sets of static rules that need no window: which question closing the program calls
 * for, and how the grid and cross modes toggle. The first is driven by a table of camera state,
 * saved flag and scene objects; the second follows one mode value through several calls.
 */
#include "TaCloseQuestion.h"
#include "TaGridOverlay.h"

#include <QtTest>

using Kind = TaCloseQuestion::Kind;
using Objects = QList<TaCloseQuestion::Object>;
// Both types are used as data columns, which Qt Test can only store and fetch when the meta-type
// system knows them.
Q_DECLARE_METATYPE(Objects)
Q_DECLARE_METATYPE(Kind)

class TestCloseQuestion : public QObject
{
    Q_OBJECT

private slots:
    void ask_data()
    {
        const Objects measurement{{66600, false}};
        const Objects onlyOverlays{{TaCloseQuestion::kGridItemType, false}, {TaCloseQuestion::kCaptureFrameItemType, false}};
        // An invalid state means there is no camera. Otherwise the rows use 1 for live, 2 for
        // recording and 3 for both at once.
        QTest::addColumn<QVariant>("state");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<Objects>("objects");
        QTest::addColumn<Kind>("kind");

        QTest::newRow("no camera, nothing unsaved") << QVariant() << false << Objects{} << Kind::None;
        QTest::newRow("no camera, unsaved measurements") << QVariant() << false << measurement << Kind::Measurements;
        QTest::newRow("no camera, saved") << QVariant() << true << measurement << Kind::None;
        QTest::newRow("recording") << QVariant(2) << true << Objects{} << Kind::Recording;
        // Recording takes precedence, although there are unsaved measurements as well.
        QTest::newRow("live and recording") << QVariant(3) << false << measurement << Kind::Recording;
        QTest::newRow("live with unsaved measurements") << QVariant(1) << false << measurement << Kind::Measurements;
        QTest::newRow("live, saved") << QVariant(1) << true << measurement << Kind::None;
        QTest::newRow("not live, unsaved measurements") << QVariant(0) << false << measurement << Kind::Measurements;
        QTest::newRow("not live, saved") << QVariant(0) << true << measurement << Kind::None;
        QTest::newRow("not live, only overlays") << QVariant(0) << false << onlyOverlays << Kind::None;
        QTest::newRow("only grid and capture frame") << QVariant(1) << false << onlyOverlays << Kind::None;
        QTest::newRow("objects passed over by their manipulator")
            << QVariant(1) << false << Objects{{66600, true}} << Kind::None;
        // One object that counts is enough, whatever overlays stand beside it.
        QTest::newRow("one real object among overlays")
            << QVariant(1) << false << (onlyOverlays + measurement) << Kind::Measurements;
    }

    void ask()
    {
        QFETCH(QVariant, state);
        QFETCH(bool, saved);
        QFETCH(Objects, objects);
        QFETCH(Kind, kind);
        QCOMPARE(TaCloseQuestion::ask(state, saved, objects), kind);
        // The text has to be empty for None and filled for the other kinds.
        QCOMPARE(TaCloseQuestion::text(kind).isEmpty(), kind == Kind::None);
    }

    // Follows the mode from 0 to 1 by grid, to 2 by cross, which replaces the grid, and back to 0
    // by cross again.
    void gridModes()
    {
        quint8 mode = 0;
        mode = TaGridOverlay::toggleGrid(mode);
        QCOMPARE(int(mode), 1);
        mode = TaGridOverlay::toggleCross(mode);
        QCOMPARE(int(mode), 2);
        mode = TaGridOverlay::toggleCross(mode);
        QCOMPARE(int(mode), 0);
        // 3 is not reached by these toggles; toggling the grid from it gives 0, not the cross
        // alone.
        QCOMPARE(int(TaGridOverlay::toggleGrid(3)), 0);
    }
};

// Runs with a core application only, so what is tested here must not create widgets.
QTEST_GUILESS_MAIN(TestCloseQuestion)
#include "tst_CloseQuestion.moc"
