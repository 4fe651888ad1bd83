// The dialogs of the Prior drivers, shown by the drivers themselves on the simulated controller:
// the port question, the XY home-run question and the two Z questions (home run with an encoder,
// neutral zero without). Each is shot as it appears and then answered.

#include "SimPriorController.h"
#include "SimStageChoice.h"
#include "TaHalvecPlugin.h"
#include "TaPriorScanDevice.h"
#include "TaPriorXYDevice.h"
#include "TaPriorZDevice.h"
#include "TaQuestionBox.h"
#include "TaScreenshotSession.h"
#include "ZuAppSettings.h"

#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <QSpinBox>
#include <memory>

namespace {

// Shoots the next dialog under the name given, then ends it with the answer.
void shootNextDialog(TaScreenshotSession& session, const QString& name, int answer)
{
    TaQuestionBox::setDialogAnswerer([&session, name, answer](QDialog& dialog) {
        session.shoot(&dialog, name);
        return answer;
    });
}

std::unique_ptr<ZuAccessoryDriver> createDriver(TaHalvecPlugin& plugin, const QString& name)
{
    ZuAccessoryDriver* driver = nullptr;
    ZuAppStatus status;
    plugin.createAccessoryDriver(name, &driver, status);
    return std::unique_ptr<ZuAccessoryDriver>(driver);
}

} // namespace

int main(int argc, char* argv[])
{
    TaScreenshotSession::scaleDisplayAsTheProgram();
    QApplication app(argc, argv);
    TaScreenshotSession session(QStringLiteral("halvec"), app.arguments());
    if (!session.isValid())
        return 2;
    ZuAppSettings::initialize(QStringLiteral("Orvanta"), QStringLiteral("HalvecShots"), 2, 3, 0, 0, QString(), false);
    ZuAppSettings::setProfile(
        new QSettings(session.dataFolder() + QStringLiteral("/current.ini"), QSettings::IniFormat));
    ZuAppSettings::setValue(QStringLiteral("GEN_Language"), session.language());
    session.applyProgramLook(QStringLiteral("dark"));
    SimStageChoice::choose(SimStageChoice::Controller::Prior);
    SimPriorController& controller = SimPriorController::instance();
    TaHalvecPlugin plugin;

    {
        // The first driver installs the plug-in's translation; the question of its home run is
        // the XY question.
        shootNextDialog(session, QStringLiteral("xy-activation"), QDialog::Rejected);
        auto xy = createDriver(plugin, TaHalvecPlugin::kXYDriverName);
        if (xy)
            xy->activateDevice(true);
    }
    {
        controller.setEncodersFitted(true, true, true);
        shootNextDialog(session, QStringLiteral("z-activation-home-run"), QDialog::Rejected);
        auto z = createDriver(plugin, TaHalvecPlugin::kZDriverName);
        if (z)
            z->activateDevice(true);
    }
    {
        controller.setEncodersFitted(true, true, false);
        shootNextDialog(session, QStringLiteral("z-activation-neutral"), QDialog::Accepted);
        auto z = createDriver(plugin, TaHalvecPlugin::kZDriverName);
        if (z)
            z->activateDevice(true);
    }
    {
        // The controller sits on port 4 and cannot be found from port 2.
        ZuAppSettings::beginGroupAbsolute(TaPriorScanDevice::kSettingsGroup);
        ZuAppSettings::setValue(QStringLiteral("ScanPort"), 2);
        ZuAppSettings::endGroup();
        controller.setControllerPort(4);
        controller.setPortAnswer(0, -1, 0);
        shootNextDialog(session, QStringLiteral("port-dialog"), QDialog::Rejected);
        TaPriorScanDevice::getInstance();
        TaPriorScanDevice::releaseInstance();
    }
    TaQuestionBox::setDialogAnswerer(nullptr);
    ZuAppSettings::setProfile(nullptr);
    return session.exitCode();
}
