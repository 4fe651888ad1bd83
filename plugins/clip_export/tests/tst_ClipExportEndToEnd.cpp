// The clip export in the program on the simulated microscope: a video of two seconds is recorded
// through the live button and shown; an export request for "clip.mp4", as Save As makes it, opens
// "Video Export", whose OK writes a file that ffprobe reads; a request for "movie.avi" is left to
// other handlers.
#include "SimProgramEnvironment.h"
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

#include <QPushButton>
#include <QToolButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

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
    QTemporaryDir m_dataDir;
    QTemporaryDir m_noTools;
    QStringList m_boxes;
    QStringList m_dialogs;
    TaKliperon m_kliperon;
    TaGuiMainWindow* m_window = nullptr;

    TaCameraHandler* handler() const { return m_window->cameraHandler(); }

    void waitForLive()
    {
        QTRY_VERIFY_WITH_TIMEOUT(manager()->getCameraParam(4).toInt() == 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(kernel()->getMediaInfo().getMediaKind() == ZuMediaInfo::MediaLiveFrame, 20000);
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
        TaToolBase* videoTool = handler()->videoMode()->tool();
        QTRY_VERIFY(videoTool->isEnabled());
        videoTool->slotActivate(true);
        waitForLive();
        m_window->getLiveButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(handler()->recording()->isRecording(), 5000);
        QTest::qWait(2000);
        m_window->getLiveButton()->click();
        QVERIFY(!handler()->recording()->isRecording());
        const ZuMediaInfo& media = kernel()->getMediaInfo();
        QCOMPARE(media.getMediaKind(), int(ZuMediaInfo::MediaVideo));
        const qint64 frames = media.getParameter(ZuMediaInfo::ParamFrameCount).toLongLong();
        QVERIFY2(frames >= 10, qPrintable(QString::number(frames)));
        const QSize size = media.getParameter(ZuMediaInfo::ParamImageSize).toSize();

        const QString clip = m_dataDir.filePath("clip.mp4");
        ZuAppStatus status;
        QVERIFY(exportRequest(clip, status));
        QVERIFY(status.isOk());
        QCOMPARE(m_dialogs, QStringList{"Video Export"});
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
        QCOMPARE(VideoFixtures::probe(clip), QStringLiteral("%1,%2,%3,25/1")
                                                 .arg(frames)
                                                 .arg(size.width() & ~1)
                                                 .arg(size.height() & ~1));

        m_dialogs.clear();
        const QString movie = m_dataDir.filePath("movie.avi");
        QVERIFY(!exportRequest(movie, status));
        QVERIFY(status.isOk());
        QVERIFY(m_dialogs.isEmpty());
        QVERIFY(!QFile::exists(movie));
    }
};

QTEST_MAIN(TestClipExportEndToEnd)
#include "tst_ClipExportEndToEnd.moc"
