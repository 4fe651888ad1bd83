// The operator chooses another device set while the camera of the active one records, with either
// camera: the camera is switched off under the recording, which ends there. Its file is finished with
// what was recorded, a playable mp4 under its name with nothing hidden beside it, and the operator is
// told in a box that the recording has ended and which file keeps it; the new camera goes live.
#include "DvServerProcess.h"
#include "EndOfRunChecks.h"
#include "RecordingCameras.h"
#include "SimProgramEnvironment.h"
#include "TaCameraHandler.h"
#include "TaGuiMainWindow.h"
#include "TaToolBase.h"
#include "TaVideoRecording.h"
#include "VideoMode.h"
#include "ZuDeviceDirector.h"
#include "ZuSignalCenter.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

using namespace RecordingCameras;

// As long as a busy computer may take to find the server, go live or start recording.
constexpr int kLiveMs = 120000;
// A recording is switched off once this much of it is on the disk: frames have reached the file.
constexpr qint64 kRecordedBytes = 200 * 1024;

} // namespace

class TestCameraSwitchedWhileRecording : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dataDir;
    QTemporaryDir m_noTools;
    DvServerProcess m_server{QStringLiteral(ORVANTA_SERVER)};
    TaGuiMainWindow* m_window = nullptr;
    QStringList m_boxes;

    TaCameraHandler* handler() const { return m_window->cameraHandler(); }
    QString media() const { return m_dataDir.filePath(QStringLiteral("media")); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dataDir.isValid() && m_noTools.isValid() && m_server.isValid());
        setUpSimProgramEnvironment(m_dataDir.path(), m_noTools.path());
        recordIntoHearingBoxes(this, media(), m_boxes);
        openProgramWindow(m_server, m_window, kLiveMs);
    }

    void cleanupTestCase() { closeProgramWindow(m_server, m_window); }

    void theRecordingIsKeptAndNamed_data()
    {
        QTest::addColumn<QString>("recording");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("simulated camera") << kLocalCamera << kNetworkCamera;
        QTest::newRow("network camera") << kNetworkCamera << kLocalCamera;
    }
    void theRecordingIsKeptAndNamed()
    {
        QFETCH(QString, recording);
        QFETCH(QString, chosen);
        QDir(media()).removeRecursively();
        goLiveOn(recording, kLiveMs);
        if (QTest::currentTestFailed())
            return;
        m_boxes.clear();
        TaToolBase* videoTool = handler()->videoMode()->tool();
        QTRY_VERIFY_WITH_TIMEOUT(videoTool->isEnabled(), kLiveMs);
        videoTool->slotActivate(true);
        QTRY_VERIFY_WITH_TIMEOUT(handler()->currentMode() == 2 && liveOn(recording), kLiveMs);
        m_window->getLiveButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(handler()->recording()->isRecording(), kLiveMs);
        QTRY_VERIFY_WITH_TIMEOUT(EndOfRunChecks::bytesUnderWay(media()) >= kRecordedBytes, kLiveMs);
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join(QLatin1Char('\n'))));

        // The operator chooses the other device set.
        QVERIFY(ZuDeviceDirector::getInstance()->getPhotoDevice(chosen));
        QVERIFY(manager()->activateDeviceSet(chosen).isOk());

        QTRY_VERIFY_WITH_TIMEOUT(!handler()->recording()->isRecording(), kLiveMs);
        const QStringList files = EndOfRunChecks::filesIn(media());
        QVERIFY2(files.size() == 1 && files.first().endsWith(QStringLiteral(".mp4")), qPrintable(files.join(QLatin1Char(' '))));
        const QString video = QDir(media()).filePath(files.first());
        EndOfRunChecks::verifyPlayable(video);
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes.size(), 1, kLiveMs);
        QVERIFY2(m_boxes.first().contains(QStringLiteral("The recording has ended")) && m_boxes.first().contains(video),
                 qPrintable(m_boxes.first()));
        QVERIFY(manager()->startLiveVideo(true).isOk());
        QTRY_VERIFY_WITH_TIMEOUT(liveOn(chosen), kLiveMs);
    }
};

QTEST_MAIN(TestCameraSwitchedWhileRecording)
#include "tst_CameraSwitchedWhileRecording.moc"
