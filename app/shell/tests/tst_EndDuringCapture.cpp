// The program ends while it writes what it captured: its X server killed (a desktop session that
// ends, a remote display that goes) or a signal (SIGTERM, SIGHUP), during a recording and while a
// still is being written. The recording is closed and kept, a playable mp4 under its name; the
// still is written whole; the last line on standard error and in the log names them. A still that
// cannot be written within the bound of the end is named as lost, and its writer is broken off,
// not killed: nothing of it is left behind.
//
// A recording whose finish does not return (the system holds it on a hung mount) is named as not
// finished once the bound of the end has passed, and the program ends without it, with exit code
// 1. A recording that lost frames on the way is named with them, in the last line, which only the
// end line of the session follows.
//
// The test executable is also the program: "--run record" starts a recording on the simulated
// microscope and says so; "--run still" takes a still whose write waits until the program has
// begun to end, and says when the write has begun; "--run endless-still" takes one whose writer
// never finishes, with a short bound for the end; "--run held-record" records through a writer
// whose finish never returns, with a short bound; "--run dropping-record" records through one
// whose first frame waits until the end begins, and says when frames have been lost. The
// program's windows are on an X server of the test's own (PrivateDisplay), which the test kills.
#include "EndOfRunChecks.h"
#include "InProgramScenario.h"
#include "PrivateDisplay.h"
#include "StandInVideoWriter.h"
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
// Until the scenario has said what it did. The program says nothing before: its start, the live
// image and a still of 3840 x 2160 took up to 55 s on two cores beside 16 busy loops (and more
// than 60 s in a cold build's run, where a wait for 60 s of silence lost the program still running).
constexpr int kScenarioMs = 300000;
constexpr int kEndMs = 120000;
// A recording is ended once this much of it is on the disk: frames have reached the file.
constexpr qint64 kRecordedBytes = 200 * 1024;
const QString kMediaFolder = QStringLiteral("media");
// The bound of the end in the runs whose still or recording never finishes: it is reached,
// whatever the load.
constexpr int kShortEndBoundMs = 3000;
// Frames shown while the recording's first frame waits: the camera delivers at most two and a
// half of them per frame the recording takes (60 frames per second at most, the recording 25 or
// as fast as the live image), so the recording has taken more than its queue holds (30) and lost
// the rest.
constexpr quint64 kShownWhileHeld = 150;

using InProgramScenario::mainWindow;
using InProgramScenario::say;
using InProgramScenario::when;

bool liveVideo()
{
    return TaDeviceSetManager::getInstance()->getActiveCamera()
        && TaDeviceSetManager::getInstance()->getCameraParam(4).toInt() == 1;
}

void startRecording(std::function<void()> recording = [] { say(QStringLiteral("RECORDING")); })
{
    TaCameraHandler* handler = mainWindow()->cameraHandler();
    TaToolBase* videoTool = handler->videoMode()->tool();
    when([videoTool] { return liveVideo() && videoTool->isEnabled(); }, [handler, videoTool, recording] {
        videoTool->slotActivate(true);
        when([handler] { return handler->currentMode() == 2 && liveVideo(); }, [handler, recording] {
            mainWindow()->getLiveButton()->click();
            when([handler] { return handler->recording()->isRecording(); }, recording);
        });
    });
}

// A recording whose first frame waits until the end begins: says "DROPPING" once the camera has
// delivered so many frames meanwhile that the recording lost some.
void startRecordingThatDropsFrames()
{
    StandInVideoWriter::standInForEveryWriter(StandInVideoWriter::Hold::FramesUntilTheEnd);
    startRecording([] {
        when(StandInVideoWriter::framesHeld, [] {
            const quint64 shown = mainWindow()->cameraHandler()->shownFrameCount();
            when([shown] { return mainWindow()->cameraHandler()->shownFrameCount() >= shown + kShownWhileHeld; },
                 [] { say(QStringLiteral("DROPPING")); });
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

// Writes the still's file a block at a time, as a disk too slow for any bound, until a write is
// refused (its writing broken off); says how much the file had then.
void writeUntilRefused(ZuAtomicFile& file)
{
    const QByteArray block(64 * 1024, 'x');
    say(QStringLiteral("WRITING ") + file.targetPath());
    while (file.write(block) == block.size())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    say(QStringLiteral("REFUSED AT ") + QString::number(file.size()));
}

// A writer that never finishes: it returns once its writing is broken off.
void takeStillNeverFinished()
{
    TaEndOfRun::setCompletionMs(kShortEndBoundMs);
    TaSnapshotMediaSaver::instance()->setWriter([](const QString& path, FIBITMAP*, int, int) {
        ZuAtomicFile file(path);
        if (!file.open())
            return ZuAppStatus(ZuAppStatus::Error, -1, file.errorString(), QStringLiteral("takeStillNeverFinished"));
        writeUntilRefused(file);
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
        writeUntilRefused(file);
        for (;;)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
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
            if (scenario == QLatin1String("held-record")) {
                TaEndOfRun::setCompletionMs(kShortEndBoundMs);
                StandInVideoWriter::standInForEveryWriter(StandInVideoWriter::Hold::FinishNeverReturns);
                startRecording();
                return;
            }
            if (scenario == QLatin1String("dropping-record")) {
                startRecordingThatDropsFrames();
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
    // The display of the function under way, from its program's start on.
    PrivateDisplay* m_display = nullptr;

    QString media() const { return m_data->filePath(kMediaFolder); }
    QString logText() const { return EndOfRunChecks::fileText(m_data->filePath(QStringLiteral("errlog.txt"))); }
    QStringList mediaFiles() const { return EndOfRunChecks::filesIn(media()); }

    // Starts this executable as the program with the scenario, on `display` (or headless).
    void start(QProcess& program, const QString& scenario, PrivateDisplay* display)
    {
        m_display = display;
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

    // Waits for a line of the scenario that starts with `word` and gives the rest of it; fails the
    // test, saying how the program ended, when it ended first or did not say it in time.
    bool waitForWord(QProcess& program, const QString& word, QString& output, QString* rest = nullptr)
    {
        QString why;
        if (EndOfRunChecks::waitForWord(program, word, output, kScenarioMs, rest, &why))
            return true;
        if (m_display)
            why += QStringLiteral("\nAnd ") + m_display->state() + QLatin1Char('.');
        QTest::qFail(qPrintable(why), __FILE__, __LINE__);
        return false;
    }

    // The program ends by itself with that exit code; its standard error goes to `errors`.
    static void verifyEnd(QProcess& program, int exitCode, QString& errors)
    {
        const bool ended = program.waitForFinished(kEndMs);
        errors = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(ended, qPrintable(EndOfRunChecks::howItEnded(program) + QStringLiteral(": ") + errors));
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == exitCode,
                 qPrintable(EndOfRunChecks::howItEnded(program) + QStringLiteral(": ") + errors));
    }

    // The last line on standard error names the file, and it is the last line of the log, which
    // only the end line of the session follows.
    void verifyLastLinesName(const QString& errors, const QString& file) const
    {
        const QString said = EndOfRunChecks::lastLine(errors);
        QVERIFY2(said.contains(file), qPrintable(errors));
        QVERIFY2(EndOfRunChecks::saidLastInLog(logText(), said), qPrintable(logText()));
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
    void init()
    {
        m_data = std::make_unique<QTemporaryDir>();
        m_display = nullptr;
    }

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
        if (!waitForWord(program, QStringLiteral("RECORDING"), output))
            return;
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
        if (!waitForWord(program, QStringLiteral("WRITING "), output, &still))
            return;
        QVERIFY(!still.isEmpty());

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
    // as lost, with what the file had when its writing was refused, and no line says otherwise. A
    // writer that does not return once broken off does not hold the end: the program ends without
    // it. Either way the end lost a still: exit code 1.
    void aStillNotFinishedInTheBoundIsNamedLost_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<bool>("leftBehind");
        QTest::newRow("broken off at its next write") << QStringLiteral("endless-still") << false;
        QTest::newRow("never returns") << QStringLiteral("deaf-still") << true;
    }

    void aStillNotFinishedInTheBoundIsNamedLost()
    {
        QFETCH(QString, scenario);
        QFETCH(bool, leftBehind);
        PrivateDisplay display;
        if (!display.start(kStartMs))
            QSKIP(qPrintable(QStringLiteral("no X server of the test's own: ") + display.why()));
        QProcess program;
        start(program, scenario, &display);
        QString output;
        QString still;
        if (!waitForWord(program, QStringLiteral("WRITING "), output, &still))
            return;
        QVERIFY(!still.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(EndOfRunChecks::bytesUnderWay(media()) > 0, kStartMs);

        program.terminate();
        QString errors;
        verifyEnd(program, 1, errors);
        if (QTest::currentTestFailed())
            return;
        QString refusedAt;
        if (!waitForWord(program, QStringLiteral("REFUSED AT "), output, &refusedAt))
            return;

        // Only the temporary file of a writer the end did not wait for, which the next start removes.
        const QStringList files = mediaFiles();
        QVERIFY2(files.size() == (leftBehind ? 1 : 0) && files.filter(QStringLiteral(".tmp-")).size() == files.size(),
                 qPrintable(files.join(QLatin1Char(' '))));
        const QString said = EndOfRunChecks::lastLine(errors);
        QVERIFY2(said.contains(still) && said.contains(QStringLiteral("Not finished")), qPrintable(errors));
        // The figure is what the file had when its writing was refused, to the tenth of a megabyte.
        const QRegularExpressionMatch written =
            QRegularExpression(QStringLiteral("([0-9.]+)\u00A0MB of it were written")).match(said);
        QVERIFY2(written.hasMatch(), qPrintable(said));
        const double hadMegabytes = refusedAt.toLongLong() / (1024.0 * 1024.0);
        QVERIFY2(hadMegabytes > 0.0 && qAbs(written.captured(1).toDouble() - hadMegabytes) <= 0.05 + 1e-9,
                 qPrintable(QStringLiteral("%1 MB in the file: %2").arg(hadMegabytes).arg(said)));
        QVERIFY2(EndOfRunChecks::saidLastInLog(logText(), said), qPrintable(logText()));
        QVERIFY2(!logText().contains(QStringLiteral("no progress")) && !logText().contains(QStringLiteral("Finished and kept")),
                 qPrintable(logText()));
    }

    // SIGTERM while the simulated camera records through a writer whose finish never returns (a
    // finish the system holds on a hung mount): once the end's bound has passed, the recording is
    // named as not finished, and the program ends at once without it, exit code 1, the finish still
    // held. Its temporary file stays for the next start to remove.
    void aRecordingWhoseFinishIsHeldDoesNotHoldTheEnd()
    {
        PrivateDisplay display;
        if (!display.start(kStartMs))
            QSKIP(qPrintable(QStringLiteral("no X server of the test's own: ") + display.why()));
        QProcess program;
        start(program, QStringLiteral("held-record"), &display);
        QString output;
        if (!waitForWord(program, QStringLiteral("RECORDING"), output))
            return;
        QTRY_VERIFY_WITH_TIMEOUT(EndOfRunChecks::bytesUnderWay(media()) >= kRecordedBytes, kStartMs);

        program.terminate();
        QString errors;
        verifyEnd(program, 1, errors);
        if (QTest::currentTestFailed())
            return;

        const QStringList files = mediaFiles();
        QVERIFY2(files.size() == 1 && files.first().contains(QStringLiteral(".tmp-")), qPrintable(files.join(QLatin1Char(' '))));
        const QString said = EndOfRunChecks::lastLine(errors);
        QVERIFY2(said.contains(QStringLiteral("Not finished")) && said.contains(QStringLiteral("Video_"))
                     && said.contains(QStringLiteral("does not wait")),
                 qPrintable(errors));
        QVERIFY2(EndOfRunChecks::saidLastInLog(logText(), said), qPrintable(logText()));
    }

    // SIGTERM while the simulated camera records, after the recording lost frames (a writer too
    // slow for the camera): the video is kept whole, and the end's last line, on standard error
    // and in the log, says how many frames it lost; nothing but the session's end line follows it,
    // and nothing else tells the loss again.
    void theLastLineNamesTheFramesLost()
    {
        PrivateDisplay display;
        if (!display.start(kStartMs))
            QSKIP(qPrintable(QStringLiteral("no X server of the test's own: ") + display.why()));
        QProcess program;
        start(program, QStringLiteral("dropping-record"), &display);
        QString output;
        if (!waitForWord(program, QStringLiteral("DROPPING"), output))
            return;

        program.terminate();
        QString errors;
        verifyEnd(program, 0, errors);
        if (QTest::currentTestFailed())
            return;

        const QStringList files = mediaFiles();
        QCOMPARE(files.size(), 1);
        const QString video = QDir(media()).filePath(files.first());
        EndOfRunChecks::verifyPlayable(video);
        const QString said = EndOfRunChecks::lastLine(errors);
        const QRegularExpressionMatch lost = QRegularExpression(QStringLiteral("frames lost: (\\d+) of (\\d+)")).match(said);
        QVERIFY2(said.contains(video) && lost.hasMatch() && lost.captured(1).toInt() > 0
                     && lost.captured(1).toInt() < lost.captured(2).toInt(),
                 qPrintable(errors));
        QVERIFY2(EndOfRunChecks::saidLastInLog(logText(), said), qPrintable(logText()));
        QCOMPARE(logText().count(QStringLiteral("frames")), 1);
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
