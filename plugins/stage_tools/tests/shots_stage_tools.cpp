// Screenshots of the stage tools on the simulated microscope, in the program's dark theme: the
// basic and expert pages before Home and once both drives are active, the expert page while the
// stage moves and after a break, the basic page with a stored position marked "current", the
// dialog that ends a calibration and the box of a failed one, both pages with the widest numbers
// they show, and the illumination panel.
#include "SimDevicePlugin.h"
#include "SimStage.h"
#include "TaDeviceSetManager.h"
#include "TaGuiMainWindowBase.h"
#include "TaProgramLook.h"
#include "TaScreenshotSession.h"
#include "TaStagora.h"
#include "TaToolBase.h"
#include "ToolAreaWindow.h"
#include "ZuAccessoryDriver.h"
#include "ZuAppSettings.h"
#include "ZuDeviceDirector.h"
#include "ZuImage.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QToolButton>

namespace {

template <typename Part>
Part* part(QWidget* panel, const char* name)
{
    return panel->findChild<Part*>(QLatin1String(name));
}

// The frames of the simulated camera that may be on their way at any moment: its preview queue of
// 5 and the one it renders.
constexpr int kFramesOnTheirWay = 6;

bool stageStands()
{
    return !SimStage::instance().isBusy();
}

// Waits until the stage stands and the program shows a frame taken since: a loaded computer shows
// its frames late, and a calibration that cut its pattern from a frame of the moving stage would
// find it nowhere after its first move.
bool waitForStillImage(TaScreenshotSession& session, TaDeviceSetManager* manager, const QString& before)
{
    if (!session.waitFor(QStringLiteral("the stage standing before ") + before, stageStands))
        return false;
    int frames = 0;
    const QMetaObject::Connection counting =
        QObject::connect(manager, &TaDeviceSetManager::signalLiveFrameReady, [&frames] { ++frames; });
    const bool shown = session.waitFor(QStringLiteral("the live image of the standing stage before ") + before,
                                       [&frames] { return frames > kFramesOnTheirWay; });
    QObject::disconnect(counting);
    return shown;
}

// Both drives active: their Home buttons read "Home".
bool drivesActive(QWidget* panel)
{
    const QString home = QCoreApplication::translate("TaGuiXYZStage", "Home");
    return part<QPushButton>(panel, "thePbHomeXYAdv")->text() == home
           && part<QPushButton>(panel, "thePbHomeZAdv")->text() == home;
}

// Digits as the operator types them.
void typeKeys(QWidget* field, const QString& digits)
{
    for (const QChar digit : digits) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + digit.digitValue(), Qt::NoModifier, QString(digit));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_0 + digit.digitValue(), Qt::NoModifier, QString(digit));
        QApplication::sendEvent(field, &release);
    }
}

} // namespace

int main(int argc, char** argv)
{
    TaScreenshotSession::scaleDisplayAsTheProgram();
    QApplication application(argc, argv);
    TaScreenshotSession session(QStringLiteral("stage_tools"), application.arguments());
    if (!session.isValid())
        return 2;
    ZuAppSettings::initialize(QStringLiteral("Marvedel"), QStringLiteral("ORVANTA"), 2, 3, 0, 455,
                              QStringLiteral("PELMORA ORVANTA"), false);
    ZuAppSettings::setProfile(new QSettings(session.dataFolder() + QStringLiteral("/current.ini"), QSettings::IniFormat));
    ZuAppSettings::setValue(QStringLiteral("GEN_Language"), session.language());
    session.applyProgramLook(QStringLiteral("dark"));

    SimDevicePlugin devices;
    ZuDeviceDirector::registerPlugin(&devices);
    ZuDeviceDirector::getInstance()->createPhotoDevices();
    // The tools' panels in the main window's font, as the program's tool area shows them.
    ToolAreaWindow window;
    TaProgramLook::applyMainWindowFont(&window);
    TaStagora plugin;
    plugin.createTool(TaStagora::kXYZStageName, &window, nullptr);
    plugin.createTool(TaStagora::kIlluminationName, &window, nullptr);
    TaToolBase* tool = TaToolBase::getTool(QStringLiteral("XYZ"));
    QWidget* panel = tool ? tool->getGuiWidget() : nullptr;
    TaDeviceSetManager* manager = TaDeviceSetManager::getInstance();
    const QStringList cameras = ZuDeviceDirector::getInstance()->getPhotoDevices().keys();
    if (!panel || cameras.isEmpty() || !manager->activateDeviceSet(cameras.first()).isOk()
        || !manager->startLiveVideo(true).isOk()) {
        session.fail(QStringLiteral("No stage tool, camera or live video on the simulated microscope"));
        return session.exitCode();
    }
    if (!session.waitFor(QStringLiteral("the stage tool usable"), [tool] { return tool->isEnabled(); }))
        return session.exitCode();
    tool->slotActivate(true);
    window.show();
    // The tool's panel with its title row, as the tool area shows it.
    QWidget* shown = window.findChild<QFrame*>(QStringLiteral("theToolPanelXYZ"));

    session.shoot(shown, QStringLiteral("basic-before-home"));
    part<QPushButton>(panel, "thePbExpert")->click();
    session.shoot(shown, QStringLiteral("expert-before-home"));

    part<QPushButton>(panel, "thePbHomeZAdv")->click();
    part<QPushButton>(panel, "thePbHomeXYAdv")->click();
    if (session.waitFor(QStringLiteral("both drives active after Home"),
                        [panel] { return drivesActive(panel) && stageStands(); })) {
        session.shoot(shown, QStringLiteral("expert-active"));
        part<QPushButton>(panel, "thePbBasic")->click();
        session.shoot(shown, QStringLiteral("basic-active"));
    }

    // A long move in X: the LEDs turn orange while it runs, red after the break.
    part<QPushButton>(panel, "thePbExpert")->click();
    QSpinBox* x = part<QSpinBox>(panel, "theSbXPos");
    x->setValue(x->value() + 20000);
    emit x->editingFinished();
    QLabel* xStatus = part<QLabel>(panel, "theLBXPosAdv");
    const QString start = xStatus->text();
    if (session.waitFor(QStringLiteral("the X read-out following a long move"),
                        [xStatus, start] { return xStatus->text() != start; }))
        session.shoot(shown, QStringLiteral("expert-moving"), 50);
    part<QToolButton>(panel, "theTbStopXYe")->click();
    if (session.waitFor(QStringLiteral("the stage standing after the break"), stageStands))
        session.shoot(shown, QStringLiteral("expert-break"));

    // A position typed past the travel and confirmed with Return: refused, the number kept as
    // typed and the message beside the panel, over the image area, where it covers no control.
    // Entered, nothing typed yet: the field is empty, the stage's position only its placeholder.
    QApplication::setActiveWindow(&window);
    x->setFocus();
    session.shoot(shown, QStringLiteral("expert-entered-position"));
    typeKeys(x, QString::number(x->maximum() + x->maximum() / 5));
    QKeyEvent confirm(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(x, &confirm);
    session.shoot(&window, QStringLiteral("expert-refused-position"));

    // Home runs: a Y position confirmed on its way is refused, the number kept as typed, and the
    // message says why; nothing moves Y until the stage stands.
    QSpinBox* y = part<QSpinBox>(panel, "theSbYPos");
    part<QPushButton>(panel, "thePbHomeXYAdv")->click();
    y->setFocus();
    typeKeys(y, QStringLiteral("10000"));
    QKeyEvent confirmY(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(y, &confirmY);
    session.shoot(&window, QStringLiteral("expert-refused-during-home"));
    session.waitFor(QStringLiteral("the stage standing after Home"), stageStands);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(y, &escape);

    // Position 1 stored where the stage stands: its button is the current one.
    part<QPushButton>(panel, "thePbBasic")->click();
    part<QPushButton>(panel, "thePbPosSet")->click();
    part<QPushButton>(panel, "thePbPos1")->click();
    session.shoot(shown, QStringLiteral("basic-current-position"));

    // A calibration on the simulated stage, with the program's own wait after each move, ends in
    // the objective dialog; one on a stage too slow to stand within the time-out fails and says so.
    QPushButton* calibrate = part<QPushButton>(panel, "thePBCalibrate");
    if (waitForStillImage(session, manager, QStringLiteral("the calibration")))
        session.shootModal(QStringLiteral("calibration-dialog"), [calibrate] { calibrate->click(); },
                           [](QWidget* modal) { return !qobject_cast<QMessageBox*>(modal); });
    SimStage& stage = SimStage::instance();
    const double ySpeed = stage.speed(SimAxis::Y);
    stage.setSpeed(SimAxis::Y, 1.0);
    panel->setProperty("calibrationWaitMs", 0);
    panel->setProperty("calibrationTimeOutMs", 2000);
    session.shootModal(QStringLiteral("calibration-failed"), [calibrate] { calibrate->click(); },
                       [](QWidget* modal) { return qobject_cast<QMessageBox*>(modal) != nullptr; });
    stage.stopAll();
    stage.setSpeed(SimAxis::Y, ySpeed);
    // A calibration from a corner of the travel says before it moves that it would pass both ends:
    // each axis, its value and its unit stay together on their line.
    auto* xy = ZuDeviceDirector::getInstance()->getLocalAccessoryDrivers().value(ZuAccessoryDriver::AccTypeXY);
    const SimAxisRange xTravel = stage.travelLimits(SimAxis::X);
    const SimAxisRange yTravel = stage.travelLimits(SimAxis::Y);
    if (xy && xy->setParamValue(ZuAccessoryDriver::AccParamXYPos,
                                QVariantList{int(xTravel.maxUm) - 10, int(yTravel.maxUm) - 10})
                  .isOk()
        && waitForStillImage(session, manager, QStringLiteral("the calibration at the corner of the travel")))
        session.shootModal(QStringLiteral("calibration-past-the-travel"), [calibrate] { calibrate->click(); },
                           [](QWidget* modal) { return qobject_cast<QMessageBox*>(modal) != nullptr; });
    // The stopped move's last reports reach the read-outs before the widest numbers replace them.
    waitForStillImage(session, manager, QStringLiteral("the widest numbers"));

    // Both pages with the widest numbers they show: a position at the end of the whole travel of
    // a stage (seven digits and a sign) and a velocity of seven digits.
    const QString farthest = QString::number(-ZuAccessoryDriver::kMaxStagePositionUm);
    for (const char* readOut : {"theLBXPos", "theLBYPos", "theLBZPos", "theLBXPosAdv", "theLBYPosAdv", "theLBZPosAdv"})
        part<QLabel>(panel, readOut)->setText(farthest);
    for (const char* field : {"theSbXPos", "theSbYPos", "theSbZPos", "theSbXVel", "theSbYVel", "theSbZVel"}) {
        QSpinBox* box = part<QSpinBox>(panel, field);
        const QSignalBlocker quiet(box);
        box->setRange(-ZuAccessoryDriver::kMaxStagePositionUm, ZuAccessoryDriver::kMaxStagePositionUm);
        box->setValue(QByteArray(field).contains("Vel") ? ZuAccessoryDriver::kMaxStagePositionUm
                                                       : -ZuAccessoryDriver::kMaxStagePositionUm);
    }
    part<QPushButton>(panel, "thePbBasic")->click();
    session.shoot(shown, QStringLiteral("basic-widest-numbers"));
    part<QPushButton>(panel, "thePbExpert")->click();
    session.shoot(shown, QStringLiteral("expert-widest-numbers"));

    TaToolBase* illumination = TaToolBase::getTool(QStringLiteral("Illumination"));
    if (illumination && illumination->getGuiWidget()) {
        illumination->slotActivate(true);
        session.shoot(window.findChild<QFrame*>(QStringLiteral("theToolPanelIllumination")), QStringLiteral("illumination"));
    }

    manager->startLiveVideo(false);
    TaDeviceSetManager::release();
    ZuDeviceDirector::release();
    ZuDeviceDirector::unregisterPlugin(&devices);
    return session.exitCode();
}
