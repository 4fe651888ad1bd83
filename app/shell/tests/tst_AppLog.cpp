/*
 * Checks how a status turns into log lines, status bar texts and message boxes, and how the log
 * file is rotated. The formatting tests call TaLogFile directly; the others go through
 * appLogCallback() or cleanLogFile() and read back the real file in a temporary data folder. The
 * tests share that folder and two globals, noGuiMode and mainWindowInstance, which init() resets
 * before each test and data row. One check has to run in main() before the QApplication is
 * created, because it covers errors raised while no application object exists.
 */
#include "TaAppGlobals.h"
#include "TaAppLogCallback.h"
#include "TaLogFile.h"
#include "ZuAppSettings.h"
#include "ZuDisplayText.h"

#include <QtTest>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QThread>

namespace {

// As long as a busy computer may take to end a thread or show a box: a passing test never waits it
// out.
constexpr int kWaitMs = 60000;

// Takes the place of the main window: appLogCallback() reaches it through mainWindowInstance, and
// the test counts what arrived in each list.
class RecordingSink : public TaStatusSink
{
public:
    void displayHelp(const QString& text, int seconds) override { help << qMakePair(text, seconds); }
    void showStatusDialog(ZuAppStatus status) override { dialogs << status; }
    QList<QPair<QString, int>> help;
    QList<ZuAppStatus> dialogs;
};

// A file that cannot be opened gives an empty list, so a log that was never created counts as 0
// lines, just like an empty one.
QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The fixed code 7 and place "Saver::save" are what the expected texts such as "Error 7 in
// Saver::save: disk full" are built from. The destinations are flags that can be combined; 0 names
// none.
ZuAppStatus statusWith(ZuAppStatus::Category category, int destinations, const QString& message = "disk full")
{
    ZuAppStatus status(category, 7, message, "Saver::save");
    status.setPreferredDestination(destinations);
    return status;
}

} // namespace

class TestAppLog : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dataDir;
    QString logPath() const { return TaLogFile::defaultPath(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dataDir.isValid());
        // Set before the settings are initialized and before a log path is asked for. The
        // comparison below proves that the log lies in the temporary folder, so the removals and
        // rotations of these tests cannot touch a real log.
        qputenv("ORVANTA_DATA_DIR", m_dataDir.path().toUtf8());
        ZuAppSettings::initialize("Marvedel", "ORVANTA", 2, 3, 0, 455, "PELMORA ORVANTA", false);
        QCOMPARE(QFileInfo(logPath()).absolutePath(), QFileInfo(m_dataDir.path()).absoluteFilePath());
    }

    void init()
    {
        QFile::remove(logPath());
        noGuiMode = false;
        // destinations() leaves this pointing at a sink on its own stack, so it must be cleared
        // before another test logs.
        mainWindowInstance = nullptr;
    }

    // An Ok status is written as its bare message; Error and Critical carry category, code and
    // place, and on the console also a leading blank.
    void lineFormats_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("fileMessage");
        QTest::addColumn<QString>("consoleLine");
        QTest::newRow("ok: short message") << int(ZuAppStatus::Ok) << "disk full" << "disk full";
        QTest::newRow("error: full message")
            << int(ZuAppStatus::Error) << "Error 7 in Saver::save: disk full" << " Error 7 in Saver::save: disk full";
        QTest::newRow("critical") << int(ZuAppStatus::Critical) << "Critical 7 in Saver::save: disk full"
                                  << " Critical 7 in Saver::save: disk full";
    }

    void lineFormats()
    {
        QFETCH(int, category);
        QFETCH(QString, fileMessage);
        QFETCH(QString, consoleLine);
        const ZuAppStatus status = statusWith(ZuAppStatus::Category(category), 0);
        // The time fields are padded with zeros and the milliseconds follow a colon: 9:05:07 and
        // 42 ms become "09:05:07:042".
        QCOMPARE(TaLogFile::fileLine(status, QTime(9, 5, 7, 42)), "09:05:07:042 " + fileMessage);
        QCOMPARE(TaLogFile::consoleLine(status), consoleLine);
    }

    // A path kept whole for a right-to-left box reaches the log file and the console as plain text.
    void linesCarryPathsWithoutTheirIsolates()
    {
        const QString path = QStringLiteral("/home/operator/Images/a.png");
        const ZuAppStatus status(ZuAppStatus::Error, 7, QStringLiteral("Cannot save %1").arg(ZuDisplayText::path(path)),
                                 QStringLiteral("Saver::save"));
        // Makes sure the message really carries the isolates; otherwise the two comparisons below
        // would pass with nothing removed.
        QVERIFY(status.getMessage() != QStringLiteral("Cannot save ") + path);
        QCOMPARE(TaLogFile::fileLine(status, QTime(9, 5, 7, 42)),
                 QStringLiteral("09:05:07:042 Error 7 in Saver::save: Cannot save ") + path);
        QCOMPARE(TaLogFile::consoleLine(status), QStringLiteral(" Error 7 in Saver::save: Cannot save ") + path);
    }

    void destinations_data()
    {
        QTest::addColumn<int>("destinations");
        QTest::addColumn<bool>("noGui");
        QTest::addColumn<bool>("inFile");
        QTest::addColumn<int>("helpTexts");
        QTest::addColumn<int>("dialogs");
        QTest::newRow("none goes to the file") << 0 << false << true << 0 << 0;
        QTest::newRow("file") << int(ZuAppStatus::DestLogFile) << false << true << 0 << 0;
        QTest::newRow("status bar only") << int(ZuAppStatus::DestStatusBar) << false << false << 1 << 0;
        QTest::newRow("dialog only") << int(ZuAppStatus::DestDialog) << false << false << 0 << 1;
        QTest::newRow("file and dialog") << int(ZuAppStatus::DestLogFile | ZuAppStatus::DestDialog) << false << true
                                         << 0 << 1;
        // Without a GUI, neither the sink's dialog nor its status bar is used, and the status
        // falls back to the file although its flags do not name it.
        QTest::newRow("no gui: dialog goes to the file only") << int(ZuAppStatus::DestDialog) << true << true << 0 << 0;
        QTest::newRow("no gui: status bar goes to the file only")
            << int(ZuAppStatus::DestStatusBar) << true << true << 0 << 0;
    }

    void destinations()
    {
        QFETCH(int, destinations);
        QFETCH(bool, noGui);
        QFETCH(bool, inFile);
        QFETCH(int, helpTexts);
        QFETCH(int, dialogs);
        RecordingSink sink;
        mainWindowInstance = &sink;
        noGuiMode = noGui;
        appLogCallback(statusWith(ZuAppStatus::Error, destinations, QString::fromUtf8("Ablage \u00FCberf\u00FCllt \u2014 \u5B58")));
        QCOMPARE(readLines(logPath()).size(), inFile ? 1 : 0);
        if (inFile) // UTF-8 by the real path: nothing turns into '?'.
            QVERIFY(readLines(logPath()).first().endsWith(QString::fromUtf8("Ablage \u00FCberf\u00FCllt \u2014 \u5B58")));
        QCOMPARE(sink.help.size(), helpTexts);
        // A status bar text is shown for 30 seconds; only rows that expect a text have a first
        // entry to look at.
        if (helpTexts)
            QCOMPARE(sink.help.first().second, 30);
        QCOMPARE(sink.dialogs.size(), dialogs);
    }

    // With no main window set, the callback has to bring up a message box itself. The timer lives
    // in the GUI thread and looks for that box every 10 ms, notes its thread and accepts it, which
    // ends the modal box.
    void dialogOffGuiThreadIsShownOnGuiThread()
    {
        QThread* boxThread = nullptr;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxThread = box->thread();
                box->accept();
            }
        });
        closer.start(10);
        QThread* worker = QThread::create([] { appLogCallback(statusWith(ZuAppStatus::Warning, ZuAppStatus::DestDialog)); });
        worker->start();
        // This blocks the GUI thread, so the worker can only finish if the callback does not wait
        // for the box to be closed. The box appears once the event loop runs in the QTRY below.
        QVERIFY(worker->wait(kWaitMs));
        delete worker;
        QTRY_VERIFY_WITH_TIMEOUT(boxThread != nullptr, kWaitMs);
        QCOMPARE(boxThread, QApplication::instance()->thread());
    }

    void concurrentWritersNeverTearLines()
    {
        constexpr int kThreads = 8;
        constexpr int kLinesEach = 400;
        QList<QThread*> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads << QThread::create([t] {
                // Each thread repeats its own letter, 'a' for thread 0 up to 'h' for thread 7.
                // More threads would need a wider letter range in the pattern below.
                const QString payload = QString(200, QChar('a' + t));
                for (int i = 0; i < kLinesEach; ++i)
                    appLogCallback(statusWith(ZuAppStatus::Ok, 0, payload));
            });
            threads.last()->start();
        }
        for (QThread* thread : threads) {
            QVERIFY(thread->wait(kWaitMs));
            delete thread;
        }
        const QStringList lines = readLines(logPath());
        QCOMPARE(lines.size(), kThreads * kLinesEach);
        // One captured letter and 199 repeats of it make the 200 of a payload, so a line mixed
        // from two threads or cut short does not match. The count of 3200 lines shows that none
        // was lost.
        const QRegularExpression wholeLine("^\\d\\d:\\d\\d:\\d\\d:\\d\\d\\d ([a-h])\\1{199}$");
        for (const QString& line : lines)
            QVERIFY2(wholeLine.match(line).hasMatch(), qPrintable(line.left(80)));
    }

    void rotation_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("rotated");
        QTest::newRow("exactly the limit stays") << TaLogFile::kRotateAboveBytes << false;
        QTest::newRow("one byte more rotates") << TaLogFile::kRotateAboveBytes + 1 << true;
    }

    void rotation()
    {
        QFETCH(qint64, size);
        QFETCH(bool, rotated);
        const QString oldPath = m_dataDir.filePath(TaLogFile::oldLogFileName());
        {
            // The 5 bytes of "older" tell afterwards whether the old log was replaced. The block
            // closes both files before cleanLogFile() runs, so their sizes are final and no open
            // handle hinders the renaming.
            QFile old(oldPath);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("older");
            QFile log(logPath());
            QVERIFY(log.open(QIODevice::WriteOnly));
            QVERIFY(log.resize(size));
        }
        cleanLogFile();
        // Rotation moves the log away and creates no new one; the old log then has the size the
        // log had.
        QCOMPARE(QFile::exists(logPath()), !rotated);
        QCOMPARE(QFileInfo(oldPath).size(), rotated ? size : qint64(5));
        // The path must be free again, since rotationFailureKeepsBothFiles() creates a folder
        // there.
        QFile::remove(oldPath);
    }

    void rotationFailureKeepsBothFiles()
    {
        // A folder named like the old log cannot be replaced by a file.
        const QString oldPath = m_dataDir.filePath(TaLogFile::oldLogFileName());
        // The subfolder keeps the folder from being empty, so it cannot be removed as an empty
        // folder either.
        QVERIFY(QDir().mkpath(oldPath + "/blocker"));
        {
            QFile log(logPath());
            QVERIFY(log.open(QIODevice::WriteOnly));
            QByteArray filler(int(TaLogFile::kRotateAboveBytes) + 10, 'x');
            // Ends the filler's line, so that the message appended after the failed rotation
            // stands on a line of its own.
            filler.back() = '\n';
            QCOMPARE(log.write(filler), qint64(filler.size()));
        }
        cleanLogFile();
        QVERIFY(QFileInfo(oldPath).isDir());
        const QStringList lines = readLines(logPath());
        QVERIFY(!lines.isEmpty());
        QVERIFY2(lines.last().contains("Cannot rename log file to " + oldPath), qPrintable(lines.last()));
        QDir(oldPath).removeRecursively();
    }
};

int main(int argc, char** argv)
{
    // The callback is installed before anything else, as the program does.
    ZuAppStatus::setLogCB(appLogCallback);
    ZuAppStatus::setLogLimit(ZuAppStatus::Error);
    // Without an application object an error with a dialog destination is kept, the first one only.
    {
        appLogCallback(statusWith(ZuAppStatus::Error, ZuAppStatus::DestDialog, "first"));
        appLogCallback(statusWith(ZuAppStatus::Critical, ZuAppStatus::DestDialog, "second"));
        appLogCallback(statusWith(ZuAppStatus::Warning, ZuAppStatus::DestDialog, "warning"));
        // The later Critical does not replace the first Error, though it is graver. No test is
        // running yet, so a mismatch is reported through the exit code.
        if (getStartupStatus().shortStatusMsg() != QLatin1String("first")) {
            qCritical("startup status does not hold the first error");
            return 1;
        }
        resetStartupStatus();
    }
    QApplication app(argc, argv);
    TestAppLog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_AppLog.moc"
