// A still through the live button on the simulated microscope while the data folder, where the
// stills go by default, cannot be written (an immutable folder, a folder without the right to
// write, a read-only mount of the test's own): the operator hears the true reason, live view comes
// back without a press of the live button, and no file is written or named as written.
#include "PrivateTmpfs.h"
#include "SimProgramEnvironment.h"
#include "TaDeviceSetManager.h"
#include "TaGuiMainWindow.h"
#include "TaQuestionBox.h"
#include "UnwritableFolder.h"
#include "ZuAppSettings.h"
#include "ZuDisplayText.h"
#include "ZuFileError.h"
#include "ZuKernelData.h"
#include "ZuMediaInfo.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace {

// As long as a busy computer may take to go live or tell of a failed still: a passing test never
// waits it out.
constexpr int kWaitMs = 60000;

// A read-only file system of the test's own, mounted before the test's threads start; empty when
// it could not be had (s_noReadOnlyDisk says why).
QString s_readOnlyDisk;
QString s_noReadOnlyDisk;

TaDeviceSetManager* manager()
{
    return TaDeviceSetManager::getInstance();
}

ZuKernelData* kernel()
{
    return ZuKernelData::getInstance();
}

bool liveViewRuns()
{
    return (manager()->getCameraParam(4).toInt() & 1)
           && kernel()->getMediaInfo().getMediaKind() == ZuMediaInfo::MediaLiveFrame;
}

} // namespace

class TestStillOnUnwritableFolder : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dataDir;
    QTemporaryDir m_noTools;
    TaGuiMainWindow* m_window = nullptr;
    std::mutex m_mutex;
    // Every box the operator was shown: the capture's own and the log's.
    QStringList m_boxes;
    QStringList m_logged;

    QStringList boxes()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_boxes;
    }

    QString imagesFolder() const { return m_dataDir.filePath("Images"); }

private slots:
    void initTestCase()
    {
        setUpSimProgramEnvironment(m_dataDir.path(), m_noTools.path());
        // The profile lies outside the data folder, which the test makes unwritable.
        ZuAppSettings::setProfile(new QSettings(m_noTools.filePath("profile.ini"), QSettings::IniFormat));
        // Longer than any wait below: live view that comes back did not wait for the review's end.
        ZuAppSettings::setValue("ST_RevDuration", 60);
        ZuAppSettings::setValue("ST_ShowImage", true);
        ZuAppSettings::setValue("ST_AutoSave", 1);
        ZuAppStatus::setLogCB([this](ZuAppStatus status) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_logged << status.fullStatusMsg();
            if (status.getPreferredDestination() & ZuAppStatus::DestDialog)
                m_boxes << status.shortStatusMsg();
        });
        TaQuestionBox::setAnswerer([this](const TaQuestionBox::Question& question) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_boxes << question.title + ": " + question.text;
            return QMessageBox::Ok;
        });
        m_window = new TaGuiMainWindow(nullptr, nullptr, Qt::Window);
        m_window->resize(1280, 800);
        m_window->show();
        QVERIFY(manager()->getActiveCamera());
        QTRY_VERIFY_WITH_TIMEOUT(liveViewRuns(), kWaitMs);
    }

    void cleanupTestCase()
    {
        m_window->close();
        delete m_window;
    }

    // The media folder not made yet in a data folder that cannot be written, or made once and
    // unwritable now. Either way the reason is what keeps the file from being written, never "does
    // not exist"; the still goes and live view runs again at once.
    void stillThatCannotBeWritten_data()
    {
        QTest::addColumn<bool>("mediaFolderThere");
        QTest::addColumn<bool>("readOnlyMount");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("errorNumber");
        QTest::newRow("media folder not made yet")
            << false << false << QString("Cannot create the folder %1: ").arg(ZuDisplayText::path(imagesFolder()))
            << EACCES;
        // The file's path, isolated whole, begins with the folder's.
        QTest::newRow("media folder unwritable")
            << true << false << QString("Cannot write %1%2/Image_").arg(QChar(0x2066)).arg(imagesFolder()) << EACCES;
        QTest::newRow("data folder on a read-only mount")
            << false << true
            << QString("Cannot create the folder %1: ").arg(ZuDisplayText::path(s_readOnlyDisk + "/Images")) << EROFS;
    }
    void stillThatCannotBeWritten()
    {
        QFETCH(bool, mediaFolderThere);
        QFETCH(bool, readOnlyMount);
        QFETCH(QString, expected);
        QFETCH(int, errorNumber);
        std::unique_ptr<UnwritableFolder> unwritable;
        if (readOnlyMount) {
            if (!s_noReadOnlyDisk.isEmpty())
                QSKIP(qPrintable("no read-only file system of the test's own: " + s_noReadOnlyDisk));
            ZuAppSettings::setValue("MediaPath", s_readOnlyDisk + "/Images");
        } else {
            ZuAppSettings::remove("MediaPath");
            if (mediaFolderThere)
                QVERIFY(QDir().mkpath(imagesFolder()));
            else
                QDir(imagesFolder()).removeRecursively();
            unwritable = std::make_unique<UnwritableFolder>(mediaFolderThere ? imagesFolder() : m_dataDir.path());
            if (!unwritable->isHeld())
                QSKIP("this computer cannot keep a folder from being written (chattr is missing or refused)");
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_boxes.clear();
            m_logged.clear();
        }
        QVERIFY(liveViewRuns());

        m_window->getLiveButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!boxes().isEmpty(), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(liveViewRuns(), kWaitMs);

        const QStringList shown = boxes();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().contains(expected), qPrintable(shown.first()));
        QVERIFY2(shown.first().contains(ZuFileError::reason(errorNumber)), qPrintable(shown.first()));
        QVERIFY2(!shown.first().contains(ZuFileError::reason(ENOENT)), qPrintable(shown.first()));
        // Nothing was written, and nothing said otherwise.
        QVERIFY(QDir(imagesFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const QString& line : qAsConst(m_logged))
            QVERIFY2(!line.contains("saved as") && !line.contains(ZuFileError::reason(ENOENT)), qPrintable(line));
    }
};

int main(int argc, char** argv)
{
    // Before any thread: a process with threads cannot have a namespace of its own.
    s_noReadOnlyDisk = PrivateTmpfs::mountOnNewFolder(QStringLiteral("read-only"), s_readOnlyDisk, 1024 * 1024, true);
    QApplication application(argc, argv);
    TestStillOnUnwritableFolder test;
    const int result = QTest::qExec(&test, argc, argv);
    PrivateTmpfs::removeFolder(s_readOnlyDisk);
    return result;
}
#include "tst_StillOnUnwritableFolder.moc"
