// Screenshots of the XY scan tool on the simulated microscope, in the program's dark theme: the
// panel before the stage is activated, with a 3 x 4 grid, zoomed onto the grid, the question after
// a failed command, the warnings of an uncalibrated objective and of a camera held by another, the
// live button with its "rec" and "stop" icons, and the box of a scan asked for while the stage is
// on its way.
#include "NxScanHandler.h"
#include "NxScanvel.h"
#include "SimDevicePlugin.h"
#include "TaCustomDoubleSpinBox.h"
#include "TaDeviceSetManager.h"
#include "TaGuiAutomationXY.h"
#include "TaGuiMainWindowBase.h"
#include "TaGuiStagePreview.h"
#include "TaPictureAtRest.h"
#include "TaProgramLook.h"
#include "TaScreenshotSession.h"
#include "TaToolBase.h"
#include "ZuAppSettings.h"
#include "ZuDeviceDirector.h"
#include "ZuXYDriver.h"
#include "iZuExclusiveDeviceControler.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QSettings>
#include <QTest>
#include <QToolButton>

namespace {

// A main window whose header holds the live button, as the program's does.
class HeaderWindow : public TaGuiMainWindowBase
{
public:
    HeaderWindow() : m_header(new QWidget(this)), m_liveButton(new QToolButton(m_header))
    {
        auto* layout = new QHBoxLayout(m_header);
        m_liveButton->setIconSize(QSize(36, 24));
        m_liveButton->setAutoRaise(true);
        layout->addWidget(m_liveButton);
        m_header->setFixedSize(72, 48);
    }
    QToolButton* getLiveButton() override { return m_liveButton; }
    QWidget* header() const { return m_header; }

private:
    QWidget* m_header;
    QToolButton* m_liveButton;
};

// Another holder of full camera control, as the preferences dialog is while it is open.
class OtherCameraHolder : public iZuExclusiveDeviceControler
{
};

} // namespace

int main(int argc, char** argv)
{
    TaScreenshotSession::scaleDisplayAsTheProgram();
    QApplication application(argc, argv);
    TaScreenshotSession session(QStringLiteral("xy_scan"), application.arguments());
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
    HeaderWindow window;
    NxScanvel plugin;
    plugin.createTool(NxScanvel::kToolName, &window, nullptr);
    TaToolBase* tool = TaToolBase::getTool(QStringLiteral("XYScan"));
    auto* panel = tool ? qobject_cast<TaGuiAutomationXY*>(tool->getGuiWidget()) : nullptr;
    if (!panel) {
        session.fail(QStringLiteral("No XY scan panel"));
        return session.exitCode();
    }
    // The tool's panel with its title row, as the tool area shows it: in the main window's font.
    QWidget* shown = panel->window();
    TaProgramLook::applyMainWindowFont(shown);
    session.shoot(shown, QStringLiteral("stage-not-activated"));

    TaDeviceSetManager* manager = TaDeviceSetManager::getInstance();
    const QStringList cameras = ZuDeviceDirector::getInstance()->getPhotoDevices().keys();
    ZuXYDriver* xy = nullptr;
    if (!cameras.isEmpty() && manager->activateDeviceSet(cameras.first()).isOk())
        xy = qobject_cast<ZuXYDriver*>(
            ZuDeviceDirector::getInstance()->getLocalAccessoryDrivers().value(ZuAccessoryDriver::AccTypeXY));
    if (!xy || xy->activateDevice(true) != 0 || !manager->startLiveVideo(true).isOk()) {
        session.fail(QStringLiteral("No XY stage or live video on the simulated microscope"));
        return session.exitCode();
    }
    if (!session.waitFor(QStringLiteral("the scan tool usable"), [tool] { return tool->isEnabled(); }))
        return session.exitCode();
    tool->slotActivate(true);
    panel->thePbTl->click();
    panel->theSbMargins->setValue(20);
    panel->theSbRows->setValue(3);
    panel->theSbCols->setValue(4);
    session.shoot(shown, QStringLiteral("grid"));
    QTest::mouseClick(panel->stagePreview(), Qt::LeftButton);
    session.shoot(shown, QStringLiteral("grid-zoomed"));
    QTest::mouseClick(panel->stagePreview(), Qt::LeftButton);

    session.shootModal(QStringLiteral("repeat-question"), [panel] {
        bool repeat = false;
        panel->slotScanStatus(ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("MoveXY"),
                                          QStringLiteral("NxScanHandler::processNextCommand")),
                              repeat);
    });

    // The warnings when the tool opens: the current objective is not calibrated, or another
    // holds the camera.
    tool->slotActivate(false);
    const QString objective = manager->getCurrentObjective();
    const double calibration = manager->getMeasurementCalibration(objective, -1);
    manager->setMeasurementCalibration(objective, 0.0);
    session.shootModal(QStringLiteral("warning-not-calibrated"), [tool] { tool->slotActivate(true); });
    tool->slotActivate(false);
    manager->setMeasurementCalibration(objective, calibration);
    {
        OtherCameraHolder preferences;
        manager->requestExclusiveControl(&preferences, true);
        session.shootModal(QStringLiteral("warning-no-camera-access"), [tool] { tool->slotActivate(true); });
        tool->slotActivate(false);
        manager->releaseExclusiveControl(&preferences);
    }
    manager->startLiveVideo(true);
    tool->slotActivate(true);

    session.shoot(window.header(), QStringLiteral("live-button-rec"));
    window.getLiveButton()->click();
    session.shoot(window.header(), QStringLiteral("live-button-stop"));
    window.getLiveButton()->click();

    // A scan asked for while the stage is on its way to a place it was sent to says why it does
    // not start.
    if (session.waitFor(QStringLiteral("the stage standing after the stopped scan"), [] { return TaPictureAtRest::stageStands(); })) {
        const QVariantList at = xy->getParamValue(ZuAccessoryDriver::AccParamXYPos).toList();
        const QVariantList highest = xy->getParamMinMax(ZuAccessoryDriver::AccParamXYPos).second.toList();
        const int x = at.value(0).toInt();
        const int away = x + 3000 <= highest.value(0).toInt() ? x + 3000 : x - 3000;
        if (TaPictureAtRest::sendMove(xy, ZuAccessoryDriver::AccParamXYPos, QVariantList{away, at.value(1).toInt()}).isOk())
            session.shootModal(QStringLiteral("cannot-start-stage-moving"), [&window] { window.getLiveButton()->click(); });
        else
            session.fail(QStringLiteral("The stage did not take the move before the scan"));
        session.waitFor(QStringLiteral("the stage standing after its move"), [] { return TaPictureAtRest::stageStands(); });
    }

    manager->startLiveVideo(false);
    TaDeviceSetManager::release();
    ZuDeviceDirector::release();
    ZuDeviceDirector::unregisterPlugin(&devices);
    return session.exitCode();
}
