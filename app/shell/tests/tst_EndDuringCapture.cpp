// The program ends while it writes what it captured: its X server killed (a desktop session that
// ends, a remote display that goes) or a signal (SIGTERM, SIGHUP), during a recording and while a
// still is being written. The recording is closed and kept, a playable mp4 under its name; the
// still is written whole; the last line on standard error and in the log names them. A still that
// cannot be written within the bound of the end is named as lost, and its writer is broken off,
// not killed: nothing of it is left behind.
//
// The test executable is also the program: "--run record" starts a recording on the simulated
// microscope and says so; "--run still" takes a still whose write waits until the program has
// begun to end, and says when the write has begun; "--run endless-still" takes one whose writer
// never finishes, with a short bound for the end. The program's windows are on an X server of the
// test's own (PrivateDisplay), which the test kills.
#include "EndOfRunChecks.h"
#include "InProgramScenario.h"
#include "PrivateDisplay.h"
#include "TaAppGlobals.h"
#include "TaCameraHandler.h"
#include "TaDeviceSetManager.h"
#include "TaEndOfRun.h"
#include "TaGuiMainWindow.h"
#include "TaProgramMain.h"
#include "TaSnapshotMediaSaver.h"
#include "TaSnapshotMode.h"
#include "TaToolBase.h"
#include "TaVideoRecording.h"
#include "VideoMode.h"
#include "ZuAtomicFile.h"
#include "ZuDisplayLoss.h"
#include "ZuImageFile.h"
#include "ZuPendingWrite.h"
#include "ZuSignalCenter.h"

#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <thread>

namespace {

constexpr int kStartMs = 60000;
constexpr int kEndMs = 120000;
// A recording is ended once this much of it is on the disk: frames have reached the file.
constexpr qint64 kRecordedBytes = 200 * 1024;
const QString kMediaFolder = QStringLiteral("media");
// The bound of the end in the run whose still never finishes: it is reached, whatever the load.
constexpr int kShortEndBoundMs = 3000;

using InProgramScenario::mainWindow;
using InProgramScenario::say;
using InProgramScenario::when;

bool liveVideo()
{
    return TaDeviceSetManager::getInstance()->getActiveCamera()
        && TaDeviceSetManager::getInstance()->getCameraParam(4).toInt() == 1;
}

void startRecording()
{
    TaCameraHandler* handler = mainWindow()->cameraHandler();
    TaToolBase* videoTool = handler->videoMode()->tool();
    when([videoTool] { return liveVideo() && videoTool->isEnabled(); }, [handler, videoTool] {
        videoTool->slotActivate(true);
        when([handler] { return handler->currentMode() == 2 && liveVideo(); }, [handler] {
            mainWindow()->getLiveButton()->click();
            when([handler] { return handler->recording()->isRecording(); }, [] { say(QStringLiteral("RECORDING")); });
        });
    });
}

// The still's file is written by the saver's own writer, which waits here until the program has
// begun to end: the end comes while the still is under way.
void takeStillWrittenAtTheEnd()
{
    TaSnapshotMediaSaver::instance()->setWriter([](const QString& path, FIBITMAP* bitmap, int saveFlags, int format) {
        say(QStringLiteral("WRITING ") + path);
        while (!ZuPendingWrite::isCompleting())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return ZuImageFile::writeBitmap(bitmap, path, format, saveFlags);
    });
}

// A writer on a disk too slow for any bound: it writes the still's file over and over, a block at a
// time, until its writing is broken off.
void takeStillNeverFinished()
{
    TaEndOfRun::setCompletionMs(kShortEndBoundMs);
    TaSnapshotMediaSaver::instance()->setWriter([](const QString& path, FIBITMAP*, int, int) {
        ZuAtomicFile file(path);
        if (!file.open())
            return ZuAppStatus(ZuAppStatus::Error, -1, file.errorString(), QStringLiteral("takeStillNeverFinished"));
        const QByteArray block(64 * 1024, 'x');
        say(QStringLiteral("WRITING ") + path);
        while (file.seek(0) && file.write(block) == block.size())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return ZuAppStatus(ZuAppStatus::Error, -1, file.errorString(), QStringLiteral("takeStillNeverFinished"));
    });
}

// A writer that goes on whatever its writes say, as an encoder that compresses its picture to the
// end after its writes are refused, or a write the system holds: it never returns.
void takeStillNeverReturned()
{
    TaEndOfRun::setCompletionMs(kShortEndBoundMs);
    TaSnapshotMediaSaver::instance()->setWriter([](const QString& path, FIBITMAP*, int, int) -> ZuAppStatus {
        ZuAtomicFile file(path);
        file.open();
        const QByteArray block(64 * 1024, 'x');
        say(QStringLiteral("WRITING ") + path);
        for (;;) {
            file.seek(0);
            file.write(block);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
}

void takeStill()
{
    TaCameraHandler* handler = mainWindow()->cameraHandler();
    TaToolBase* stillTool = handler->snapshotMode()->tool();
    when([stillTool] { return liveVideo() && stillTool->isEnabled(); }, [handler, stillTool] {
        stillTool->slotActivate(true);
        when([handler] { return handler->currentMode() == 0 && liveVideo(); },
             [] { mainWindow()->getLiveButton()->click(); });
    });
}

// "--run record" or "--run still": the program, with the scenario once it has started.
int runProgram(const QString& scenario)
{
    // The clip export plug-in's offer, which makes recordings possible, without the tool plug-ins.
    QObject::connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalGetVideoRecordExtensions,
                     [](QStringList& extensions) {
                         if (!extensions.contains(QStringLiteral("mp4")))
                             extensions << QStringLiteral("mp4");
                     });
    QObject::connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalAppAboutToStart, [scenario] {
        QTimer::singleShot(0, qApp, [scenario] {
            if (scenario == QLatin1String("record")) {
                startRecording();
                return;
            }
            if (scenario == QLatin1String("endless-still"))
                takeStillNeverFinished();
            else if (scenario == QLatin1String("deaf-still"))
                takeStillNeverReturned();
            else
                takeStillWrittenAtTheEnd();
            takeStill();
        });
    });
    QByteArray program(ORVANTA_PROGRAM);
    char* arguments[] = {program.data(), nullptr};
    return orvantaMain(1, arguments);
}

// How a run ends.
enum class End { DisplayKilled, Terminated, HungUp };

} // namespace

Q_DECLARE_METATYPE(End)

class TestEndDuringCapture : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_data;

    QString media() const { return m_data->filePath(kMediaFolder); }
    QString logText() const { return EndOfRunChecks::fileText(m_data->filePath(QStringLiteral("errlog.txt"))); }
    QStringList mediaFiles() const { return EndOfRunChecks::filesIn(media()); }

    // Starts this executable as the program with the scenario, on `display` (or headless).
    void start(QProcess& program, const QString& scenario, const PrivateDisplay* display)
    {
        QVERIFY(QDir().mkpath(m_data->filePath(QStringLiteral("profiles"))));
        QVERIFY(QDir().mkpath(media()));
        QVERIFY(ZuAtomicFile::writeAtomically(m_data->filePath(QStringLiteral("profiles/lastsession.ini")),
                                              "[ver.2.3]\nMediaPath=" + media().toUtf8()
                                                  + "\nST_VideoFormat=mp4\nST_AutoSave=1\n",
                                              QStringLiteral("TestEndDuringCapture"))
                    .isOk());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORVANTA_DATA_DIR"), m_data->path());
        environment.insert(QStringLiteral("ORVANTA_DEVICE_PLUGIN_PATH"), QStringLiteral(ORVANTA_DRIVER_PLUGIN_DIR));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_data->path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (display)
            environment = display->environment(environment);
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--run"), scenario});
        QVERIFY(program.waitForStarted(kStartMs));
    }

    // Waits for a line of the scenario that starts with `word` and gives the rest of it; false
    // when the program ended or said nothing for too long.
    static bool waitForWord(QProcess& program, const QString& word, QString& output, QString* rest = nullptr)
    {
        for (;;) {
            for (const QString& line : output.split(QLatin1Char('\n'))) {
                if (line.startsWith(word)) {
                    if (rest)
                        *rest = line.mid(word.size()).trimmed();
                    return true;
                }
            }
            if (program.state() != QProcess::Running || !program.waitForReadyRead(kStartMs))
                return false;
            output += QString::fromLocal8Bit(program.readAllStandardOutput());
        }
    }

    // The program ends by itself with that exit code; its standard error goes to `errors`.
    static void verifyEnd(QProcess& program, int exitCode, QString& errors)
    {
        QVERIFY(program.waitForFinished(kEndMs));
        errors = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == exitCode, qPrintable(errors));
    }

    // The last line on standard error names the file, and the log holds that line (a close logs
    // the end of the session after it).
    void verifyLastLinesName(const QString& errors, const QString& file) const
    {
        const QString said = EndOfRunChecks::lastLine(errors);
        QVERIFY2(said.contains(file), qPrintable(errors));
        QVERIFY2(logText().contains(said), qPrintable(logText()));
    }

    // Ends the program as the row says.
    static void end(End how, QProcess& program, PrivateDisplay& display)
    {
        switch (how) {
        case End::DisplayKilled:
            display.end();
            break;
        case End::Terminated:
            program.terminate();
            break;
        case End::HungUp:
            ::kill(pid_t(program.processId()), SIGHUP);
            break;
        }
    }

    static void addEnds()
    {
        QTest::addColumn<End>("end");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("X server killed") << End::DisplayKilled << ZuDisplayLoss::kExitCode;
        QTest::newRow("SIGTERM") << End::Terminated << 0;
        QTest::newRow("SIGHUP") << End::HungUp << 0;
    }

private slots:
    void init() { m_data = std::make_unique<QTemporaryDir>(); }

    void theRecordingIsKept_data() { addEnds(); }

    void theRecordingIsKept()
    {
        QFETCH(End, end);
        QFETCH(int, exitCode);
        PrivateDisplay display;
        if (!display.start(kStartMs))
            QSKIP(qPrintable(QStringLiteral("no X server of the test's own: ") + display.why()));
        QProcess program;
        start(program, QStringLiteral("record"), &display);
        QString output;
        QVERIFY2(waitForWord(program, QStringLiteral("RECORDING"), output),
                 qPrintable(output + QString::fromLocal8Bit(program.readAllStandardError())));
        QTRY_VERIFY_WITH_TIMEOUT(EndOfRunChecks::bytesUnderWay(media()) >= kRecordedBytes, kStartMs);

        TestEndDuringCapture::end(end, program, display);
        QString errors;
        verifyEnd(program, exitCode, errors);

        // One video, complete under its name; nothing hidden beside it.
        const QStringList files = mediaFiles();
        QCOMPARE(files.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^Video_\\d{8}_\\d{6}\\.mp4$")).match(files.first()).hasMatch(),
                 qPrintable(files.join(QLatin1Char(' '))));
        const QString video = QDir(media()).filePath(files.first());
        EndOfRunChecks::verifyPlayable(video);
        verifyLastLinesName(errors, video);
    }

    // The end comes while the saver's worker writes a still: the still is written whole, and the
    // last words name it.
    void theStillBeingWrittenIsWrittenWhole_data() { addEnds(); }
    void theStillBeingWrittenIsWrittenWhole()
    {
        QFETCH(End, end);
        QFETCH(int, exitCode);
        PrivateDisplay display;
        if (!display.start(kStartMs))
            QSKIP(qPrintable(QStringLiteral("no X server of the test's own: ") + display.why()));
        QProcess program;
        start(program, QStringLiteral("still"), &display);
        QString output;
        QString still;
        QVERIFY2(waitForWord(program, QStringLiteral("WRITING "), output, &still) && !still.isEmpty(),
                 qPrintable(output + QString::fromLocal8Bit(program.readAllStandardError())));

        TestEndDuringCapture::end(end, program, display);
        QString errors;
        verifyEnd(program, exitCode, errors);

        QCOMPARE(mediaFiles(), QStringList{QDir(media()).relativeFilePath(still)});
        QImageReader reader(still);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(still + QStringLiteral(": ") + reader.errorString()));
        EndOfRunChecks::verifyDecodesWhole(still);
        verifyLastLinesName(errors, still);
    }

    // SIGTERM while a still is written that cannot be finished within the end's bound: its writer
    // is broken off at its next write, not killed, and leaves nothing behind; the still is named
    // as lost, with what was written of it, and no line says otherwise. A writer that does not
    // return once broken off does not hold the end: the program ends without it, a failure.
    void aStillNotFinishedInTheBoundIsNamedLost_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("leftBehind");
        QTest::newRow("broken off at its next write") << QStringLiteral("endless-still") << 0 << false;
        QTest::newRow("never returns") << QStringLiteral("deaf-still") << 1 << true;
    }

    void aStillNotFinishedInTheBoundIsNamedLost()
    {
        QFETCH(QString, scenario);
        QFETCH(int, exitCode);
        QFETCH(bool, leftBehind);
        PrivateDisplay display;
        if (!display.start(kStartMs))
            QSKIP(qPrintable(QStringLiteral("no X server of the test's own: ") + display.why()));
        QProcess program;
        start(program, scenario, &display);
        QString output;
        QString still;
        QVERIFY2(waitForWord(program, QStringLiteral("WRITING "), output, &still) && !still.isEmpty(),
                 qPrintable(output + QString::fromLocal8Bit(program.readAllStandardError())));
        QTRY_VERIFY_WITH_TIMEOUT(EndOfRunChecks::bytesUnderWay(media()) > 0, kStartMs);

        program.terminate();
        QString errors;
        verifyEnd(program, exitCode, errors);

        // Only the temporary file of a writer the end did not wait for, which the next start removes.
        const QStringList files = mediaFiles();
        QVERIFY2(files.size() == (leftBehind ? 1 : 0) && files.filter(QStringLiteral(".tmp-")).size() == files.size(),
                 qPrintable(files.join(QLatin1Char(' '))));
        const QString said = EndOfRunChecks::lastLine(errors);
        QVERIFY2(said.contains(still) && said.contains(QStringLiteral("Not finished")) && said.contains(QStringLiteral("MB")),
                 qPrintable(errors));
        QVERIFY2(logText().contains(said), qPrintable(logText()));
        QVERIFY2(!logText().contains(QStringLiteral("no progress")) && !logText().contains(QStringLiteral("Finished and kept")),
                 qPrintable(logText()));
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--run") == 0)
        return runProgram(QString::fromLatin1(argv[2]));
    QCoreApplication application(argc, argv);
    TestEndDuringCapture test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_EndDuringCapture.moc"
