// A recording (video or slow motion, either camera) or a time-lapse series started through the
// live button where its files cannot go: a disk that a recording filled, a disk without room for
// another entry or for a still, a read-only disk (file systems of the test's own, PrivateTmpfs).
// Each is refused
// with one box that names the file or folder and the reason in the program's words, never "does
// not exist"; nothing is left on the disk, and nothing runs on.
#include "DvServerProcess.h"
#include "PrivateTmpfs.h"
#include "RecordingCameras.h"
#include "SimProgramEnvironment.h"
#include "TaCameraHandler.h"
#include "TaGuiMainWindow.h"
#include "TaGuiSloMoVideo.h"
#include "TaQuestionBox.h"
#include "TaTimeLapseSeries.h"
#include "TaToolBase.h"
#include "TaVideoRecording.h"
#include "TimeLapseMode.h"
#include "VideoMode.h"
#include "ZuAppSettings.h"
#include "ZuDisplayText.h"
#include "ZuFileError.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <sys/statvfs.h>

using namespace RecordingCameras;

namespace {

constexpr qint64 kFullDiskBytes = 16 * 1024 * 1024;
// What a recording that filled the disk leaves: less than a writer keeps for its finish.
constexpr qint64 kLeftBytes = 2 * 1024 * 1024;
// Entries of the full disk: its own folder, the filler and the few the test takes up.
constexpr int kFullDiskEntries = 16;
// As long as a busy computer may take to go live or to answer the live button: a passing test
// never waits it out.
constexpr int kWaitMs = 120000;

// The disks, mounted before the test's threads start, and why they could not be had (empty when
// they could).
QString s_fullDisk;
QString s_readOnlyDisk;
QString s_noDisks;

// The files and folders on the full disk besides the filler and the entries that fill it.
QStringList leftOnFullDisk()
{
    QStringList left = QDir(s_fullDisk).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    left.removeAll(QStringLiteral(".filler"));
    return left.filter(QRegularExpression(QStringLiteral("^(?!\\.entry-)")));
}

// Takes up every entry the full disk has left (noEntryLeft), or gives them back.
bool takeEntries(bool noEntryLeft)
{
    QDir disk(s_fullDisk);
    for (const QString& entry : disk.entryList({QStringLiteral(".entry-*")}, QDir::Files | QDir::Hidden)) {
        if (!disk.remove(entry))
            return false;
    }
    if (!noEntryLeft)
        return true;
    for (int index = 0;; ++index) {
        QFile entry(disk.filePath(QStringLiteral(".entry-%1").arg(index)));
        if (!entry.open(QIODevice::WriteOnly))
            return index > 0;
    }
}

// Takes up the room the full disk has left (given back with the entries, takeEntries).
bool takeRoom()
{
    struct statvfs disk;
    if (::statvfs(QFile::encodeName(s_fullDisk).constData(), &disk) != 0)
        return false;
    return PrivateTmpfs::fill(QDir(s_fullDisk).filePath(QStringLiteral(".entry-room")),
                              qint64(disk.f_bavail) * qint64(disk.f_frsize));
}

} // namespace

class TestCaptureRefusedWithReason : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dataDir;
    QTemporaryDir m_noTools;
    DvServerProcess m_server{QStringLiteral(ORVANTA_SERVER)};
    TaGuiMainWindow* m_window = nullptr;
    std::mutex m_mutex;
    // Every box the operator was shown: the capture's own and the log's.
    QStringList m_boxes;

    TaCameraHandler* handler() const { return m_window->cameraHandler(); }

    QStringList boxes()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_boxes;
    }

    // The camera shows live video, the mode's tool is chosen and live video runs again.
    void liveInMode(const QString& camera, TaToolBase* tool, int mode)
    {
        goLiveOn(camera, kWaitMs);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(tool->isEnabled(), kWaitMs);
        tool->slotActivate(true);
        QTRY_VERIFY_WITH_TIMEOUT(handler()->currentMode() == mode && liveOn(camera), kWaitMs);
    }

    // One box came for the press, and it names `named` and the reason of `errorNumber`.
    void verifyOneBoxWithTheReason(const QString& title, const QString& named, int errorNumber)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!boxes().isEmpty(), kWaitMs);
        const QStringList shown = boxes();
        QVERIFY2(shown.size() == 1, qPrintable(shown.join('\n')));
        const QString box = shown.first();
        QVERIFY2(box.startsWith(title + QStringLiteral(": ")), qPrintable(box));
        QVERIFY2(box.contains(named), qPrintable(box));
        QVERIFY2(box.contains(ZuFileError::reason(errorNumber)), qPrintable(box));
        QVERIFY2(!box.contains(ZuFileError::reason(ENOENT)), qPrintable(box));
    }

private slots:
    void initTestCase()
    {
        if (!s_noDisks.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no file systems of the test's own: ") + s_noDisks));
        QVERIFY(m_dataDir.isValid() && m_noTools.isValid() && m_server.isValid());
        setUpSimProgramEnvironment(m_dataDir.path(), m_noTools.path());
        recordMp4(this);
        ZuAppStatus::setLogCB([this](ZuAppStatus status) {
            if (!(status.getPreferredDestination() & ZuAppStatus::DestDialog))
                return;
            std::lock_guard<std::mutex> lock(m_mutex);
            m_boxes << status.shortStatusMsg();
        });
        TaQuestionBox::setAnswerer([this](const TaQuestionBox::Question& question) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_boxes << question.title + QStringLiteral(": ") + question.text;
            return QMessageBox::Ok;
        });
        QVERIFY(PrivateTmpfs::fill(QDir(s_fullDisk).filePath(QStringLiteral(".filler")), kFullDiskBytes - kLeftBytes));
        openProgramWindow(m_server, m_window, kWaitMs);
    }

    void cleanupTestCase() { closeProgramWindow(m_server, m_window); }

    void init()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_boxes.clear();
    }

    // The writer's reason (no room to finish a file, a disk that cannot be written) or a media
    // folder that cannot be made: "Cannot record", why, and no recording.
    void aRecordingThatCannotStartSaysWhy_data()
    {
        QTest::addColumn<QString>("camera");
        QTest::addColumn<bool>("slowMotion");
        QTest::addColumn<QString>("mediaPath");
        QTest::addColumn<QString>("named");
        QTest::addColumn<int>("errorNumber");
        const QString isolate(QChar(0x2066));
        const QString intoFull = QStringLiteral("Cannot write ") + isolate + s_fullDisk + QStringLiteral("/Video_");
        const QString intoReadOnly = QStringLiteral("Cannot write ") + isolate + s_readOnlyDisk + QStringLiteral("/Video_");
        const QString videos = s_readOnlyDisk + QStringLiteral("/Videos");
        QTest::newRow("simulated camera, full disk") << kLocalCamera << false << s_fullDisk << intoFull << ENOSPC;
        QTest::newRow("simulated camera, slow motion, full disk") << kLocalCamera << true << s_fullDisk << intoFull << ENOSPC;
        QTest::newRow("simulated camera, read-only disk")
            << kLocalCamera << false << s_readOnlyDisk << intoReadOnly << EROFS;
        QTest::newRow("simulated camera, slow motion, read-only disk")
            << kLocalCamera << true << s_readOnlyDisk << intoReadOnly << EROFS;
        QTest::newRow("media folder not made on a read-only disk")
            << kLocalCamera << false << videos
            << QStringLiteral("Cannot create the folder ") + ZuDisplayText::path(videos) << EROFS;
        QTest::newRow("network camera, full disk") << kNetworkCamera << false << s_fullDisk << intoFull << ENOSPC;
        QTest::newRow("network camera, read-only disk")
            << kNetworkCamera << false << s_readOnlyDisk << intoReadOnly << EROFS;
    }
    void aRecordingThatCannotStartSaysWhy()
    {
        QFETCH(QString, camera);
        QFETCH(bool, slowMotion);
        QFETCH(QString, mediaPath);
        QFETCH(QString, named);
        QFETCH(int, errorNumber);
        QVERIFY(takeEntries(false));
        ZuAppSettings::setValue("MediaPath", mediaPath);
        if (slowMotion)
            liveInMode(camera, handler()->sloMoMode()->tool(), 3);
        else
            liveInMode(camera, handler()->videoMode()->tool(), 2);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(boxes().isEmpty());

        m_window->getLiveButton()->click();
        verifyOneBoxWithTheReason(QStringLiteral("Cannot record"), named, errorNumber);
        QVERIFY(boxes().first().contains(QStringLiteral("Recording cannot be started")));
        QVERIFY(!handler()->recording()->isRecording());
        QVERIFY2(leftOnFullDisk().isEmpty(), qPrintable(leftOnFullDisk().join(' ')));
        QVERIFY(!QFileInfo::exists(s_readOnlyDisk + QStringLiteral("/Videos")));
    }

    // The series folder that cannot be made, on a disk without room for another entry or a
    // read-only one, or a disk that keeps no room for a still: "Starting Timelapse failed", why,
    // and no series.
    void aSeriesThatCannotStartSaysWhy_data()
    {
        QTest::addColumn<QString>("mediaPath");
        QTest::addColumn<bool>("noEntryLeft");
        QTest::addColumn<bool>("noRoomLeft");
        QTest::addColumn<QString>("named");
        QTest::addColumn<int>("errorNumber");
        const QString folderIn = QStringLiteral("Cannot create the folder ") + QChar(0x2066);
        const QString writeIn = QStringLiteral("Cannot write ") + QChar(0x2066);
        QTest::newRow("full disk") << s_fullDisk << true << false << folderIn + s_fullDisk + QLatin1Char('/') << ENOSPC;
        QTest::newRow("no room for a still") << s_fullDisk << false << true << writeIn + s_fullDisk + QLatin1Char('/')
                                             << ENOSPC;
        QTest::newRow("read-only disk") << s_readOnlyDisk << false << false << folderIn + s_readOnlyDisk + QLatin1Char('/')
                                        << EROFS;
    }
    void aSeriesThatCannotStartSaysWhy()
    {
        QFETCH(QString, mediaPath);
        QFETCH(bool, noEntryLeft);
        QFETCH(bool, noRoomLeft);
        QFETCH(QString, named);
        QFETCH(int, errorNumber);
        QVERIFY(takeEntries(noEntryLeft));
        if (noRoomLeft)
            QVERIFY(takeRoom());
        ZuAppSettings::setValue("MediaPath", mediaPath);
        const QString group =
            QStringLiteral("DeviceSets/%1/%2/").arg(manager()->getActiveDeviceSetName(), TimeLapseMode::kGroup);
        ZuAppSettings::setValue(group + QStringLiteral("Delay"), 0);
        liveInMode(kLocalCamera, handler()->timeLapseMode()->tool(), 1);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(boxes().isEmpty());

        m_window->getLiveButton()->click();
        verifyOneBoxWithTheReason(QStringLiteral("Starting Timelapse failed"), named, errorNumber);
        QTRY_VERIFY_WITH_TIMEOUT(!handler()->series()->isActive(), kWaitMs);
        QVERIFY2(leftOnFullDisk().isEmpty(), qPrintable(leftOnFullDisk().join(' ')));
        QVERIFY(takeEntries(false));
    }
};

int main(int argc, char** argv)
{
    // Before any thread: a process with threads cannot have a namespace of its own.
    s_noDisks = PrivateTmpfs::mountOnNewFolder(QStringLiteral("full-disk"), s_fullDisk, kFullDiskBytes, false,
                                               kFullDiskEntries);
    if (s_noDisks.isEmpty())
        s_noDisks = PrivateTmpfs::mountOnNewFolder(QStringLiteral("read-only"), s_readOnlyDisk, 1024 * 1024, true);
    QApplication application(argc, argv);
    TestCaptureRefusedWithReason test;
    const int result = QTest::qExec(&test, argc, argv);
    for (const QString& disk : {s_fullDisk, s_readOnlyDisk})
        PrivateTmpfs::removeFolder(disk);
    return result;
}

#include "tst_CaptureRefusedWithReason.moc"
