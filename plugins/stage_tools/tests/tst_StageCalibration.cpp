// The stage-based objective calibration: its arithmetic, whole runs of the panel on a scripted
// XY stage whose moves slide a textured view before a fake camera, and the objective dialog.
#include "CalibrationWorld.h"
#include "StagePanelRig.h"
#include "TaCalibSelDialog.h"
#include "TaCustomSpinBox.h"
#include "TaProgressIndicator.h"
#include "TaQuestionBox.h"
#include "TaStageCalibration.h"
#include "ZuCloseRequest.h"
#include "ZuGsEditor.h"

#include <QComboBox>
#include <QGraphicsRectItem>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>
#include <limits>

using TaStageCalibration::Move;

namespace {

// As long as a busy computer may take to go live: a passing test never waits it out.
constexpr int kWaitMs = 60000;

const QString kXY = QStringLiteral("Scripted XY");
const QString kAsOffered = QStringLiteral("<OK at once>");

// What the operator was asked during a run.
struct Questions
{
    QStringList boxes;
    QStringList dialogs;
};

QList<QGraphicsRectItem*> markers()
{
    QList<QGraphicsRectItem*> found;
    for (QGraphicsItem* item : ZuGsEditor::getInstance()->childItems()) {
        if (auto* rect = qgraphicsitem_cast<QGraphicsRectItem*>(item))
            found << rect;
    }
    return found;
}

QStringList moveCalls(const QStringList& calls)
{
    return calls.filter(QRegularExpression(QStringLiteral("^set 20[5]|^set 21[01]")));
}

} // namespace

class TestStageCalibration : public QObject
{
    Q_OBJECT

private:
    StagePanelRig m_rig;
    // How the XY stage starts: where it stands, its travel.
    ScriptedSetup m_stage;
    std::unique_ptr<CalibrationWorld> m_world;
    StatusCapture m_log;
    Questions m_asked;
    // The dialog's answer: the objective to choose, kAsOffered for OK at once, or empty to cancel.
    QString m_objective = QStringLiteral("10x");
    // The objective that the dialog had chosen when it opened.
    QString m_offered;
    std::function<void()> m_whileAsked;
    // The objectives as the camera brought them.
    QStringList m_calibratedBefore;
    double m_tenXBefore = 0.0;
    QString m_objectiveBefore;

    TaGuiXYZStage* panel() const { return m_rig.panel; }
    ScriptedXYDriver* xy() const { return m_rig.plugin.xy(kXY); }
    TaDeviceSetManager* devices() const { return StagePanelRig::devices(); }

    // The panel with an active XY stage, a live camera and the view in the kernel image.
    void startLive(bool reverseX = false, bool reverseY = false)
    {
        m_rig.start({xyEntry(kXY, m_stage)});
        QVERIFY(StagePanelRig::activateSet());
        QVERIFY(devices()->startLiveVideo(true).isOk());
        QTRY_VERIFY_WITH_TIMEOUT(devices()->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt() & 1, kWaitMs);
        ZuKernelData::getInstance()->setImage(nullptr);
        m_calibratedBefore = devices()->getCalibratedObjectiveNames();
        m_tenXBefore = devices()->getMeasurementCalibration(QStringLiteral("10x"), -1);
        m_objectiveBefore = devices()->getCurrentObjective();
        panel()->thePBHomeXY->click();
        QVERIFY(panel()->thePBCalibrate->isEnabled());
        xy()->setReported(ZuAccessoryDriver::AccParamXReverse, reverseX);
        xy()->setReported(ZuAccessoryDriver::AccParamYReverse, reverseY);
        m_world = std::make_unique<CalibrationWorld>(xy());
        panel()->setCalibrationWaitMs(0);
        xy()->calls.clear();
    }

    void calibrate()
    {
        QVERIFY(m_world->startShowing());
        panel()->thePBCalibrate->click();
    }

    // After a run that failed or was cancelled: the calibrations as the camera brought them.
    void verifyCalibrationsUntouched()
    {
        QCOMPARE(devices()->getCalibratedObjectiveNames(), m_calibratedBefore);
        QCOMPARE(devices()->getMeasurementCalibration(QStringLiteral("10x"), -1), m_tenXBefore);
        QCOMPARE(devices()->getCurrentObjective(), m_objectiveBefore);
    }

    // The run failed with the reason: under "Calibration failed" in the box, and in the log.
    void verifyFailedWith(const QString& reason)
    {
        QCOMPARE(m_asked.boxes, QStringList{QStringLiteral("Warning: Calibration failed\n\n") + reason});
        const QList<ZuAppStatus> logged = m_log.withMessage(QStringLiteral("Calibration failed: ") + reason);
        QCOMPARE(logged.size(), 1);
        QVERIFY(logged.first().isError());
    }

    // The button itself; the tool entry may disable the panel as a whole.
    bool calibrateButtonEnabled() const { return panel()->thePBCalibrate->isEnabledTo(panel()); }

    void verifyRunEnded()
    {
        QVERIFY(calibrateButtonEnabled());
        QVERIFY(!TaProgressIndicator::getInstance()->isRunning());
        QVERIFY(markers().isEmpty());
    }

private slots:
    void init()
    {
        m_asked = Questions();
        m_stage = ScriptedSetup();
        m_log.clear();
        m_objective = QStringLiteral("10x");
        m_offered.clear();
        m_whileAsked = nullptr;
        TaQuestionBox::setAnswerer([this](const TaQuestionBox::Question& question) {
            m_asked.boxes << question.title + QStringLiteral(": ") + question.text;
            return QMessageBox::Ok;
        });
        TaQuestionBox::setDialogAnswerer([this](QDialog& dialog) {
            m_asked.dialogs << dialog.windowTitle();
            if (m_whileAsked)
                m_whileAsked();
            auto* choice = dialog.findChild<QComboBox*>(QStringLiteral("magnificationsComboBox"));
            if (m_objective.isEmpty() || !choice)
                return int(QDialog::Rejected);
            m_offered = choice->currentText();
            if (m_objective != kAsOffered)
                choice->setCurrentText(m_objective);
            return int(QDialog::Accepted);
        });
    }
    void cleanup()
    {
        m_world.reset();
        m_rig.stop();
        TaQuestionBox::setAnswerer(nullptr);
        TaQuestionBox::setDialogAnswerer(nullptr);
    }

    void templateAndStrips_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QRect>("templateArea");
        QTest::addColumn<QRect>("yStrip");
        QTest::addColumn<QRect>("xStrip");
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QRect(864, 486, 192, 108) << QRect(854, 0, 212, 1080)
                                     << QRect(0, 476, 1920, 128);
        QTest::newRow("odd sizes truncate") << QSize(1001, 333) << QRect(450, 150, 100, 33) << QRect(440, 0, 120, 333)
                                            << QRect(0, 140, 1001, 53);
    }
    void templateAndStrips()
    {
        QFETCH(QSize, image);
        QFETCH(QRect, templateArea);
        QFETCH(QRect, yStrip);
        QFETCH(QRect, xStrip);
        QCOMPARE(QRect(TaStageCalibration::templatePosition(image), TaStageCalibration::templateSize(image)),
                 templateArea);
        const QSize size = templateArea.size();
        const QPoint at = templateArea.topLeft();
        QCOMPARE(TaStageCalibration::searchStrip(image, size, at, Move{0, 40}), yStrip);
        QCOMPARE(TaStageCalibration::searchStrip(image, size, at, Move{-50, 0}), xStrip);
        QVERIFY(TaStageCalibration::searchStrip(image, size, at, Move{0, 0}).isNull());
        QCOMPARE(TaStageCalibration::shiftOf(QPoint(700, 3), at, Move{50, 0}), QSize(700 - at.x(), 0));
        QCOMPARE(TaStageCalibration::shiftOf(QPoint(3, 700), at, Move{0, -40}), QSize(0, 700 - at.y()));
    }

    // What four shifts give: the scale from the +X move, the direction corrections relative to
    // +X, and a reverse flag flipped only where the image followed the move by at most a pixel
    // per micrometre.
    void shiftsGiveScaleDirectionsAndFlips_data()
    {
        QTest::addColumn<QList<QSize>>("shifts");
        QTest::addColumn<double>("umPerPixel");
        QTest::addColumn<QList<double>>("modifiers");
        QTest::addColumn<bool>("flipX");
        QTest::addColumn<bool>("flipY");
        const auto shifts = [](int y0, int y1, int x2, int x3) {
            return QList<QSize>{QSize(0, y0), QSize(0, y1), QSize(x2, 0), QSize(x3, 0)};
        };
        QTest::newRow("0.5 um per pixel") << shifts(-80, 80, -100, 100) << 0.5 << QList<double>{1.0, 1.0, 1.0}
                                          << false << false;
        QTest::newRow("0.5 um per pixel, following") << shifts(80, -80, 100, -100) << 0.5
                                                     << QList<double>{1.0, 1.0, 1.0} << false << false;
        QTest::newRow("uneven directions") << shifts(-88, 72, -100, 90) << 0.5 << QList<double>{1.1, 0.9, 0.9}
                                           << false << false;
        QTest::newRow("1.2 um per pixel, X following") << shifts(-33, 33, 42, -42) << 50.0 / 42.0
                                                       << QList<double>{-33.0 * 50 / (42 * 40), 1.0, -33.0 * 50 / (42 * 40)}
                                                       << true << false;
        QTest::newRow("a pixel per um, Y following") << shifts(40, -40, -50, 50) << 1.0
                                                     << QList<double>{-1.0, 1.0, -1.0} << false << true;
        QTest::newRow("just finer than 1 um per pixel") << shifts(41, -41, 51, -51) << 50.0 / 51.0
                                                        << QList<double>{41.0 * 50 / (51 * 40), 1.0, 41.0 * 50 / (51 * 40)}
                                                        << false << false;
    }
    void shiftsGiveScaleDirectionsAndFlips()
    {
        QFETCH(QList<QSize>, shifts);
        QFETCH(double, umPerPixel);
        QFETCH(QList<double>, modifiers);
        QFETCH(bool, flipX);
        QFETCH(bool, flipY);
        const TaStageCalibration::Result result = TaStageCalibration::evaluate(shifts);
        QCOMPARE(result.umPerPixel, umPerPixel);
        QCOMPARE(result.yForward, modifiers.at(0));
        QCOMPARE(result.xBackward, modifiers.at(1));
        QCOMPARE(result.yBackward, modifiers.at(2));
        QCOMPARE(result.flipX, flipX);
        QCOMPARE(result.flipY, flipY);
    }

    void smallShiftsTellNothing_data()
    {
        QTest::addColumn<QSize>("shift");
        QTest::addColumn<bool>("enough");
        QTest::newRow("4 px") << QSize(4, 0) << false;
        QTest::newRow("-4 px") << QSize(0, -4) << false;
        QTest::newRow("5 px") << QSize(5, 0) << true;
        QTest::newRow("-5 px") << QSize(0, -5) << true;
        QTest::newRow("none") << QSize(0, 0) << false;
    }
    void smallShiftsTellNothing()
    {
        QFETCH(QSize, shift);
        QFETCH(bool, enough);
        QCOMPARE(TaStageCalibration::isLargeEnough(shift), enough);
    }

    // A whole run at 0.5 um per pixel: four moves, the marker on the template's place while it
    // runs, the scale 50 / 100 stored for the chosen objective, which becomes current; a reverse
    // flag is not touched.
    void aRunStoresTheScaleOfTheChosenObjective()
    {
        startLive();
        QList<QRectF> markerPlaces;
        m_world->afterMove = [&markerPlaces](int) {
            const QList<QGraphicsRectItem*> shown = markers();
            markerPlaces << (shown.size() == 1 ? shown.first()->mapRectToParent(shown.first()->rect()) : QRectF());
        };
        calibrate();
        QCOMPARE(moveCalls(xy()->calls.calls()),
                 QStringList({"set 205 [0,40]", "set 205 [0,-40]", "set 205 [50,0]", "set 205 [-50,0]"}));
        QCOMPARE(markerPlaces, QList<QRectF>({QRectF(864, 486, 192, 108), QRectF(864, 406, 192, 108),
                                              QRectF(864, 486, 192, 108), QRectF(764, 486, 192, 108)}));
        QCOMPARE(m_asked.dialogs, QStringList{"Calibration successful"});
        QVERIFY(m_asked.boxes.isEmpty());
        QCOMPARE(devices()->getMeasurementCalibration(QStringLiteral("10x"), -1), 0.5);
        QCOMPARE(devices()->getCurrentObjective(), QStringLiteral("10x"));
        QCOMPARE(xy()->getOptionalModifiers(), QVector<double>({1.0, 1.0, 1.0, 1.0}));
        verifyRunEnded();
    }

    // The run looks at the live image only once it shows the stage at rest, however long the
    // stage takes, however late it reports the end of its move and however many frames are still
    // on their way then; and never before its least wait. A stage that reports its stand before it
    // stands is seen to move on in the pictures after the report, and waited for until it stands.
    void aRunWaitsForTheStageAtRest_data()
    {
        QTest::addColumn<int>("moveTicks");
        QTest::addColumn<int>("finishLateTicks");
        QTest::addColumn<int>("reportEarlyTicks");
        QTest::addColumn<int>("framesOnTheirWay");
        QTest::addColumn<int>("leastWaitMs");
        QTest::newRow("a slow stage") << 10 << 0 << 0 << 0 << 0;
        QTest::newRow("a stage that reports its end late") << 1 << 6 << 0 << 0 << 0;
        QTest::newRow("frames that arrive late") << 1 << 0 << 0 << 5 << 0;
        QTest::newRow("a slow stage, reported late, seen late") << 4 << 4 << 0 << 5 << 0;
        QTest::newRow("a quick stage and the least wait") << 1 << 0 << 0 << 0 << 250;
        QTest::newRow("a stage that lags its reports") << 10 << 0 << 7 << 0 << 0;
        QTest::newRow("a stage that lags its reports, seen late") << 10 << 0 << 7 << 5 << 0;
    }
    void aRunWaitsForTheStageAtRest()
    {
        QFETCH(int, moveTicks);
        QFETCH(int, finishLateTicks);
        QFETCH(int, reportEarlyTicks);
        QFETCH(int, framesOnTheirWay);
        QFETCH(int, leastWaitMs);
        startLive();
        m_world->moveTicks = moveTicks;
        m_world->finishLateTicks = finishLateTicks;
        m_world->reportEarlyTicks = reportEarlyTicks;
        m_world->framesOnTheirWay = framesOnTheirWay;
        panel()->setCalibrationWaitMs(leastWaitMs);
        QElapsedTimer clock;
        clock.start();
        calibrate();
        QVERIFY2(m_asked.boxes.isEmpty(), qPrintable(m_asked.boxes.join(", ")));
        QCOMPARE(m_asked.dialogs, QStringList{"Calibration successful"});
        QCOMPARE(devices()->getMeasurementCalibration(QStringLiteral("10x"), -1), 0.5);
        QCOMPARE(xy()->getOptionalModifiers(), QVector<double>({1.0, 1.0, 1.0, 1.0}));
        QVERIFY(clock.elapsed() >= 4 * leastWaitMs);
        verifyRunEnded();
    }

    // A position confirmed in "X pos." sends the stage on its way; "Calibrate" pressed at once
    // sends nothing before the stage has reported the end of that move, so the move keeps its
    // target, and the run measures from there.
    void aRunWaitsForAMoveUnderWay()
    {
        startLive();
        QVERIFY(m_world->startShowing());
        panel()->theSbXPos->setValue(300);
        emit panel()->theSbXPos->editingFinished();
        QCOMPARE(xy()->calls.calls(), QStringList{"set 204 [300,0]"});
        // The stage ends that move a while later, in the world's own time.
        QTimer::singleShot(300, xy(), [this] {
            xy()->calls.add(QStringLiteral("ended"));
            xy()->finish(300, 0, false);
        });
        panel()->thePBCalibrate->click();
        const QStringList calls = xy()->calls.calls();
        QVERIFY2(calls.indexOf(QStringLiteral("ended")) == 1 && calls.indexOf(QStringLiteral("set 205 [0,40]")) == 2,
                 qPrintable(calls.join(QStringLiteral(", "))));
        QVERIFY2(m_asked.boxes.isEmpty(), qPrintable(m_asked.boxes.join(", ")));
        QCOMPARE(devices()->getMeasurementCalibration(QStringLiteral("10x"), -1), 0.5);
        verifyRunEnded();
    }

    // A jog, which has no end of its own, fails the run at once: the wait takes no input that
    // could let its slider go.
    void aJogFailsTheRunAtOnce()
    {
        startLive();
        QSlider* speed = panel()->theSLXSpeed;
        QVERIFY(speed->isEnabled());
        speed->setValue(speed->maximum());
        calibrate();
        verifyFailedWith(QStringLiteral("The stage moves at the speed its slider is set to. Bring the slider back to its "
                                        "middle, then calibrate again."));
        QVERIFY(moveCalls(xy()->calls.calls()).isEmpty());
        verifyRunEnded();
        verifyCalibrationsUntouched();
        speed->setValue((speed->minimum() + speed->maximum()) / 2);
    }

    // A move the drive refuses, a stage that never reports the end of its move and a camera that
    // shows no frame of the stage at rest fail the run, with the reason under "Calibration failed";
    // nothing is stored or handed to the driver.
    void whatNeverComesFailsTheRunWithItsReason_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        const QString seconds = QLocale().toString(0.5);
        QTest::newRow("a refused move") << "refused" << "The stage refused the move: Refused by the script";
        QTest::newRow("no end of the move reported")
            << "no end" << QStringLiteral("The stage did not report the end of its move within %1\u00A0s.").arg(seconds);
        QTest::newRow("no frame after the move")
            << "no frames" << QStringLiteral("The camera showed no live image of the stage at rest within %1\u00A0s.").arg(seconds);
    }
    void whatNeverComesFailsTheRunWithItsReason()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        startLive();
        // The short time-out bounds only the waits after the run's moves, which are what never
        // comes here: the wait for the first picture before them, on a busy computer, takes as long
        // as the world's frames take to come.
        const auto worldsMove = xy()->onSet;
        xy()->onSet = [this, worldsMove](int id, const QVariant& value) {
            if (id == ZuAccessoryDriver::AccParamXYRel)
                panel()->setCalibrationTimeOutMs(500);
            worldsMove(id, value);
        };
        if (fault == QLatin1String("refused"))
            xy()->setup.refused << ZuAccessoryDriver::AccParamXYRel;
        else if (fault == QLatin1String("no end"))
            m_world->finishLateTicks = -1;
        else
            m_world->framesStopAfterMove = 1;
        calibrate();
        verifyFailedWith(reason);
        QVERIFY(m_asked.dialogs.isEmpty());
        verifyRunEnded();
        verifyCalibrationsUntouched();
        QCOMPARE(xy()->getOptionalModifiers(), QVector<double>({1.0, 1.0, 1.0, 1.0}));
        QCOMPARE(moveCalls(xy()->calls.calls()), QStringList{"set 205 [0,40]"});
    }

    // The measured directions reach the driver and the reverse check boxes.
    void directionsReachTheDriver_data()
    {
        QTest::addColumn<QList<double>>("pixelsPerUm"); // +X, -X, +Y, -Y
        QTest::addColumn<bool>("reverseX");
        QTest::addColumn<bool>("reverseY");
        QTest::addColumn<QVector<double>>("modifiers");
        QTest::addColumn<QStringList>("flagSets");
        QTest::addColumn<double>("umPerPixel");
        // Y shows more pixels per micrometre than X; each axis's two directions differ by as much as
        // the stage's tolerance of 2 um lets a stage at rest differ (97 and 100 px, 84 and 88 px).
        QTest::newRow("uneven directions") << QList<double>{2.0, 1.94, 2.2, 2.1} << false << false
                                           << QVector<double>{1.0, 1.1, 0.97, 1.05} << QStringList() << 0.5;
        // The image follows X by 42 px for 50 um: q = 50 / 42 = 1 flips 210.
        QTest::newRow("X reversed at 1.2 um per pixel") << QList<double>{0.84, 0.84, 1.0, 1.0} << true << false
                                                        << QVector<double>{1.0, -40.0 * 50 / (42 * 40), 1.0, -40.0 * 50 / (42 * 40)}
                                                        << QStringList{"set 210 false"} << 50.0 / 42;
        // 104 px for 50 um: q = 0 leaves 210.
        QTest::newRow("X reversed at 0.48 um per pixel") << QList<double>{2.08, 2.08, 2.0, 2.0} << true << false
                                                         << QVector<double>{1.0, -80.0 * 50 / (104 * 40), 1.0, -80.0 * 50 / (104 * 40)}
                                                         << QStringList() << 50.0 / 104;
        QTest::newRow("Y reversed at 1 um per pixel") << QList<double>{2.0, 2.0, 1.0, 1.0} << false << true
                                                      << QVector<double>{1.0, -40.0 * 50 / (100 * 40), 1.0, -40.0 * 50 / (100 * 40)}
                                                      << QStringList{"set 211 false"} << 0.5;
    }
    void directionsReachTheDriver()
    {
        QFETCH(QList<double>, pixelsPerUm);
        QFETCH(bool, reverseX);
        QFETCH(bool, reverseY);
        QFETCH(QVector<double>, modifiers);
        QFETCH(QStringList, flagSets);
        QFETCH(double, umPerPixel);
        startLive(reverseX, reverseY);
        std::copy(pixelsPerUm.begin(), pixelsPerUm.end(), m_world->pixelsPerUm.begin());
        calibrate();
        QVERIFY2(m_asked.boxes.isEmpty(), qPrintable(m_asked.boxes.join(", ")));
        QCOMPARE(moveCalls(xy()->calls.calls()).filter(QStringLiteral("set 21")), flagSets);
        QCOMPARE(xy()->getOptionalModifiers(), modifiers);
        QCOMPARE(panel()->theChBXRev->isChecked(), xy()->getParamValue(ZuAccessoryDriver::AccParamXReverse).toBool());
        QCOMPARE(panel()->theChBYRev->isChecked(), xy()->getParamValue(ZuAccessoryDriver::AccParamYReverse).toBool());
        QCOMPARE(devices()->getMeasurementCalibration(QStringLiteral("10x"), -1), umPerPixel);
    }

    // A cancelled dialog stores no calibration; the directions the run measured stay set.
    void aCancelledDialogStoresNothing()
    {
        startLive(true, false);
        std::copy_n(std::array<double, 4>{0.84, 0.84, 1.0, 1.0}.begin(), 4, m_world->pixelsPerUm.begin());
        m_objective.clear();
        calibrate();
        QCOMPARE(m_asked.dialogs, QStringList{"Calibration successful"});
        verifyCalibrationsUntouched();
        QVERIFY(xy()->getOptionalModifiers() != QVector<double>({1.0, 1.0, 1.0, 1.0}));
        QCOMPARE(xy()->getParamValue(ZuAccessoryDriver::AccParamXReverse).toBool(), false);
        QVERIFY(!panel()->theChBXRev->isChecked());
        verifyRunEnded();
    }

    // A run that cannot measure fails: "Calibration failed" with the reason, the marker and the
    // template gone, the button enabled, the progress stopped, nothing handed to the driver or
    // stored.
    void failedRunsChangeNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        const QString driveGone = QStringLiteral("The XY stage is switched off or no longer connected.");
        QTest::newRow("a shift of 4 px for 50 um")
            << "4 px"
            << QStringLiteral("After the stage's move of X\u00A0+50\u00A0\u00b5m the live image moved by only 4\u00A0pixels; at least "
                              "5\u00A0pixels are needed.");
        QTest::newRow("no image") << "no image" << "The camera gave no live image to take the pattern from.";
        // 100 px out and 90 px back for 50 um, where the tolerance of 2 um allows 9 px at 2 px per um.
        QTest::newRow("an axis that moves the image less one way")
            << "uneven X"
            << QStringLiteral("The stage's moves of X\u00A0+50\u00A0\u00b5m and X\u00A0-50\u00A0\u00b5m moved the live image by 100 "
                              "and 90\u00A0pixels; a stage that stands when it says so and moves as it reports gives "
                              "two shifts within 9\u00A0pixels of each other.");
        QTest::newRow("a featureless view")
            << "flat"
            << QStringLiteral("After the stage's move of Y\u00A0+40\u00A0\u00b5m the pattern was not found in the live image "
                              "(match %1, at least %2 is needed). The specimen may show too little structure or be "
                              "out of focus.")
                   .arg(QLocale().toString(0.0, 'f', 2), QLocale().toString(0.2, 'f', 2));
        QTest::newRow("the template leaves the frame")
            << "small frame"
            << QStringLiteral("The pattern could not be taken from the middle of the live image of 960 \u00d7 540\u00A0"
                              "pixels.");
        QTest::newRow("the search column leaves a narrowed frame")
            << "narrowed"
            << QStringLiteral("After the stage's move of Y\u00A0+40\u00A0\u00b5m the pattern's search area leaves the live image "
                              "of 1060 \u00d7 1080\u00A0pixels.");
        QTest::newRow("the XY drive is switched off during a wait") << "switched off" << driveGone;
        QTest::newRow("the XY driver is destroyed during a wait") << "destroyed" << driveGone;
        QTest::newRow("the program closes during a wait") << "closing" << QString();
    }
    void failedRunsChangeNothing()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        startLive();
        ScriptedXYDriver* driver = xy();
        if (fault == QLatin1String("4 px"))
            m_world->pixelsPerUm = {0.08, 0.08, 2.0, 2.0};
        else if (fault == QLatin1String("uneven X"))
            m_world->pixelsPerUm = {2.0, 1.8, 2.0, 2.0};
        else if (fault == QLatin1String("flat"))
            m_world->flat = true;
        else if (fault == QLatin1String("small frame"))
            m_world->frameSize = QSize(960, 540);
        else if (fault == QLatin1String("narrowed"))
            // The live image narrows to 1060 px: the template still fits, its search column
            // (854 .. 1065) no longer does.
            m_world->afterMove = [this](int) { m_world->frameSize = QSize(1060, 1080); };
        // The last move is made and the view moves, but the drive is gone by the end of the wait.
        else if (fault == QLatin1String("switched off"))
            m_world->afterMove = [driver](int move) {
                if (move == 4)
                    driver->activateDevice(false);
            };
        else if (fault == QLatin1String("destroyed")) {
            // The device library lets go of its drivers while the run waits.
            panel()->setCalibrationWaitMs(50);
            m_world->afterMove = [](int move) {
                if (move == 4)
                    QTimer::singleShot(0, [] { ZuDeviceDirector::release(); });
            };
        } else if (fault == QLatin1String("closing")) {
            // The close waits for the run: it gives up at once, without a box, with a line in the log.
            panel()->setCalibrationWaitMs(50);
            m_world->afterMove = [](int move) {
                if (move == 4)
                    QTimer::singleShot(0, [] { ZuCloseRequest::request(); });
            };
        }
        // The camera takes no frame at all.
        if (fault == QLatin1String("no image"))
            panel()->thePBCalibrate->click();
        else
            calibrate();

        const bool closing = ZuCloseRequest::isRequested();
        ZuCloseRequest::reset();
        if (closing) {
            QVERIFY(m_asked.boxes.isEmpty());
            QCOMPARE(m_log.withMessage(QStringLiteral("Stage calibration given up: the program is closing")).size(), 1);
        } else {
            verifyFailedWith(reason);
        }
        QVERIFY(m_asked.dialogs.isEmpty());
        verifyRunEnded();
        if (fault == QLatin1String("destroyed"))
            return;
        verifyCalibrationsUntouched();
        QCOMPARE(xy()->getOptionalModifiers(), QVector<double>({1.0, 1.0, 1.0, 1.0}));
        QVERIFY(xy()->calls.calls().filter(QRegularExpression(QStringLiteral("^set 21[01]"))).isEmpty());
    }

    // A stage near the end of its travel: a run whose moves would pass it says so before the
    // stage moves at all, naming each axis that would pass its end. A stage that stops short of
    // where it was sent (its real end before the one its driver describes) or whose move is broken
    // off fails the run at that move, instead of a scale measured from a move that was not made.
    // Each move is measured from where the driver says the stage stands right before it: a driver
    // that says nothing there fails the run before the move is sent, since the move could not be
    // checked.
    void whereTheStageCannotGoFailsTheRunWithItsReason_data()
    {
        QTest::addColumn<QPoint>("standsAt");
        // Where X stops; the end the driver describes when 0.
        QTest::addColumn<int>("xTravelEndUm");
        QTest::addColumn<int>("yTravelEndUm");
        QTest::addColumn<int>("brokenMove");
        // The driver tells where the stage stands before the run.
        QTest::addColumn<bool>("positionTold");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("movesSent");
        const int described = 0;
        QTest::newRow("at X 4995 of 5000")
            << QPoint(4995, 0) << described << described << 0 << true
            << QStringLiteral("The stage stands at X\u00A0=\u00A04995\u00A0\u00b5m. The calibration would move it to 5045\u00A0\u00b5m, "
                              "beyond the end of its travel at 5000\u00A0\u00b5m. Move the stage at least 45\u00A0\u00b5m away "
                              "from that end and calibrate again.")
            << 0;
        QTest::newRow("at Y 4980 of 5000")
            << QPoint(-100, 4980) << described << described << 0 << true
            << QStringLiteral("The stage stands at Y\u00A0=\u00A04980\u00A0\u00b5m. The calibration would move it to 5020\u00A0\u00b5m, "
                              "beyond the end of its travel at 5000\u00A0\u00b5m. Move the stage at least 20\u00A0\u00b5m away "
                              "from that end and calibrate again.")
            << 0;
        QTest::newRow("at X 4995 and Y 4980 of 5000")
            << QPoint(4995, 4980) << described << described << 0 << true
            << QStringLiteral("The stage stands at X\u00A0=\u00A04995\u00A0\u00b5m, Y\u00A0=\u00A04980\u00A0\u00b5m. The calibration "
                              "would move it to X\u00A0=\u00A05045\u00A0\u00b5m and Y\u00A0=\u00A05020\u00A0\u00b5m, beyond the ends of "
                              "its travel at X\u00A0=\u00A05000\u00A0\u00b5m and Y\u00A0=\u00A05000\u00A0\u00b5m. Move the stage at least "
                              "45\u00A0\u00b5m away from the end in X and at least 20\u00A0\u00b5m away from the end "
                              "in Y and calibrate again.")
            << 0;
        QTest::newRow("X ends at 4970, before its described end")
            << QPoint(4940, 0) << 4970 << described << 0 << true
            << QStringLiteral("The stage's move of X\u00A0+50\u00A0\u00b5m covered 30\u00A0\u00b5m and ended at X\u00A0=\u00A04970\u00A0\u00b5m, "
                              "Y\u00A0=\u00A00\u00A0\u00b5m.")
            << 3;
        QTest::newRow("a move broken off")
            << QPoint(0, 0) << described << described << 2 << true
            << QStringLiteral("The stage's move of Y\u00A0-40\u00A0\u00b5m was broken off at X\u00A0=\u00A00\u00A0\u00b5m, Y\u00A0=\u00A00\u00A0\u00b5m.") << 2;
        QTest::newRow("no place told before the first move, which would end short")
            << QPoint(0, 0) << described << 30 << 0 << false
            << QStringLiteral("The stage did not tell where it stood before its move of Y\u00A0+40\u00A0\u00b5m.") << 0;
    }
    void whereTheStageCannotGoFailsTheRunWithItsReason()
    {
        QFETCH(QPoint, standsAt);
        QFETCH(int, xTravelEndUm);
        QFETCH(int, yTravelEndUm);
        QFETCH(int, brokenMove);
        QFETCH(bool, positionTold);
        QFETCH(QString, reason);
        QFETCH(int, movesSent);
        m_stage.position = {standsAt.x(), standsAt.y()};
        startLive();
        if (xTravelEndUm != 0)
            m_world->travelMaxUm.setX(xTravelEndUm);
        if (yTravelEndUm != 0)
            m_world->travelMaxUm.setY(yTravelEndUm);
        if (!positionTold)
            xy()->setReported(ZuAccessoryDriver::AccParamXYPos, QVariant());
        m_world->brokenMove = brokenMove;
        calibrate();
        verifyFailedWith(reason);
        QVERIFY(m_asked.dialogs.isEmpty());
        const QStringList allMoves{"set 205 [0,40]", "set 205 [0,-40]", "set 205 [50,0]", "set 205 [-50,0]"};
        QCOMPARE(moveCalls(xy()->calls.calls()), allMoves.mid(0, movesSent));
        verifyRunEnded();
        verifyCalibrationsUntouched();
        QCOMPARE(xy()->getOptionalModifiers(), QVector<double>({1.0, 1.0, 1.0, 1.0}));
    }

    // The run fits the travel up to its very ends; beyond them the first move that passes each
    // axis's end is named, in the order of the moves, counted without overflow. An axis that
    // stands outside its travel already counts its positions otherwise (a reversed Prior axis: the
    // other way round) and is not judged by it.
    void theRunFitsTheTravelUpToItsEnds_data()
    {
        QTest::addColumn<QPoint>("standsAt");
        QTest::addColumn<QPoint>("maximum");
        // Each overrun as "axis reached end".
        QTest::addColumn<QStringList>("overruns");
        const QPoint travelEnd(5000, 5000);
        const int intEnd = std::numeric_limits<int>::max();
        QTest::newRow("50 um before the X end") << QPoint(4950, 0) << travelEnd << QStringList();
        QTest::newRow("49 um before the X end") << QPoint(4951, 0) << travelEnd << QStringList{"X 5001 5000"};
        QTest::newRow("40 um before the Y end") << QPoint(0, 4960) << travelEnd << QStringList();
        QTest::newRow("39 um before the Y end") << QPoint(0, 4961) << travelEnd << QStringList{"Y 5001 5000"};
        QTest::newRow("before both ends") << QPoint(4951, 4961) << travelEnd << QStringList{"Y 5001 5000", "X 5001 5000"};
        QTest::newRow("at the lower ends") << QPoint(-5000, -5000) << travelEnd << QStringList();
        QTest::newRow("X counted otherwise, Y near its end") << QPoint(-6000, 4961) << travelEnd
                                                             << QStringList{"Y 5001 5000"};
        QTest::newRow("X counted otherwise, Y inside") << QPoint(-6000, 0) << travelEnd << QStringList();
        QTest::newRow("at the end of int") << QPoint(0, intEnd) << QPoint(intEnd, intEnd)
                                           << QStringList{QStringLiteral("Y %1 %2").arg(qint64(intEnd) + 40).arg(intEnd)};
    }
    void theRunFitsTheTravelUpToItsEnds()
    {
        QFETCH(QPoint, standsAt);
        QFETCH(QPoint, maximum);
        QFETCH(QStringList, overruns);
        const QPoint minimum(-5000, -5000);
        QStringList found;
        for (const TaStageCalibration::Overrun& overrun : TaStageCalibration::overruns(standsAt, minimum, maximum)) {
            QCOMPARE(overrun.standsAtUm, qint64(overrun.xAxis ? standsAt.x() : standsAt.y()));
            found << QStringLiteral("%1 %2 %3")
                         .arg(overrun.xAxis ? QStringLiteral("X") : QStringLiteral("Y"))
                         .arg(overrun.reachedUm)
                         .arg(overrun.travelEndUm);
        }
        QCOMPARE(found, overruns);
    }

    // A click that finds the camera without live video, or busy with a still or a recording whose
    // frames are no pictures of the stage at rest, starts no run and says why.
    void aRunNeedsALiveIdleCamera_data()
    {
        QTest::addColumn<QString>("camera");
        QTest::addColumn<QString>("reason");
        const QString notLive = QStringLiteral("The camera gave no live image to take the pattern from.");
        QTest::newRow("no active camera") << "none" << notLive;
        QTest::newRow("not live") << "stopped" << notLive;
        QTest::newRow("live, a transfer running")
            << "transfer"
            << "The camera is taking a still or recording a video. Calibrate again once it has finished.";
    }
    void aRunNeedsALiveIdleCamera()
    {
        QFETCH(QString, camera);
        QFETCH(QString, reason);
        startLive();
        if (camera == QLatin1String("none")) {
            QVERIFY(devices()->deactivateDeviceSet().isOk());
        } else if (camera == QLatin1String("stopped")) {
            QVERIFY(devices()->startLiveVideo(false).isOk());
        } else {
            // A transfer that the live video goes on beside, as while recording.
            ZuPhotoDevice* device = ZuDeviceDirector::getInstance()->getPhotoDevice(QStringLiteral("Fake A"));
            auto* fake = device ? qobject_cast<FakeCameraDriver*>(device->getDriver()) : nullptr;
            QVERIFY(fake);
            QVERIFY(fake->snapshotPicture(fake->activeDevice()));
            QVERIFY(devices()->startLiveVideo(true).isOk());
            QCOMPARE(devices()->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt(),
                     int(ZuPhotoDeviceDriver::CamStateLive | ZuPhotoDeviceDriver::CamStateTransfer));
        }
        // Without live video the tool is greyed, the button with it; a click that reached the
        // panel all the same (sent before the camera stopped) is refused like one on a busy camera.
        const bool live = camera == QLatin1String("transfer");
        QCOMPARE(panel()->thePBCalibrate->isEnabled(), live);
        m_world->start();
        if (live)
            panel()->thePBCalibrate->click();
        else
            QVERIFY(QMetaObject::invokeMethod(panel(), "slotCalibrate"));
        QVERIFY(xy()->calls.calls().isEmpty());
        verifyFailedWith(reason);
        QVERIFY(m_asked.dialogs.isEmpty());
        QVERIFY(calibrateButtonEnabled());
    }

    // A store that the device library refuses is reported.
    void aRefusedCalibrationIsReported()
    {
        startLive();
        m_whileAsked = [this] { QVERIFY(devices()->deactivateDeviceSet().isOk()); };
        calibrate();
        QCOMPARE(m_asked.boxes, QStringList{"Warning: Couldn't set calibration"});
    }

    // The presets with their colours, then the calibrated objectives that are no preset.
    void theDialogListsPresetsThenCalibratedObjectives()
    {
        m_rig.start({xyEntry(kXY)});
        QVERIFY(StagePanelRig::activateSet());
        QVERIFY(devices()->setMeasurementCalibration(QStringLiteral("Custom 7x"), 0.7).isOk());
        TaCalibSelDialog dialog(panel());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Calibration successful"));
        QCOMPARE(dialog.label->text(), QStringLiteral("Stage calibration finished.\nRedefine calibration for the selected objective?"));
        QCOMPARE(dialog.size(), QSize(494, 143));
        const QComboBox* list = dialog.magnificationsComboBox;
        const QList<QPair<QString, QColor>> expected = {
            {"1x", "#313131"},  {"1,25x", "#313131"}, {"2,5x", "#B08206"}, {"4x", "#E3000F"},  {"5x", "#E3000F"},
            {"6,3x", "#F07D24"}, {"10x", "#FFED00"},  {"16x", "#00A64A"},  {"20x", "#00A64A"}, {"25x", "#00A64A"},
            {"32x", "#00A64A"},  {"40x", "#008ECF"},  {"50x", "#008ECF"},  {"63x", "#005CA9"}, {"100x", "#000000"},
            {"150x", "#000000"}, {"Custom 7x", "black"}};
        QCOMPARE(list->count(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(list->itemText(i), expected.at(i).first);
            QCOMPARE(list->itemData(i).toInt(), i < 16 ? 1 : 2);
            const QImage square = list->itemData(i, Qt::DecorationRole).value<QPixmap>().toImage();
            QCOMPARE(square.size(), QSize(8, 10));
            QCOMPARE(square.pixelColor(4, 5), expected.at(i).second);
        }
        QCOMPARE(list->currentText(), devices()->getCurrentObjective());
        QVERIFY(!list->isEditable());
    }

    // The dialog offers the objective in use, which the stage was calibrated through: OK at once
    // stores the scale under it and leaves it current. One in use that is neither a preset nor
    // calibrated is listed last.
    void okAtOnceStoresTheScaleOfTheObjectiveInUse_data()
    {
        QTest::addColumn<QString>("inUse");
        QTest::addColumn<int>("offeredAt");
        QTest::addColumn<int>("listed");
        QTest::newRow("a preset") << "10x" << 6 << 16;
        QTest::newRow("a calibrated objective that is no preset") << "Custom 7x" << 16 << 17;
        QTest::newRow("an objective not calibrated yet") << "dust" << 16 << 17;
    }
    void okAtOnceStoresTheScaleOfTheObjectiveInUse()
    {
        QFETCH(QString, inUse);
        QFETCH(int, offeredAt);
        QFETCH(int, listed);
        startLive();
        if (inUse == QLatin1String("Custom 7x"))
            QVERIFY(devices()->setMeasurementCalibration(inUse, 0.7).isOk());
        QVERIFY(devices()->setCurrentObjective(inUse).isOk());
        {
            TaCalibSelDialog dialog(panel());
            QCOMPARE(dialog.magnificationsComboBox->currentIndex(), offeredAt);
            QCOMPARE(dialog.magnificationsComboBox->count(), listed);
            QCOMPARE(dialog.magnificationsComboBox->currentData().toInt(), offeredAt < 16 ? 1 : 2);
        }
        m_objective = kAsOffered;
        calibrate();
        QCOMPARE(m_offered, inUse);
        QCOMPARE(devices()->getMeasurementCalibration(inUse, -1), 0.5);
        QCOMPARE(devices()->getCurrentObjective(), inUse);
        QVERIFY(!devices()->getCalibratedObjectiveNames().contains(QStringLiteral("1x")));
    }
};

QTEST_MAIN(TestStageCalibration)
#include "tst_StageCalibration.moc"
