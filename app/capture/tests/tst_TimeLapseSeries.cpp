// A time-lapse series on a clock the test moves: when stills are asked for, when the series
// ends, what a slow still, a late tick, presses and failures do, and the settings it borrows.
#include "TaGuiMainWindowBase.h"
#include "TaTimeLapseSeries.h"
#include "TaToolBase.h"
#include "TimeLapseMode.h"
#include "ZuAppSettings.h"
#include "ZuDisplayText.h"
#include "ZuImage.h"
#include "ZuMediaInfo.h"
#include "ZuSignalCenter.h"

#include <QDomDocument>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A clock that moves only when a test tells it to, so a series of many seconds runs without
// waiting. It holds one pending call; a second callAt replaces the first.
class TestClock : public TaSeriesClock
{
public:
    qint64 now = 0;
    // -1 means that nothing is pending.
    qint64 due = -1;
    std::function<void()> call;

    qint64 nowMs() const override { return now; }
    void callAt(qint64 dueMs, std::function<void()> pending) override
    {
        due = dueMs;
        call = std::move(pending);
    }
    void cancel() override
    {
        due = -1;
        call = nullptr;
    }
    // Fires what falls due up to t, each at its own time; late: at t.
    void advanceTo(qint64 t, bool late = false)
    {
        // A tick due exactly at t still fires, and so does one that a fired call sets within t:
        // with the next tick at 3000 and one every 3000, going to 6000 fires twice.
        while (call && due <= t) {
            now = late ? t : qMax(now, due);
            // The call is taken out and the slot emptied before it runs, because it may set the
            // next tick through callAt; clearing afterwards would throw that tick away.
            std::function<void()> fire = std::move(call);
            call = nullptr;
            due = -1;
            fire();
        }
        now = t;
    }
};

} // namespace

// Each test builds a series with makeSeries, starts it with startStop and moves the clock by run
// or advanceTo. The hooks note what the series did, and the test compares the notes.
class TestTimeLapseSeries : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    TaGuiMainWindowBase* m_window = nullptr;
    TimeLapseMode* m_panel = nullptr;
    // Not owned here: makeSeries hands the clock to the series, and each new series brings a new
    // one.
    TestClock* m_clock = nullptr;
    std::unique_ptr<TaTimeLapseSeries> m_series;
    QStringList m_events;
    // Every request for a still, also one that was refused.
    QList<qint64> m_requested;
    // Asked-for stills the camera took, by the time they were asked for; and how many arrived.
    QList<qint64> m_taking;
    int m_delivered = 0;
    QStringList m_saved;
    QList<int> m_savedKinds;
    bool m_stillAccepted = true;
    bool m_cameraGone = false;
    // Tells the series leaves to the event loop, while the test holds them back.
    bool m_holdTells = false;
    QList<std::function<void()>> m_heldTells;
    bool m_confirm = true;
    int m_questions = 0;
    QStringList m_log;

    // Puts the clock's time behind the event, as in "still 2000", so one comparison checks both
    // order and time.
    void event(const QString& what) { m_events << QStringLiteral("%1 %2").arg(what).arg(m_clock->now); }

    // Stores the settings, activates the panel and builds the series on a fresh clock at 0. The
    // values go into the profile that init() has set.
    void makeSeries(int count, int delayMs, int intervalMs)
    {
        const QString group = "DeviceSets/" + TimeLapseMode::kGroup + "/";
        ZuAppSettings::setValue(group + "ImageCount", count);
        ZuAppSettings::setValue(group + "Interval", intervalMs);
        ZuAppSettings::setValue(group + "Duration", count * intervalMs);
        ZuAppSettings::setValue(group + "Delay", delayMs);
        m_panel->slotToolActivated();
        auto clock = std::make_unique<TestClock>();
        m_clock = clock.get();
        TaTimeLapseSeries::Hooks hooks;
        hooks.confirmCalibration = [this] {
            ++m_questions;
            return m_confirm;
        };
        hooks.warn = [this](const QString&, const QString& text) { event("warn " + text); };
        hooks.delayStarted = [this] { event("delay"); };
        hooks.seriesStarted = [this] { event("series"); };
        // A refused still is noted as requested but not as being taken, so run() never delivers
        // it.
        hooks.takeStill = [this] {
            m_requested << m_clock->now;
            if (m_stillAccepted)
                m_taking << m_clock->now;
            event("still");
            return m_stillAccepted;
        };
        hooks.cameraGone = [this] { return m_cameraGone; };
        hooks.cameraGoneReason = [] { return QStringLiteral("The camera was lost."); };
        // Runs the call at once unless a test holds it back to let something else happen first.
        hooks.later = [this](std::function<void()> call) {
            if (m_holdTells)
                m_heldTells << call;
            else
                call();
        };
        hooks.stopping = [this] { event("stopping"); };
        hooks.finished = [this] { event("finished"); };
        m_series = std::make_unique<TaTimeLapseSeries>(m_panel, hooks, std::move(clock));
    }

    // Runs the clock to endMs in steps of 100 ms; still k arrives arrivalMs(k) after it was asked.
    void run(qint64 endMs, const std::function<qint64(int)>& arrivalMs = [](int) { return 100; })
    {
        // Ticks come first in each step, then the stills that have arrived. The clock fires a tick
        // at its own time: with no delay the first still is asked for at 0, though the first step
        // goes to 100.
        for (qint64 t = m_clock->now + 100; t <= endMs; t += 100) {
            m_clock->advanceTo(t);
            while (m_delivered < m_taking.size() && m_taking.at(m_delivered) + arrivalMs(m_delivered) <= t) {
                // A stopped series is handed no still, but the still counts as arrived so that the
                // loop moves on.
                if (m_series->isRunning()) {
                    ZuImage still(8, 8, 3, ZuImage::Depth8);
                    m_series->saveStill(&still, ZuMediaInfo::createImageInfo(QSize(8, 8), 1.0, QString()));
                }
                ++m_delivered;
            }
        }
    }

private slots:
    void initTestCase()
    {
        ZuAppSettings::initialize("Marvedel", "ORVANTA", 2, 3, 0, 455, "PELMORA ORVANTA", false);
        m_window = new TaGuiMainWindowBase;
        m_panel = new TimeLapseMode(m_window);
        // Answers the save request here: name and kind are noted and handled is set, so the tests
        // check names without reading image files.
        connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalImageSaveRequest, this,
                [this](const ZuImage*, ZuMediaInfo& info, const QString& name, bool& handled, ZuAppStatus&,
                       ZuMediaInfo::MediaFormatQuality) {
                    handled = true;
                    m_saved << name;
                    m_savedKinds << info.getMediaKind();
                });
        ZuAppStatus::setLogCB([this](ZuAppStatus status) { m_log << status.getMessage(); });
    }

    void cleanupTestCase()
    {
        // The series goes first because it was given the panel; the tool is fetched through the
        // panel, so it goes before the panel.
        m_series.reset();
        delete m_panel->tool();
        delete m_panel;
        delete m_window;
    }

    // Qt Test calls this before every test function and every data row. The rows of one function
    // share a settings file, named after the function, so the values below are set again each
    // time.
    void init()
    {
        ZuAppSettings::setProfile(new QSettings(m_dir.filePath(QString("%1.ini").arg(QTest::currentTestFunction())),
                                                QSettings::IniFormat));
        ZuAppSettings::setValue("MediaPath", m_dir.filePath(QString("media/%1").arg(QTest::currentTestFunction())));
        // Starting values of the two settings a running series borrows: it changes them to true
        // and 0, and tests look for false and 5 afterwards.
        ZuAppSettings::setValue("ST_ShowImage", false);
        ZuAppSettings::setValue("ST_RevDuration", 5);
        m_events.clear();
        m_requested.clear();
        m_taking.clear();
        m_delivered = 0;
        m_saved.clear();
        m_savedKinds.clear();
        m_log.clear();
        m_stillAccepted = true;
        m_cameraGone = false;
        m_holdTells = false;
        m_heldTells.clear();
        m_confirm = true;
        m_questions = 0;
    }

    void threeStillsOnTime()
    {
        makeSeries(3, 2000, 3000);
        m_series->startStop();
        QCOMPARE(m_events, QStringList{"delay 0"});
        // 3000 lies between the first still at 2000 and the second at 5000, so the series is in
        // the middle of its run.
        run(3000);
        // Borrowed while the series runs.
        QCOMPARE(ZuAppSettings::value("ST_ShowImage").toBool(), true);
        QCOMPARE(ZuAppSettings::value("ST_RevDuration").toInt(), 0);
        run(12000);
        QCOMPARE(m_requested, (QList<qint64>{2000, 5000, 8000}));
        // A full interval follows the last still before the end: 8000 + 3000.
        QCOMPARE(m_events.last(), QString("finished 11000"));
        const QString folder = m_series->folderName();
        QVERIFY(QRegularExpression("^\\d{8}_\\d{9}$").match(folder).hasMatch());
        QVERIFY(QFileInfo(m_series->folderPath()).isDir());
        QCOMPARE(m_saved, (QStringList{folder + "/0", folder + "/1", folder + "/2"}));
        QCOMPARE(m_savedKinds, (QList<int>{33, 33, 33}));
        QCOMPARE(ZuAppSettings::value("ST_ShowImage").toBool(), false);
        QCOMPARE(ZuAppSettings::value("ST_RevDuration").toInt(), 5);
        QVERIFY(!m_series->isActive());
    }

    void slowStillSkipsATick()
    {
        makeSeries(3, 2000, 3000);
        m_series->startStop();
        // The second still, asked for at 5000, arrives at 9000. The tick at 8000 asks for nothing,
        // the third still waits for 11000, and the end moves from 11000 to 14000.
        run(16000, [](int still) { return still == 1 ? 4000 : 100; });
        QCOMPARE(m_requested, (QList<qint64>{2000, 5000, 11000}));
        QCOMPARE(m_events.last(), QString("finished 14000"));
        QVERIFY(m_log.filter("takes no still").size() == 1);
    }

    void lateTickIsSkipped()
    {
        makeSeries(3, 0, 3000);
        m_series->startStop();
        m_clock->advanceTo(0);
        // Hands in the first still directly, so that tick 1 is not skipped because of a still on
        // its way.
        m_series->saveStill(nullptr, ZuMediaInfo());
        // Something held the program for 7.5 s: tick 1 comes at 7500, tick 2 (6000) is gone.
        m_clock->advanceTo(7500, true);
        QCOMPARE(m_requested, (QList<qint64>{0, 7500}));
        // Ticks keep to the grid of the first still: the next is 3 * 3000 = 9000, not 7500 + 3000.
        QCOMPARE(m_clock->due, qint64(9000));
        QVERIFY(m_log.filter("came too late").size() == 1);
    }

    void pressDuringTheDelayCancels()
    {
        makeSeries(3, 2000, 3000);
        m_series->startStop();
        run(1000);
        m_series->startStop();
        // Goes well past 2000, where the first still would have been asked for, to show that the
        // cancelled tick does not come.
        run(6000);
        QCOMPARE(m_events, (QStringList{"delay 0", "finished 1000"}));
        QVERIFY(m_requested.isEmpty());
        // Never borrowed, so left alone.
        QCOMPARE(ZuAppSettings::value("ST_RevDuration").toInt(), 5);
    }

    void pressBeforeTheFirstStillStops()
    {
        makeSeries(3, 2000, 3000);
        m_series->startStop();
        // The still asked for at 2000 would arrive at 2500, and the press comes at 2200. The
        // series ends at the next tick, 5000, and asks for nothing more.
        run(2200, [](int) { return 500; });
        m_series->startStop();
        run(9000, [](int) { return 500; });
        QCOMPARE(m_requested, QList<qint64>{2000});
        QCOMPARE(m_events, (QStringList{"delay 0", "series 2000", "still 2000", "stopping 2200", "finished 5000"}));
    }

    // A press while a stop waits for its tick stops again: the series still ends at that tick, with
    // the stills it has.
    void pressWhileAStopWaits()
    {
        makeSeries(4, 0, 3000);
        m_series->startStop();
        run(3500);
        m_series->startStop();
        run(4000);
        m_series->startStop();
        QVERIFY(m_series->isActive());
        run(9000);
        QCOMPARE(m_requested, (QList<qint64>{0, 3000}));
        QCOMPARE(m_saved.size(), 2);
        QCOMPARE(m_events, (QStringList{"delay 0", "series 0", "still 0", "still 3000", "stopping 3500",
                                        "stopping 4000", "finished 6000"}));
    }

    void calibrationQuestionAtEveryPress()
    {
        ZuAppSettings::setValue("SB_Settings_ConfirmCalibration", true);
        makeSeries(4, 0, 3000);
        m_series->startStop();
        run(3500);
        m_confirm = false;
        m_series->startStop();
        QVERIFY(m_series->isRunning());
        m_confirm = true;
        m_series->startStop();
        QVERIFY(!m_series->isRunning());
        // The start, the stop answered with no and the stop answered with yes each asked once.
        QCOMPARE(m_questions, 3);
    }

    void failedStillIsRetried()
    {
        makeSeries(2, 0, 3000);
        m_stillAccepted = false;
        m_series->startStop();
        // Fires the tick at 0 while stills are refused. The refused one does not count, so the two
        // stills come at 3000 and 6000 and the end at 9000.
        run(100);
        m_stillAccepted = true;
        run(10000);
        QCOMPARE(m_requested, (QList<qint64>{0, 3000, 6000}));
        QCOMPARE(m_events.filter("warn").size(), 1);
        QCOMPARE(m_saved.size(), 2);
        QCOMPARE(m_events.last(), QString("finished 9000"));
    }

    // The camera goes: a series ends with one box that tells why and what it kept, whether the
    // handler tells it of the loss or its next still is refused; later ticks ask for nothing. A
    // series that waited only for the tick after its stop ends without a word.
    void seriesWithoutItsCameraEnds_data()
    {
        QTest::addColumn<int>("goneAtMs");
        QTest::addColumn<bool>("told");
        QTest::addColumn<bool>("stopPressed");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("stills");
        // The count fills %1; the second arg then puts "%1" where %2 was. That leaves a place for
        // the folder, which is known only once the series exists and is filled in by the test.
        const QString kept = "warn The time-lapse series has ended. The camera was lost.\nStills kept: %1 of 4 in %2";
        // The stills of 1000 and 4000 are kept; the loss at 5500 shows only when the tick at 7000
        // asks and is refused.
        QTest::newRow("found by the next still")
            << 5500 << false << false
            << QStringList{"delay 0", "series 1000", "still 1000", "still 4000", "still 7000", "finished 7000",
                           kept.arg(2).arg("%1") + " 7000"}
            << 2;
        QTest::newRow("told after a still") << 2500 << true << false
                                            << QStringList{"delay 0", "series 1000", "still 1000", "finished 2500",
                                                           kept.arg(1).arg("%1") + " 2500"}
                                            << 1;
        QTest::newRow("told in the delay")
            << 500 << true << false
            << QStringList{"delay 0", "finished 500",
                           "warn The time-lapse series has ended before its first still. The camera was lost. 500"}
            << 0;
        // The stop alone would have waited for the tick at 7000; the loss ends the series at 5500,
        // with no box.
        QTest::newRow("stop pressed") << 5500 << true << true
                                      << QStringList{"delay 0", "series 1000", "still 1000", "still 4000",
                                                     "stopping 5500", "finished 5500"}
                                      << 2;
    }

    void seriesWithoutItsCameraEnds()
    {
        QFETCH(int, goneAtMs);
        QFETCH(bool, told);
        QFETCH(bool, stopPressed);
        QFETCH(QStringList, events);
        QFETCH(int, stills);
        makeSeries(4, 1000, 3000);
        m_series->startStop();
        run(goneAtMs);
        m_cameraGone = true;
        m_stillAccepted = false;
        if (stopPressed)
            m_series->startStop();
        if (told)
            m_series->endWithoutCamera();
        // Goes past 13000, where a full series of four would end, so a tick left pending would
        // show up as an extra event.
        run(20000);
        for (QString& expected : events) {
            if (expected.contains("%1"))
                expected = expected.arg(ZuDisplayText::path(m_series->folderPath()));
        }
        QCOMPARE(m_events, events);
        QCOMPARE(m_saved.size(), stills);
        QVERIFY(!m_series->isActive());
        QCOMPARE(ZuAppSettings::value("ST_RevDuration").toInt(), 5);
    }

    // A camera server's loss is reported from the event loop, after the still it made fail: the
    // series then ends with its one box, and the refusal is not told on its own.
    void lossReportedAfterTheRefusal()
    {
        m_holdTells = true;
        makeSeries(4, 0, 3000);
        m_series->startStop();
        run(3500);
        m_stillAccepted = false;
        // The still at 6000 is refused, and the series leaves its word on that for later instead
        // of warning at once.
        run(6000);
        QCOMPARE(m_heldTells.size(), 1);
        QVERIFY(m_events.filter("warn").isEmpty());
        m_cameraGone = true;
        // Run only once the camera counts as gone, so the held call finds the loss and the one box
        // gives the reason.
        m_heldTells.takeFirst()();
        const QStringList told = m_events.filter("warn");
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains("The camera was lost.\nStills kept: 2 of 4"), qPrintable(told.first()));
        QVERIFY(!m_series->isActive());
    }

    void folderThatCannotBeMade()
    {
        QFile blocker(m_dir.filePath("a-file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The media path is a plain file, so no folder can be made below it: the series warns once
        // and ends at 0 without asking for a still.
        ZuAppSettings::setValue("MediaPath", blocker.fileName());
        makeSeries(3, 0, 3000);
        m_series->startStop();
        run(5000);
        QVERIFY(m_requested.isEmpty());
        QCOMPARE(m_events.filter("warn").size(), 1);
        QCOMPARE(m_events.last(), QString("finished 0"));
    }

    void metadataCarriesTheInterval()
    {
        makeSeries(3, 0, 3000);
        QDomDocument doc;
        QDomElement element = doc.createElement("custom");
        m_series->addMetadata(doc, element);
        QVERIFY(element.firstChildElement("TimeLapse").isNull());
        m_series->startStop();
        m_clock->advanceTo(0);
        m_series->addMetadata(doc, element);
        // Writing twice into the same element must still leave a single TimeLapse element.
        m_series->addMetadata(doc, element);
        QCOMPARE(element.elementsByTagName("TimeLapse").size(), 1);
        // The delay attribute holds the interval between stills, not the start delay, which is 0
        // here.
        QCOMPARE(element.firstChildElement("TimeLapse").attribute("delay"), QString("3000"));
        m_series->finish();
    }
};

QTEST_MAIN(TestTimeLapseSeries)
#include "tst_TimeLapseSeries.moc"
