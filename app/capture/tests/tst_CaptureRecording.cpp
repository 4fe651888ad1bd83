// Series and recordings through the live button on the simulated microscope, with the program's
// own media saver: a series of three stills in its folder with the interval in their metadata, a
// video and a slow-motion video read back by libavformat and ffprobe and opened as video media.
#include "SimProgramEnvironment.h"
#include "TaCameraHandler.h"
#include "TaCaptureSettings.h"
#include "TaDeviceSetManager.h"
#include "TaGuiMainWindow.h"
#include "TaQuestionBox.h"
#include "TaToolBase.h"
#include "VideoFixtures.h"
#include "ZuAtomicFile.h"
#include "ZuAppSettings.h"
#include "ZuKernelData.h"
#include "ZuMediaInfo.h"
#include "ZuSignalCenter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <cmath>

using namespace VideoFixtures;

namespace {

// As long as a busy computer may take to go live, record or write: a passing test never waits it
// out.
constexpr int kWaitMs = 60000;

TaDeviceSetManager* manager()
{
    return TaDeviceSetManager::getInstance();
}

ZuKernelData* kernel()
{
    return ZuKernelData::getInstance();
}

} // namespace

class TestCaptureRecording : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dataDir;
    QTemporaryDir m_noTools;
    QString m_media;
    QStringList m_questions;
    QMessageBox::StandardButton m_answer = QMessageBox::Ok;
    TaGuiMainWindow* m_window = nullptr;

    TaCameraHandler* handler() const { return m_window->cameraHandler(); }

    void waitForLive()
    {
        QTRY_VERIFY_WITH_TIMEOUT(manager()->getCameraParam(4).toInt() == 1, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(kernel()->getMediaInfo().getMediaKind() == ZuMediaInfo::MediaLiveFrame, kWaitMs);
    }

    void selectMode(TaToolBase* tool, int mode)
    {
        if (!(manager()->getCameraParam(4).toInt() & 1))
            handler()->slotStartLive();
        waitForLive();
        QTRY_VERIFY_WITH_TIMEOUT(tool->isEnabled(), kWaitMs);
        tool->slotActivate(true);
        QCOMPARE(handler()->currentMode(), mode);
        waitForLive();
    }

    QStringList videos() const { return QDir(m_media).entryList({"Video_*.mp4"}, QDir::Files, QDir::Name); }

    // A recording lasts for as many frames as the camera delivers, counted from now: however
    // slowly a busy computer renders them, it has that many to record.
    static bool cameraDelivers(int frames)
    {
        QSignalSpy delivered(manager(), &TaDeviceSetManager::signalLiveFrameReady);
        return QTest::qWaitFor([&delivered, frames] { return delivered.count() >= frames; }, kWaitMs);
    }

private slots:
    void initTestCase()
    {
        setUpSimProgramEnvironment(m_dataDir.path(), m_noTools.path());
        m_media = m_dataDir.filePath("media");
        ZuAppSettings::setValue("MediaPath", m_media);
        ZuAppSettings::setValue("ST_VideoFormat", "mp4");
        ZuAppSettings::setValue("ST_AutoSave", 1);
        ZuAppSettings::setValue("ST_ShowImage", true);
        ZuAppSettings::setValue("ST_RevDuration", 3);
        TaQuestionBox::setAnswerer([this](const TaQuestionBox::Question& question) {
            m_questions << question.title + ": " + question.text;
            return m_answer;
        });
        // What the clip-export plug-in answers: the program records mp4 files.
        connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalGetVideoRecordExtensions, this,
                [](QStringList& extensions) {
                    for (const QString& suffix : {QString("mp4"), QString("mkv")}) {
                        if (!extensions.contains(suffix))
                            extensions << suffix;
                    }
                });
        m_window = new TaGuiMainWindow(nullptr, nullptr, Qt::Window);
        m_window->resize(1280, 800);
        m_window->show();
        QVERIFY(manager()->getActiveCamera());
        emit ZuSignalCenter::getInstance()->signalPluginsLoaded();
        waitForLive();
    }

    void cleanupTestCase()
    {
        m_window->close();
        delete m_window;
    }

    void init()
    {
        m_questions.clear();
        m_answer = QMessageBox::Ok;
    }

    // Names from the save dialog never cost an older file: a refused render file leaves the file
    // of that name alone, and a name whose suffix was changed is confirmed when a file has it.
    void dialogNamesKeepOlderFiles()
    {
        selectMode(handler()->videoMode()->tool(), 2);
        ZuAppSettings::setValue("ST_AutoSave", 0);
        QVERIFY(QDir().mkpath(m_media));
        const QString older = m_media + "/older.mkv";
        const QString clip = m_media + "/clip.mp4";
        for (const QString& file : {older, clip})
            QVERIFY(ZuAtomicFile::writeAtomically(file, "kept", "test").isOk());
        QString answer = older;
        handler()->recording()->setSaveDialog([&answer](QWidget*, const QString&, const QString&, QString* selected) {
            *selected = "*.mp4";
            return answer;
        });
        // Nobody writes mkv files: the recording is refused and the older file stays.
        m_window->getLiveButton()->click();
        QVERIFY(!handler()->recording()->isRecording());
        QCOMPARE(m_questions.size(), 1);
        QVERIFY(m_questions.first().startsWith("Cannot record"));
        QVERIFY(QFile::exists(older));

        // "clip.MP4" becomes "clip.mp4", which exists: asked, and No keeps it.
        m_questions.clear();
        m_answer = QMessageBox::No;
        answer = m_media + "/clip.MP4";
        m_window->getLiveButton()->click();
        QVERIFY(!handler()->recording()->isRecording());
        QCOMPARE(m_questions.size(), 1);
        QVERIFY(m_questions.first().contains("clip.mp4"));
        QFile kept(clip);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("kept"));
        handler()->recording()->setSaveDialog(nullptr);
        ZuAppSettings::setValue("ST_AutoSave", 1);
    }

    void seriesOfThree()
    {
        const QString group = QString("DeviceSets/%1/%2/").arg(manager()->getActiveDeviceSetName(), TimeLapseMode::kGroup);
        ZuAppSettings::setValue(group + "ImageCount", 3);
        ZuAppSettings::setValue(group + "Interval", 1500);
        ZuAppSettings::setValue(group + "Duration", 4500);
        ZuAppSettings::setValue(group + "Delay", 200);
        selectMode(handler()->timeLapseMode()->tool(), 1);
        QCOMPARE(handler()->timeLapseMode()->getImageCount(), 3);
        m_window->getLiveButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(handler()->series()->isRunning(), kWaitMs);
        QCOMPARE(ZuAppSettings::value("ST_RevDuration").toInt(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!handler()->series()->isActive(), kWaitMs);
        QVERIFY2(m_questions.isEmpty(), qPrintable(m_questions.join('\n')));

        const QString folder = handler()->series()->folderName();
        QCOMPARE(QDir::cleanPath(handler()->series()->folderPath()), QDir::cleanPath(m_media + "/" + folder));
        const QStringList expected{"Image_" + folder + "_0.jpg", "Image_" + folder + "_1.jpg",
                                   "Image_" + folder + "_2.jpg"};
        QTRY_COMPARE_WITH_TIMEOUT(QDir(m_media + "/" + folder).entryList(QDir::Files, QDir::Name), expected, kWaitMs);
        for (const QString& name : expected) {
            QFile still(m_media + "/" + folder + "/" + name);
            QVERIFY(still.open(QIODevice::ReadOnly));
            const QByteArray bytes = still.readAll();
            QVERIFY2(bytes.contains("TimeLapse") && bytes.contains("delay=\"1500\""), qPrintable(name));
        }
        // Borrowed settings are back and live view runs again.
        QCOMPARE(ZuAppSettings::value("ST_RevDuration").toInt(), 3);
        QCOMPARE(ZuAppSettings::value("ST_ShowImage").toBool(), true);
        waitForLive();
    }

    void videoOfTwoSeconds()
    {
        selectMode(handler()->videoMode()->tool(), 2);
        const QStringList before = videos();
        // Live view runs: video mode starts it again for the recording, so the live medium is
        // announced anew; the recording takes its frames as they come, and lasts until its stop.
        int liveAnnouncements = 0;
        const QMetaObject::Connection announced = connect(
            ZuSignalCenter::getInstance(), &ZuSignalCenter::signalNewMediaReady, this,
            [&liveAnnouncements](const ZuMediaInfo& info, bool&) {
                liveAnnouncements += info.getMediaKind() == ZuMediaInfo::MediaLiveFrame ? 1 : 0;
            });
        QElapsedTimer recordingTime;
        recordingTime.start();
        m_window->getLiveButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(handler()->recording()->isRecording(), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(liveAnnouncements >= 1, kWaitMs);
        disconnect(announced);
        QCOMPARE(manager()->getCameraParam(4).toInt(), 3);
        QVERIFY(handler()->sloMoMode()->testAttribute(Qt::WA_ForceDisabled));
        QVERIFY(cameraDelivers(25));
        QVERIFY2(handler()->recording()->isRecording(), "the recording ended before its stop");
        m_window->getLiveButton()->click();
        const double seconds = recordingTime.elapsed() / 1000.0;
        QVERIFY(!handler()->recording()->isRecording());
        QVERIFY2(m_questions.isEmpty(), qPrintable(m_questions.join('\n')));
        // The slow-motion panel that the recording disabled is usable again.
        QVERIFY(!handler()->sloMoMode()->testAttribute(Qt::WA_ForceDisabled));

        const QStringList after = videos();
        QCOMPARE(after.size(), before.size() + 1);
        const QString file = m_media + "/" + after.last();
        // "ST_ShowImage": the recording is the current medium.
        const ZuMediaInfo& media = kernel()->getMediaInfo();
        QCOMPARE(media.getMediaKind(), int(ZuMediaInfo::MediaVideo));
        QCOMPARE(QDir::cleanPath(media.getParameter(ZuMediaInfo::ParamFilePath).toString()), QDir::cleanPath(file));
        const qint64 frames = media.getParameter(ZuMediaInfo::ParamFrameCount).toLongLong();
        // Each frame stands at its capture time: the file plays no longer than the recording ran
        // (and one slot of the last frame), at no more than the 25 frames per second of video
        // mode, however fast the loaded camera delivered.
        const double played = playedSeconds(file);
        QVERIFY2(played > 0.0 && played <= seconds + 1.0 / 25,
                 qPrintable(QStringLiteral("%1 s played of %2 s recorded").arg(played).arg(seconds)));
        QVERIFY2(frames >= 1 && frames <= std::ceil(played * 25),
                 qPrintable(QStringLiteral("%1 frames in %2 s").arg(frames).arg(played)));
        const QSize size = media.getParameter(ZuMediaInfo::ParamImageSize).toSize();
        QCOMPARE(readBack(file).packets, int(frames));
        QVERIFY(probe(file).startsWith(QStringLiteral("%1,%2,%3,").arg(frames).arg(size.width()).arg(size.height())));
    }

    // A profile whose "ST_VideoFormat" names a suffix no recording can write (typed by hand, say)
    // would fail every recording: the key goes when the rules are declared, and the default records.
    void unrecordableVideoFormatIsDropped()
    {
        const QString stored = ZuAppSettings::getVersionGroup() + "/ST_VideoFormat";
        ZuAppSettings::getProfile()->setValue(stored, "xyz");
        ZuAppSettings::declareRules(TaCaptureSettings::rules());
        QVERIFY(!ZuAppSettings::getProfile()->contains(stored));
        selectMode(handler()->videoMode()->tool(), 2);
        const QStringList before = videos();
        m_window->getLiveButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(handler()->recording()->isRecording(), kWaitMs);
        QVERIFY(cameraDelivers(5));
        m_window->getLiveButton()->click();
        QVERIFY(!handler()->recording()->isRecording());
        QVERIFY2(m_questions.isEmpty(), qPrintable(m_questions.join('\n')));
        QCOMPARE(videos().size(), before.size() + 1);
        ZuAppSettings::setValue("ST_VideoFormat", "mp4");
    }

    void slowMotionOfOneSecond()
    {
        ZuAppSettings::setValue("SlowMotionVideo/TimeLimit", 1);
        ZuAppSettings::setValue("SlowMotionVideo/SlowRatio", 3);
        QVERIFY(handler()->isSloMoAvailable());
        selectMode(handler()->sloMoMode()->tool(), 3);
        QCOMPARE(handler()->sloMoMode()->getVideoFrameRate(), 40);
        QCOMPARE(handler()->sloMoMode()->getFrameCount(), 120);
        const QStringList before = videos();
        QElapsedTimer recordingTime;
        recordingTime.start();
        m_window->getLiveButton()->click();
        QVERIFY(handler()->recording()->isRecording());
        // Slow motion is taken in the background, with live video off.
        QCOMPARE(manager()->getCameraParam(4).toInt(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(!handler()->recording()->isRecording(), 60000);
        const double seconds = recordingTime.elapsed() / 1000.0;
        QVERIFY2(m_questions.isEmpty(), qPrintable(m_questions.join('\n')));
        const QStringList after = videos();
        QCOMPARE(after.size(), before.size() + 1);
        const QString file = m_media + "/" + after.last();
        QCOMPARE(kernel()->getMediaInfo().getMediaKind(), int(ZuMediaInfo::MediaVideo));
        QCOMPARE(kernel()->getMediaInfo().getParameter(ZuMediaInfo::ParamFrameCount).toLongLong(), qint64(120));
        const QSize size = kernel()->getMediaInfo().getParameter(ZuMediaInfo::ParamImageSize).toSize();
        QVERIFY(probe(file).startsWith(QStringLiteral("120,%1,%2,").arg(size.width()).arg(size.height())));
        // Three times slower than life: the second the camera takes at its pace, longer when a
        // loaded computer made it take longer, never shorter.
        const double played = playedSeconds(file);
        QVERIFY2(played >= 3.0 - 1e-6 && played <= 3 * seconds + 1.0 / 40,
                 qPrintable(QStringLiteral("%1 s played of %2 s recorded").arg(played).arg(seconds)));
    }
};

QTEST_MAIN(TestCaptureRecording)
#include "tst_CaptureRecording.moc"
