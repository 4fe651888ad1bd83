// The clip export in the program on the simulated microscope: a video of two seconds is recorded
// through the live button and shown; an export request for "clip.mp4", as Save As makes it, opens
// "Video Export", whose OK writes a file that ffprobe reads; a request for "movie.avi" is left to
// other handlers; File > Save As on the video reaches the same dialog.
#include "SimProgramEnvironment.h"
#include "TaAppMenuBar.h"
#include "TaCameraHandler.h"
#include "TaDeviceSetManager.h"
#include "TaGuiClipExport.h"
#include "TaGuiMainWindow.h"
#include "TaKliperon.h"
#include "TaQuestionBox.h"
#include "TaToolBase.h"
#include "TaVideoRecording.h"
#include "VideoFixtures.h"
#include "VideoMode.h"
#include "ZuAppSettings.h"
#include "ZuKernelData.h"
#include "ZuSignalCenter.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QPushButton>
#include <QToolButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// As long as a busy computer may take to go live or start recording: a passing test never waits it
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

class TestClipExportEndToEnd : public QObject
{
    Q_OBJECT

private:
    static constexpr int kLeastFrames = 10;

    QTemporaryDir m_dataDir;
    QTemporaryDir m_noTools;
    QStringList m_boxes;
    QStringList m_dialogs;
    QStringList m_offeredFilters;
    TaKliperon m_kliperon;
    TaGuiMainWindow* m_window = nullptr;

    TaCameraHandler* handler() const { return m_window->cameraHandler(); }

    void waitForLive()
    {
        QTRY_VERIFY_WITH_TIMEOUT(manager()->getCameraParam(4).toInt() == 1, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(kernel()->getMediaInfo().getMediaKind() == ZuMediaInfo::MediaLiveFrame, kWaitMs);
    }

    // Records a video of two seconds through the live button; it becomes the current medium.
    void recordTwoSeconds()
    {
        // After an earlier recording the video is shown and live view is off.
        if (manager()->getCameraParam(4).toInt() != 1)
            handler()->slotStartLive();
        waitForLive();
        TaToolBase* videoTool = handler()->videoMode()->tool();
        QTRY_VERIFY_WITH_TIMEOUT(videoTool->isEnabled(), kWaitMs);
        videoTool->slotActivate(true);
        waitForLive();
        m_window->getLiveButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(handler()->recording()->isRecording(), kWaitMs);
        // Two seconds at least, and until the camera has delivered enough frames for the clip to
        // be worth cutting: a busy computer forms fewer of them in two seconds, and its recorder
        // drops some of those when the encoder falls behind, so the live frames are counted with
        // a wide margin.
        int liveFrames = 0;
        const QMetaObject::Connection counting = connect(
            manager(), &TaDeviceSetManager::signalLiveFrameReady, this, [&liveFrames] { ++liveFrames; });
        QElapsedTimer recorded;
        recorded.start();
        QTRY_VERIFY_WITH_TIMEOUT(recorded.elapsed() >= 2000 && liveFrames >= 4 * kLeastFrames, 120000);
        disconnect(counting);
        m_window->getLiveButton()->click();
        QVERIFY(!handler()->recording()->isRecording());
        QCOMPARE(kernel()->getMediaInfo().getMediaKind(), int(ZuMediaInfo::MediaVideo));
    }

    bool exportRequest(const QString& file, ZuAppStatus& status)
    {
        bool handled = false;
        emit ZuSignalCenter::getInstance()->signalMediaExportRequest(file, handled, status, ZuMediaInfo::QualityDefault);
        return handled;
    }

private slots:
    void initTestCase()
    {
        setUpSimProgramEnvironment(m_dataDir.path(), m_noTools.path());
        ZuAppSettings::setValue("MediaPath", m_dataDir.filePath("media"));
        ZuAppSettings::setValue("ST_VideoFormat", "mp4");
        ZuAppSettings::setValue("ST_AutoSave", 1);
        ZuAppSettings::setValue("ST_ShowImage", true);
        TaQuestionBox::setAnswerer([this](const TaQuestionBox::Question& question) {
            m_boxes << question.title + ": " + question.text;
            return QMessageBox::Ok;
        });
        // The operator presses OK in whatever the export dialog offers.
        TaQuestionBox::setDialogAnswerer([this](QDialog& dialog) {
            m_dialogs << dialog.windowTitle();
            if (auto* exportDialog = qobject_cast<TaGuiClipExport*>(&dialog))
                exportDialog->form().thePBOk->click();
            // The operator types the name of the clip into Save As.
            if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                m_offeredFilters = files->nameFilters();
                files->selectFile(m_dataDir.filePath("menu clip"));
                return int(QDialog::Accepted);
            }
            return dialog.result();
        });
        TaToolPluginLoader::registerInstance(&m_kliperon);
        m_window = new TaGuiMainWindow(nullptr, nullptr, Qt::Window);
        m_window->resize(1280, 800);
        m_window->show();
        QVERIFY(manager()->getActiveCamera());
        QCOMPARE(m_kliperon.exportExtensions(), QStringList{"mp4"});
        waitForLive();
    }

    void cleanupTestCase()
    {
        m_window->close();
        delete m_window;
        TaToolPluginLoader::unregisterInstance(&m_kliperon);
    }

    void recordedVideoExportedAsClip()
    {
        recordTwoSeconds();
        if (QTest::currentTestFailed())
            return;
        const ZuMediaInfo& media = kernel()->getMediaInfo();
        const qint64 frames = media.getParameter(ZuMediaInfo::ParamFrameCount).toLongLong();
        QVERIFY2(frames >= kLeastFrames, qPrintable(QString::number(frames)));
        const QSize size = media.getParameter(ZuMediaInfo::ParamImageSize).toSize();

        const QString clip = m_dataDir.filePath("clip.mp4");
        ZuAppStatus status;
        QVERIFY(exportRequest(clip, status));
        QVERIFY(status.isOk());
        QCOMPARE(m_dialogs, QStringList{"Video Export"});
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
        // Every frame, at the whole frames per second of the recording's average rate (its frames
        // over the time it plays: fewer than the 25 it was recorded at when a loaded camera left
        // gaps), so the clip plays about as long as the recording.
        const int rate = qMax(1, int(media.getParameter(ZuMediaInfo::ParamFrameRate).toDouble()));
        QCOMPARE(VideoFixtures::probe(clip), QStringLiteral("%1,%2,%3,%4/1")
                                                 .arg(frames)
                                                 .arg(size.width() & ~1)
                                                 .arg(size.height() & ~1)
                                                 .arg(rate));

        m_dialogs.clear();
        const QString movie = m_dataDir.filePath("movie.avi");
        QVERIFY(!exportRequest(movie, status));
        QVERIFY(status.isOk());
        QVERIFY(m_dialogs.isEmpty());
        QVERIFY(!QFile::exists(movie));
    }

    // File > Save As on the recorded video: the clip's suffix comes first, the name typed without
    // one gets it, and the request reaches the clip export, which writes the clip.
    void saveAsFromTheMenuOpensVideoExport()
    {
        recordTwoSeconds();
        if (QTest::currentTestFailed())
            return;
        auto* menuBar = m_window->findChild<TaAppMenuBar*>();
        QVERIFY(menuBar);
        QTRY_VERIFY_WITH_TIMEOUT(menuBar->saveAsAction()->isEnabled(), kWaitMs);
        m_dialogs.clear();
        m_boxes.clear();

        menuBar->saveAsAction()->trigger();
        QCOMPARE(m_dialogs, QStringList({"Save", "Video Export"}));
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
        QCOMPARE(m_offeredFilters.value(0), QString("*.mp4"));
        const QString clip = m_dataDir.filePath("menu clip.mp4");
        const QString frames = QString::number(kernel()->getMediaInfo().getParameter(ZuMediaInfo::ParamFrameCount).toLongLong());
        const QString probed = VideoFixtures::probe(clip);
        QVERIFY2(probed.startsWith(frames + ","), qPrintable(probed + " for " + frames + " frames"));
        QVERIFY(kernel()->isSavedState());
    }
};

QTEST_MAIN(TestClipExportEndToEnd)
#include "tst_ClipExportEndToEnd.moc"
