// What the live button does by camera state, capture mode and running series.
#include "TaCameraIds.h"
#include "TaLiveButtonTable.h"

#include <QtTest>

using namespace TaCameraIds;
using Action = TaLiveButtonTable::Action;
// Lets Action be a test data column. It has to stand at global scope, ahead of the first addColumn
// or QFETCH that uses the type.
Q_DECLARE_METATYPE(TaLiveButtonTable::Action)

class TestLiveButtonTable : public QObject
{
    Q_OBJECT

private slots:
    // The rows vary camera state, mode and the series flag one at a time, so that neighbours show
    // which input decides. Literal states stand for combined or unknown bits.
    void actions_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("series");
        QTest::addColumn<Action>("action");

        QTest::newRow("off, still") << 0 << int(ModeStill) << false << Action::StartLive;
        // With the camera off, the button starts live view even while a series runs; the series is
        // not stopped.
        QTest::newRow("off, series runs") << 0 << int(ModeTimeLapse) << true << Action::StartLive;
        QTest::newRow("live, still") << kStateLive << int(ModeStill) << false << Action::StartStill;
        QTest::newRow("paused, still") << kStatePaused << int(ModeStill) << false << Action::StartStill;
        QTest::newRow("live, time-lapse") << kStateLive << int(ModeTimeLapse) << false << Action::StartStopSeries;
        QTest::newRow("live, video") << kStateLive << int(ModeVideo) << false << Action::StartRecording;
        QTest::newRow("live, slow motion") << kStateLive << int(ModeSlowMotion) << false << Action::StartRecording;
        // A mode outside the known ones does nothing instead of falling back to a still.
        QTest::newRow("live, unknown mode") << kStateLive << 7 << false << Action::None;
        QTest::newRow("recording, video") << 3 << int(ModeVideo) << false << Action::StopRecording;
        // State 3 is told apart by mode: video is stopped, slow motion abandoned, a running series
        // toggled, and still mode ignores the click.
        QTest::newRow("recording, slow motion") << 3 << int(ModeSlowMotion) << false << Action::AbandonRecording;
        QTest::newRow("live transfer, series") << 3 << int(ModeTimeLapse) << true << Action::StartStopSeries;
        QTest::newRow("live transfer, still") << 3 << int(ModeStill) << false << Action::None;
        QTest::newRow("transfer, still") << kStateTransfer << int(ModeStill) << false << Action::CancelStill;
        // Time-lapse mode without a running series counts as a single still, so the click cancels
        // it. The same state and mode with the series flag set gives StartStopSeries.
        QTest::newRow("transfer, time-lapse idle") << kStateTransfer << int(ModeTimeLapse) << false
                                                    << Action::CancelStill;
        QTest::newRow("transfer, series") << kStateTransfer << int(ModeTimeLapse) << true << Action::StartStopSeries;
        QTest::newRow("transfer, slow motion") << kStateTransfer << int(ModeSlowMotion) << false
                                                << Action::AbandonRecording;
        // The added paused bit turns what would be CancelStill into no action.
        QTest::newRow("paused transfer") << (kStatePaused | kStateTransfer) << int(ModeStill) << false
                                         << Action::None;
        QTest::newRow("unknown bits") << 8 << int(ModeStill) << false << Action::None;
    }

    void actions()
    {
        QFETCH(int, state);
        QFETCH(int, mode);
        QFETCH(bool, series);
        QFETCH(Action, action);
        // The table is a pure function of these three values, so the rows need no set-up and can
        // run in any order.
        QCOMPARE(TaLiveButtonTable::actionFor(state, mode, series), action);
    }
};

// Runs without a GUI application, as no widget is created.
QTEST_GUILESS_MAIN(TestLiveButtonTable)
#include "tst_LiveButtonTable.moc"
