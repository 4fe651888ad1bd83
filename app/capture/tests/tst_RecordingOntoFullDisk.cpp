// A recording with either camera onto a disk that fills (a small file system of the test's own,
// PrivateTmpfs): the recording ends there by itself, its file is finished with what was recorded,
// a playable mp4 under its name with nothing hidden beside it, and the operator is told in a box
// that the disk is full and which file keeps the recording.
#include "DvServerProcess.h"
#include "EndOfRunChecks.h"
#include "PrivateTmpfs.h"
#include "RecordingCameras.h"
#include "SimProgramEnvironment.h"
#include "TaCameraHandler.h"
#include "TaDeviceSetManager.h"
#include "TaGuiMainWindow.h"
#include "TaToolBase.h"
#include "TaVideoRecording.h"
#include "VideoMode.h"
#include "ZuDeviceDirector.h"
#include "ZuFileError.h"
#include "ZuPhotoDevice.h"
#include "ZuSignalCenter.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <cerrno>
#include <cstdlib>

using namespace RecordingCameras;

namespace {

constexpr qint64 kDiskBytes = 48 * 1024 * 1024;
// What the recording finds free: more than its writer keeps for the finish at the profile's bit
// rate, so that it begins, and little enough to fill within seconds.
constexpr qint64 kFreeBytes = 10 * 1024 * 1024;
constexpr int kLiveMs = 120000;
// Until the disk is full: the frames that fill it come as fast as the computer renders and encodes
// them, which beside load 46 took the simulated camera more than five minutes.
constexpr int kFullMs = 1200000;

// The mount point and why it could not be had (empty when it could).
QString s_disk;
QString s_noDisk;

} // namespace

class TestRecordingOntoFullDisk : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dataDir;
    QTemporaryDir m_noTools;
    DvServerProcess m_server{QStringLiteral(ORVANTA_SERVER)};
    TaGuiMainWindow* m_window = nullptr;
    QStringList m_boxes;

    TaCameraHandler* handler() const { return m_window->cameraHandler(); }

private slots:
    void initTestCase()
    {
        if (!s_noDisk.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no file system of the test's own: ") + s_noDisk));
        QVERIFY(m_dataDir.isValid() && m_noTools.isValid() && m_server.isValid());
        setUpSimProgramEnvironment(m_dataDir.path(), m_noTools.path());
        recordIntoHearingBoxes(this, s_disk, m_boxes);
        openProgramWindow(m_server, m_window, kLiveMs);
    }

    void cleanupTestCase() { closeProgramWindow(m_server, m_window); }

    void theRecordingEndsAndIsKept_data()
    {
        QTest::addColumn<QString>("camera");
        QTest::newRow("simulated camera") << kLocalCamera;
        QTest::newRow("network camera") << kNetworkCamera;
    }
    void theRecordingEndsAndIsKept()
    {
        QFETCH(QString, camera);
        // An empty disk with a filler that leaves kFreeBytes.
        const QDir disk(s_disk);
        for (const QString& file : disk.entryList(QDir::Files | QDir::Hidden))
            QVERIFY(QFile::remove(disk.filePath(file)));
        QVERIFY(PrivateTmpfs::fill(disk.filePath(QStringLiteral(".filler")), kDiskBytes - kFreeBytes));
        goLiveOn(camera, kLiveMs);
        if (QTest::currentTestFailed())
            return;
        m_boxes.clear();
        TaToolBase* videoTool = handler()->videoMode()->tool();
        QTRY_VERIFY_WITH_TIMEOUT(videoTool->isEnabled(), kLiveMs);
        videoTool->slotActivate(true);
        QTRY_VERIFY_WITH_TIMEOUT(handler()->currentMode() == 2 && liveOn(camera), kLiveMs);
        m_window->getLiveButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(handler()->recording()->isRecording(), kLiveMs);
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join(QLatin1Char('\n'))));

        // It ends by itself once the disk keeps only what finishing the file takes.
        QTRY_VERIFY_WITH_TIMEOUT(!handler()->recording()->isRecording(), kFullMs);
        QStringList videos = disk.entryList({QStringLiteral("*.mp4")}, QDir::Files);
        QVERIFY2(videos.size() == 1, qPrintable(EndOfRunChecks::filesIn(s_disk).join(QLatin1Char(' ')) + QLatin1Char('\n')
                                                + m_boxes.join(QLatin1Char('\n'))));
        const QString video = disk.filePath(videos.first());
        QCOMPARE(EndOfRunChecks::filesIn(s_disk), (QStringList{QStringLiteral(".filler"), videos.first()}));
        EndOfRunChecks::verifyPlayable(video);
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes.size(), 1, kLiveMs);
        QVERIFY2(m_boxes.first().contains(ZuFileError::reason(ENOSPC)) && m_boxes.first().contains(video),
                 qPrintable(m_boxes.first()));
    }
};

int main(int argc, char** argv)
{
    // Before any thread: a process with threads cannot have a namespace of its own.
    s_noDisk = PrivateTmpfs::mountOnNewFolder(QStringLiteral("full-disk"), s_disk, kDiskBytes);
    QApplication application(argc, argv);
    TestRecordingOntoFullDisk test;
    const int result = QTest::qExec(&test, argc, argv);
    PrivateTmpfs::removeFolder(s_disk);
    return result;
}

#include "tst_RecordingOntoFullDisk.moc"
