#pragma once

#include "DvServerProcess.h"
#include "TaDeviceSetManager.h"
#include "TaGuiMainWindow.h"
#include "TaQuestionBox.h"
#include "ZuAppSettings.h"
#include "ZuDeviceDirector.h"
#include "ZuPhotoDevice.h"
#include "ZuSignalCenter.h"

#include <QObject>
#include <QString>
#include <QtTest>

// The two cameras a recording test of the program runs on: the simulated camera of this computer
// and the network camera of a camera server on the loopback (DvServerProcess).
namespace RecordingCameras {

const QString kLocalCamera = QStringLiteral("Simulated Camera");
const QString kNetworkCamera = QStringLiteral("NetworkCam:127.0.0.1");

inline TaDeviceSetManager* manager()
{
    return TaDeviceSetManager::getInstance();
}

// The camera is the active one and shows live video, nothing else under way.
inline bool liveOn(const QString& camera)
{
    const ZuPhotoDevice* active = manager()->getActiveCamera();
    return active && active->getName() == camera && manager()->getCameraParam(4).toInt() == 1;
}

// The settings of a recording onto mp4 files under automatic names, with the network camera found
// on the loopback; `context` hears the program ask which files it records (as the clip-export
// plug-in answers: mp4).
inline void recordMp4(QObject* context)
{
    ZuAppSettings::setValue("ST_VideoFormat", "mp4");
    ZuAppSettings::setValue("ST_AutoSave", 1);
    ZuAppSettings::beginGroup(QStringLiteral("NetworkCamera"));
    ZuAppSettings::setValue(QStringLiteral("Network"), QStringLiteral("lo"));
    ZuAppSettings::endGroup();
    QObject::connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalGetVideoRecordExtensions, context,
                     [](QStringList& extensions) {
                         if (!extensions.contains(QStringLiteral("mp4")))
                             extensions << QStringLiteral("mp4");
                     });
}

// Recordings onto mp4 files in `mediaPath`, no still shown after it is taken, and every question
// box the program asks kept in `boxes` (answered Ok), to be read as the operator would.
inline void recordIntoHearingBoxes(QObject* context, const QString& mediaPath, QStringList& boxes)
{
    ZuAppSettings::setValue("MediaPath", mediaPath);
    ZuAppSettings::setValue("ST_ShowImage", false);
    recordMp4(context);
    TaQuestionBox::setAnswerer([&boxes](const TaQuestionBox::Question& question) {
        boxes << question.title + QStringLiteral(": ") + question.text;
        return QMessageBox::Ok;
    });
}

// Makes the camera the active one with live video, once discovery has heard its server.
inline void goLiveOn(const QString& camera, int waitMs)
{
    if (liveOn(camera))
        return;
    if (!manager()->getActiveCamera() || manager()->getActiveCamera()->getName() != camera) {
        QTRY_VERIFY_WITH_TIMEOUT(ZuDeviceDirector::getInstance()->getPhotoDevice(camera), waitMs);
        QVERIFY(manager()->activateDeviceSet(camera).isOk());
    }
    if (!liveOn(camera))
        QVERIFY(manager()->startLiveVideo(true).isOk());
    QTRY_VERIFY_WITH_TIMEOUT(liveOn(camera), waitMs);
}

// The program's main window on both cameras: the camera server started, the window shown with its
// plug-ins loaded, and live video on the simulated camera within `waitMs`.
inline void openProgramWindow(DvServerProcess& server, TaGuiMainWindow*& window, int waitMs)
{
    QVERIFY2(server.start(), qPrintable(server.failure()));
    window = new TaGuiMainWindow(nullptr, nullptr, Qt::Window);
    window->resize(1280, 800);
    window->show();
    emit ZuSignalCenter::getInstance()->signalPluginsLoaded();
    QTRY_VERIFY_WITH_TIMEOUT(liveOn(kLocalCamera), waitMs);
}

// Closes the window that openProgramWindow opened, if it did, and stops the server.
inline void closeProgramWindow(DvServerProcess& server, TaGuiMainWindow*& window)
{
    if (window) {
        window->close();
        delete window;
        window = nullptr;
    }
    server.stop();
}

} // namespace RecordingCameras
