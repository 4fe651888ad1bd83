// The stage tools in the program, started as an operator starts it on the simulated microscope:
// the program's own start-up (single instance, profile, style, the tool plug-ins of its folder,
// the driver plug-ins), each run in a process of its own with a fresh data folder. Inside the run
// a scenario works the panels through their widgets, as the operator would, and checks what the
// camera shows: stage moves, the objective calibration against the renderer's true scale, and
// the illumination against the renderer's brightness.
//
// The test executable is both: without arguments it is the test that starts the runs; with
// "--run SCENARIO" it is one run of the program, whose scenario starts once the program is up.
#include "SimStage.h"
#include "StageLedColour.h"
#include "TaDeviceSetManager.h"
#include "ProgramScenario.h"
#include "TaLogFile.h"
#include "TaCustomSpinBox.h"
#include "TaProgressIndicator.h"
#include "TaQuestionBox.h"
#include "TaToolBase.h"
#include "TaToolPluginLoader.h"
#include "ZuAppSettings.h"
#include "ZuAtomicFile.h"
#include "ZuDeviceDirector.h"
#include "ZuImage.h"
#include "ZuKernelData.h"
#include "ZuPhotoDevice.h"
#include "ZuPhotoDeviceDriver.h"
#include "ZuSignalCenter.h"
#include "ZuXYDriver.h"
#include "iZUKernelImage.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// As long as a busy computer may take to go live, to move or to show fresh frames: a passing test
// never waits it out.
constexpr int kStartMs = 60000;
constexpr int kMoveMs = 60000;
// A move across half the simulated stage's travel takes 10 s at its speed; its end is reported
// late on a busy computer.
constexpr int kStageEndMs = 120000;

QStringList& seenDialogs()
{
    static QStringList titles;
    return titles;
}

// The texts of the boxes the operator was shown, in order.
QStringList& seenTexts()
{
    static QStringList texts;
    return texts;
}

// The objective the operator names in the dialog that ends a calibration.
QString& objectiveToChoose()
{
    static QString objective;
    return objective;
}

// The calibration's least wait after each move; the program's 4000 ms. The run waits for the
// stage to stand and for a frame of it standing whatever the least wait: with none it shows that
// this alone measures right, also on a busy computer.
constexpr int kCalibrationWaitMs = 0;
// The simulated camera: 2.4 um sensor pixels, read out at half the 3840 px sensor width in live
// view, so an objective of magnification m shows 4.8 / m um per live pixel.
constexpr double kLiveSensorUmPerPixel = 4.8;

// The panel's widgets, found by their object names: the panel lives in the plug-in file.
class StagePanel
{
public:
    QWidget* widget() const
    {
        TaToolBase* tool = TaToolBase::getTool(QStringLiteral("XYZ"));
        return tool ? tool->getGuiWidget() : nullptr;
    }
    template <typename Part>
    Part* part(const char* name) const
    {
        QWidget* panel = widget();
        Part* found = panel ? panel->findChild<Part*>(QLatin1String(name)) : nullptr;
        if (!found)
            qWarning("no %s in the stage panel", name);
        return found;
    }
    QString text(const char* name) const { return part<QWidget>(name)->property("text").toString(); }
    QString led(const char* name) const { return ledColour(part<QLabel>(name)); }
};

TaDeviceSetManager* devices()
{
    return TaDeviceSetManager::getInstance();
}

// The live frame the program shows now, as an 8-bit grey image.
QImage shownFrame()
{
    iZUKernelImage::ProxyData fragment = ZuKernelData::getInstance()->getImage()->getImageFragment(QRect(), 1.0, false);
    std::unique_ptr<ZuImage> frame(fragment.image);
    return frame ? frame->getQImage().convertToFormat(QImage::Format_Grayscale8) : QImage();
}

// The frames of the simulated camera that may be on their way at any moment: its preview queue
// of 5 and the one it renders. Every frame it renders is shown, in order, unless the queue is full.
constexpr int kFramesOnTheirWay = 6;

// Waits for frames rendered after this moment. A program that lags behind (a loaded or sanitized
// build) first shows the frames that were on their way.
bool waitForFreshFrames(int count)
{
    const int wanted = kFramesOnTheirWay + count;
    QSignalSpy frames(devices(), &TaDeviceSetManager::signalLiveFrameReady);
    return QTest::qWaitFor([&frames, wanted] { return frames.count() >= wanted; }, kStartMs);
}

// The mean grey value of a frame, and the share of its pixels at full scale.
double meanOf(const QImage& frame, double& saturated)
{
    double sum = 0.0;
    qint64 full = 0;
    for (int y = 0; y < frame.height(); ++y) {
        const uchar* row = frame.constScanLine(y);
        for (int x = 0; x < frame.width(); ++x) {
            sum += row[x];
            full += row[x] == 255 ? 1 : 0;
        }
    }
    const double count = double(frame.width()) * frame.height();
    saturated = full / count;
    return sum / count;
}

double normalisedCorrelation(const QImage& a, const QRect& patch, const QImage& b, const QPoint& offset)
{
    double sumA = 0.0, sumB = 0.0, sumAA = 0.0, sumBB = 0.0, sumAB = 0.0;
    const int n = patch.width() * patch.height();
    for (int y = patch.top(); y <= patch.bottom(); ++y) {
        const uchar* rowA = a.constScanLine(y);
        const uchar* rowB = b.constScanLine(y + offset.y());
        for (int x = patch.left(); x <= patch.right(); ++x) {
            const double va = rowA[x];
            const double vb = rowB[x + offset.x()];
            sumA += va;
            sumB += vb;
            sumAA += va * va;
            sumBB += vb * vb;
            sumAB += va * vb;
        }
    }
    const double covariance = sumAB - sumA * sumB / n;
    const double spread = std::sqrt((sumAA - sumA * sumA / n) * (sumBB - sumB * sumB / n));
    return spread > 0.0 ? covariance / spread : 0.0;
}

// Where a patch of the first frame lies in the second, searched around the expected shift; the
// score is the correlation found there.
QPoint measuredShift(const QImage& before, const QImage& after, const QPointF& expected, double& best)
{
    const QRect patch(before.width() / 2 - 160, before.height() / 2 - 80, 320, 160);
    best = -2.0;
    QPoint bestShift;
    for (int dy = qRound(expected.y()) - 4; dy <= qRound(expected.y()) + 4; ++dy) {
        for (int dx = qRound(expected.x()) - 4; dx <= qRound(expected.x()) + 4; ++dx) {
            const double score = normalisedCorrelation(before, patch, after, QPoint(dx, dy));
            if (score > best) {
                best = score;
                bestShift = QPoint(dx, dy);
            }
        }
    }
    return bestShift;
}

// A drag of a slider's handle by the mouse, ended by the release.
class SliderDrag
{
public:
    explicit SliderDrag(QSlider* slider) : m_slider(slider)
    {
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = slider->orientation();
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = slider->sliderPosition();
        option.sliderValue = slider->value();
        option.subControls = QStyle::SC_All;
        m_at = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
        send(QEvent::MouseButtonPress, m_at, Qt::LeftButton);
    }
    void moveBy(int dx)
    {
        m_at += QPoint(dx, 0);
        send(QEvent::MouseMove, m_at, Qt::LeftButton);
    }
    void release() { send(QEvent::MouseButtonRelease, m_at, Qt::NoButton); }

private:
    void send(QEvent::Type type, const QPoint& at, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, m_slider->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(m_slider, &event);
    }

    QSlider* m_slider;
    QPoint m_at;
};

// The operator's entry in a field of the expert page, typed over what it shows and not yet
// confirmed.
bool typeWithoutConfirming(QSpinBox* field, int value)
{
    QApplication::setActiveWindow(field->window());
    field->setFocus();
    if (!QTest::qWaitFor([field] { return field->hasFocus(); }, kStartMs))
        return false;
    field->selectAll();
    QTest::keyClicks(field, QString::number(value));
    return field->hasFocus();
}

// The operator types a value into a field of the expert page and leaves it with Tab, which
// confirms it. (Return in the main window belongs to the live button.)
bool typeInto(QSpinBox* field, int value)
{
    if (!typeWithoutConfirming(field, value))
        return false;
    QTest::keyClick(field, Qt::Key_Tab);
    return !field->hasFocus() && field->value() == value;
}

} // namespace

// Inside a run: waits for the program to show live video with the stage tool enabled, opens the
// tool and works it.
class StageScenario : public QObject
{
    Q_OBJECT

public:
    // The run names the scenarios that need a program of their own (ownRuns); empty for the
    // stage's run of every other scenario.
    StageScenario(const QString& controller, const QString& run) : m_controller(controller), m_run(run) {}

private:
    QString m_controller;
    QString m_run;
    StagePanel m_panel;

    bool isPrior() const { return m_controller == QLatin1String("Prior"); }
    bool isTango() const { return m_controller == QLatin1String("Tango"); }

    // Calibrates through the panel while the objective shows the live image, naming it in the
    // dialog; the calibrated shift of the +X move in pixels comes back.
    bool calibrateWith(const QString& objective, double& shiftPx)
    {
        if (!devices()->setCurrentObjective(objective).isOk() || !waitForFreshFrames(3))
            return false;
        seenDialogs().clear();
        objectiveToChoose() = objective;
        m_panel.widget()->setProperty("calibrationWaitMs", kCalibrationWaitMs);
        m_panel.part<QPushButton>("thePBCalibrate")->click();
        objectiveToChoose().clear();
        const double umPerPixel = devices()->getMeasurementCalibration(objective, -1);
        shiftPx = 50.0 / umPerPixel;
        if (seenDialogs() != QStringList{QStringLiteral("Calibration successful")}) {
            // A click that started no run asks nothing: say what stood in its way.
            const QWidget* focus = m_panel.widget()->window()->focusWidget();
            const QWidget* field = focus && !qobject_cast<const QAbstractSpinBox*>(focus) ? focus->parentWidget() : focus;
            const auto* box = qobject_cast<const QAbstractSpinBox*>(field);
            const QString state = QStringLiteral("the button %1, the camera's state %2, the focus on %3 (%4)")
                                      .arg(m_panel.part<QPushButton>("thePBCalibrate")->isEnabled() ? "enabled" : "disabled")
                                      .arg(devices()->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt())
                                      .arg(field ? field->objectName() : QStringLiteral("nothing"))
                                      .arg(box ? box->text() : QString());
            qWarning("asked: %s (%s); %s", qPrintable(seenDialogs().join(", ")), qPrintable(seenTexts().join(" | ")),
                     qPrintable(state));
            return false;
        }
        return devices()->getCurrentObjective() == objective;
    }

    static ZuXYDriver* xyDriver()
    {
        return qobject_cast<ZuXYDriver*>(
            ZuDeviceDirector::getInstance()->getLocalAccessoryDrivers().value(ZuAccessoryDriver::AccTypeXY));
    }

    static QPoint xyPosition(ZuXYDriver* xy)
    {
        const QVariantList at = xy->getParamValue(ZuAccessoryDriver::AccParamXYPos).toList();
        return at.size() == 2 ? QPoint(at.at(0).toInt(), at.at(1).toInt()) : QPoint();
    }

    // Within the few micrometres a stage's controller may round to.
    static bool near(const QPoint& a, const QPoint& b) { return (a - b).manhattanLength() <= 2; }

    bool moveTo(ZuXYDriver* xy, const QPoint& target)
    {
        if (xy->setParamValue(ZuAccessoryDriver::AccParamXYPos, QVariantList{target.x(), target.y()}).isError())
            return false;
        return QTest::qWaitFor([&] { return near(xyPosition(xy), target); }, kMoveMs);
    }

    // A move to the target that ends there: the simulated stage's driver holds the target as its
    // position from the moment it is sent, so only the report of the move's end tells it stands.
    static bool moveToTheEnd(ZuXYDriver* xy, const QPoint& target)
    {
        QSignalSpy finished(xy, &ZuXYDriver::signalXYMoveFinished);
        if (xy->setParamValue(ZuAccessoryDriver::AccParamXYPos, QVariantList{target.x(), target.y()}).isError())
            return false;
        return QTest::qWaitFor(
            [&finished, &target] {
                return !finished.isEmpty()
                    && near(QPoint(finished.last().at(0).toInt(), finished.last().at(1).toInt()), target);
            },
            kStageEndMs);
    }

    static const char* positionButton(int entry)
    {
        static const char* const names[] = {"thePbPosCent", "thePbPos1", "thePbPos2", "thePbPos3"};
        return names[entry];
    }

    // "S", then the number.
    void storeAs(int entry)
    {
        m_panel.part<QPushButton>("thePbPosSet")->click();
        m_panel.part<QPushButton>(positionButton(entry))->click();
    }

    // An entry of File > Preferences by its text.
    static QAction* preferencesEntry(const QString& text)
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            for (QAction* action : top->findChildren<QAction*>()) {
                if (action->text() == text)
                    return action;
            }
        }
        return nullptr;
    }

    static QWidget* visibleTopLevel(const char* objectName)
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String(objectName) && top->isVisible())
                return top;
        }
        return nullptr;
    }

    static double trueShiftPx(const QString& objective)
    {
        const double magnification = QString(objective).remove(QLatin1Char('x')).toDouble();
        return 50.0 / (kLiveSensorUmPerPixel / magnification);
    }

    // An X position far from where the stage stands (8000 um at 1000 um/s: 8 s on its way).
    int farXTarget(QSpinBox* field) const
    {
        const int x = m_panel.text("theLBXPosAdv").toInt();
        return x + 8000 <= field->maximum() ? x + 8000 : x - 8000;
    }

    // "X pos." far away and Return, then at once "Basic" and "Calibrate", through the objective:
    // the move is waited for, and the stage ends where it was sent, the run having moved it out
    // and back again; the run stores 50 um over its +X shift within 1 % of the renderer's true
    // scale, or refuses, naming its figures. Never a wrong figure, never the move dropped.
    void verifyCalibrationStartedDuringAMove(const QString& objective)
    {
        ZuXYDriver* xy = xyDriver();
        QVERIFY(xy);
        QVERIFY(devices()->setCurrentObjective(objective).isOk());
        QVERIFY(waitForFreshFrames(3));
        const double calibratedBefore = devices()->getMeasurementCalibration(objective, -1);
        m_panel.part<QPushButton>("thePbExpert")->click();
        QSpinBox* velocity = m_panel.part<QSpinBox>("theSbXVel");
        const int velocityBefore = velocity->value();
        velocity->setValue(1000);
        const auto restoreVelocity = qScopeGuard([velocity, velocityBefore] { velocity->setValue(velocityBefore); });
        QSpinBox* field = m_panel.part<QSpinBox>("theSbXPos");
        const int target = farXTarget(field);
        const int y = xyPosition(xy).y();
        QVERIFY(typeWithoutConfirming(field, target));
        QTest::keyClick(field, Qt::Key_Return);
        m_panel.part<QPushButton>("thePbBasic")->click();
        seenDialogs().clear();
        seenTexts().clear();
        objectiveToChoose() = objective;
        m_panel.widget()->setProperty("calibrationWaitMs", kCalibrationWaitMs);
        m_panel.part<QPushButton>("thePBCalibrate")->click();
        objectiveToChoose().clear();

        QVERIFY2(near(xyPosition(xy), QPoint(target, y)),
                 qPrintable(QStringLiteral("sent to (%1, %2), stands at (%3, %4)")
                                .arg(target)
                                .arg(y)
                                .arg(xyPosition(xy).x())
                                .arg(xyPosition(xy).y())));
        const double truth = kLiveSensorUmPerPixel / QString(objective).remove(QLatin1Char('x')).toDouble();
        const double stored = devices()->getMeasurementCalibration(objective, -1);
        if (seenDialogs() == QStringList{QStringLiteral("Calibration successful")}) {
            const QString found = QStringLiteral("%1: stored %2 um per pixel, true %3").arg(objective).arg(stored).arg(truth);
            qDebug("%s", qPrintable(found));
            QVERIFY2(std::abs(stored - truth) <= 0.01 * truth, qPrintable(found));
            return;
        }
        // A refusal says why, with its figures, and stores nothing.
        QCOMPARE(seenDialogs(), QStringList{QStringLiteral("Warning")});
        QVERIFY2(seenTexts().size() == 1 && seenTexts().first().startsWith(QStringLiteral("Calibration failed\n\n"))
                     && seenTexts().first().contains(QRegularExpression(QStringLiteral("[0-9]"))),
                 qPrintable(seenTexts().join(QStringLiteral(" | "))));
        qDebug("refused: %s", qPrintable(seenTexts().first()));
        QCOMPARE(stored, calibratedBefore);
    }

private slots:
    void theToolIsEnabledOnceTheCameraIsLive()
    {
        QTRY_VERIFY_WITH_TIMEOUT(devices()->getCameraParam(4).toInt() & 1, kStartMs);
        TaToolBase* tool = TaToolBase::getTool(QStringLiteral("XYZ"));
        QVERIFY(tool);
        QTRY_VERIFY_WITH_TIMEOUT(tool->isEnabled(), kStartMs);
        tool->getToolButton()->click();
        QVERIFY(tool->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(m_panel.widget()->isVisible(), kStartMs);
        QCOMPARE(m_panel.text("thePBHomeXY"), QStringLiteral("Init"));
    }

    void homeActivatesBothDrives()
    {
        seenDialogs().clear();
        // What the cursor shows while Home runs (a Tango stage calibrates within the press).
        QList<Qt::CursorShape> cursors;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&cursors] {
            if (const QCursor* cursor = QGuiApplication::overrideCursor())
                cursors << cursor->shape();
        });
        watch.start(10);
        m_panel.part<QPushButton>("thePBHomeXY")->click();
        watch.stop();
        if (isTango()) {
            QVERIFY(cursors.contains(Qt::WaitCursor));
            QVERIFY(!QGuiApplication::overrideCursor());
            QCOMPARE(m_panel.text("thePBHomeXY"), QStringLiteral("Home"));
        }
        if (isPrior()) {
            // The home run waits on the pool: the question first, then "Stop" while it runs.
            QVERIFY2(seenDialogs().contains(QStringLiteral("Initializing stage")), qPrintable(seenDialogs().join(", ")));
            QCOMPARE(m_panel.text("thePBHomeXY"), QStringLiteral("Stop"));
            QCOMPARE(m_panel.text("thePbHomeXYAdv"), QStringLiteral("Stop"));
            QVERIFY(TaProgressIndicator::getInstance()->isRunning());
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_panel.text("thePBHomeXY"), QStringLiteral("Home"), kMoveMs);
        m_panel.part<QPushButton>("thePBHomeZ")->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_panel.text("thePBHomeZ"), QStringLiteral("Home"), kMoveMs);
        QVERIFY(!TaProgressIndicator::getInstance()->isRunning());
        QCOMPARE(m_panel.led("theLBXPosStatus"), QStringLiteral("green"));
        QCOMPARE(m_panel.led("theLBZPosStatus"), QStringLiteral("green"));
        QVERIFY(m_panel.part<QSlider>("theSLXSpeed")->isEnabled());
        m_panel.part<QPushButton>("thePbExpert")->click();
    }

    // Three stored positions outlast File > Preferences > Device Configuration left with Cancel:
    // each still moves the stage there, and storing one of them again keeps the other two in the
    // profile.
    void storedPositionsOutlastThePreferences()
    {
        if (isPrior() || isTango())
            QSKIP("the stage is moved through the simulated microscope's own driver");
        ZuXYDriver* xy = xyDriver();
        QVERIFY(xy);
        const QPoint start = xyPosition(xy);
        const QList<QPoint> places{start + QPoint(200, 100), start + QPoint(-300, 150), start + QPoint(100, -250)};
        for (int entry = 1; entry <= 3; ++entry) {
            QVERIFY(moveTo(xy, places.at(entry - 1)));
            storeAs(entry);
        }

        QAction* deviceConfiguration = preferencesEntry(QStringLiteral("Device Configuration"));
        QVERIFY(deviceConfiguration);
        deviceConfiguration->trigger();
        QWidget* preferences = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((preferences = visibleTopLevel("PreferencesDialogUi")), kStartMs);
        auto* cancel = preferences->findChild<QPushButton*>(QStringLiteral("thePbCancel"));
        QVERIFY(cancel);
        cancel->click();
        QTRY_VERIFY_WITH_TIMEOUT(!preferences->isVisible(), kStartMs);

        TaToolBase* tool = TaToolBase::getTool(QStringLiteral("XYZ"));
        QTRY_VERIFY_WITH_TIMEOUT(tool->isEnabled(), kStartMs);
        if (!tool->isActive())
            tool->getToolButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(m_panel.widget()->isVisible(), kStartMs);
        QVERIFY(moveTo(xy, start));
        for (int entry = 1; entry <= 3; ++entry) {
            m_panel.part<QPushButton>(positionButton(entry))->click();
            QTRY_VERIFY2_WITH_TIMEOUT(near(xyPosition(xy), places.at(entry - 1)),
                                      qPrintable(QStringLiteral("position %1").arg(entry)), kMoveMs);
        }

        QVERIFY(moveTo(xy, start));
        storeAs(2);
        ZuAppSettings::beginGroup(xy->getParamValue(ZuAccessoryDriver::AccParamName).toString());
        const QStringList keys = ZuAppSettings::childKeys().filter(QStringLiteral("XYStagePosition"));
        ZuAppSettings::endGroup();
        QCOMPARE(keys, QStringList({QStringLiteral("XYStagePosition1"), QStringLiteral("XYStagePosition2"),
                                    QStringLiteral("XYStagePosition3")}));
    }

    // A move of 100 um in X slides the picture by 100 / (um per pixel) to the left: the
    // renderer's law, within a pixel.
    void anXFieldMoveShiftsTheLiveImage()
    {
        const double umPerPixel = devices()->getMeasurementCalibration(devices()->getCurrentObjective(), -1);
        QVERIFY(umPerPixel > 0.0001);
        QVERIFY(waitForFreshFrames(3));
        const QImage before = shownFrame();
        QVERIFY(!before.isNull());
        const int x = m_panel.text("theLBXPosAdv").toInt();
        const int y = m_panel.text("theLBYPosAdv").toInt();

        QVERIFY(typeInto(m_panel.part<QSpinBox>("theSbXPos"), x + 100));
        QTRY_COMPARE_WITH_TIMEOUT(m_panel.text("theLBXPosAdv"), QString::number(x + 100), kMoveMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_panel.led("theLBXPosStatus"), QStringLiteral("green"), kMoveMs);
        QCOMPARE(m_panel.led("theLBYPosStatus"), QStringLiteral("green"));
        QCOMPARE(m_panel.text("theLBYPosAdv").toInt(), y);
        QVERIFY(waitForFreshFrames(3));
        const QImage after = shownFrame();

        const QPointF expected(-100.0 / umPerPixel, 0.0);
        double score = 0.0;
        const QPoint shift = measuredShift(before, after, expected, score);
        const QString found = QStringLiteral("shift (%1, %2) at correlation %3, expected (%4, 0)")
                                  .arg(shift.x())
                                  .arg(shift.y())
                                  .arg(score)
                                  .arg(expected.x());
        QVERIFY2(score > 0.9, qPrintable(found));
        QVERIFY2(std::abs(shift.x() - expected.x()) <= 1.0 && shift.y() == 0, qPrintable(found));
        qDebug("%s", qPrintable(found));
    }

    // A position typed past the travel and confirmed with Return moves nothing: the field keeps
    // the number as typed and says why. A Y move made after it ends with X where it was.
    void aPositionPastTheTravelMovesNothing()
    {
        auto* field = qobject_cast<TaCustomSpinBox*>(m_panel.part<QSpinBox>("theSbXPos"));
        QVERIFY(field && field->maximum() > 0);
        const QString past = QString::number(field->maximum() + field->maximum() / 5);
        const int x = m_panel.text("theLBXPosAdv").toInt();
        const int y = m_panel.text("theLBYPosAdv").toInt();

        QApplication::setActiveWindow(field->window());
        field->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(field->hasFocus(), kStartMs);
        field->selectAll();
        QTest::keyClicks(field, past);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(field->text(), past);
        QCOMPARE(field->refusal(), QStringLiteral("%1 is outside the range %2 to %3 and was not taken.")
                                       .arg(past)
                                       .arg(field->minimum())
                                       .arg(field->maximum()));

        const int yTarget = y + (y + 100 <= m_panel.part<QSpinBox>("theSbYPos")->maximum() ? 100 : -100);
        QVERIFY(typeInto(m_panel.part<QSpinBox>("theSbYPos"), yTarget));
        QTRY_COMPARE_WITH_TIMEOUT(m_panel.text("theLBYPosAdv"), QString::number(yTarget), kMoveMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_panel.led("theLBYPosStatus"), QStringLiteral("green"), kMoveMs);
        QVERIFY2(std::abs(m_panel.text("theLBXPosAdv").toInt() - x) <= 2,
                 qPrintable(QStringLiteral("X went from %1 to %2").arg(x).arg(m_panel.text("theLBXPosAdv"))));
        QCOMPARE(field->text(), QString::number(m_panel.text("theLBXPosAdv").toInt()));
    }

    // Dragging a speed slider moves the stage; releasing it springs it back, which stops it.
    void aSliderDragMovesAndItsReleaseStops()
    {
        m_panel.part<QPushButton>("thePbBasic")->click();
        QSlider* slider = m_panel.part<QSlider>("theSLXSpeed");
        const int middle = (slider->minimum() + slider->maximum()) / 2;
        QCOMPARE(slider->value(), middle);
        const int start = m_panel.text("theLBXPos").toInt();
        SliderDrag drag(slider);
        drag.moveBy(slider->width() / 6);
        QVERIFY(slider->value() > middle);
        QTRY_VERIFY_WITH_TIMEOUT(m_panel.text("theLBXPos").toInt() > start + 20, kMoveMs);
        drag.release();
        QCOMPARE(slider->value(), middle);
        QTRY_COMPARE_WITH_TIMEOUT(m_panel.led("theLBXPosStatus"), QStringLiteral("green"), kMoveMs);
        const QString stoppedAt = m_panel.text("theLBXPos");
        QTest::qWait(400);
        QCOMPARE(m_panel.text("theLBXPos"), stoppedAt);
    }

    // Break ends a running move at once; the finished move turns the XY LEDs red.
    void breakTurnsTheLedsRed()
    {
        m_panel.part<QPushButton>("thePbExpert")->click();
        QToolButton* breakButton = m_panel.part<QToolButton>("theTbStopXYe");
        QVERIFY(!breakButton->isHidden());
        QSpinBox* field = m_panel.part<QSpinBox>("theSbXPos");
        const int x = m_panel.text("theLBXPosAdv").toInt();
        const int target = x + 20000 <= field->maximum() ? x + 20000 : x - 20000;
        QVERIFY(typeInto(field, target));
        QTRY_COMPARE_WITH_TIMEOUT(m_panel.led("theLBXPosStatus"), QStringLiteral("orange"), kMoveMs);
        breakButton->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_panel.led("theLBXPosStatus"), QStringLiteral("red"), kMoveMs);
        QCOMPARE(m_panel.led("theLBYPosStatus"), QStringLiteral("red"));
        QVERIFY(m_panel.text("theLBXPosAdv").toInt() != target);
    }

    // Each objective's calibration is 50 um over the image shift the +X move measured, within a
    // pixel of the renderer's true shift; the named objective becomes the current one. The
    // simulated stage moves as asked: no reverse flag changes.
    void calibrationMeasuresEachObjective()
    {
        if (isPrior() || isTango())
            QSKIP("measured on the simulated microscope's own stage");
        m_panel.part<QPushButton>("thePbBasic")->click();
        for (const QString& objective : {QStringLiteral("4x"), QStringLiteral("10x"), QStringLiteral("20x"),
                                         QStringLiteral("40x")}) {
            double shift = 0.0;
            QVERIFY2(calibrateWith(objective, shift), qPrintable(objective));
            const QString found =
                QStringLiteral("%1: shift %2 px, true %3 px").arg(objective).arg(shift).arg(trueShiftPx(objective));
            qDebug("%s", qPrintable(found));
            QVERIFY2(std::abs(shift - trueShiftPx(objective)) <= 1.0, qPrintable(found));
            QVERIFY2(std::abs(shift - std::round(shift)) < 1e-6, qPrintable(found));
            QVERIFY(!m_panel.part<QCheckBox>("theChBXRev")->isChecked());
        }
    }

    // A Prior stage whose X runs reversed moves the image with the stage: at 4x (1.2 um per
    // pixel) the image follows by fewer pixels than micrometres and the run sets the reversal
    // back; at 10x it follows by more and the reversal stays.
    void calibrationSetsAReversedStageBack()
    {
        if (!isPrior())
            QSKIP("a Prior stage's reversal");
        m_panel.part<QPushButton>("thePbExpert")->click();
        QCheckBox* reverse = m_panel.part<QCheckBox>("theChBXRev");
        struct Case
        {
            QString objective;
            bool reversedAfter;
        };
        for (const Case& c : {Case{QStringLiteral("4x"), false}, Case{QStringLiteral("10x"), true}}) {
            reverse->setChecked(true);
            double shift = 0.0;
            QVERIFY2(calibrateWith(c.objective, shift), qPrintable(c.objective));
            QVERIFY2(std::abs(shift - trueShiftPx(c.objective)) <= 1.0,
                     qPrintable(QStringLiteral("%1: %2 px").arg(c.objective).arg(shift)));
            QCOMPARE(reverse->isChecked(), c.reversedAfter);
            const auto* xy = qobject_cast<ZuXYDriver*>(
                ZuDeviceDirector::getInstance()->getLocalAccessoryDrivers().value(ZuAccessoryDriver::AccTypeXY));
            QVERIFY(xy);
            QCOMPARE(xy->getParamValue(ZuAccessoryDriver::AccParamXReverse).toBool(), c.reversedAfter);
        }
        reverse->setChecked(false);
    }

    // The stage 5 um before the end of its X travel: "Calibrate" says at once why the run cannot
    // be made from there, in the box and in the program's log, and the stage stays where it is.
    // It goes back to where it was for the scenarios after this one.
    void aCalibrationPastTheTravelEndSaysWhyBeforeItMoves()
    {
        if (isPrior() || isTango())
            QSKIP("the simulated microscope's own stage");
        m_panel.part<QPushButton>("thePbBasic")->click();
        ZuXYDriver* xy = xyDriver();
        QVERIFY(xy);
        const int xEnd = xy->getParamMinMax(ZuAccessoryDriver::AccParamXYPos).second.toList().value(0).toInt();
        const QPoint before = xyPosition(xy);
        const QPoint standsAt(xEnd - 5, before.y());
        const auto goBack = qScopeGuard([xy, before] { moveToTheEnd(xy, before); });
        QVERIFY(moveToTheEnd(xy, standsAt));
        QVERIFY(waitForFreshFrames(3));
        seenDialogs().clear();
        seenTexts().clear();
        QSignalSpy moves(xy, &ZuXYDriver::signalXYPosition);
        m_panel.part<QPushButton>("thePBCalibrate")->click();

        const QString reason = QStringLiteral("The stage stands at X\u00A0=\u00A0%1\u00A0\u00b5m. The calibration would move it to %2\u00A0"
                                              "\u00b5m, beyond the end of its travel at %3\u00A0\u00b5m. Move the stage at "
                                              "least 45\u00A0\u00b5m away from that end and calibrate again.")
                                   .arg(standsAt.x())
                                   .arg(standsAt.x() + 50)
                                   .arg(xEnd);
        QCOMPARE(seenDialogs(), QStringList{QStringLiteral("Warning")});
        QCOMPARE(seenTexts(), QStringList{QStringLiteral("Calibration failed\n\n") + reason});
        QFile log(TaLogFile::defaultPath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY2(QString::fromUtf8(log.readAll()).contains(QStringLiteral("Calibration failed: ") + reason),
                 qPrintable(log.fileName()));
        QVERIFY(!QTest::qWaitFor([&moves] { return moves.count() > 0; }, 1000));
        QCOMPARE(xyPosition(xy), standsAt);
        QVERIFY(m_panel.part<QPushButton>("thePBCalibrate")->isEnabled());
    }

    // The illumination tool's slider sets the LED: doubling its intensity brightens the next
    // live frames as the renderer forms them, linearly before the camera's gamma.
    void raisingAnLedBrightensTheLiveImage()
    {
        if (isPrior() || isTango())
            QSKIP("measured on the simulated microscope's own stage");
        TaToolBase* tool = TaToolBase::getTool(QStringLiteral("Illumination"));
        QVERIFY(tool);
        QTRY_VERIFY_WITH_TIMEOUT(tool->isEnabled(), kStartMs);
        tool->getToolButton()->click();
        QVERIFY(tool->isActive());
        QList<QSlider*> sliders = tool->getGuiWidget()->findChildren<QSlider*>();
        QCOMPARE(sliders.size(), 1);
        QSlider* led = sliders.first();
        QCOMPARE(led->maximum(), 100);

        led->setValue(30);
        QVERIFY(waitForFreshFrames(3));
        double saturated = 0.0;
        const double dim = meanOf(shownFrame(), saturated);
        led->setValue(60);
        QVERIFY(waitForFreshFrames(3));
        const double bright = meanOf(shownFrame(), saturated);
        const double gamma = devices()->getCameraParam(ZuPhotoDeviceDriver::CamParamGamma).toDouble();
        const double predicted = dim * std::pow(2.0, 1.0 / gamma);
        const QString found = QStringLiteral("mean %1 at 30 %, %2 at 60 %, predicted %3 (gamma %4, %5 % saturated)")
                                  .arg(dim)
                                  .arg(bright)
                                  .arg(predicted)
                                  .arg(gamma)
                                  .arg(saturated * 100.0);
        qDebug("%s", qPrintable(found));
        QVERIFY2(saturated < 0.001, qPrintable(found));
        QVERIFY2(dim > 5.0 && std::abs(bright - predicted) <= 0.03 * predicted, qPrintable(found));
    }

    // The run: 8000 um at 1000 um/s typed, then at once Calibrate, through 4x.
    void aCalibrationStartedDuringAMoveWaitsForIt()
    {
        if (isPrior() || isTango())
            QSKIP("measured on the simulated microscope's own stage");
        verifyCalibrationStartedDuringAMove(QStringLiteral("4x"));
    }

    // The same on a stage that reports the end of its moves 3 s before it stands (a run of its
    // own): the end of the typed move is reported while X is still 3000 um short, and the pictures
    // after the report show the image moving on; the run waits until two in a row show it still.
    void aCalibrationOnAStageThatLagsItsReports()
    {
        if (m_run != QLatin1String("LaggingStage"))
            QSKIP("a run of its own, on a stage that lags its reports");
        verifyCalibrationStartedDuringAMove(QStringLiteral("4x"));
    }

    // A position typed into "X pos." without Return, then F2: the entry is taken and the still
    // is of the place it named, captured after the stage stood there, never of the move the
    // press started itself.
    void f2WithAPositionEntryTakesTheStillWhereTheStageStands()
    {
        if (m_run != QLatin1String("StillAfterMove"))
            QSKIP("a run of its own: the still leaves the program showing it");
        ZuXYDriver* xy = xyDriver();
        QVERIFY(xy);
        m_panel.part<QPushButton>("thePbExpert")->click();
        QSpinBox* velocity = m_panel.part<QSpinBox>("theSbXVel");
        const int velocityBefore = velocity->value();
        velocity->setValue(1000);
        const auto restoreVelocity = qScopeGuard([velocity, velocityBefore] { velocity->setValue(velocityBefore); });
        ZuPhotoDevice* camera = devices()->getActiveCamera();
        QVERIFY(camera);
        qint64 stillCapturedUs = 0;
        const QMetaObject::Connection stills = connect(
            camera, &ZuPhotoDevice::signalPhotoDeviceTransferComplete, this,
            [&stillCapturedUs](ZuImage* image, const QVector<QVariant>&, bool, int) {
                if (image)
                    stillCapturedUs = image->getTimestampUs();
            });
        const auto disconnectStills = qScopeGuard([stills] { disconnect(stills); });
        QSpinBox* field = m_panel.part<QSpinBox>("theSbXPos");
        const int target = farXTarget(field);
        const int y = xyPosition(xy).y();
        QVERIFY(typeWithoutConfirming(field, target));

        QTest::keyClick(field, Qt::Key_F2);
        // The press confirmed the entry: X is on its way, and arrives when the stage plans it to.
        const SimAxisState onItsWay = SimStage::instance().axisState(SimAxis::X);
        QVERIFY(onItsWay.busy);
        QCOMPARE(qRound(onItsWay.targetUm), target);
        QTRY_VERIFY_WITH_TIMEOUT(stillCapturedUs != 0, kStageEndMs);
        const QString when = QStringLiteral("still captured at %1 us, X arrived at %2 us")
                                 .arg(stillCapturedUs)
                                 .arg(onItsWay.arrivalNs / 1000);
        qDebug("%s", qPrintable(when));
        QVERIFY2(stillCapturedUs * 1000 >= onItsWay.arrivalNs, qPrintable(when));
        QVERIFY(near(xyPosition(xy), QPoint(target, y)));
        // Live video comes back after the still's review.
        QTRY_VERIFY_WITH_TIMEOUT(devices()->getCameraParam(4).toInt() == 1, kStartMs);
    }

    // X far from where Home takes it, and slow: the simulated stage's X at 300 um/s ("X vel."),
    // a Prior or Tango stage's reference run across most of its travel. Home runs; a Y position
    // typed and confirmed on its way is refused, saying why, and moves nothing; confirmed again
    // once the stage stands, it moves Y alone: X stays where Home took it.
    void homeOwnsTheStageUntilItStands()
    {
        TaToolBase* stage = TaToolBase::getTool(QStringLiteral("XYZ"));
        QVERIFY(stage);
        if (!stage->isActive())
            stage->getToolButton()->click();
        m_panel.part<QPushButton>("thePbExpert")->click();
        ZuXYDriver* xy = xyDriver();
        QVERIFY(xy);
        auto* xField = qobject_cast<TaCustomSpinBox*>(m_panel.part<QSpinBox>("theSbXPos"));
        auto* yField = qobject_cast<TaCustomSpinBox*>(m_panel.part<QSpinBox>("theSbYPos"));
        QSpinBox* xVelocity = m_panel.part<QSpinBox>("theSbXVel");
        QVERIFY(xField && yField && xVelocity);
        // Home: the simulated stage's (0, 0), a Prior or Tango stage's ends.
        const bool lowerEnds = isPrior() || isTango();
        const QPoint home = lowerEnds ? QPoint(xField->minimum(), yField->minimum()) : QPoint(0, 0);
        const QPoint away(home.x() + (lowerEnds ? 50000 : 6000), home.y() + 1500);
        QVERIFY(moveToTheEnd(xy, away));
        const int velocity = xVelocity->value();
        if (!lowerEnds)
            QVERIFY(typeInto(xVelocity, 300));
        const auto restore = qScopeGuard([&] {
            if (!lowerEnds)
                typeInto(xVelocity, velocity);
        });

        m_panel.part<QPushButton>("thePbHomeXYAdv")->click();
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(m_panel.text("theLBXPosAdv").toInt() - away.x()) > 10, kMoveMs);
        const int yTarget = home.y() + 2500;
        QApplication::setActiveWindow(yField->window());
        yField->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(yField->hasFocus(), kStartMs);
        QTest::keyClicks(yField, QString::number(yTarget));
        QTest::keyClick(yField, Qt::Key_Return);
        QCOMPARE(yField->refusal(), QStringLiteral("%1 was not taken. The stage is on its way to its reference position "
                                                   "(\"Home\"). Try again once it stands.")
                                        .arg(yTarget));
        QCOMPARE(yField->text(), QString::number(yTarget));

        // The end of the reference run, where Home took the stage: Y not where it was typed.
        QTRY_COMPARE_WITH_TIMEOUT(m_panel.led("theLBXPosStatus"), QStringLiteral("green"), kStageEndMs);
        const QPoint homed = xyPosition(xy);
        QVERIFY2(std::abs(homed.x() - away.x()) > 1000 && std::abs(homed.y() - yTarget) > 2,
                 qPrintable(QStringLiteral("Home ended at (%1, %2)").arg(homed.x()).arg(homed.y())));

        QSignalSpy finished(xy, &ZuXYDriver::signalXYMoveFinished);
        QVERIFY(yField->hasFocus());
        QTest::keyClick(yField, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty() && std::abs(finished.last().at(1).toInt() - yTarget) <= 2,
                                 kStageEndMs);
        const QPoint ended(finished.last().at(0).toInt(), finished.last().at(1).toInt());
        QVERIFY2(near(ended, QPoint(homed.x(), yTarget)),
                 qPrintable(QStringLiteral("Y sent to %1 after Home ended at (%2, %3); the stage ended at (%4, %5)")
                                .arg(yTarget)
                                .arg(homed.x())
                                .arg(homed.y())
                                .arg(ended.x())
                                .arg(ended.y())));
    }

    // X is sent on a long way (4 s on the simulated stage); while it moves, a Y position is
    // confirmed: the stage ends at both numbers, X where it was sent and not where it was when Y
    // came. Last, as it leaves the stage far from where the others found it.
    void aYTargetWhileXMovesLeavesXOnItsWay()
    {
        TaToolBase* stage = TaToolBase::getTool(QStringLiteral("XYZ"));
        QVERIFY(stage);
        if (!stage->isActive())
            stage->getToolButton()->click();
        QVERIFY(stage->isActive());
        m_panel.part<QPushButton>("thePbExpert")->click();
        QSpinBox* xField = m_panel.part<QSpinBox>("theSbXPos");
        QSpinBox* yField = m_panel.part<QSpinBox>("theSbYPos");
        const int x = m_panel.text("theLBXPosAdv").toInt();
        const int y = m_panel.text("theLBYPosAdv").toInt();
        const int xTarget = x + 20000 <= xField->maximum() ? x + 20000 : x - 20000;
        const int yTarget = y + 2500 <= yField->maximum() ? y + 2500 : y - 2500;
        QVERIFY(typeInto(xField, xTarget));
        QTRY_VERIFY_WITH_TIMEOUT(m_panel.text("theLBXPosAdv").toInt() != x, kMoveMs);
        QVERIFY(typeInto(yField, yTarget));
        // The end of the move that took Y there; X's own end may have come just before.
        QSignalSpy finished(xyDriver(), &ZuXYDriver::signalXYMoveFinished);
        const auto yArrived = [&finished, yTarget] {
            for (const QList<QVariant>& end : finished) {
                if (std::abs(end.at(1).toInt() - yTarget) <= 2)
                    return QPoint(end.at(0).toInt(), end.at(1).toInt());
            }
            return QPoint();
        };
        QTRY_VERIFY_WITH_TIMEOUT(!yArrived().isNull(), kStageEndMs);
        QVERIFY2(near(yArrived(), QPoint(xTarget, yTarget)),
                 qPrintable(QStringLiteral("sent to (%1, %2), ended at (%3, %4)")
                                .arg(xTarget)
                                .arg(yTarget)
                                .arg(yArrived().x())
                                .arg(yArrived().y())));
        QTRY_COMPARE_WITH_TIMEOUT(m_panel.led("theLBXPosStatus"), QStringLiteral("green"), kMoveMs);
    }
};

namespace {

// The runs of the microscope's own stage whose scenarios need a program of their own: the stage
// set up otherwise, or what they leave behind. Each runs the two scenarios that make the tool usable
// first, then its own.
const QMap<QString, QStringList>& ownRuns()
{
    static const QMap<QString, QStringList> runs{
        {QStringLiteral("LaggingStage"), {QStringLiteral("aCalibrationOnAStageThatLagsItsReports")}},
        {QStringLiteral("StillAfterMove"), {QStringLiteral("f2WithAPositionEntryTakesTheStillWhereTheStageStands")}}};
    return runs;
}

// One run of the program with the scenario for the controller.
int runProgram(const QString& controller)
{
    TaToolPluginLoader::setPluginFolder(QStringLiteral(ORVANTA_TOOL_PLUGIN_DIR));
    // The operator answers every question of the run with Ok.
    TaQuestionBox::setDialogAnswerer([](QDialog& dialog) {
        seenDialogs() << dialog.windowTitle();
        if (auto* objectives = dialog.findChild<QComboBox*>(QStringLiteral("magnificationsComboBox"))) {
            objectives->setCurrentText(objectiveToChoose());
            return int(objectives->currentText() == objectiveToChoose() ? QDialog::Accepted : QDialog::Rejected);
        }
        return int(QDialog::Accepted);
    });
    TaQuestionBox::setAnswerer([](const TaQuestionBox::Question& question) {
        seenDialogs() << question.title;
        seenTexts() << question.text;
        return question.buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Yes;
    });
    return ProgramScenario::runProgram(ORVANTA_PROGRAM, [controller] {
        QStringList arguments{QStringLiteral("scenario-") + controller};
        const QStringList own = ownRuns().value(controller);
        if (!own.isEmpty())
            arguments << QStringLiteral("theToolIsEnabledOnceTheCameraIsLive") << QStringLiteral("homeActivatesBothDrives")
                      << own;
        const bool ownRun = ownRuns().contains(controller);
        StageScenario scenario(ownRun ? QString() : controller, ownRun ? controller : QString());
        return QTest::qExec(&scenario, arguments);
    });
}

} // namespace

class TestStageToolOnMicroscope : public QObject
{
    Q_OBJECT

private:
    // Runs the program with the scenario; the profile of the "last session" names the stage.
    void run(const QString& controller)
    {
        ProgramScenario::runAsProgram(controller, QStringLiteral(ORVANTA_DRIVER_PLUGIN_DIR), 150000,
                                      QStringLiteral("TestStageToolOnMicroscope"));
    }

private slots:
    void onTheMicroscopesOwnStage() { run(QString()); }
    // The simulated stage reports the end of every move 3 s before it stands.
    void onAStageThatLagsItsReports()
    {
        ProgramScenario::runWithProfile("SimulatedMicroscope\\XY\\StandsLateMs=3000", QStringLiteral("LaggingStage"),
                                        QStringLiteral(ORVANTA_DRIVER_PLUGIN_DIR), 150000,
                                        QStringLiteral("TestStageToolOnMicroscope"));
    }
    void aStillAfterAMoveOnTheMicroscopesOwnStage()
    {
        ProgramScenario::runWithProfile(QByteArray(), QStringLiteral("StillAfterMove"),
                                        QStringLiteral(ORVANTA_DRIVER_PLUGIN_DIR), 150000,
                                        QStringLiteral("TestStageToolOnMicroscope"));
    }
    void onAPriorStage() { run(QStringLiteral("Prior")); }
    void onATangoStage() { run(QStringLiteral("Tango")); }
};

int main(int argc, char** argv)
{
    return ProgramScenario::testMain<TestStageToolOnMicroscope>(argc, argv, runProgram);
}

#include "tst_StageToolOnMicroscope.moc"
