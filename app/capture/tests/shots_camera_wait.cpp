// shots_camera_wait OUT [LANGUAGE]: the main window started on a profile whose camera (a network
// camera) is not heard yet: the image area says which camera the program waits for.
#include "SimProgramEnvironment.h"
#include "TaDeviceSetManager.h"
#include "TaGuiMainWindow.h"
#include "TaPanelNotice.h"
#include "TaProgramLook.h"
#include "TaQuestionBox.h"
#include "TaScreenshotSession.h"

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    TaScreenshotSession::scaleDisplayAsTheProgram();
    QApplication app(argc, argv);
    TaScreenshotSession session(QStringLiteral("camera_wait"), app.arguments());
    if (!session.isValid())
        return 1;
    QTemporaryDir noTools;
    setUpSimProgramEnvironment(session.dataFolder(), noTools.path());
    ZuAppSettings::setValue(QStringLiteral("GEN_Language"), session.language());
    // An earlier session chose the camera of a camera server, which no network driver hears here.
    ZuAppSettings::setValue(QStringLiteral("Active_device_set"), QStringLiteral("NetworkCam:192.168.10.20"));
    session.applyProgramLook(QStringLiteral("light"));
    TaQuestionBox::setAnswerer([](const TaQuestionBox::Question&) { return QMessageBox::No; });

    auto* window = new TaGuiMainWindow(nullptr, nullptr, Qt::Window);
    TaProgramLook::applyMainWindowFont(window);
    window->setGeometry(80, 60, 1400, 860);
    window->show();
    auto* notice = window->findChild<TaPanelNotice*>(QStringLiteral("theCameraNotice"));
    if (!notice)
        session.fail(QStringLiteral("The image area has no notice of an awaited camera"));
    else if (session.waitFor(QStringLiteral("the image area telling of the awaited camera"),
                             [notice] { return notice->isVisible(); }))
        session.shoot(window, QStringLiteral("camera-awaited"), 1000);

    window->close();
    delete window;
    return session.exitCode();
}
