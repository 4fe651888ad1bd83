// The XYZ stage panel on scripted stage drivers: lookup, device-set and camera changes, the Home
// state machine, the set-up of the controls, the motion controls and the position feedback.
#include "FieldOperator.h"
#include "ProgramLook.h"
#include "QtThumbWheel.h"
#include "StagePanelRig.h"
#include "TaCustomSpinBox.h"
#include "TaProgressIndicator.h"
#include "TaToolBase.h"
#include "ZuAppSettings.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {

// As long as a busy computer may take to report a state or a move: a passing test never waits it
// out.
constexpr int kWaitMs = 60000;

const QString kXY = QStringLiteral("Scripted XY");
const QString kZ = QStringLiteral("Scripted Z");
const QString kRemoteXY = QStringLiteral("Remote scripted XY");
const QString kRemoteZ = QStringLiteral("Remote scripted Z");

ScriptedSetup withActivation(int activation)
{
    ScriptedSetup setup;
    setup.activation = activation;
    return setup;
}

ScriptedSetup remote(int activation = 0)
{
    ScriptedSetup setup = withActivation(activation);
    setup.remote = true;
    return setup;
}

bool progressRunning()
{
    return TaProgressIndicator::getInstance()->isRunning();
}

// The farthest position of the travel, the widest number the panel shows.
constexpr int kFarthest = -ZuAccessoryDriver::kMaxStagePositionUm;

ScriptedSetup wholeTravel()
{
    ScriptedSetup setup;
    setup.travelMin = -ZuAccessoryDriver::kMaxStagePositionUm;
    setup.travelMax = ZuAccessoryDriver::kMaxStagePositionUm;
    setup.position = QVariantList{kFarthest, kFarthest};
    setup.velocityMax = ZuAccessoryDriver::kMaxStagePositionUm;
    return setup;
}

} // namespace

class TestTaGuiXYZStage : public QObject
{
    Q_OBJECT

private:
    StagePanelRig m_rig;
    StatusCapture m_log;

    TaGuiXYZStage* panel() const { return m_rig.panel; }
    ScriptedXYDriver* xy(const QString& name = kXY) const { return m_rig.plugin.xy(name); }
    ScriptedZDriver* z(const QString& name = kZ) const { return m_rig.plugin.z(name); }

    void start(const QList<ScriptedStagePlugin::Entry>& entries, bool remoteCamera = false)
    {
        m_rig.start(entries);
        QVERIFY(StagePanelRig::activateSet(remoteCamera));
        m_log.clear();
    }

    // Both drives active on the plain scripted drivers.
    void startActive(const ScriptedSetup& xySetup = ScriptedSetup(), const ScriptedSetup& zSetup = ScriptedSetup())
    {
        start({xyEntry(kXY, xySetup), zEntry(kZ, zSetup)});
        activateBoth();
    }

    // Z first, so that the XY activation's centre takes the middle of the Z range.
    void activateBoth()
    {
        panel()->thePBHomeZ->click();
        panel()->thePBHomeXY->click();
        QCOMPARE(panel()->thePBHomeXY->text(), QStringLiteral("Home"));
        QCOMPARE(panel()->thePBHomeZ->text(), QStringLiteral("Home"));
        xy()->calls.clear();
        z()->calls.clear();
    }

    QPushButton* homeButton(const QString& drive, bool expert) const
    {
        if (drive == QLatin1String("XY"))
            return expert ? panel()->thePbHomeXYAdv : panel()->thePBHomeXY;
        return expert ? panel()->thePbHomeZAdv : panel()->thePBHomeZ;
    }

    QStringList homeTexts(const QString& drive) const
    {
        return {homeButton(drive, false)->text(), homeButton(drive, true)->text()};
    }

    static QStringList both(const QString& text) { return {text, text}; }

    ScriptedCalls& callsOf(const QString& drive) const
    {
        return drive == QLatin1String("XY") ? xy()->calls : z()->calls;
    }

private slots:
    void init() { TaProgressIndicator::getInstance()->breakProgress(false); }
    void cleanup() { m_rig.stop(); }

    void constructionLeavesEverythingToTheActivation()
    {
        start({xyEntry(kXY), zEntry(kZ)});
        TaGuiXYZStage* p = panel();
        QCOMPARE(p->tool()->getToolIdName(), QStringLiteral("XYZ"));
        QCOMPARE(p->tool()->getTitle(), QStringLiteral("XYZ Stage"));
        QCOMPARE(p->tool()->getGuiWidget(), static_cast<QWidget*>(p));
        QVERIFY(p->theTWXPos->isHidden() && p->theTWYPos->isHidden() && p->theTWZPos->isHidden());
        for (QWidget* control : {static_cast<QWidget*>(p->theLBXPos), static_cast<QWidget*>(p->theChBXRev),
                                 static_cast<QWidget*>(p->theSLXSpeed), static_cast<QWidget*>(p->theSLZSpeed),
                                 static_cast<QWidget*>(p->theSbXVel), static_cast<QWidget*>(p->theSbZPos),
                                 static_cast<QWidget*>(p->thePBCalibrate), static_cast<QWidget*>(p->thePbPosSet)})
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        for (QToolButton* stop : {p->theTbStopXY, p->theTbStopXYe, p->theTbStopZ, p->theTbStopZe})
            QVERIFY(stop->isHidden());
        QCOMPARE(homeTexts("XY"), both("Init"));
        QCOMPARE(homeTexts("Z"), both("Init"));
        QCOMPARE(ledColour(p->theLBXPosStatus), QStringLiteral("grey"));
        QCOMPARE(p->theStackWidget->currentIndex(), 0);
        QCOMPARE(p->maximumSize(), QSize(152, 350));
        QCOMPARE(p->minimumWidth(), 152);
    }

    // The expert page's rows get the room they ask for: each Home button lies wholly inside its
    // group and each group inside the panel.
    void expertPageShowsItsHomeButtonsWhole()
    {
        start({xyEntry(kXY), zEntry(kZ)});
        TaGuiXYZStage* p = panel();
        p->thePbExpert->click();
        // The panel as the tool area holds it.
        QVERIFY(m_rig.showPanel());
        for (QPushButton* home : {p->thePbHomeXYAdv, p->thePbHomeZAdv}) {
            QWidget* group = home->parentWidget();
            QVERIFY2(group->contentsRect().contains(home->geometry()), qPrintable(home->objectName()));
            QVERIFY(home->height() >= home->minimumSizeHint().height());
            QVERIFY(p->rect().contains(QRect(group->mapTo(p, QPoint(0, 0)), group->size())));
        }
        QVERIFY(p->maximumHeight() >= 350);
    }

    // Every number the panel shows is shown whole across the stage's whole travel, in every
    // language, on the program's style: the read-outs and fields with a position of seven digits
    // and a sign, the velocity fields with seven digits, and "Reverse" beside them.
    void everyNumberShowsWhole_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : ProgramLook::languages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyNumberShowsWhole()
    {
        QFETCH(QString, language);
        const ProgramLook look(QStringLiteral(ORVANTA_STYLES_DIR), QStringLiteral(":/stagora"), language);
        QVERIFY(look.isValid());

        start({xyEntry(kXY, wholeTravel()), zEntry(kZ, wholeTravel())});
        TaGuiXYZStage* p = panel();
        p->thePBHomeZ->click();
        p->thePBHomeXY->click();
        xy()->finish(kFarthest, kFarthest, false);
        z()->finish(kFarthest, false);
        for (TaCustomSpinBox* velocity : {p->theSbXVel, p->theSbYVel, p->theSbZVel})
            velocity->setValue(ZuAccessoryDriver::kMaxStagePositionUm);
        m_rig.window->setFont(ProgramLook::mainWindowFont());
        QVERIFY(m_rig.showPanel());
        const QString farthest = QString::number(kFarthest);

        QStringList cut;
        for (QPushButton* page : {p->thePbBasic, p->thePbExpert}) {
            page->click();
            QCoreApplication::processEvents();
            const QList<QLabel*> readOuts = page == p->thePbBasic
                                                ? QList<QLabel*>{p->theLBXPos, p->theLBYPos, p->theLBZPos}
                                                : QList<QLabel*>{p->theLBXPosAdv, p->theLBYPosAdv, p->theLBZPosAdv};
            for (QLabel* readOut : readOuts) {
                QCOMPARE(readOut->text(), farthest);
                cut << ProgramLook::shownWhole(p, readOut, readOut->text(), readOut->contentsRect().width());
            }
        }
        for (TaCustomSpinBox* field :
             {p->theSbXPos, p->theSbYPos, p->theSbZPos, p->theSbXVel, p->theSbYVel, p->theSbZVel}) {
            // The editor keeps a margin of 2 px at each side of its text.
            const QLineEdit* editor = field->findChild<QLineEdit*>();
            QVERIFY(editor);
            cut << ProgramLook::shownWhole(p, field, field->text(), editor->contentsRect().width() - 4);
        }
        QCOMPARE(p->theSbXPos->text(), farthest);
        for (QCheckBox* reverse : {p->theChBXRev, p->theChBYRev})
            cut << (reverse->width() >= reverse->sizeHint().width() ? ProgramLook::shownWhole(p, reverse, QString(), 0)
                                                                    : reverse->objectName() + QStringLiteral(" is cut"));
        cut.removeAll(QString());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    void homeRunsTheActivationMachine_data()
    {
        QTest::addColumn<QString>("drive");
        QTest::addColumn<int>("activation");
        // The result a pending activation ends with: "ok", "error" or "none".
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("pendingText");
        QTest::addColumn<QString>("finalText");
        QTest::addColumn<bool>("active");
        for (const QString& drive : {QStringLiteral("XY"), QStringLiteral("Z")}) {
            const QByteArray name = drive.toLatin1();
            QTest::newRow((name + " done at once").constData()) << drive << 0 << "none" << "" << "Home" << true;
            QTest::newRow((name + " pending, then ok").constData()) << drive << 2 << "ok" << "Stop" << "Home" << true;
            QTest::newRow((name + " pending, then failed").constData()) << drive << 2 << "error" << "Stop" << "Init" << false;
            QTest::newRow((name + " failed at once").constData()) << drive << 1 << "none" << "" << "Init" << false;
        }
    }
    void homeRunsTheActivationMachine()
    {
        QFETCH(QString, drive);
        QFETCH(int, activation);
        QFETCH(QString, ending);
        QFETCH(QString, pendingText);
        QFETCH(QString, finalText);
        QFETCH(bool, active);
        start({xyEntry(kXY, withActivation(activation)), zEntry(kZ, withActivation(activation))});
        homeButton(drive, true)->click();
        QCOMPARE(callsOf(drive).calls(), QStringList({"activate 1"}));
        if (!pendingText.isEmpty()) {
            QCOMPARE(homeTexts(drive), both(pendingText));
            QVERIFY(progressRunning());
            const ZuAppStatus result = ending == QLatin1String("ok")
                ? ZuAppStatus()
                : ZuAppStatus(ZuAppStatus::Error, 5, QStringLiteral("home run lost"), QStringLiteral("driver"));
            if (drive == QLatin1String("XY"))
                xy()->finishActivation(result);
            else
                z()->finishActivation(result);
        }
        QCOMPARE(homeTexts(drive), both(finalText));
        QVERIFY(!progressRunning());
        const bool xyDrive = drive == QLatin1String("XY");
        QCOMPARE((xyDrive ? panel()->theSbXPos : panel()->theSbZPos)->isEnabled(), active);
        QCOMPARE(!(xyDrive ? panel()->theTbStopXY : panel()->theTbStopZ)->isHidden(), active);
        QCOMPARE(ledColour(xyDrive ? panel()->theLBXPosStatus : panel()->theLBZPosStatus),
                 active ? QStringLiteral("green") : QStringLiteral("grey"));
        // The other drive is untouched.
        QCOMPARE(homeTexts(xyDrive ? "Z" : "XY"), both("Init"));

        const QList<ZuAppStatus> failures = m_log.withMessage(QStringLiteral("Device activation failed."));
        if (active) {
            QVERIFY(failures.isEmpty());
            return;
        }
        QCOMPARE(failures.size(), 1);
        const ZuAppStatus& failure = failures.first();
        QCOMPARE(failure.getSource(), QStringLiteral("TaGuiXYZStage::slotDevice%1Activated").arg(drive));
        // XY asks for a dialog, Z goes to the log file only.
        QCOMPARE(failure.getPreferredDestination(), xyDrive ? int(ZuAppStatus::DestDialog) : 0);
        QCOMPARE(failure.getCause().getMessage(),
                 activation == 1 ? QStringLiteral("Zu%1Driver::activateDevice() failed.").arg(drive)
                                 : QStringLiteral("home run lost"));

        // Not active again: the next Home tries anew.
        homeButton(drive, false)->click();
        QCOMPARE(callsOf(drive).calls(), QStringList({"activate 1", "activate 1"}));
    }

    void homeWhilePendingStopsTheDrive()
    {
        start({xyEntry(kXY, withActivation(2)), zEntry(kZ, withActivation(2))});
        panel()->thePBHomeXY->click();
        panel()->thePbHomeXYAdv->click();
        QCOMPARE(xy()->calls.calls(), QStringList({"activate 1", "stop"}));
        QCOMPARE(homeTexts("XY"), both("Stop"));
        QVERIFY(progressRunning());
        // The other drive stays usable meanwhile.
        panel()->thePBHomeZ->click();
        QCOMPARE(z()->calls.calls(), QStringList({"activate 1"}));
        xy()->finishActivation(ZuAppStatus());
        QCOMPARE(homeTexts("XY"), both("Home"));
    }

    void homeOfAnActiveDriveRunsTheReference()
    {
        startActive();
        panel()->theSbXPos->setValue(1200);
        panel()->theSbZPos->setValue(300);
        panel()->thePBHomeXY->click();
        panel()->thePbHomeZAdv->click();
        QCOMPARE(xy()->calls.calls(), QStringList({"reference"}));
        QCOMPARE(z()->calls.calls(), QStringList({"reference"}));
        QCOMPARE(panel()->theSbXPos->value(), 0);
        QCOMPARE(panel()->theSbYPos->value(), 0);
        QCOMPARE(panel()->theSbZPos->value(), 0);
    }

    // A drive without a driver, or with one that cannot be reached, is disabled; the other drive
    // stays usable.
    void driveWithoutDriverIsDisabled_data()
    {
        QTest::addColumn<bool>("xyPresent");
        QTest::newRow("no XY driver") << false;
        QTest::newRow("XY driver not connected") << true;
    }
    void driveWithoutDriverIsDisabled()
    {
        QFETCH(bool, xyPresent);
        ScriptedSetup unplugged;
        unplugged.connected = false;
        QList<ScriptedStagePlugin::Entry> entries{zEntry(kZ)};
        if (xyPresent)
            entries.prepend(xyEntry(kXY, unplugged));
        start(entries);
        panel()->thePBHomeXY->click();
        QVERIFY(!progressRunning());
        QCOMPARE(homeTexts("XY"), both("Init"));
        for (QWidget* control : {static_cast<QWidget*>(panel()->theLBXPos), static_cast<QWidget*>(panel()->theTWXPos),
                                 static_cast<QWidget*>(panel()->theSLXSpeed),
                                 static_cast<QWidget*>(panel()->theSLYSpeed)})
            QVERIFY(!control->isEnabled());
        QVERIFY(panel()->theTbStopXY->isHidden() && panel()->theTbStopXYe->isHidden());
        if (xyPresent)
            QVERIFY(xy()->calls.calls().isEmpty());

        panel()->thePBHomeZ->click();
        QCOMPARE(homeTexts("Z"), both("Home"));
        QVERIFY(panel()->theSLZSpeed->isEnabled());
        // Motion slots of the drive without a driver do nothing.
        panel()->theTbStopXY->click();
        panel()->slotSetSpeedX(3);
        panel()->slotBreakXY();
    }

    void speedSlidersFollowTheDriver_data()
    {
        QTest::addColumn<QList<int>>("presets");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("step");
        QTest::newRow("5 presets: an index slider") << QList<int>{-300, -100, 0, 100, 300} << 1000 << true << 0 << 4
                                                    << 2 << 1;
        QTest::newRow("4 presets: centred below the middle") << QList<int>{1, 2, 3, 4} << 1000 << true << 0 << 3 << 1
                                                             << 1;
        QTest::newRow("no presets: the speed range") << QList<int>() << 1000 << true << -1000 << 1000 << 0 << 100;
        QTest::newRow("a range of 50") << QList<int>() << 50 << true << -50 << 50 << 0 << 5;
        QTest::newRow("two presets and no range") << QList<int>{5, 6} << 50 << false << -9 << 9 << 0 << 1;
        QTest::newRow("an empty range disables it") << QList<int>() << 0 << false << -9 << 9 << 0 << 1;
    }
    void speedSlidersFollowTheDriver()
    {
        QFETCH(QList<int>, presets);
        QFETCH(int, limit);
        QFETCH(bool, enabled);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(int, step);
        ScriptedSetup setup;
        setup.presets = presets;
        setup.speedLimit = limit;
        startActive(setup, setup);
        for (QSlider* slider : {panel()->theSLXSpeed, panel()->theSLYSpeed, panel()->theSLZSpeed}) {
            QCOMPARE(slider->isEnabled(), enabled);
            QCOMPARE(slider->minimum(), minimum);
            QCOMPARE(slider->maximum(), maximum);
            QCOMPARE(slider->value(), value);
            QCOMPARE(slider->singleStep(), step);
            QCOMPARE(slider->pageStep(), 0);
            QCOMPARE(slider->focusPolicy(), Qt::NoFocus);
        }
        // Setting up sent nothing.
        QVERIFY(xy()->calls.calls().isEmpty());
        QVERIFY(z()->calls.calls().isEmpty());
    }

    // A drag sends speeds; the release springs back to the middle, which stops the drive (a plain
    // slider sends stop and 0) or sends the middle preset (an index slider).
    void speedSlidersSpringBack_data()
    {
        QTest::addColumn<QList<int>>("presets");
        QTest::addColumn<int>("dragTo");
        QTest::addColumn<QStringList>("whileDragging");
        QTest::addColumn<QStringList>("atRelease");
        QTest::newRow("plain") << QList<int>() << 700 << QStringList{"set %1 700"} << QStringList{"stop", "set %1 0"};
        QTest::newRow("index") << QList<int>{10, 20, 30, 40, 50} << 4 << QStringList{"set %1 50"}
                               << QStringList{"set %1 30"};
        QTest::newRow("index 0 stops first") << QList<int>{10, 20, 30, 40, 50} << 0
                                             << QStringList{"stop", "set %1 10"} << QStringList{"set %1 30"};
    }
    void speedSlidersSpringBack()
    {
        QFETCH(QList<int>, presets);
        QFETCH(int, dragTo);
        QFETCH(QStringList, whileDragging);
        QFETCH(QStringList, atRelease);
        ScriptedSetup setup;
        setup.presets = presets;
        startActive(setup, setup);
        struct Case
        {
            QSlider* slider;
            ScriptedCalls* calls;
            int id;
        };
        for (const Case& c : {Case{panel()->theSLXSpeed, &xy()->calls, 206}, Case{panel()->theSLYSpeed, &xy()->calls, 207},
                              Case{panel()->theSLZSpeed, &z()->calls, 215}}) {
            c.calls->clear();
            c.slider->setSliderDown(true);
            c.slider->setValue(dragTo);
            const auto withId = [&c](const QString& call) {
                return call.contains(QLatin1String("%1")) ? call.arg(c.id) : call;
            };
            QStringList expected;
            for (const QString& call : whileDragging)
                expected << withId(call);
            QCOMPARE(c.calls->calls(), expected);
            c.slider->setSliderDown(false);
            for (const QString& call : atRelease)
                expected << withId(call);
            QCOMPARE(c.calls->calls(), expected);
            QCOMPARE(c.slider->value(), (c.slider->minimum() + c.slider->maximum()) / 2);
        }
    }

    // A value set by the mouse wheel ends without a release: nothing springs back.
    void theMouseWheelDoesNotSpringBack()
    {
        startActive();
        QSlider* slider = panel()->theSLXSpeed;
        QSignalSpy released(slider, &QSlider::sliderReleased);
        slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        const QPointF at(slider->width() / 2.0, slider->height() / 2.0);
        QWheelEvent wheel(at, slider->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(slider, &wheel);
        QCOMPARE(released.count(), 0);
        QCOMPARE(slider->value(), 100);
        QCOMPARE(xy()->calls.calls(), QStringList({"set 206 100"}));
    }

    void anIndexOutsideThePresetsSendsNothing()
    {
        ScriptedSetup setup;
        setup.presets = {10, 20, 30, 40, 50};
        startActive(setup, setup);
        panel()->slotSetSpeedX(5);
        panel()->slotSetSpeedY(-1);
        panel()->slotSetSpeedZ(99);
        QVERIFY(xy()->calls.calls().isEmpty());
        QVERIFY(z()->calls.calls().isEmpty());
    }

    void positionFieldsSendTargets_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<QStringList>("sent");
        // The stage stands at (100, -200), z 40.
        QTest::newRow("X equal to the position sends nothing") << "X" << 100 << QStringList();
        QTest::newRow("X elsewhere") << "X" << 150 << QStringList{"set 204 [150,-200]"};
        QTest::newRow("Y equal to the position sends nothing") << "Y" << -200 << QStringList();
        QTest::newRow("Y elsewhere") << "Y" << 75 << QStringList{"set 204 [100,75]"};
        QTest::newRow("Z equal to the position still sends") << "Z" << 40 << QStringList{"set 214 40"};
        QTest::newRow("Z elsewhere") << "Z" << -60 << QStringList{"set 214 -60"};
    }
    void positionFieldsSendTargets()
    {
        QFETCH(QString, field);
        QFETCH(int, value);
        QFETCH(QStringList, sent);
        startActive();
        xy()->finish(100, -200, false);
        z()->finish(40, false);
        TaCustomSpinBox* box = field == QLatin1String("X") ? panel()->theSbXPos
            : field == QLatin1String("Y")                  ? panel()->theSbYPos
                                                           : panel()->theSbZPos;
        box->setValue(value);
        emit box->editingFinished();
        const QStringList calls = field == QLatin1String("Z") ? z()->calls.calls() : xy()->calls.calls();
        QCOMPARE(calls, sent);
    }

    // Both drives active on a travel of 0 to 50000 on every axis with velocities of 1 to 100000, the
    // stage standing at (100, 200), z 300; the expert page shown in its window, which is active.
    QWidget* showExpertPageOnTheTravel()
    {
        ScriptedSetup setup;
        setup.travelMin = 0;
        setup.travelMax = 50000;
        setup.velocityMax = 100000;
        startActive(setup, setup);
        xy()->finish(100, 200, false);
        z()->finish(300, false);
        panel()->thePbExpert->click();
        return m_rig.showPanel();
    }

    // The visible entry notices of the window, by their texts.
    static QStringList noticesShown(const QWidget* window)
    {
        QStringList texts;
        for (const QLabel* notice : window->findChildren<QLabel*>(QStringLiteral("theEntryNotice"))) {
            if (notice->isVisible())
                texts << notice->text();
        }
        return texts;
    }

    // The operator types into an expert field and presses Return. An entry the field cannot take
    // moves and sets nothing (a spin box alone would have dropped the keystrokes it had no room
    // for and sent 6000, 100000, 49995 or 15); the field keeps the entry as typed and says why,
    // quoting it.
    void typedEntriesTheFieldCannotTakeReachNoDrive_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("refusal");
        const QString travel = QStringLiteral("%1 is outside the range 0 to 50000 and was not taken.");
        const QString velocities = QStringLiteral("%1 is outside the range 1 to 100000 and was not taken.");
        const QString notOnTheTravel = QStringLiteral("\"%1\" is not a whole number and was not taken. Type one from 0 to 50000.");
        const QString notAVelocity = QStringLiteral("\"%1\" is not a whole number and was not taken. Type one from 1 to 100000.");
        QTest::newRow("X past the travel") << "theSbXPos" << "60000" << QStringList() << travel.arg("60000");
        QTest::newRow("X before the travel") << "theSbXPos" << "-60000" << QStringList() << travel.arg("-60000");
        QTest::newRow("Y past the travel") << "theSbYPos" << "1000000" << QStringList() << travel.arg("1000000");
        QTest::newRow("Z past the travel") << "theSbZPos" << "60000" << QStringList() << travel.arg("60000");
        QTest::newRow("X velocity past its highest") << "theSbXVel" << "1000000" << QStringList() << velocities.arg("1000000");
        QTest::newRow("Y velocity past its highest") << "theSbYVel" << "1000000" << QStringList() << velocities.arg("1000000");
        QTest::newRow("Z velocity past its highest") << "theSbZVel" << "1000000" << QStringList() << velocities.arg("1000000");
        QTest::newRow("X velocity of nothing") << "theSbXVel" << "0" << QStringList() << velocities.arg("0");
        QTest::newRow("X with a decimal sign") << "theSbXPos" << "4999.5" << QStringList() << notOnTheTravel.arg("4999.5");
        QTest::newRow("X with a decimal sign past the travel") << "theSbXPos" << "49999.5" << QStringList()
                                                               << notOnTheTravel.arg("49999.5");
        QTest::newRow("X with an exponent") << "theSbXPos" << "1e5" << QStringList() << notOnTheTravel.arg("1e5");
        QTest::newRow("Y with a group separator") << "theSbYPos" << "4,999" << QStringList() << notOnTheTravel.arg("4,999");
        QTest::newRow("Z with a decimal sign") << "theSbZPos" << "6000.5" << QStringList() << notOnTheTravel.arg("6000.5");
        QTest::newRow("X velocity with a decimal sign") << "theSbXVel" << "800.5" << QStringList() << notAVelocity.arg("800.5");
        QTest::newRow("X inside the travel") << "theSbXPos" << "6000" << QStringList{"set 204 [6000,200]"} << QString();
        QTest::newRow("Y inside the travel") << "theSbYPos" << "50000" << QStringList{"set 204 [100,50000]"} << QString();
        QTest::newRow("Z inside the travel") << "theSbZPos" << "6000" << QStringList{"set 214 6000"} << QString();
        QTest::newRow("X velocity inside") << "theSbXVel" << "80000" << QStringList{"set 208 80000"} << QString();
        QTest::newRow("Z velocity inside") << "theSbZVel" << "800" << QStringList{"set 212 800"} << QString();
    }
    void typedEntriesTheFieldCannotTakeReachNoDrive()
    {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QStringList, sent);
        QFETCH(QString, refusal);
        QWidget* shown = showExpertPageOnTheTravel();
        QVERIFY(shown);
        auto* box = panel()->findChild<TaCustomSpinBox*>(field);
        QVERIFY(box);
        FieldOperator user(box);
        QVERIFY(user.focus());
        user.type(keys);
        QTest::keyClick(box, Qt::Key_Return);

        QCOMPARE(xy()->calls.calls() + z()->calls.calls(), sent);
        QCOMPARE(box->text(), keys);
        QCOMPARE(box->refusal(), refusal);
        QCOMPARE(noticesShown(shown), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        if (refusal.isEmpty())
            return;
        // Leaving the field puts the stage's value back and still sends nothing.
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY(!box->hasFocus());
        const QMap<QString, QString> standing{{"theSbXPos", "100"}, {"theSbYPos", "200"}, {"theSbZPos", "300"}};
        QCOMPARE(box->text(), standing.value(field, QStringLiteral("500")));
        QVERIFY(xy()->calls.calls().isEmpty() && z()->calls.calls().isEmpty());
    }

    // What the operator does in an expert field (FieldOperator's steps), with the drives' reports
    // between ("report:X,Y" of the XY stage, "report:Z" of the Z drive, "finish:X,Y" the end of an
    // XY move: a number for one XY axis goes out only once the stage stands or is on its way to a
    // target set here), and what reaches the
    // drives: only a number the field showed when it was confirmed, and nothing when the field is
    // left without a new one.
    void operatorStepsReachTheDrives_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("shown"); // the field's text at the end
        // Pasted as typed: refused whole and kept as pasted, or taken.
        QTest::newRow("X: a decimal pasted") << "theSbXPos" << QStringList{"paste:4999.5", "key:Return"} << QStringList()
                                             << "4999.5";
        QTest::newRow("X: an exponent pasted") << "theSbXPos" << QStringList{"paste:1e5", "key:Return"} << QStringList()
                                               << "1e5";
        QTest::newRow("X: a number pasted")
            << "theSbXPos" << QStringList{"paste:4999", "key:Return"} << QStringList{"set 204 [4999,200]"} << "4999";
        // Steps start from what the field shows and end at the travel's ends.
        QTest::newRow("X: Up and Return")
            << "theSbXPos" << QStringList{"key:Up", "key:Return"} << QStringList{"set 204 [101,200]"} << "101";
        QTest::newRow("X: Up on an entry past the travel")
            << "theSbXPos" << QStringList{"type:60000", "key:Up", "key:Return"} << QStringList() << "60000";
        QTest::newRow("Y: past the travel's end with keys and wheel")
            << "theSbYPos" << QStringList{"type:50000", "key:Return", "key:Up", "key:PageUp", "wheel:up", "key:Return"}
            << QStringList{"set 204 [100,50000]"} << "50000";
        QTest::newRow("Z: below the travel with the wheel")
            << "theSbZPos" << QStringList{"type:1", "wheel:down", "wheel:down", "key:Return"} << QStringList{"set 214 0"} << "0";
        QTest::newRow("X velocity: each step is sent, none past the highest")
            << "theSbXVel" << QStringList{"type:99999", "key:Return", "key:Up", "key:Up", "wheel:up"}
            << QStringList{"set 208 99999", "set 208 100000"} << "100000";
        // A report while the operator types is shown when his entry ends untaken; leaving a
        // field without a new number sends nothing.
        QTest::newRow("X: a move reported while a number past the travel is typed")
            << "theSbXPos" << QStringList{"type:60000", "report:3000,200", "key:Tab"} << QStringList() << "3000";
        QTest::newRow("X: entered again and left after that")
            << "theSbXPos" << QStringList{"type:60000", "report:3000,200", "key:Tab", "enter", "key:Tab"} << QStringList()
            << "3000";
        QTest::newRow("X: a move reported after the entry is selected, before typing")
            << "theSbXPos" << QStringList{"select", "report:3000,200", "finish:3000,200", "keys:4000", "key:Return"}
            << QStringList{"set 204 [4000,200]"} << "4000";
        QTest::newRow("Y: a move reported while a number is typed")
            << "theSbYPos" << QStringList{"type:4000", "report:100,3000", "finish:100,3000", "key:Return"}
            << QStringList{"set 204 [100,4000]"}
            << "4000";
        QTest::newRow("Z: entered and left") << "theSbZPos" << QStringList{"key:Tab"} << QStringList() << "300";
        // The stage driven back to 0 from 3000: while it moves, the operator clicks into the field,
        // which kept the focus after his Return and shows each report, and types one digit.
        // Wherever the click left the cursor, that digit is the whole entry: 4, 0 or 5, never
        // 41158, 01603 or 5365.
        const QStringList backFrom3000{"type:3000", "key:Return", "report:3000,200", "type:0", "key:Return"};
        const QStringList backToZero{"set 204 [3000,200]", "set 204 [0,200]"};
        QTest::newRow("X: a click while the stage moves back, then 4")
            << "theSbXPos" << backFrom3000 + QStringList{"report:1266,200", "click", "report:1158,200", "keys:4", "key:Return"}
            << backToZero + QStringList{"set 204 [4,200]"} << "4";
        QTest::newRow("X: a click while the stage moves back, then 0")
            << "theSbXPos" << backFrom3000 + QStringList{"report:1650,200", "click", "report:1603,200", "keys:0", "key:Return"}
            << backToZero + QStringList{"set 204 [0,200]"} << "0";
        QTest::newRow("X: a click while the stage moves back, then 5")
            << "theSbXPos" << backFrom3000 + QStringList{"report:5400,200", "click", "report:5365,200", "keys:5", "key:Return"}
            << backToZero + QStringList{"set 204 [5,200]"} << "5";
        QTest::newRow("Z: a click while Z moves, then 7")
            << "theSbZPos" << QStringList{"type:3000", "key:Return", "report:1266", "click", "report:1158", "keys:7", "key:Return"}
            << QStringList{"set 214 3000", "set 214 7"} << "7";
        // A Z step starts from the height the operator sent the drive to, not from where it was
        // reported; while the drive moves on its own a step has no number to start from, and
        // while it runs to its reference nothing typed goes to it.
        QTest::newRow("Z: Up on the way to 3000")
            << "theSbZPos" << QStringList{"type:3000", "key:Return", "report:1266", "key:Up", "key:Return"}
            << QStringList{"set 214 3000", "set 214 3001"} << "3001";
        QTest::newRow("Z: Up while Z moves on its own")
            << "theSbZPos" << QStringList{"report:1266", "key:Up", "key:Return"} << QStringList() << "1266";
        QTest::newRow("Z: a number while Z runs to its reference")
            << "theSbZPos" << QStringList{"homeZ", "report:120", "type:50", "key:Return"} << QStringList{"reference"}
            << "50";
        // A warning box of the program over the panel while a number is being typed: nothing
        // reaches the stage, and the entry goes on where it stood when the operator is back.
        QTest::newRow("X: a box comes up on the way to 6000")
            << "theSbXPos" << QStringList{"type:6", "box", "report:150,200", "finish:150,200", "back", "keys:000", "key:Return"}
            << QStringList{"set 204 [6000,200]"} << "6000";
        QTest::newRow("Y: a box comes up, the entry left after it")
            << "theSbYPos" << QStringList{"type:6", "box", "report:100,250", "finish:100,250", "back", "key:Tab"}
            << QStringList{"set 204 [100,6]"} << "6";
        QTest::newRow("Z: a move reported while a decimal is typed")
            << "theSbZPos" << QStringList{"type:50.5", "report:250", "key:Return", "report:260", "key:Tab"} << QStringList()
            << "260";
    }
    void operatorStepsReachTheDrives()
    {
        QFETCH(QString, field);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, sent);
        QFETCH(QString, shown);
        QVERIFY(showExpertPageOnTheTravel());
        auto* box = panel()->findChild<TaCustomSpinBox*>(field);
        QVERIFY(box);
        FieldOperator user(box);
        QVERIFY(user.focus());
        for (const QString& step : steps) {
            const QStringList reported = step.section(QLatin1Char(':'), 1).split(QLatin1Char(','));
            if (step.startsWith(QLatin1String("finish:")))
                xy()->finish(reported.at(0).toInt(), reported.at(1).toInt(), false);
            else if (step == QLatin1String("homeZ"))
                QTest::mouseClick(panel()->thePbHomeZAdv, Qt::LeftButton);
            else if (!step.startsWith(QLatin1String("report:")))
                QVERIFY2(user.run(step), qPrintable(step));
            else if (reported.size() == 2)
                xy()->report(reported.at(0).toInt(), reported.at(1).toInt());
            else
                z()->report(reported.at(0).toInt());
        }
        QCOMPARE(xy()->calls.calls() + z()->calls.calls(), sent);
        QCOMPARE(box->text(), shown);
    }

    // A refusal's notice covers no other control and takes no click: the operator clicks the next
    // field where he sees it, and his number goes to that field's setting. A second refusal's
    // notice takes the place of the first.
    void aNoticeLeavesTheOtherFieldsToTheOperator()
    {
        QWidget* shown = showExpertPageOnTheTravel();
        QVERIFY(shown);
        TaGuiXYZStage* p = panel();
        const auto clickAt = [shown](QWidget* target) {
            QTest::mouseClick(shown->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              target->mapTo(shown, target->rect().center()));
            // Entered: the number shown is the placeholder of an empty entry.
            return QTest::qWaitFor([target] { return target->hasFocus() && target->findChild<QLineEdit*>()->text().isEmpty(); }, 60000);
        };
        const auto coveredControls = [shown] {
            QStringList covered;
            for (const QLabel* notice : shown->findChildren<QLabel*>(QStringLiteral("theEntryNotice"))) {
                for (const QWidget* control : shown->findChildren<QWidget*>()) {
                    const bool isControl = qobject_cast<const QAbstractSpinBox*>(control)
                        || qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QAbstractSlider*>(control);
                    if (notice->isVisible() && isControl && control->isVisible()
                        && notice->geometry().intersects(QRect(control->mapTo(shown, QPoint()), control->size())))
                        covered << control->objectName();
                }
            }
            return covered;
        };
        FieldOperator velocity(p->theSbXVel);
        QVERIFY(velocity.focus());
        velocity.type(QStringLiteral("1000000"));
        QTest::keyClick(p->theSbXVel, Qt::Key_Return);
        QCOMPARE(noticesShown(shown), QStringList{"1000000 is outside the range 1 to 100000 and was not taken."});
        QCOMPARE(coveredControls(), QStringList());

        QVERIFY(clickAt(p->theSbXPos));
        QTest::keyClicks(p->theSbXPos, QStringLiteral("60000"));
        QTest::keyClick(p->theSbXPos, Qt::Key_Tab);
        QCOMPARE(noticesShown(shown), QStringList{"60000 is outside the range 0 to 50000 and was not taken."});
        QCOMPARE(coveredControls(), QStringList());

        QVERIFY(clickAt(p->theSbXPos));
        QTest::keyClicks(p->theSbXPos, QStringLiteral("6000"));
        QTest::keyClick(p->theSbXPos, Qt::Key_Tab);
        QCOMPARE(xy()->calls.calls(), QStringList{"set 204 [6000,200]"});
        QCOMPARE(p->theSbXVel->text(), QStringLiteral("500"));
        QCOMPARE(p->theSbXPos->text(), QStringLiteral("6000"));
    }

    // An XY target goes to the drive whole, [x, y]. While one axis is on its way to a target the
    // operator set, a number confirmed for the other axis goes out with that target: the axis
    // moving to 40000 goes on to 40000 (never stopping where it was last reported, 9600). While
    // the stage moves without such a target (Home's reference run, a jog, a stop, a move the panel
    // did not start) nothing typed goes out: the field keeps the entry and says why. A target the
    // driver refuses is not kept. Steps: "X:N" and "Y:N" type N into the expert field and press
    // Return; "Xdo:STEP" and "Ydo:STEP" are an operator's step in that field (FieldOperator);
    // "report:X,Y" and "finish:X,Y" are the drive's reports; "stop", "home", "centre" press Stop,
    // Home and the centre position's button; "jog" drags the X speed slider and lets it spring
    // back, "jogwheel" sets it by the wheel (no spring-back); "wheelY:N" turns the Y thumb wheel;
    // "refuse" makes the driver refuse every target, "accept" no longer. "refusal" is what the
    // X and Y fields say at the end.
    void oneAxisKeepsTheOtherAxisOnItsWay_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<QString>("refusal");
        const QString none;
        const QString home = QStringLiteral("45000 was not taken. The stage is on its way to its reference position "
                                            "(\"Home\"). Try again once it stands.");
        const QString elsewhere =
            QStringLiteral("The stage is moving, and not to a target set here. Try again once it stands.");
        const QString jog = QStringLiteral("The stage moves at the speed set with its slider. Stop it, then try again.");
        // The stage stands at (100, 200) on a travel of 0 to 50000.
        QTest::newRow("Y while X moves") << QStringList{"X:40000", "report:9600,200", "Y:45000"}
                                         << QStringList{"[40000,200]", "[40000,45000]"} << none;
        QTest::newRow("X while Y moves") << QStringList{"Y:45000", "report:100,5823", "X:40000"}
                                         << QStringList{"[100,45000]", "[40000,45000]"} << none;
        QTest::newRow("Y, then X again, while both move")
            << QStringList{"X:40000", "report:3504,200", "Y:45000", "report:7000,3000", "X:30000"}
            << QStringList{"[40000,200]", "[40000,45000]", "[30000,45000]"} << none;
        QTest::newRow("X again on its way there")
            << QStringList{"X:40000", "report:9600,200", "X:40000", "Y:45000"}
            << QStringList{"[40000,200]", "[40000,200]", "[40000,45000]"} << none;
        QTest::newRow("X where it is reported while on its way stops it there")
            << QStringList{"X:40000", "report:9600,200", "X:9600"} << QStringList{"[40000,200]", "[9600,200]"} << none;
        QTest::newRow("Y after X arrived") << QStringList{"X:40000", "finish:39999,200", "Y:45000"}
                                           << QStringList{"[40000,200]", "[39999,45000]"} << none;
        QTest::newRow("Y on the way to the centre")
            << QStringList{"centre", "report:3000,3000", "Y:45000"} << QStringList{"[25000,25000]", "[25000,45000]"}
            << none;
        QTest::newRow("the Y wheel while X moves")
            << QStringList{"X:40000", "report:9600,200", "wheelY:45000"} << QStringList{"[40000,200]", "[40000,45000]"}
            << none;
        // Home owns the stage until the driver reports the end of its reference run: what is
        // typed meanwhile goes out only when confirmed again once it stands, with X where Home
        // took it.
        QTest::newRow("Y while Home runs") << QStringList{"home", "report:19214,200", "Y:45000"} << QStringList() << home;
        QTest::newRow("Y right after Home, before its first report")
            << QStringList{"X:20000", "finish:20000,200", "home", "Y:45000"} << QStringList{"[20000,200]"} << home;
        QTest::newRow("Y confirmed again once Home has ended")
            << QStringList{"home", "report:19214,200", "Y:45000", "finish:0,0", "Ydo:key:Return"}
            << QStringList{"[0,45000]"} << home;
        QTest::newRow("the Y wheel while Home runs")
            << QStringList{"home", "report:19214,200", "wheelY:45000"} << QStringList() << none;
        QTest::newRow("X on the way home, once it has ended")
            << QStringList{"home", "report:19214,200", "finish:0,0", "X:40000"} << QStringList{"[40000,0]"} << none;
        // A stop, a jog and a move the panel did not start give no number for the other axis.
        QTest::newRow("Y while X stops")
            << QStringList{"X:40000", "report:9600,200", "stop", "report:9700,200", "Y:45000"}
            << QStringList{"[40000,200]"} << "45000 was not taken. " + elsewhere;
        QTest::newRow("Y after a stop, once the stage stands")
            << QStringList{"X:40000", "report:9600,200", "stop", "report:9700,200", "finish:9750,200", "Y:45000"}
            << QStringList{"[40000,200]", "[9750,45000]"} << none;
        QTest::newRow("Y after a jog, once the stage stands")
            << QStringList{"X:40000", "report:9600,200", "jog", "report:9400,200", "finish:9390,200", "Y:45000"}
            << QStringList{"[40000,200]", "[9390,45000]"} << none;
        QTest::newRow("Y while X jogs") << QStringList{"jogwheel", "report:400,200", "Y:45000"} << QStringList()
                                        << "45000 was not taken. " + jog;
        QTest::newRow("X while a move not started here runs")
            << QStringList{"report:3000,3000", "X:40000"} << QStringList() << "40000 was not taken. " + elsewhere;
        QTest::newRow("X once that move has ended")
            << QStringList{"report:3000,3000", "finish:3100,3000", "X:40000"} << QStringList{"[40000,3000]"} << none;
        // A target the driver refuses starts no move: the other axis does not take it later.
        QTest::newRow("Y after a refused X target")
            << QStringList{"refuse", "X:40000", "accept", "Y:45000"} << QStringList{"[40000,200]", "[100,45000]"}
            << QString::fromUtf8("The stage did not take the target X\u00a0=\u00a040000\u00a0µm, Y\u00a0=\u00a0200\u00a0µm. "
                                 "Refused by the script");
        QTest::newRow("Y after a refused centre")
            << QStringList{"refuse", "centre", "accept", "Y:45000"} << QStringList{"[25000,25000]", "[100,45000]"}
            << none;
        // A step of an entry not changed starts from the target the axis is on its way to, never
        // from where it was last reported; while the stage moves otherwise it is refused.
        QTest::newRow("Up in X while X moves")
            << QStringList{"X:40000", "report:9600,200", "Xdo:key:Up", "Xdo:key:Return"}
            << QStringList{"[40000,200]", "[40001,200]"} << none;
        QTest::newRow("PageDown in X while X moves")
            << QStringList{"X:40000", "report:9600,200", "Xdo:key:PageDown", "Xdo:key:Return"}
            << QStringList{"[40000,200]", "[39990,200]"} << none;
        QTest::newRow("the wheel in X while X moves")
            << QStringList{"X:40000", "report:9600,200", "Xdo:enter", "Xdo:wheel:up", "Xdo:key:Return"}
            << QStringList{"[40000,200]", "[40001,200]"} << none;
        QTest::newRow("the menu's Step up in X while X moves")
            << QStringList{"X:40000", "report:9600,200", "Xdo:menu:up", "Xdo:key:Return"}
            << QStringList{"[40000,200]", "[40001,200]"} << none;
        QTest::newRow("Up in Y while X moves")
            << QStringList{"X:40000", "report:9600,200", "Ydo:enter", "Ydo:key:Up", "Ydo:key:Return"}
            << QStringList{"[40000,200]", "[40000,201]"} << none;
        QTest::newRow("Up in X on the way to a stored position")
            << QStringList{"centre", "report:3000,3000", "Xdo:enter", "Xdo:key:Up", "Xdo:key:Return"}
            << QStringList{"[25000,25000]", "[25001,25000]"} << none;
        QTest::newRow("Up in X at rest") << QStringList{"Xdo:enter", "Xdo:key:Up", "Xdo:key:Return"}
                                         << QStringList{"[101,200]"} << none;
        QTest::newRow("Up in X while Home runs")
            << QStringList{"home", "report:19214,200", "Xdo:enter", "Xdo:key:Up", "Xdo:key:Return"} << QStringList()
            << QStringLiteral("The stage is on its way to its reference position (\"Home\"). Try again once it stands.");
        QTest::newRow("the wheel in X while a move not started here runs")
            << QStringList{"report:3000,3000", "Xdo:enter", "Xdo:wheel:up", "Xdo:key:Return"} << QStringList()
            << elsewhere;
    }
    void oneAxisKeepsTheOtherAxisOnItsWay()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, targets);
        QFETCH(QString, refusal);
        QVERIFY(showExpertPageOnTheTravel());
        TaGuiXYZStage* p = panel();
        for (const QString& step : steps) {
            const QString what = step.section(QLatin1Char(':'), 0, 0);
            const QString argument = step.section(QLatin1Char(':'), 1);
            const QStringList at = argument.split(QLatin1Char(','));
            if (what == QLatin1String("X") || what == QLatin1String("Y")) {
                TaCustomSpinBox* field = what == QLatin1String("X") ? p->theSbXPos : p->theSbYPos;
                FieldOperator user(field);
                QVERIFY2(user.focus(), qPrintable(step));
                user.type(argument);
                QTest::keyClick(field, Qt::Key_Return);
            } else if (what == QLatin1String("Xdo") || what == QLatin1String("Ydo")) {
                FieldOperator user(what == QLatin1String("Xdo") ? p->theSbXPos : p->theSbYPos);
                QVERIFY2(user.run(argument), qPrintable(step));
            } else if (what == QLatin1String("report")) {
                xy()->report(at.at(0).toInt(), at.at(1).toInt());
            } else if (what == QLatin1String("finish")) {
                xy()->finish(at.at(0).toInt(), at.at(1).toInt(), false);
            } else if (what == QLatin1String("stop")) {
                QTest::mouseClick(p->theTbStopXY, Qt::LeftButton);
            } else if (what == QLatin1String("home")) {
                QTest::mouseClick(p->thePbHomeXYAdv, Qt::LeftButton);
            } else if (what == QLatin1String("centre")) {
                p->thePbBasic->click();
                QTest::mouseClick(p->thePbPosCent, Qt::LeftButton);
                p->thePbExpert->click();
            } else if (what == QLatin1String("jog")) {
                p->theSLXSpeed->setValue(300);
                emit p->theSLXSpeed->sliderReleased();
            } else if (what == QLatin1String("jogwheel")) {
                p->theSLXSpeed->setValue(300);
            } else if (what == QLatin1String("wheelY")) {
                p->theTWYPos->setValue(argument.toInt());
            } else if (what == QLatin1String("refuse")) {
                xy()->setup.refused = {ZuAccessoryDriver::AccParamXYPos};
            } else if (what == QLatin1String("accept")) {
                xy()->setup.refused.clear();
            } else {
                QFAIL(qPrintable(step));
            }
        }
        QStringList sent;
        for (const QString& call : xy()->calls.calls()) {
            if (call.startsWith(QLatin1String("set 204 ")))
                sent << call.mid(8);
        }
        QCOMPARE(sent, targets);
        QCOMPARE(p->theSbXPos->refusal() + p->theSbYPos->refusal(), refusal);
    }

    void velocityReverseStopAndBreakReachTheDriver()
    {
        startActive();
        TaGuiXYZStage* p = panel();
        QCOMPARE(p->theSbXVel->minimum(), 1);
        QCOMPARE(p->theSbXVel->maximum(), 20000);
        QCOMPARE(p->theSbXVel->value(), 500);
        p->theSbXVel->setValue(800);
        p->theSbYVel->setValue(900);
        p->theSbZVel->setValue(50);
        p->theChBXRev->setChecked(true);
        p->theChBYRev->setChecked(true);
        p->theChBYRev->setChecked(false);
        p->theTbStopXY->click();
        p->theTbStopXYe->click();
        p->theTbStopZ->click();
        p->theTbStopZe->click();
        QCOMPARE(xy()->calls.calls(), QStringList({"set 208 800", "set 209 900", "set 210 true", "set 211 true",
                                                   "set 211 false", "stop", "set 217 true"}));
        QCOMPARE(z()->calls.calls(), QStringList({"set 212 50", "stop", "set 217 true"}));
        QVERIFY(m_log.statuses().isEmpty());
    }

    void optionalParametersDecideTheControls()
    {
        ScriptedSetup bare;
        bare.velocity = false;
        bare.reverse = false;
        bare.breaks = false;
        startActive(bare, bare);
        TaGuiXYZStage* p = panel();
        QVERIFY(!p->theSbXVel->isEnabled() && !p->theSbYVel->isEnabled() && !p->theSbZVel->isEnabled());
        QVERIFY(!p->theChBXRev->isEnabled() && !p->theChBYRev->isEnabled());
        QVERIFY(p->theTbStopXYe->isHidden() && p->theTbStopZe->isHidden());
        QVERIFY(!p->theTbStopXY->isHidden() && !p->theTbStopZ->isHidden());
        QVERIFY(p->theSbXPos->isEnabled() && p->thePBCalibrate->isEnabled());
        QCOMPARE(p->theSbXPos->minimum(), -5000);
        QCOMPARE(p->theSbZPos->maximum(), 5000);
    }

    void aRefusedReversalIsLogged()
    {
        ScriptedSetup refusing;
        refusing.refused = {210};
        startActive(refusing);
        panel()->theChBXRev->setChecked(true);
        QCOMPARE(m_log.withMessage(QStringLiteral("Refused by the script")).size(), 1);
    }

    void ledsShowTheReports()
    {
        startActive();
        TaGuiXYZStage* p = panel();
        xy()->report(1500, -200);
        QCOMPARE(p->theLBXPos->text(), QStringLiteral("1500"));
        QCOMPARE(p->theLBYPosAdv->text(), QStringLiteral("-200"));
        QCOMPARE(p->theSbXPos->value(), 1500);
        QCOMPARE(p->theTWYPos->value(), -200);
        QCOMPARE(ledColour(p->theLBXPosStatus), QStringLiteral("orange"));
        QCOMPARE(ledColour(p->theLBYPosStatus), QStringLiteral("orange"));
        // Showing a report sends nothing back.
        QVERIFY(xy()->calls.calls().isEmpty());
        xy()->finish(1500, -200, false);
        QCOMPARE(ledColour(p->theLBXPosStatus), QStringLiteral("green"));
        QCOMPARE(ledColour(p->theLBYPosStatus), QStringLiteral("green"));
        xy()->finish(1400, -200, true);
        QCOMPARE(ledColour(p->theLBXPosStatus), QStringLiteral("red"));
        QCOMPARE(ledColour(p->theLBYPosStatus), QStringLiteral("red"));

        z()->report(-30);
        QCOMPARE(p->theLBZPos->text(), QStringLiteral("-30"));
        QCOMPARE(ledColour(p->theLBZPosStatus), QStringLiteral("orange"));
        z()->finish(-31, false);
        QCOMPARE(ledColour(p->theLBZPosStatus), QStringLiteral("green"));
        z()->finish(-31, true);
        QCOMPARE(ledColour(p->theLBZPosStatus), QStringLiteral("red"));
        QVERIFY(z()->calls.calls().isEmpty());
    }

    // A move from an expert field that ends off its target turns that axis red (X first).
    void fieldMovesEndingOffTargetTurnRed_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<QPoint>("end");
        QTest::addColumn<QString>("xLed");
        QTest::addColumn<QString>("yLed");
        // From (0, 0): X to 300 or Y to 300; tolerance 2.
        QTest::newRow("X on target") << "X" << false << QPoint(302, 0) << "green" << "green";
        QTest::newRow("X off target") << "X" << false << QPoint(310, 0) << "red" << "orange";
        QTest::newRow("Y off target") << "Y" << false << QPoint(0, 290) << "orange" << "red";
        QTest::newRow("both off: X is looked at first") << "X" << false << QPoint(310, 9) << "red" << "orange";
        QTest::newRow("X stopped on its way") << "X" << true << QPoint(150, 0) << "red" << "orange";
    }
    void fieldMovesEndingOffTargetTurnRed()
    {
        QFETCH(QString, field);
        QFETCH(bool, stopped);
        QFETCH(QPoint, end);
        QFETCH(QString, xLed);
        QFETCH(QString, yLed);
        startActive();
        TaCustomSpinBox* box = field == QLatin1String("X") ? panel()->theSbXPos : panel()->theSbYPos;
        box->setValue(300);
        emit box->editingFinished();
        if (stopped)
            panel()->theTbStopXY->click();
        xy()->finish(end.x(), end.y(), false);
        QCOMPARE(ledColour(panel()->theLBXPosStatus), xLed);
        QCOMPARE(ledColour(panel()->theLBYPosStatus), yLed);
        // The next move of another origin is judged by its break flag alone.
        xy()->finish(end.x() + 500, end.y(), false);
        QCOMPARE(ledColour(panel()->theLBXPosStatus), QStringLiteral("green"));
    }

    void zFieldMoveEndingOffTargetTurnsRed()
    {
        ScriptedSetup zSetup;
        zSetup.tolerance = 100;
        startActive(ScriptedSetup(), zSetup);
        panel()->theSbZPos->setValue(1000);
        emit panel()->theSbZPos->editingFinished();
        z()->finish(1100, false);
        QCOMPARE(ledColour(panel()->theLBZPosStatus), QStringLiteral("green"));
        panel()->theSbZPos->setValue(1000);
        emit panel()->theSbZPos->editingFinished();
        z()->finish(1101, false);
        QCOMPARE(ledColour(panel()->theLBZPosStatus), QStringLiteral("red"));
    }

    // "current" marks the stored-position buttons at whose point a finished move ended, within
    // the drivers' tolerances (XY 2, Z 100 here).
    void finishedMovesMarkTheCurrentPosition()
    {
        ScriptedSetup zSetup;
        zSetup.tolerance = 100;
        start({xyEntry(kXY), zEntry(kZ, zSetup)});
        ZuAppSettings::beginGroup(kXY);
        ZuAppSettings::setValue(TaGuiXYZStage::kPositionKeys.at(1), QVariantList{100, 200, 50});
        ZuAppSettings::endGroup();
        activateBoth();
        TaGuiXYZStage* p = panel();
        xy()->finish(102, 198, false);
        QCOMPARE(p->thePbPos2->property("current"), QVariant(true));
        QCOMPARE(p->thePbPosCent->property("current"), QVariant(false));
        // Empty entries keep their property.
        QCOMPARE(p->thePbPos1->property("current"), QVariant());
        xy()->finish(103, 200, false);
        QCOMPARE(p->thePbPos2->property("current"), QVariant(false));
        xy()->finish(0, 0, false);
        QCOMPARE(p->thePbPosCent->property("current"), QVariant(true));

        xy()->finish(100, 200, false);
        z()->finish(150, false);
        QCOMPARE(p->thePbPos2->property("current"), QVariant(true));
        z()->finish(151, false);
        QCOMPARE(p->thePbPos2->property("current"), QVariant(false));
        // The centre's z is the middle of the Z range (0), its XY the middle of the XY range.
        xy()->finish(0, 0, false);
        z()->finish(-99, false);
        QCOMPARE(p->thePbPosCent->property("current"), QVariant(true));
        // A finished Z move compares the XY position only while the XY stage is active.
        xy()->finish(4000, 4000, false);
        z()->finish(50, false);
        QCOMPARE(p->thePbPos2->property("current"), QVariant(false));
        xy()->activateDevice(false);
        z()->finish(50, false);
        QCOMPARE(p->thePbPos2->property("current"), QVariant(true));
    }

    // An XY value of fewer than two elements is ignored, never indexed.
    void shortXYValuesAreIgnored()
    {
        startActive();
        xy()->finish(10, 20, false);
        xy()->setReported(204, QVariantList{5});
        panel()->theSbXPos->setValue(99);
        emit panel()->theSbXPos->editingFinished();
        QVERIFY(xy()->calls.calls().isEmpty());
        z()->finish(0, false);
        emit ZuAppSettings::getInstance()->signalProfileChanged();
        QVERIFY(xy()->calls.calls().isEmpty());
    }

    // A driver whose XY position and limits are lists of one element: the drive becomes active,
    // its position controls, ranges and position buttons are left alone.
    void shortXYDescriptionsLeaveTheirControlsAlone()
    {
        ScriptedSetup broken;
        broken.position = {7};
        broken.shortLimits = true;
        start({xyEntry(kXY, broken)});
        panel()->thePBHomeXY->click();
        QCOMPARE(homeTexts("XY"), both("Home"));
        QVERIFY(!panel()->theSbXPos->isEnabled() && !panel()->thePBCalibrate->isEnabled());
        QVERIFY(!panel()->thePbPos1->isEnabled() && !panel()->thePbPosSet->isEnabled());
        QCOMPARE(panel()->theSbXPos->maximum(), 100);
        QVERIFY(panel()->theSLXSpeed->isEnabled());
        emit ZuAppSettings::getInstance()->signalProfileChanged();
        xy()->finish(1, 2, false);
        QCOMPARE(panel()->theLBXPos->text(), QStringLiteral("1"));
    }

    // The camera decides the map: remote drivers while it is reached through a camera server,
    // local ones otherwise, looked up anew at every Home press.
    void theCameraChoosesLocalOrRemoteDrivers()
    {
        start({xyEntry(kXY, withActivation(1)), xyEntry(kRemoteXY, remote(1))}, true);
        panel()->thePBHomeXY->click();
        QCOMPARE(xy(kRemoteXY)->calls.calls(), QStringList({"activate 1"}));
        QVERIFY(xy()->calls.calls().isEmpty());
        QVERIFY(StagePanelRig::setRemoteCamera(false));
        panel()->thePBHomeXY->click();
        QCOMPARE(xy()->calls.calls(), QStringList({"activate 1"}));
        QCOMPARE(xy(kRemoteXY)->calls.calls(), QStringList({"activate 1"}));
    }

    // The tool entry is enabled exactly while a stage of the camera's map is connected and the
    // camera shows live video.
    void toolEnabledWhileAStageIsConnectedAndLive_data()
    {
        QTest::addColumn<QString>("drivers");
        QTest::addColumn<bool>("remoteCamera");
        QTest::addColumn<bool>("live");
        // A stage of the camera's map is connected.
        QTest::addColumn<bool>("connected");
        QTest::newRow("XY, live") << "xy" << false << true << true;
        QTest::newRow("only Z, live") << "z" << false << true << true;
        QTest::newRow("XY, not live") << "xy" << false << false << true;
        QTest::newRow("no driver, live") << "" << false << true << false;
        QTest::newRow("unplugged XY, live") << "unplugged" << false << true << false;
        QTest::newRow("local XY, remote camera") << "xy" << true << true << false;
        QTest::newRow("remote XY, remote camera") << "remote" << true << true << true;
        QTest::newRow("remote XY, local camera") << "remote" << false << true << false;
    }
    void toolEnabledWhileAStageIsConnectedAndLive()
    {
        QFETCH(QString, drivers);
        QFETCH(bool, remoteCamera);
        QFETCH(bool, live);
        QFETCH(bool, connected);
        ScriptedSetup unplugged;
        unplugged.connected = false;
        QList<ScriptedStagePlugin::Entry> entries;
        if (drivers == QLatin1String("xy"))
            entries << xyEntry(kXY);
        else if (drivers == QLatin1String("z"))
            entries << zEntry(kZ);
        else if (drivers == QLatin1String("unplugged"))
            entries << xyEntry(kXY, unplugged);
        else if (drivers == QLatin1String("remote"))
            entries << xyEntry(kRemoteXY, remote());
        m_rig.start(entries);
        TaToolBase* tool = panel()->tool();
        QVERIFY(!tool->isEnabled());
        // The device set's activation enables the entry for a connected stage, live video keeps it.
        QVERIFY(StagePanelRig::activateSet(remoteCamera));
        QCOMPARE(tool->isEnabled(), connected);
        QSignalSpy states(StagePanelRig::devices(), &TaDeviceSetManager::signalCameraStatePermanentlyChanged);
        QVERIFY(StagePanelRig::devices()->startLiveVideo(true).isOk());
        QTRY_VERIFY_WITH_TIMEOUT(!states.isEmpty(), kWaitMs);
        QCOMPARE(tool->isEnabled(), connected);
        if (!live) {
            QVERIFY(StagePanelRig::devices()->startLiveVideo(false).isOk());
            QTRY_COMPARE_WITH_TIMEOUT(states.last().first().toInt() & 1, 0, kWaitMs);
        }
        QCOMPARE(tool->isEnabled(), connected && live);
    }

    // A device-set deactivation forgets remote drivers (switched off, back to Not active) and
    // keeps local ones; the next activation enables only the controls of active drives.
    void deactivationForgetsOnlyRemoteDrivers()
    {
        start({zEntry(kZ), xyEntry(kRemoteXY, remote())});
        panel()->thePBHomeZ->click();
        QVERIFY(StagePanelRig::setRemoteCamera(true));
        panel()->thePBHomeXY->click();
        QCOMPARE(homeTexts("XY"), both("Home"));
        QCOMPARE(homeTexts("Z"), both("Home"));
        z()->calls.clear();

        QVERIFY(StagePanelRig::devices()->deactivateDeviceSet().isOk());
        QVERIFY(!panel()->tool()->isEnabled());
        QCOMPARE(xy(kRemoteXY)->calls.calls(), QStringList({"activate 1", "activate 0"}));
        QVERIFY(z()->calls.calls().isEmpty());
        QCOMPARE(homeTexts("XY"), both("Init"));
        QCOMPARE(homeTexts("Z"), both("Home"));
        // A report of the forgotten driver reaches nothing.
        xy(kRemoteXY)->finish(77, 77, false);
        QVERIFY(panel()->theLBXPos->text() != QStringLiteral("77"));

        QVERIFY(StagePanelRig::activateSet(false));
        QVERIFY(panel()->tool()->isEnabled());
        QVERIFY(!panel()->theSbXPos->isEnabled() && !panel()->theSLXSpeed->isEnabled());
        QVERIFY(panel()->theSbZPos->isEnabled() && panel()->theSLZSpeed->isEnabled());
        QVERIFY(panel()->theTbStopXY->isHidden() && !panel()->theTbStopZ->isHidden());
        QCOMPARE(ledColour(panel()->theLBZPosStatus), QStringLiteral("grey"));
    }

    // A remote driver forgotten while its activation is pending: the progress stops, Home reads
    // "Init" and the late result changes nothing.
    void aDriverForgottenWhilePendingIsLetGo()
    {
        start({xyEntry(kRemoteXY, remote(2))}, true);
        panel()->thePBHomeXY->click();
        QVERIFY(progressRunning());
        QVERIFY(StagePanelRig::devices()->deactivateDeviceSet().isOk());
        QVERIFY(!progressRunning());
        QCOMPARE(homeTexts("XY"), both("Init"));
        xy(kRemoteXY)->finishActivation(ZuAppStatus());
        QCOMPARE(homeTexts("XY"), both("Init"));
        QVERIFY(!panel()->theSbXPos->isEnabled());
        QVERIFY(m_log.withMessage(QStringLiteral("Device activation failed.")).isEmpty());
    }

    // Drivers belong to the device library: once it destroys them the panel holds none.
    void destroyedDriversAreGoneForThePanel()
    {
        start({xyEntry(kXY), zEntry(kZ, withActivation(2))});
        panel()->thePBHomeXY->click();
        panel()->thePBHomeZ->click();
        QVERIFY(progressRunning());
        ZuDeviceDirector::release();
        QVERIFY(!progressRunning());
        QCOMPARE(homeTexts("XY"), both("Init"));
        QCOMPARE(homeTexts("Z"), both("Init"));
        QVERIFY(panel()->theTbStopXY->isHidden());
        // Nothing addresses a driver any more.
        panel()->slotStopXY();
        panel()->slotSetSpeedZ(0);
        panel()->slotResetToolClicked();
        emit ZuAppSettings::getInstance()->signalProfileChanged();
        panel()->thePBHomeXY->click();
        QCOMPARE(homeTexts("XY"), both("Init"));
    }

    void resetReachesBothDrivers()
    {
        startActive();
        emit panel()->tool()->resetButtonClicked();
        QCOMPARE(xy()->calls.calls(), QStringList({"reset"}));
        QCOMPARE(z()->calls.calls(), QStringList({"reset"}));
    }

    // After a profile change the stored positions of the new profile's group are loaded at once.
    void aProfileChangeReloadsTheStoredPositions()
    {
        startActive();
        xy()->finish(300, 300, false);
        QCOMPARE(panel()->thePbPos1->property("current"), QVariant());
        ZuAppSettings::beginGroup(kXY);
        ZuAppSettings::setValue(TaGuiXYZStage::kPositionKeys.at(0), QVariantList{300, 300, 0});
        // Outside the range of -5000 .. 5000: left empty.
        ZuAppSettings::setValue(TaGuiXYZStage::kPositionKeys.at(2), QVariantList{5001, 0, 0});
        ZuAppSettings::endGroup();
        emit ZuAppSettings::getInstance()->signalProfileChanged();
        xy()->finish(300, 300, false);
        QCOMPARE(panel()->thePbPos1->property("current"), QVariant(true));
        QCOMPARE(panel()->thePbPos3->property("current"), QVariant());
    }

    void basicAndExpertAreExclusive()
    {
        start({xyEntry(kXY)});
        TaGuiXYZStage* p = panel();
        p->thePbExpert->click();
        QVERIFY(p->thePbExpert->isChecked() && !p->thePbBasic->isChecked());
        QCOMPARE(p->theStackWidget->currentIndex(), 1);
        p->thePbExpert->click();
        QVERIFY(p->thePbExpert->isChecked());
        p->thePbBasic->click();
        QVERIFY(p->thePbBasic->isChecked() && !p->thePbExpert->isChecked());
        QCOMPARE(p->theStackWidget->currentIndex(), 0);
    }

    void ctrlSTogglesTheStoreButton()
    {
        startActive();
        QWidget* window = m_rig.showPanel();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY(!panel()->thePbPosSet->isChecked());
        // A shortcut clicks its button the animated way: the toggle comes with the release.
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(panel()->thePbPosSet->isChecked(), kWaitMs);
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!panel()->thePbPosSet->isChecked(), kWaitMs);
    }
};

QTEST_MAIN(TestTaGuiXYZStage)
#include "tst_TaGuiXYZStage.moc"
