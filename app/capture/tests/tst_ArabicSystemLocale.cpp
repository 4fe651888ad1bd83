// What the program writes to disk on a computer that speaks Arabic: the names of a still, of a
// time-lapse series' folder and its stills and of a video, and the lines of the log, keep ASCII
// digits, as on every other computer. Qt would write the dates and times in them in the system
// locale's digits ("Image_٢٠٢٦١٢١٧_١٥٢٣٠٤٩٨٨.jpg"), whatever language the program speaks.
#include "ArabicSystemLocale.h"
#include "PrefStorageIndividualOptions.h"
#include "TaAppLogCallback.h"
#include "TaGuiMainWindowBase.h"
#include "TaLogFile.h"
#include "TaRecordingNames.h"
#include "TaSnapshotMediaSaver.h"
#include "TaTimeLapseSeries.h"
#include "TaToolBase.h"
#include "TimeLapseMode.h"
#include "ZuAppSettings.h"
#include "ZuImage.h"
#include "ZuImageTools.h"
#include "ZuMediaInfo.h"
#include "ZuSignalCenter.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

namespace {

// Upper bound for the waits on the saver's written count. The waits end as soon as the count
// rises, so a fast run does not spend this time.
constexpr int kWriteWaitMs = 60000;

// The main window as the saver sees it: its Qt parent and the holder of the file-save options.
class SaverWindow : public TaGuiMainWindowBase
{
public:
    SaverWindow() : m_options(new PrefStorageIndividualOptions(this)) {}
    QDialog* getStorageOptionsDialog() override { return m_options; }

private:
    PrefStorageIndividualOptions* m_options;
};

// A clock that never reaches the next tick: the series stays at its first still.
class StoppedClock : public TaSeriesClock
{
public:
    qint64 nowMs() const override { return 0; }
    // Drops the callback instead of keeping it, so nothing can run it later. Together with a time
    // that stands at 0, this leaves the series no way to go on by itself during the test.
    void callAt(qint64, std::function<void()>) override {}
    void cancel() override {}
};

// Names without their folder, sorted. Subfolders are left out, so a series folder inside the media
// folder does not count as a file.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

class TestArabicSystemLocale : public QObject
{
    Q_OBJECT

public:
    // Qt Test calls this before it creates the application object, so the Arabic locale is already
    // in place when the application and the code under test start.
    static void initMain() { ArabicSystemLocale::set(); }

private:
    QTemporaryDir m_dataDir;
    QTemporaryDir m_mediaDir;
    QUndoStack m_undoStack;
    SaverWindow* m_window = nullptr;

    // Usable only after initTestCase has called createInstance.
    TaSnapshotMediaSaver* saver() { return TaSnapshotMediaSaver::instance(); }

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip the test functions, since with ASCII digits from the
        // system the name patterns would match whatever the program does.
        QVERIFY2(ArabicSystemLocale::holds(), "the system locale writes ASCII digits: this test would prove nothing");
        qputenv("ORVANTA_DATA_DIR", m_dataDir.path().toUtf8());
        ZuAppSettings::initialize("Marvedel", "ORVANTA", 2, 3, 0, 455, "PELMORA ORVANTA", false);
        ZuAppSettings::setProfile(new QSettings(m_dataDir.filePath("profile.ini"), QSettings::IniFormat));
        ZuAppSettings::setValue("MediaPath", m_mediaDir.path());
        ZuAppSettings::setValue("ST_AutoSave", 1);
        ZuAppSettings::setValue("ST_ShowImage", false);
        ZuAppStatus::setLogCB(appLogCallback);
        m_window = new SaverWindow;
        TaSnapshotMediaSaver::createInstance(&m_undoStack, m_window);
        emit ZuSignalCenter::getInstance()->signalAppAboutToStart();
    }

    // Qt Test runs this even when initTestCase failed early; the window is then still null and the
    // delete does nothing.
    void cleanupTestCase() { delete m_window; }

    void stillIsNamedInAsciiDigits()
    {
        // Taken before the request, so that the wait below sees the count rise even if the file is
        // written at once.
        const int written = saver()->writtenCount();
        QVERIFY(ZuImageTools::setImageAsNewMedia(new ZuImage(16, 8, 3, ZuImage::Depth8), QPointF(0.5, 0.5), 1.0,
                                                 "still"));
        bool handled = false;
        ZuAppStatus status;
        emit ZuSignalCenter::getInstance()->signalMediaSaveRequest("Image", handled, status,
                                                                   ZuMediaInfo::QualityDefault, false);
        QVERIFY2(status.isOk(), qPrintable(status.fullStatusMsg()));
        QTRY_VERIFY_WITH_TIMEOUT(saver()->writtenCount() > written, kWriteWaitMs);
        const QStringList files = filesIn(m_mediaDir.path());
        QCOMPARE(files.size(), 1);
        // Eight digits of date, then nine of time down to the millisecond, as in
        // Image_20261217_152304988.jpg. The class [0-9] matches ASCII digits only, so an Arabic
        // digit fails the match.
        QVERIFY2(QRegularExpression("^Image_[0-9]{8}_[0-9]{9}\\.jpg$").match(files.first()).hasMatch(),
                 qPrintable(files.first()));
        QVERIFY(QFile::remove(m_mediaDir.filePath(files.first())));
    }

    void seriesFolderAndStillsAreNamedInAsciiDigits()
    {
        auto* panel = new TimeLapseMode(m_window);
        panel->slotToolActivated();
        TaTimeLapseSeries::Hooks hooks;
        hooks.confirmCalibration = [] { return true; };
        // QFAIL marks the test as failed but returns only from this lambda; the code that called
        // the hook carries on.
        hooks.warn = [](const QString& title, const QString& text) { QFAIL(qPrintable(title + ": " + text)); };
        hooks.delayStarted = [] {};
        hooks.seriesStarted = [] {};
        // Reports success without taking a picture. The test hands its own still to saveStill
        // further down.
        hooks.takeStill = [] { return true; };
        hooks.cameraGoneReason = [] { return QString(); };
        hooks.stopping = [] {};
        hooks.finished = [] {};
        TaTimeLapseSeries series(panel, hooks, std::make_unique<StoppedClock>());
        series.startSeries();
        QVERIFY(series.isRunning());
        const QString folder = series.folderName();
        QVERIFY2(QRegularExpression("^[0-9]{8}_[0-9]{9}$").match(folder).hasMatch(), qPrintable(folder));
        // The series has made its folder on disk by now, and it is the only one in the media
        // folder.
        QCOMPARE(QDir(m_mediaDir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{folder});

        const int written = saver()->writtenCount();
        // Remains owned by this function and outlives the wait below.
        ZuImage still(16, 8, 3, ZuImage::Depth8);
        series.saveStill(&still, ZuMediaInfo::createImageInfo(still.getSize(), 1.0, QString()));
        QTRY_VERIFY_WITH_TIMEOUT(saver()->writtenCount() > written, kWriteWaitMs);
        // The still repeats the folder name and adds its number, 0 for the first. As the folder
        // name has passed the ASCII pattern, this exact comparison covers the digits of the file
        // name too.
        QCOMPARE(filesIn(series.folderPath()), QStringList{"Image_" + folder + "_0.jpg"});
        // Ends the series while the panel it was built with still exists.
        series.finish();
        delete panel->tool();
        delete panel;
    }

    void videoIsNamedInAsciiDigits()
    {
        // The name a recording takes when the operator is not asked for one.
        const QString path = TaRecordingNames::automaticPath(m_mediaDir.path(), QDateTime(QDate(2026, 12, 17), QTime(15, 23, 4)),
                                                             "mp4", [](const QString&) { return false; });
        // The date and time are fixed, so the whole path can be compared: 15:23:04 becomes 152304,
        // without milliseconds. The callback answers false for every path it is given.
        QCOMPARE(path, m_mediaDir.path() + "/Video_20261217_152304.mp4");
    }

    void logLinesKeepAsciiDigits()
    {
        const QString logPath = TaLogFile::defaultPath();
        // Checked before the removal below, so that a log outside the test's own folder is never
        // deleted.
        QVERIFY(logPath.startsWith(m_dataDir.path()));
        // Drops what earlier steps logged, since the lines are counted below. The result is
        // ignored because there may be no file yet.
        QFile::remove(logPath);
        ZuAppStatus::logMessage(TaLogFile::sessionStartLine(QDateTime(QDate(2026, 12, 17), QTime(15, 21, 21))));
        ZuAppStatus(ZuAppStatus::Error, 3, "The still was not written", "TestArabicSystemLocale").logStatus();
        // Read without waiting, unlike the stills: the lines must be in the file by the time
        // logStatus returns.
        QFile log(logPath);
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
        // Two messages give three lines. The session start takes two, a time stamp with nothing
        // after it and then the session text, and the error takes one. Empty pieces, such as the
        // one after the last line break, are skipped.
        QCOMPARE(lines.size(), 3);
        QVERIFY2(QRegularExpression("^[0-9]{2}:[0-9]{2}:[0-9]{2}:[0-9]{3} $").match(lines.at(0)).hasMatch(),
                 qPrintable(lines.at(0)));
        // Compared whole because its date is fixed; the weekday must be in English as well. The
        // time stamps of the other lines come from the running clock and can only be matched by
        // pattern.
        QCOMPARE(lines.at(1), QString("******************* Session started: Thu, 17-12-2026 15:21:21 *******************"));
        QVERIFY2(QRegularExpression("^[0-9]{2}:[0-9]{2}:[0-9]{2}:[0-9]{3} Error 3 in TestArabicSystemLocale: "
                                    "The still was not written$")
                     .match(lines.at(2))
                     .hasMatch(),
                 qPrintable(lines.at(2)));
    }
};

QTEST_MAIN(TestArabicSystemLocale)

#include "tst_ArabicSystemLocale.moc"
