// The main window deleted while a recording holds full camera control: the control goes back while
// the window is still whole, and the holder that lost it hears that it is back.
#include "SimProgramEnvironment.h"
#include "TaCameraHandler.h"
#include "TaDeviceSetManager.h"
#include "TaGuiMainWindow.h"
#include "TaQuestionBox.h"
#include "TaToolBase.h"
#include "ZuAppSettings.h"
#include "ZuSignalCenter.h"
#include "iZuExclusiveDeviceControler.h"

#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// As long as a busy computer may take to go live or start recording: a passing test never waits it
// out.
constexpr int kWaitMs = 60000;

TaDeviceSetManager* manager()
{
    return TaDeviceSetManager::getInstance();
}

// A tool that shares camera control with the program, as the tool plug-ins do.
class SharingHolder : public iZuExclusiveDeviceControler
{
public:
    int lost = 0;
    int restored = 0;

    void exclusiveControlLost() override { ++lost; }
    void exclusiveControlRestored() override { ++restored; }
};

} // namespace

class TestWindowGoneWhileRecording : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dataDir;
    QTemporaryDir m_noTools;

private slots:
    void initTestCase()
    {
        setUpSimProgramEnvironment(m_dataDir.path(), m_noTools.path());
        ZuAppSettings::setValue("MediaPath", m_dataDir.filePath("media"));
        ZuAppSettings::setValue("ST_VideoFormat", "mp4");
        ZuAppSettings::setValue("ST_AutoSave", 1);
        TaQuestionBox::setAnswerer([](const TaQuestionBox::Question&) { return QMessageBox::Ok; });
        connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalGetVideoRecordExtensions, this,
                [](QStringList& extensions) {
                    if (!extensions.contains("mp4"))
                        extensions << "mp4";
                });
    }

    void controlGoesBackWhileTheWindowIsWhole()
    {
        auto* window = new TaGuiMainWindow(nullptr, nullptr, Qt::Window);
        window->resize(1280, 800);
        window->show();
        QVERIFY(manager()->getActiveCamera());
        emit ZuSignalCenter::getInstance()->signalPluginsLoaded();
        TaCameraHandler* handler = window->cameraHandler();
        TaToolBase* videoTool = handler->videoMode()->tool();
        QTRY_VERIFY_WITH_TIMEOUT(manager()->getCameraParam(4).toInt() == 1, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(videoTool->isEnabled(), kWaitMs);
        // Shared before the video mode is chosen, which makes the program the current holder.
        SharingHolder tool;
        QVERIFY(manager()->requestExclusiveControl(&tool, false));
        videoTool->slotActivate(true);
        QCOMPARE(handler->currentMode(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(manager()->getCameraParam(4).toInt() == 1, kWaitMs);
        window->getLiveButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(handler->recording()->isRecording(), kWaitMs);
        QCOMPARE(tool.lost, 1);

        // Whoever hears that full control ended finds the window as it was built.
        QObject* windowObject = window;
        QList<bool> windowWholeWhenReleased;
        QObject listening;
        connect(manager(), &TaDeviceSetManager::signalFullCameraControlGranted, &listening,
                [&](iZuExclusiveDeviceControler*, bool granted) {
                    if (!granted)
                        windowWholeWhenReleased << (qobject_cast<TaGuiMainWindow*>(windowObject) != nullptr);
                });
        delete window;
        QCOMPARE(windowWholeWhenReleased, QList<bool>{true});
        QCOMPARE(tool.restored, 1);
        QVERIFY(manager()->getExclusiveControler() == &tool);
        manager()->releaseExclusiveControl(&tool);
        manager()->startLiveVideo(false);
    }
};

QTEST_MAIN(TestWindowGoneWhileRecording)
#include "tst_WindowGoneWhileRecording.moc"
