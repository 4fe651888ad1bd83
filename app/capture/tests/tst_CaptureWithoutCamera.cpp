// Captures whose camera goes away or refuses, through the live button on the simulated
// microscope (its driver in-process, so that the test can unplug the camera): a time-lapse series
// ends by itself and says once how many stills it kept where, a recording ends, stops its clock
// and names the file it kept, and a still the camera does not start says why.
#include "InProcessSimCamera.h"
#include "InProcessSimProgram.h"
#include "SimCameraDriver.h"
#include "TaCameraHandler.h"
#include "TaDeviceSetManager.h"
#include "TaGuiHeaderWindow.h"
#include "TaGuiMainWindow.h"
#include "TaQuestionBox.h"
#include "TaToolBase.h"
#include "VideoFixtures.h"
#include "ZuAppSettings.h"
#include "ZuDisplayText.h"
#include "ZuKernelData.h"
#include "ZuMediaInfo.h"
#include "ZuPhotoDevice.h"
#include "ZuSignalCenter.h"

#include <QDir>
#include <QLabel>
#include <QToolButton>
#include <QtTest>

namespace {

const QString kCamera = QStringLiteral("Simulated Camera");
constexpr int kLiveMs = 60000;
// Generous: a busy computer takes its time for a still of the full size.
constexpr int kStillMs = 60000;
// Camera parameters: frame-rate limit and recorded frame rate; the simulated camera's highest rate.
constexpr int kFpsLimit = 45;
constexpr int kRecordFrameRate = 46;
constexpr int kHighestFrameRate = 120;
// Below the simulated camera's default, so that it shows.
constexpr int kChosenFpsLimit = 24;

TaDeviceSetManager* manager()
{
    return TaDeviceSetManager::getInstance();
}

using InProcessSimCamera::liveOn;

} // namespace

class TestCaptureWithoutCamera : public QObject
{
    Q_OBJECT

private:
    InProcessSimProgram m_program;
    TaGuiMainWindow* m_window = nullptr;
    QString m_media;
    QStringList m_questions;

    TaCameraHandler* handler() const { return m_window->cameraHandler(); }

    // Stills of the live button's own, beside the recordings and the series' folders.
    int stillCount() const
    {
        return QDir(m_media).entryList({"*.jpg", "*.tif", "*.png", "*.bmp"}, QDir::Files).size();
    }

    TaToolBase* toolOf(int mode) const
    {
        const QList<TaToolBase*> tools = {handler()->snapshotMode()->tool(), handler()->timeLapseMode()->tool(),
                                          handler()->videoMode()->tool(), handler()->sloMoMode()->tool()};
        return tools.value(mode);
    }

    void setUnplugged(bool unplugged)
    {
        SimCameraDriver* camera = InProcessSimCamera::driver();
        QVERIFY(camera);
        QVERIFY(camera->setSwitch(QStringLiteral("Unplug"), unplugged).isOk());
    }

    void selectMode(TaToolBase* tool, int mode)
    {
        QTRY_VERIFY_WITH_TIMEOUT(liveOn(kCamera), kLiveMs);
        QTRY_VERIFY_WITH_TIMEOUT(tool->isEnabled(), kLiveMs);
        tool->slotActivate(true);
        QCOMPARE(handler()->currentMode(), mode);
        QTRY_VERIFY_WITH_TIMEOUT(liveOn(kCamera), kLiveMs);
    }

    bool liveButtonShows(const QIcon& icon) const
    {
        return m_window->getLiveButton()->icon().cacheKey() == icon.cacheKey();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_program.setUp());
        m_media = m_program.dataFilePath("media");
        ZuAppSettings::setValue("MediaPath", m_media);
        ZuAppSettings::setValue("ST_VideoFormat", "mp4");
        ZuAppSettings::setValue("ST_AutoSave", 1);
        ZuAppSettings::setValue("ST_ShowImage", false);
        ZuAppSettings::setValue("ST_RevDuration", 0);
        TaQuestionBox::setAnswerer([this](const TaQuestionBox::Question& question) {
            m_questions << question.title + ": " + ZuDisplayText::plain(question.text);
            return QMessageBox::Ok;
        });
        connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalGetVideoRecordExtensions, this,
                [](QStringList& extensions) {
                    if (!extensions.contains("mp4"))
                        extensions << "mp4";
                });
        m_window = new TaGuiMainWindow(nullptr, nullptr, Qt::Window);
        m_window->resize(1280, 800);
        m_window->show();
        emit ZuSignalCenter::getInstance()->signalPluginsLoaded();
        QTRY_VERIFY_WITH_TIMEOUT(liveOn(kCamera), kLiveMs);
    }

    void cleanupTestCase()
    {
        m_window->close();
        delete m_window;
    }

    void init()
    {
        m_questions.clear();
    }

    // Each case ends with the camera back and live.
    void cleanup()
    {
        SimCameraDriver* camera = InProcessSimCamera::driver();
        if (camera && camera->getSwitch("Unplug").toBool())
            camera->setSwitch("Unplug", false);
        if (camera)
            camera->setSwitch("RefuseStart", false);
        QTRY_VERIFY_WITH_TIMEOUT(liveOn(kCamera), kLiveMs);
    }

    // The camera goes after the first still of four: the series ends by itself with one box that
    // says why and what it kept, and the panel and header are ready for the next series.
    void seriesEndsWhenTheCameraGoes()
    {
        const QString group = QString("DeviceSets/%1/%2/").arg(manager()->getActiveDeviceSetName(), TimeLapseMode::kGroup);
        ZuAppSettings::setValue(group + "ImageCount", 4);
        ZuAppSettings::setValue(group + "Interval", 3000);
        ZuAppSettings::setValue(group + "Duration", 12000);
        ZuAppSettings::setValue(group + "Delay", 0);
        selectMode(handler()->timeLapseMode()->tool(), 1);
        QCOMPARE(handler()->timeLapseMode()->getImageCount(), 4);
        m_window->getLiveButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(handler()->series()->counter() >= 1, kStillMs);
        setUnplugged(true);
        QTRY_VERIFY_WITH_TIMEOUT(!handler()->series()->isActive(), kLiveMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_questions.size(), 1, kLiveMs);

        const QString folder = handler()->series()->folderPath();
        const QRegularExpressionMatch told = QRegularExpression("Stills kept: (\\d+) of 4").match(m_questions.first());
        QVERIFY2(told.hasMatch(), qPrintable(m_questions.first()));
        const int kept = told.captured(1).toInt();
        QVERIFY(kept >= 1 && kept < 4);
        // The media saver writes them on its thread.
        QTRY_COMPARE_WITH_TIMEOUT(QDir(folder).entryList(QDir::Files).size(), kept, kStillMs);
        QCOMPARE(m_questions.first(), QString("Time-lapse ended: The time-lapse series has ended. The camera was lost.\n"
                                              "Stills kept: %1 of 4 in %2")
                                          .arg(kept)
                                          .arg(QDir::toNativeSeparators(folder)));
        // Ready for the next: the whole count left, no series on the header or the button.
        QCOMPARE(handler()->timeLapseMode()->findChild<QLabel*>("theImageLeftValLbl")->text(), QString("4"));
        TaGuiHeaderWindow* header = m_window->findChild<TaGuiHeaderWindow*>();
        QVERIFY(header);
        QVERIFY(header->theRecLabel->text().isEmpty());
        QVERIFY(liveButtonShows(header->m_liveIcon));
        QCOMPARE(ZuAppSettings::value("ST_RevDuration").toInt(), 0);
        QCOMPARE(ZuAppSettings::value("ST_ShowImage").toBool(), false);

        // Back again, the next series runs to its end. The time-lapse mode outlasted the camera's
        // absence; the panel takes the new values when its tool is chosen again.
        setUnplugged(false);
        QTRY_VERIFY_WITH_TIMEOUT(liveOn(kCamera), kLiveMs);
        selectMode(handler()->snapshotMode()->tool(), 0);
        ZuAppSettings::setValue(group + "ImageCount", 2);
        ZuAppSettings::setValue(group + "Interval", 1000);
        ZuAppSettings::setValue(group + "Duration", 2000);
        selectMode(handler()->timeLapseMode()->tool(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(m_window->getLiveButton()->isEnabled(), kLiveMs);
        m_window->getLiveButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(handler()->series()->isRunning(), kLiveMs);
        QTRY_VERIFY_WITH_TIMEOUT(!handler()->series()->isActive(), kStillMs);
        QTRY_COMPARE_WITH_TIMEOUT(QDir(handler()->series()->folderPath()).entryList(QDir::Files).size(), 2, kStillMs);
        QCOMPARE(m_questions.size(), 1);
    }

    // The camera goes while a video is recorded: the recording ends, its clock stops, and the
    // operator learns why and which file keeps the video, which is whole.
    void recordingEndsWhenTheCameraGoes()
    {
        selectMode(handler()->videoMode()->tool(), 2);
        m_window->getLiveButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(handler()->recording()->isRecording(), kLiveMs);
        const QString file = handler()->recording()->fileName();
        // Frames have reached the file's writer.
        QTRY_VERIFY_WITH_TIMEOUT(handler()->shownFrameCount() >= 10, kLiveMs);
        const quint64 shown = handler()->shownFrameCount();
        QTRY_VERIFY_WITH_TIMEOUT(handler()->shownFrameCount() >= shown + 10, kLiveMs);
        setUnplugged(true);
        QTRY_VERIFY_WITH_TIMEOUT(!handler()->recording()->isRecording(), kLiveMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_questions.size(), 1, kLiveMs);
        QCOMPARE(m_questions.first(), QString("Recording ended: The recording has ended. The camera was lost.\n"
                                              "The video recorded until then is kept in %1")
                                          .arg(QDir::toNativeSeparators(file)));
        QVERIFY(!handler()->videoMode()->isRecording());
        TaGuiHeaderWindow* header = m_window->findChild<TaGuiHeaderWindow*>();
        QVERIFY(header->theRecLabel->text().isEmpty());
        const VideoFixtures::ReadBack video = VideoFixtures::readBack(file);
        QVERIFY2(video.ok && video.packets >= 5, qPrintable(file));
    }

    // The capture mode chosen before the camera went is the mode once it is back: the mode's
    // tool is active with its camera values, the live button starts the mode's work (no still),
    // and leaving the mode puts back the frame-rate limit chosen before it.
    void modeOutlastsTheCamerasAbsence_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("recordFrameRate");
        QTest::newRow("time-lapse") << 1 << 0;
        QTest::newRow("video") << 2 << 30;
        QTest::newRow("slow motion") << 3 << kHighestFrameRate;
    }

    void modeOutlastsTheCamerasAbsence()
    {
        QFETCH(int, mode);
        QFETCH(int, recordFrameRate);
        TaToolBase* tool = toolOf(mode);
        selectMode(handler()->snapshotMode()->tool(), 0);
        QVERIFY(manager()->setCameraParam(kFpsLimit, kChosenFpsLimit).isOk());
        selectMode(tool, mode);
        setUnplugged(true);
        QTRY_VERIFY_WITH_TIMEOUT(!manager()->getActiveCamera(), kLiveMs);
        setUnplugged(false);
        QTRY_VERIFY_WITH_TIMEOUT(liveOn(kCamera), kLiveMs);

        QCOMPARE(handler()->currentMode(), mode);
        QVERIFY(tool->isActive());
        QCOMPARE(manager()->getCameraParam(kRecordFrameRate).toInt(), recordFrameRate);
        const int stillsBefore = stillCount();
        QTRY_VERIFY_WITH_TIMEOUT(m_window->getLiveButton()->isEnabled(), kLiveMs);
        m_window->getLiveButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(handler()->series()->isActive() || handler()->recording()->isRecording(), kLiveMs);
        m_window->getLiveButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!handler()->series()->isActive() && !handler()->recording()->isRecording(), kStillMs);
        QCOMPARE(stillCount(), stillsBefore);

        // An abandoned slow-motion recording leaves live video off.
        handler()->slotStartLive();
        selectMode(handler()->snapshotMode()->tool(), 0);
        QCOMPARE(manager()->getCameraParam(kFpsLimit).toInt(), kChosenFpsLimit);
    }

    // A still that the camera does not start says why, not that an image could not be read.
    void refusedStillSaysWhy()
    {
        selectMode(handler()->snapshotMode()->tool(), 0);
        SimCameraDriver* camera = InProcessSimCamera::driver();
        QVERIFY(camera->setSwitch("RefuseStart", true).isOk());
        m_window->getLiveButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_questions.size(), 1, kLiveMs);
        QCOMPARE(m_questions.first(),
                 QString("Take picture failed: Take picture failed. The camera did not take the still:\n"
                         "The camera refuses to start"));
        QVERIFY(!ZuKernelData::getInstance()->isSavedStateFrozen());
    }
};

QTEST_MAIN(TestCaptureWithoutCamera)
#include "tst_CaptureWithoutCamera.moc"
