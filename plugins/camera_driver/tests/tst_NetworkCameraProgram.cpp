// The desktop program on the network camera, as an operator meets it: the program's own main
// window with the driver plug-in file loaded by the device library, the XY scan tool's plug-in
// file, and the camera server program serving the simulated microscope on 127.0.0.1.
//
// ORVANTA_TEST_BUSY_THREADS=N runs the test beside N threads that only spin (DvBusyThreads): the
// load of a busy computer, made by the test itself.
#include "DvBusyThreads.h"
#include "DvServerProcess.h"
#include "QtAdvancedStylesheet.h"
#include "TaDeviceSetManager.h"
#include "TaCameraHandler.h"
#include "TaGuiHeaderWindow.h"
#include "TaGuiMainWindow.h"
#include "TaToolBase.h"
#include "VideoMode.h"
#include "ZuSignalCenter.h"
#include "TaQuestionBox.h"
#include "TaSnapshotMode.h"
#include "TaSpecimenCheck.h"
#include "TaToolPluginLoader.h"
#include "ZuAccessoryDriver.h"
#include "ZuAppSettings.h"
#include "ZuDeviceDirector.h"
#include "ZuDisplayText.h"
#include "ZuImage.h"
#include "ZuImageTools.h"
#include "ZuKernelData.h"
#include "ZuMediaInfo.h"
#include "ZuPhotoDevice.h"
#include "ZuPhotoDeviceDriver.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QElapsedTimer>
#include <QtTest>
#include <memory>

namespace {

const QString kCameraName = QStringLiteral("NetworkCam:127.0.0.1");
constexpr int kCamParamGamma = 18;
constexpr int kCamParamLiveResolution = 19;
constexpr int kCamParamImageSize = 23;
// Discovery hears a server within about a second and the still of 3840 x 2160 travels raw, but a
// busy computer may take far longer, which a passing test never waits out.
constexpr int kCameraMs = 60000;
constexpr int kFramesMs = 60000;
// What a busy computer may take for a still of the full size or for a few live frames.
constexpr int kBusyMs = 60000;
// A series of four stills or a scan of four tiles: each still may take that long.
constexpr int kFourStillsMs = 4 * kBusyMs;
constexpr QSize kStillSize(3840, 2160);

TaDeviceSetManager* manager()
{
    return TaDeviceSetManager::getInstance();
}

bool liveOnTheNetworkCamera()
{
    const ZuPhotoDevice* camera = manager()->getActiveCamera();
    return camera && camera->getName() == kCameraName
           && (manager()->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt() & ZuPhotoDeviceDriver::CamStateLive);
}

// The frame times and the size of a video file as ffprobe reads them; no times when it cannot.
QList<double> probedFrameTimes(const QString& file, QSize* size)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                                              QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                                              QStringLiteral("stream=width,height:frame=pts_time"), QStringLiteral("-of"),
                                              QStringLiteral("default=noprint_wrappers=1"), file});
    if (!ffprobe.waitForFinished(30000))
        return {};
    QList<double> times;
    for (const QString& line : QString::fromUtf8(ffprobe.readAllStandardOutput()).split('\n')) {
        if (line.startsWith(QLatin1String("pts_time=")))
            times << line.mid(9).toDouble();
        else if (line.startsWith(QLatin1String("width=")))
            size->setWidth(line.mid(6).toInt());
        else if (line.startsWith(QLatin1String("height=")))
            size->setHeight(line.mid(7).toInt());
    }
    return times;
}

// What the program logs (its errors and messages: a series that skips a tick says so) goes to the
// test's output, so that a run that fails shows what the program saw.
void logToTestOutput(const ZuAppStatus& status)
{
    qInfo().noquote() << QStringLiteral("Log:") << status.fullStatusMsg();
}

// A box's text as the log shows it, on one line.
QString oneLine(const QString& text)
{
    return ZuDisplayText::plain(text).replace(QLatin1Char('\n'), QStringLiteral(" / "));
}

} // namespace

class TestNetworkCameraProgram : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DvBusyThreads> m_load;
    QTemporaryDir m_dataDir;
    QTemporaryDir m_tools;
    QTemporaryDir m_plugins;
    DvServerProcess m_server{QStringLiteral(ORVANTA_SERVER)};
    QStringList m_questions;
    std::unique_ptr<TaGuiMainWindow> m_window;

    // Live frames as the program shows them: how many, of which size, and how many of those
    // checked against the specimen matched.
    TaSpecimenCheck m_check;
    int m_frames = 0;
    int m_checked = 0;
    int m_matched = 0;
    QSize m_lastFrameSize;

    QString mediaFolder() const { return m_dataDir.filePath(QStringLiteral("Media")); }

    // Expects the next frames of the live resolution's size, showing the specimen where the
    // server's stage stands (its start, the origin).
    void checkLiveFrames()
    {
        const QSize size = manager()->getCameraParam(kCamParamImageSize).toSize();
        QVERIFY2(size.isValid(), "no image size");
        int widest = 0;
        for (const auto& entry : manager()->getActiveCamera()->getResolutionSizes(
                 ZuPhotoDevice::ResModeStill | ZuPhotoDevice::ResModeLive | ZuPhotoDevice::ResModeFullScreen))
            widest = qMax(widest, entry.first.width());
        TaSpecimenCheck::View view;
        view.frameSize = size;
        view.widestWidth = widest;
        view.gamma = manager()->getCameraParam(kCamParamGamma).toDouble();
        QVERIFY(m_check.prepare(view).isOk());
        m_checked = 0;
        m_matched = 0;
        QTRY_VERIFY_WITH_TIMEOUT(m_checked >= 3, kFramesMs);
        QCOMPARE(m_matched, m_checked);
    }

private slots:
    void initTestCase()
    {
        m_load = std::make_unique<DvBusyThreads>();
        if (m_load->count() > 0)
            qInfo("Beside %d busy threads", m_load->count());
        QVERIFY(m_dataDir.isValid() && m_tools.isValid() && m_plugins.isValid() && m_server.isValid());
        QVERIFY(QFile::copy(QStringLiteral(PICTAVO_PLUGIN_FILE), m_plugins.filePath(QStringLiteral("libPictavo.so"))));
        QVERIFY(QFile::copy(QStringLiteral(SCANVEL_PLUGIN_FILE), m_tools.filePath(QStringLiteral("libScanvel.so"))));
        qputenv("ORVANTA_DATA_DIR", m_dataDir.path().toUtf8());
        qputenv(ZuDeviceDirector::kPluginPathVariable, m_plugins.path().toUtf8());
        ZuAppSettings::initialize("Marvedel", "ORVANTA", 2, 3, 0, 455, "PELMORA ORVANTA", false);
        ZuAppSettings::setProfile(new QSettings(m_dataDir.filePath(QStringLiteral("current.ini")), QSettings::IniFormat));
        acss::QtAdvancedStylesheet::getInstance()->setStylesDirPath(ORVANTA_STYLES_DIR);
        acss::QtAdvancedStylesheet::getInstance()->setCurrentStyle(QStringLiteral("WindowsStyle"));
        TaToolPluginLoader::setPluginFolder(m_tools.path());
        // The operator chose the network camera last time, on the loopback network.
        ZuAppSettings::setValue(QStringLiteral("Active_device_set"), kCameraName);
        ZuAppSettings::beginGroup(QStringLiteral("NetworkCamera"));
        ZuAppSettings::setValue(QStringLiteral("Network"), QStringLiteral("lo"));
        ZuAppSettings::endGroup();
        // A still is shown for a second, then live view comes back.
        ZuAppSettings::setValue(QStringLiteral("ST_RevDuration"), 1);
        ZuAppSettings::setValue(QStringLiteral("ST_AutoSave"), 1);
        ZuAppSettings::setValue(QStringLiteral("ST_VideoFormat"), QStringLiteral("mp4"));
        ZuAppSettings::setValue(QStringLiteral("MediaPath"), mediaFolder());
        QVERIFY(QDir().mkpath(mediaFolder()));
        TaQuestionBox::setAnswerer([this](const TaQuestionBox::Question& question) {
            m_questions << question.title + QStringLiteral(": ") + question.text;
            return QMessageBox::No;
        });
        connect(manager(), &TaDeviceSetManager::signalLiveFrameReady, this, [this](ZuImage* frame, qulonglong) {
            ++m_frames;
            m_lastFrameSize = frame->getSize();
            if (m_check.isPrepared() && frame->getSize() == m_check.frameSize() && m_checked < 3) {
                ++m_checked;
                const double correlation = m_check.correlation(*frame);
                if (correlation >= TaSpecimenCheck::kMatchThreshold)
                    ++m_matched;
                else
                    qWarning("Correlation with the specimen %f", correlation);
            }
        });
        // What the clip-export plug-in answers: the program records mp4 files.
        connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalGetVideoRecordExtensions, this,
                [](QStringList& extensions) {
                    if (!extensions.contains(QStringLiteral("mp4")))
                        extensions << QStringLiteral("mp4");
                });
        ZuAppStatus::setLogCB(logToTestOutput);
        QVERIFY2(m_server.start(), qPrintable(m_server.failure()));

        m_window = std::make_unique<TaGuiMainWindow>(nullptr, nullptr, Qt::Window);
        m_window->resize(1280, 800);
        m_window->show();
    }

    void cleanupTestCase()
    {
        if (m_window)
            m_window->close();
        m_window.reset();
        m_server.stop();
        ZuAppStatus::setLogCB(nullptr);
        m_load.reset();
    }

    // A function that failed shows the end of the server's log: why the server ended a session,
    // for one.
    void cleanup()
    {
        if (!QTest::currentTestFailed())
            return;
        const QStringList lines = m_server.log().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& line : lines.mid(qMax(0, lines.size() - 30)))
            qInfo().noquote() << QStringLiteral("Server log:") << line;
    }

    // The camera chosen last time is found on the network after the program has started, and
    // its live frames are the specimen under the server's camera.
    void liveMediaShowsTheSpecimen()
    {
        QTRY_VERIFY_WITH_TIMEOUT(liveOnTheNetworkCamera(), kCameraMs);
        QTRY_VERIFY_WITH_TIMEOUT(ZuKernelData::getInstance()->getMediaInfo().getMediaKind() == ZuMediaInfo::MediaLiveFrame,
                                 kFramesMs);
        checkLiveFrames();
        QVERIFY2(m_questions.isEmpty(), qPrintable(m_questions.join('\n')));
    }

    // A new live resolution gives the image size of its frames, and the frames follow.
    void framesFollowTheLiveResolution()
    {
        QVERIFY(liveOnTheNetworkCamera());
        int index = -1;
        for (const auto& entry : manager()->getActiveCamera()->getResolutionSizes(ZuPhotoDevice::ResModeLive)) {
            if (entry.first == QSize(1280, 720))
                index = entry.second;
        }
        QVERIFY(index >= 0);
        QVERIFY(manager()->setCameraParam(kCamParamLiveResolution, index).isOk());
        QCOMPARE(manager()->getCameraParam(kCamParamImageSize).toSize(), QSize(1280, 720));
        QTRY_COMPARE_WITH_TIMEOUT(m_lastFrameSize, QSize(1280, 720), kFramesMs);
        checkLiveFrames();
    }

    // The live button takes a still of the camera's full size, which the media saver writes;
    // live view comes back after it.
    void stillThroughTheLiveButton()
    {
        QVERIFY(liveOnTheNetworkCamera());
        QVERIFY(m_window->getLiveButton()->isEnabled());
        m_window->getLiveButton()->click();
        QStringList files;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(files = QDir(mediaFolder()).entryList({QStringLiteral("*.jpg")}, QDir::Files)).isEmpty(), kCameraMs);
        QCOMPARE(files.size(), 1);
        // Written under a temporary name and renamed: once there, the file is whole.
        QImageReader still(QDir(mediaFolder()).filePath(files.first()));
        QCOMPARE(still.size(), kStillSize);
        QTRY_VERIFY_WITH_TIMEOUT(liveOnTheNetworkCamera(), kFramesMs);
        QVERIFY2(m_questions.isEmpty(), qPrintable(m_questions.join('\n')));
    }

    // An XY scan of 2 x 2 tiles on the server's stage, the tool's defaults otherwise: started with
    // the live button, it ends by itself without a question, and the mosaic it saved is whole:
    // four stills of the full size side by side. Live view comes back after the mosaic's review.
    void scanOfTwoByTwoTiles()
    {
        QVERIFY(liveOnTheNetworkCamera());
        QCOMPARE(m_window->cameraHandler()->currentMode(), 0);
        // What the stage tool does first: the server's stage is switched on.
        auto* stage = ZuDeviceDirector::getInstance()->getRemoteAccessoryDrivers().value(ZuAccessoryDriver::AccTypeXY);
        QVERIFY(stage);
        if (!stage->isDeviceActivated())
            stage->activateDevice(true);
        QVERIFY(stage->isDeviceActivated());
        // The operator has calibrated an objective: a micrometre per pixel of live view.
        QVERIFY(manager()->setMeasurementCalibration(QStringLiteral("10x"), 1.0).isOk());
        QVERIFY(manager()->setCurrentObjective(QStringLiteral("10x")).isOk());
        QVERIFY(manager()->getUmForPixels(100.0) > 0.0);
        QTRY_VERIFY_WITH_TIMEOUT(liveOnTheNetworkCamera(), kFramesMs);
        ZuAppSettings::setValue(QStringLiteral("AutomationXY/rows"), 2);
        ZuAppSettings::setValue(QStringLiteral("AutomationXY/cols"), 2);
        TaToolBase* tool = TaToolBase::getTool(QStringLiteral("XYScan"));
        QVERIFY(tool);
        QTRY_VERIFY_WITH_TIMEOUT(tool->isEnabled(), kCameraMs);
        m_questions.clear();
        tool->getToolButton()->click();
        QVERIFY(tool->isActive());
        QVERIFY2(m_questions.isEmpty(), qPrintable(m_questions.join('\n')));

        QString mosaicFile;
        const QMetaObject::Connection ended = connect(tool, &TaToolBase::toolActivated, this, [&mosaicFile](bool active) {
            if (!active)
                mosaicFile = ZuKernelData::getInstance()->getMediaInfo().getParameter(ZuMediaInfo::ParamFilePath).toString();
        });
        m_window->getLiveButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!tool->isActive(), kFourStillsMs);
        disconnect(ended);
        QVERIFY2(m_questions.isEmpty(), qPrintable(m_questions.join('\n')));
        QVERIFY2(QFileInfo(mosaicFile).fileName().startsWith(QLatin1String("Panorama_")), qPrintable(mosaicFile));
        // Written on the media saver's thread under a temporary name first: once there, whole.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(mosaicFile), kCameraMs);
        ZuAppStatus status;
        const std::unique_ptr<ZuImage> mosaic(ZuImageTools::loadImageFile(mosaicFile, status));
        QVERIFY2(mosaic, qPrintable(status.getMessage()));
        QCOMPARE(mosaic->getSize(), kStillSize * 2);
        qInfo("The scan saved %s, %d x %d", qPrintable(QFileInfo(mosaicFile).fileName()), mosaic->getSize().width(),
              mosaic->getSize().height());
        QTRY_VERIFY_WITH_TIMEOUT(liveOnTheNetworkCamera(), kCameraMs);
        QVERIFY2(m_questions.isEmpty(), qPrintable(m_questions.join('\n')));
    }

    // Video mode records from the network camera: stopping returns with the file complete, and
    // ffprobe reads the live size and about two seconds of frames with rising timestamps.
    void videoFromTheNetworkCamera()
    {
        QVERIFY(liveOnTheNetworkCamera());
        TaCameraHandler* handler = m_window->cameraHandler();
        QTRY_VERIFY_WITH_TIMEOUT(handler->videoMode()->tool()->isEnabled(), kCameraMs);
        // The camera records its live stream as it comes: choosing video mode fails at nothing.
        QStringList errors;
        ZuAppStatus::setLogCB([&errors](ZuAppStatus status) {
            if (status.isError())
                errors << status.getSource() + QStringLiteral(": ") + status.getMessage();
        });
        handler->videoMode()->tool()->slotActivate(true);
        ZuAppStatus::setLogCB(logToTestOutput);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QCOMPARE(handler->currentMode(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(liveOnTheNetworkCamera(), kFramesMs);
        const QSize size = manager()->getCameraParam(kCamParamImageSize).toSize();
        // Timed from the press as well, so that the whole recording, however long a busy computer
        // takes to start it, lies within the time that bounds its file.
        QElapsedTimer sincePress;
        sincePress.start();
        m_window->getLiveButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(handler->recording()->isRecording(), kFramesMs);
        QCOMPARE(manager()->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt(), 3);
        const QString file = handler->recording()->fileName();
        // Two seconds at least, and until live view has brought frames enough for the file to hold
        // ten: a busy computer forms fewer frames in two seconds, and its recorder drops some.
        QElapsedTimer recorded;
        recorded.start();
        const int framesBefore = m_frames;
        QTRY_VERIFY_WITH_TIMEOUT(recorded.elapsed() >= 2000 && m_frames >= framesBefore + 40, kBusyMs);
        const double recordedSeconds = sincePress.elapsed() / 1000.0;
        m_window->getLiveButton()->click();
        QVERIFY(!handler->recording()->isRecording());
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
        QVERIFY2(m_questions.isEmpty(), qPrintable(m_questions.join('\n')));

        QSize probed;
        const QList<double> times = probedFrameTimes(file, &probed);
        QCOMPARE(probed, size);
        QVERIFY2(times.size() >= 10, qPrintable(QString::number(times.size())));
        for (int i = 1; i < times.size(); ++i)
            QVERIFY2(times.at(i) > times.at(i - 1), qPrintable(QString::number(i)));
        const double seconds = times.last() - times.first();
        QVERIFY2(seconds > 1.2 && seconds < recordedSeconds + 1.5,
                 qPrintable(QStringLiteral("%1 of %2 recorded").arg(seconds).arg(recordedSeconds)));
        qInfo("The recording kept %d frames, %.1f s of %.1f s recorded", int(times.size()), seconds, recordedSeconds);
        QTRY_VERIFY_WITH_TIMEOUT(liveOnTheNetworkCamera(), kFramesMs);
    }

    // A time-lapse series of four stills three seconds apart, the tool's defaults without its
    // delay. With the server there it ends by itself after its last still without a word, keeps
    // every still and leaves the panel ready for the next series. With the server killed after
    // the first still it ends by itself too and says once why and how many stills it kept where.
    // Either way each kept still is whole.
    void timeLapseSeries_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("server kept") << false;
        QTest::newRow("server killed") << true;
    }

    void timeLapseSeries()
    {
        QFETCH(bool, killed);
        QVERIFY(liveOnTheNetworkCamera());
        TaCameraHandler* handler = m_window->cameraHandler();
        const QString group = QStringLiteral("DeviceSets/%1/%2/").arg(manager()->getActiveDeviceSetName(), TimeLapseMode::kGroup);
        ZuAppSettings::setValue(group + QStringLiteral("ImageCount"), 4);
        ZuAppSettings::setValue(group + QStringLiteral("Interval"), 3000);
        ZuAppSettings::setValue(group + QStringLiteral("Duration"), 12000);
        ZuAppSettings::setValue(group + QStringLiteral("Delay"), 0);
        QTRY_VERIFY_WITH_TIMEOUT(handler->timeLapseMode()->tool()->isEnabled(), kCameraMs);
        handler->timeLapseMode()->tool()->slotActivate(true);
        QCOMPARE(handler->currentMode(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(liveOnTheNetworkCamera(), kFramesMs);
        m_questions.clear();
        const int reviewSeconds = ZuAppSettings::value(QStringLiteral("ST_RevDuration")).toInt();
        m_window->getLiveButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(handler->series()->counter() >= 1, kBusyMs);
        int kept = 4;
        if (killed) {
            m_server.kill();
            QTRY_VERIFY_WITH_TIMEOUT(!handler->series()->isActive(), kCameraMs);
            QTRY_VERIFY_WITH_TIMEOUT(!m_questions.isEmpty(), kCameraMs);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!handler->series()->isActive(), kFourStillsMs);
        }
        const QDir folder(handler->series()->folderPath());
        if (killed) {
            QVERIFY2(m_questions.size() == 1, qPrintable(m_questions.join('\n')));
            const QRegularExpressionMatch told =
                QRegularExpression(QStringLiteral("Stills kept: (\\d+) of 4")).match(m_questions.first());
            QVERIFY2(told.hasMatch(), qPrintable(m_questions.first()));
            kept = told.captured(1).toInt();
            QVERIFY(kept >= 1 && kept < 4);
            QCOMPARE(ZuDisplayText::plain(m_questions.first()),
                     QStringLiteral("Time-lapse ended: The time-lapse series has ended. The connection to the camera server was "
                                    "lost.\nStills kept: %1 of 4 in %2")
                         .arg(kept)
                         .arg(QDir::toNativeSeparators(folder.path())));
        } else {
            QVERIFY2(m_questions.isEmpty(), qPrintable(m_questions.join('\n')));
        }
        // Written on the media saver's thread, each under a temporary name first: once there, whole.
        QTRY_COMPARE_WITH_TIMEOUT(folder.entryList(QDir::Files).size(), kept, kCameraMs);
        for (const QString& still : folder.entryList(QDir::Files)) {
            ZuAppStatus status;
            const std::unique_ptr<ZuImage> image(ZuImageTools::loadImageFile(folder.filePath(still), status));
            QVERIFY2(image, qPrintable(still + QStringLiteral(": ") + status.getMessage()));
            QCOMPARE(image->getSize(), kStillSize);
        }
        qInfo("The series kept %d of 4 stills%s", kept,
              killed ? qPrintable(QStringLiteral("; told: ") + oneLine(m_questions.first())) : "");
        // Ready for the next series: its settings back, no "stop" on the live button. A series cut
        // short shows the whole count again and no capture on the header; one run to its end keeps
        // both as they were at its last still.
        QCOMPARE(ZuAppSettings::value(QStringLiteral("ST_RevDuration")).toInt(), reviewSeconds);
        const TaGuiHeaderWindow* header = m_window->findChild<TaGuiHeaderWindow*>();
        if (killed) {
            QCOMPARE(handler->timeLapseMode()->findChild<QLabel*>(QStringLiteral("theImageLeftValLbl"))->text(),
                     QStringLiteral("4"));
            QVERIFY(header->theRecLabel->text().isEmpty());
        }
        QVERIFY(m_window->getLiveButton()->icon().cacheKey() != header->m_stopIcon.cacheKey());
        if (killed)
            QVERIFY2(m_server.start(), qPrintable(m_server.failure()));
        QTRY_VERIFY_WITH_TIMEOUT(liveOnTheNetworkCamera(), kCameraMs);
        // The capture tools are back with the camera (without one, the video tool rightly is not).
        QTRY_VERIFY_WITH_TIMEOUT(m_window->getLiveButton()->isEnabled()
                                     && m_window->getLiveButton()->icon().cacheKey() == header->m_recIcon.cacheKey()
                                     && handler->snapshotMode()->tool()->isEnabled()
                                     && handler->videoMode()->tool()->isEnabled(),
                                 kCameraMs);
        QCOMPARE(m_questions.size(), killed ? 1 : 0);
    }

    // The server killed during a video recording: the recording ends and says why, its clock
    // stops, and the file it names is whole.
    void recordingEndsWhenTheServerIsKilled()
    {
        QVERIFY(liveOnTheNetworkCamera());
        TaCameraHandler* handler = m_window->cameraHandler();
        QTRY_VERIFY_WITH_TIMEOUT(handler->videoMode()->tool()->isEnabled(), kCameraMs);
        handler->videoMode()->tool()->slotActivate(true);
        QCOMPARE(handler->currentMode(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(liveOnTheNetworkCamera(), kFramesMs);
        m_questions.clear();
        m_window->getLiveButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(handler->recording()->isRecording(), kFramesMs);
        const QString file = handler->recording()->fileName();
        const int frames = m_frames;
        QTRY_VERIFY_WITH_TIMEOUT(m_frames >= frames + 10, kBusyMs);
        m_server.kill();
        QTRY_VERIFY_WITH_TIMEOUT(!handler->recording()->isRecording(), kCameraMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_questions.size(), 1, kCameraMs);
        QCOMPARE(ZuDisplayText::plain(m_questions.first()),
                 QStringLiteral("Recording ended: The recording has ended. The connection to the camera server was lost.\n"
                                "The video recorded until then is kept in %1")
                     .arg(QDir::toNativeSeparators(file)));
        QVERIFY(!handler->videoMode()->isRecording());
        QSize probed;
        const QList<double> times = probedFrameTimes(file, &probed);
        QVERIFY2(times.size() >= 5, qPrintable(QString::number(times.size())));
        qInfo("The recording kept %d frames, %.1f s; told: %s", int(times.size()), times.last() - times.first(),
              qPrintable(oneLine(m_questions.first())));

        QVERIFY2(m_server.start(), qPrintable(m_server.failure()));
        QTRY_VERIFY_WITH_TIMEOUT(liveOnTheNetworkCamera(), kCameraMs);
        QCOMPARE(m_questions.size(), 1);
    }

    // The server going away ends the device set; back again, live view returns by itself.
    void serverLostAndBack()
    {
        QVERIFY(liveOnTheNetworkCamera());
        m_server.kill();
        QTRY_VERIFY_WITH_TIMEOUT(!manager()->getActiveCamera(), kCameraMs);
        QCOMPARE(manager()->getAwaitedDeviceSetName(), kCameraName);

        QVERIFY2(m_server.start(), qPrintable(m_server.failure()));
        QTRY_VERIFY_WITH_TIMEOUT(liveOnTheNetworkCamera(), kCameraMs);
        const int frames = m_frames;
        QTRY_VERIFY_WITH_TIMEOUT(m_frames >= frames + 3, kFramesMs);
    }
};

QTEST_MAIN(TestNetworkCameraProgram)
#include "tst_NetworkCameraProgram.moc"
