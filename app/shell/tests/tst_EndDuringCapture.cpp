// The program ends while it writes what it captured: its X server killed (a desktop session that
// ends, a remote display that goes) during a recording and while a still is being written, or a
// signal (SIGTERM, SIGHUP) during a recording. The recording is closed and kept, a playable mp4
// under its name; the still is written whole; after the end of the display the last line on
// standard error and in the log names them.
//
// The test executable is also the program: "--run record" starts a recording on the simulated
// microscope and says so; "--run still" takes a still whose write waits until the program has
// heard that its display ended, and says when the write has begun. The program's windows are on an
// X server of the test's own (PrivateDisplay), which the test kills.
#include "PrivateDisplay.h"
#include "TaAppGlobals.h"
#include "TaCameraHandler.h"
#include "TaDeviceSetManager.h"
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
#include <QDirIterator>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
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

// Inside the program: what the scenario says to the test, one line each.
void say(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

TaGuiMainWindow* mainWindow()
{
    return dynamic_cast<TaGuiMainWindow*>(mainWindowInstance);
}

// Inside the program: runs `step` once `ready` holds, looking again every 50 ms.
void when(std::function<bool()> ready, std::function<void()> step)
{
    if (ready()) {
        step();
        return;
    }
    QTimer::singleShot(50, qApp, [ready, step] { when(ready, step); });
}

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
// begun to end at once because its display ended: the display goes while the still is under way.
void takeStill()
{
    TaSnapshotMediaSaver::instance()->setWriter([](const QString& path, FIBITMAP* bitmap, int saveFlags, int format) {
        say(QStringLiteral("WRITING ") + path);
        while (!ZuPendingWrite::isCompleting())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return ZuImageFile::writeBitmap(bitmap, path, format, saveFlags);
    });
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
        QTimer::singleShot(0, qApp, [scenario] { scenario == QLatin1String("record") ? startRecording() : takeStill(); });
    });
    QByteArray program(ORVANTA_PROGRAM);
    char* arguments[] = {program.data(), nullptr};
    return orvantaMain(1, arguments);
}

// How a run ends.
enum class End { DisplayKilled, Terminated, HungUp };

QString lastLine(const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last();
}

// The file decodes from its first byte to its last without an error (FFmpeg's own reader).
void verifyDecodesWhole(const QString& path)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    QVERIFY2(!ffmpeg.isEmpty(), "ffmpeg is not installed (scripts/common.sh installs it)");
    QProcess decoder;
    decoder.setProcessChannelMode(QProcess::MergedChannels);
    decoder.start(ffmpeg, {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"),
                           path, QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
    QVERIFY(decoder.waitForFinished(kEndMs));
    const QString errors = QString::fromLocal8Bit(decoder.readAll());
    QVERIFY2(decoder.exitStatus() == QProcess::NormalExit && decoder.exitCode() == 0 && errors.trimmed().isEmpty(),
             qPrintable(path + QStringLiteral(": ") + errors));
}

// The video frames of an mp4, as FFmpeg counts them by reading every packet.
int videoFrames(const QString& path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                                            QStringLiteral("-select_streams"), QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                                            QStringLiteral("stream=nb_read_frames"), QStringLiteral("-of"),
                                            QStringLiteral("csv=p=0"), path});
    if (!probe.waitForFinished(kEndMs) || probe.exitCode() != 0)
        return -1;
    return QString::fromLatin1(probe.readAllStandardOutput()).trimmed().toInt();
}

} // namespace

Q_DECLARE_METATYPE(End)

class TestEndDuringCapture : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_data;

    QString media() const { return m_data->filePath(kMediaFolder); }
    QString logText() const
    {
        QFile log(m_data->filePath(QStringLiteral("errlog.txt")));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    // Every file in the media folder and below it, hidden ones too, relative to it.
    QStringList mediaFiles() const
    {
        QStringList files;
        QDirIterator it(media(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(media()).relativeFilePath(it.next());
        files.sort();
        return files;
    }

    // A recording in progress: the hidden file the writer fills.
    qint64 recordedBytes() const
    {
        qint64 bytes = 0;
        for (const QString& file : mediaFiles()) {
            if (file.contains(QStringLiteral(".tmp-")))
                bytes = qMax(bytes, QFileInfo(QDir(media()).filePath(file)).size());
        }
        return bytes;
    }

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

    // The last line on standard error and in the log names the file.
    void verifyLastLinesName(const QString& errors, const QString& file) const
    {
        QVERIFY2(lastLine(errors).contains(file), qPrintable(errors));
        QVERIFY2(lastLine(logText()).contains(file), qPrintable(logText()));
    }

private slots:
    void init() { m_data = std::make_unique<QTemporaryDir>(); }

    void theRecordingIsKept_data()
    {
        QTest::addColumn<End>("end");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("X server killed") << End::DisplayKilled << ZuDisplayLoss::kExitCode;
        QTest::newRow("SIGTERM") << End::Terminated << 0;
        QTest::newRow("SIGHUP") << End::HungUp << 0;
    }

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
        QTRY_VERIFY_WITH_TIMEOUT(recordedBytes() >= kRecordedBytes, kStartMs);

        switch (end) {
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
        QString errors;
        verifyEnd(program, exitCode, errors);

        // One video, complete under its name; nothing hidden beside it.
        const QStringList files = mediaFiles();
        QCOMPARE(files.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^Video_\\d{8}_\\d{6}\\.mp4$")).match(files.first()).hasMatch(),
                 qPrintable(files.join(QLatin1Char(' '))));
        const QString video = QDir(media()).filePath(files.first());
        verifyDecodesWhole(video);
        QVERIFY2(videoFrames(video) > 0, qPrintable(video));
        if (end == End::DisplayKilled)
            verifyLastLinesName(errors, video);
    }

    // The display ends while the saver's worker writes a still: the still is written whole, and
    // the last words name it.
    void theStillBeingWrittenIsWrittenWhole()
    {
        PrivateDisplay display;
        if (!display.start(kStartMs))
            QSKIP(qPrintable(QStringLiteral("no X server of the test's own: ") + display.why()));
        QProcess program;
        start(program, QStringLiteral("still"), &display);
        QString output;
        QString still;
        QVERIFY2(waitForWord(program, QStringLiteral("WRITING "), output, &still) && !still.isEmpty(),
                 qPrintable(output + QString::fromLocal8Bit(program.readAllStandardError())));

        display.end();
        QString errors;
        verifyEnd(program, ZuDisplayLoss::kExitCode, errors);

        QCOMPARE(mediaFiles(), QStringList{QDir(media()).relativeFilePath(still)});
        QImageReader reader(still);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(still + QStringLiteral(": ") + reader.errorString()));
        verifyDecodesWhole(still);
        verifyLastLinesName(errors, still);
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
