// The program ends during a recording with the network camera: SIGTERM, SIGHUP, two SIGTERMs in a
// row, or the operator's close with "Yes" to the question whether to close during a recording. The
// recording is finished and kept, a playable mp4 under its name with nothing hidden beside it, and
// the last line on standard error, which is the last line of the log but for the session's end,
// names it. A recording whose finish does not return (the system holds it on a hung mount) is
// named as not finished once the end's bound has passed, and the program ends without it, exit
// code 1.
//
// The test executable is also the program ("--run <ending>"): it chooses the network camera of a
// camera server on 127.0.0.1, starts a recording and says so; for the close it closes the window
// itself once frames have reached the file, answering the question with "Yes"; for the held finish
// it records through a writer whose finish never returns, with a short bound for the end.
#include "DvServerProcess.h"
#include "EndOfRunChecks.h"
#include "InProgramScenario.h"
#include "StandInVideoWriter.h"
#include "TaAppGlobals.h"
#include "TaCameraHandler.h"
#include "TaDeviceSetManager.h"
#include "TaEndOfRun.h"
#include "TaGuiMainWindow.h"
#include "TaProgramMain.h"
#include "TaQuestionBox.h"
#include "TaToolBase.h"
#include "TaVideoRecording.h"
#include "VideoMode.h"
#include "ZuDeviceDirector.h"
#include "ZuPhotoDevice.h"
#include "ZuPhotoDeviceDriver.h"
#include "ZuSignalCenter.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <functional>

namespace {

const QString kCameraName = QStringLiteral("NetworkCam:127.0.0.1");
// Start-up, discovery of the server, live view and the first frames of the file; generous for a
// loaded computer.
constexpr int kStartMs = 120000;
// Until the scenario says it records: the program says nothing before, and a cold start on a busy
// computer with two cores takes minutes.
constexpr int kScenarioMs = 300000;
constexpr int kEndMs = 120000;
// The bound of the end in the run whose recording's finish never returns.
constexpr int kShortEndBoundMs = 3000;
// A recording is ended once this much of it is on the disk: frames have reached the file.
constexpr qint64 kRecordedBytes = 200 * 1024;
const QString kMediaFolder = QStringLiteral("media");

enum class Ending { Sigterm, Sighup, CloseYes, SigtermTwice, SigtermFinishHeld };

using InProgramScenario::mainWindow;
using InProgramScenario::say;
using InProgramScenario::when;

bool liveOnTheNetworkCamera()
{
    if (!TaDeviceSetManager::hasInstance())
        return false;
    TaDeviceSetManager* manager = TaDeviceSetManager::getInstance();
    const ZuPhotoDevice* camera = manager->getActiveCamera();
    return camera && camera->getName() == kCameraName
        && manager->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt() == ZuPhotoDeviceDriver::CamStateLive;
}

void startRecording(const QString& media, bool closeWhenRecorded)
{
    TaCameraHandler* handler = mainWindow()->cameraHandler();
    TaToolBase* videoTool = handler->videoMode()->tool();
    when([videoTool] { return liveOnTheNetworkCamera() && videoTool->isEnabled(); }, [=] {
        videoTool->slotActivate(true);
        when([handler] { return handler->currentMode() == 2 && liveOnTheNetworkCamera(); }, [=] {
            mainWindow()->getLiveButton()->click();
            when([handler] { return handler->recording()->isRecording(); }, [=] {
                say(QStringLiteral("RECORDING"));
                if (closeWhenRecorded)
                    when([media] { return EndOfRunChecks::bytesUnderWay(media) >= kRecordedBytes; },
                         [] { mainWindow()->window()->close(); });
            });
        });
    });
}

int runProgram(const QString& ending, const QString& media)
{
    // The clip export plug-in's offer, which makes recordings possible, without the tool plug-ins.
    QObject::connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalGetVideoRecordExtensions,
                     [](QStringList& extensions) {
                         if (!extensions.contains(QStringLiteral("mp4")))
                             extensions << QStringLiteral("mp4");
                     });
    // The operator answers "Yes" to the close during a recording.
    TaQuestionBox::setAnswerer([](const TaQuestionBox::Question& question) {
        return question.buttons & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok;
    });
    const bool closeWhenRecorded = Ending(ending.toInt()) == Ending::CloseYes;
    if (Ending(ending.toInt()) == Ending::SigtermFinishHeld) {
        TaEndOfRun::setCompletionMs(kShortEndBoundMs);
        StandInVideoWriter::standInForEveryWriter(StandInVideoWriter::Hold::FinishNeverReturns);
    }
    QObject::connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalAppAboutToStart, [media, closeWhenRecorded] {
        QTimer::singleShot(0, qApp, [media, closeWhenRecorded] { startRecording(media, closeWhenRecorded); });
    });
    QByteArray program(ORVANTA_PROGRAM);
    char* arguments[] = {program.data(), nullptr};
    return orvantaMain(1, arguments);
}

} // namespace

Q_DECLARE_METATYPE(Ending)

class TestEndDuringNetworkRecording : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_plugins;
    DvServerProcess m_server{QStringLiteral(ORVANTA_SERVER)};

private slots:
    void initTestCase()
    {
        QVERIFY(m_plugins.isValid() && m_server.isValid());
        QVERIFY(QFile::copy(QStringLiteral(PICTAVO_PLUGIN_FILE), m_plugins.filePath(QStringLiteral("libPictavo.so"))));
        QVERIFY2(m_server.start(), qPrintable(m_server.failure()));
    }

    void cleanupTestCase() { m_server.stop(); }

    void theRecordingIsKeptAndNamed_data()
    {
        QTest::addColumn<Ending>("ending");
        QTest::newRow("SIGTERM") << Ending::Sigterm;
        QTest::newRow("SIGHUP") << Ending::Sighup;
        QTest::newRow("close, Yes") << Ending::CloseYes;
        QTest::newRow("SIGTERM twice") << Ending::SigtermTwice;
        QTest::newRow("SIGTERM, finish held") << Ending::SigtermFinishHeld;
    }
    void theRecordingIsKeptAndNamed()
    {
        QFETCH(Ending, ending);
        QTemporaryDir data;
        QVERIFY(data.isValid());
        const QString media = data.filePath(kMediaFolder);
        QVERIFY(QDir().mkpath(media));
        {
            // The operator chose the network camera last time, on the loopback network.
            QVERIFY(QDir().mkpath(data.filePath(QStringLiteral("profiles"))));
            QSettings lastSession(data.filePath(QStringLiteral("profiles/lastsession.ini")), QSettings::IniFormat);
            lastSession.beginGroup(QStringLiteral("ver.2.3"));
            lastSession.setValue(QStringLiteral("Active_device_set"), kCameraName);
            lastSession.setValue(QStringLiteral("NetworkCamera/Network"), QStringLiteral("lo"));
            lastSession.setValue(QStringLiteral("MediaPath"), media);
            lastSession.setValue(QStringLiteral("ST_AutoSave"), 1);
            lastSession.setValue(QStringLiteral("ST_VideoFormat"), QStringLiteral("mp4"));
            lastSession.endGroup();
            lastSession.sync();
            QCOMPARE(lastSession.status(), QSettings::NoError);
        }
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORVANTA_DATA_DIR"), data.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), data.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QString::fromLatin1(ZuDeviceDirector::kPluginPathVariable), m_plugins.path());
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--run"), QString::number(int(ending)), media});
        QVERIFY(program.waitForStarted(kStartMs));
        QString output;
        QString why;
        QVERIFY2(EndOfRunChecks::waitForWord(program, QStringLiteral("RECORDING"), output, kScenarioMs, nullptr, &why),
                 qPrintable(why));
        QTRY_VERIFY_WITH_TIMEOUT(EndOfRunChecks::bytesUnderWay(media) >= kRecordedBytes, kStartMs);
        if (ending == Ending::Sigterm || ending == Ending::SigtermFinishHeld) {
            program.terminate();
        } else if (ending == Ending::SigtermTwice) {
            // The second once the end has finished the file and the close goes on.
            program.terminate();
            const auto finished = [&media] {
                const QStringList files = EndOfRunChecks::filesIn(media);
                return files.size() == 1 && files.first().endsWith(QStringLiteral(".mp4"));
            };
            QTRY_VERIFY_WITH_TIMEOUT(finished(), kEndMs);
            program.terminate();
        } else if (ending == Ending::Sighup) {
            ::kill(pid_t(program.processId()), SIGHUP);
        }

        const bool ended = program.waitForFinished(kEndMs);
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(ended, qPrintable(EndOfRunChecks::howItEnded(program) + QStringLiteral(": ") + errors));
        const bool held = ending == Ending::SigtermFinishHeld;
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == (held ? 1 : 0),
                 qPrintable(EndOfRunChecks::howItEnded(program) + QStringLiteral(": ") + errors));

        const QStringList files = EndOfRunChecks::filesIn(media);
        const QString said = EndOfRunChecks::lastLine(errors);
        const QString log = EndOfRunChecks::fileText(data.filePath(QStringLiteral("errlog.txt")));
        QVERIFY2(EndOfRunChecks::saidLastInLog(log, said), qPrintable(log));
        if (held) {
            // Only the temporary file of the finish that never returned, which the next start removes.
            QVERIFY2(files.size() == 1 && files.first().contains(QStringLiteral(".tmp-")),
                     qPrintable(files.join(QLatin1Char(' '))));
            QVERIFY2(said.contains(QStringLiteral("Not finished")) && said.contains(QStringLiteral("Video_"))
                         && said.contains(QStringLiteral("does not wait")),
                     qPrintable(errors));
            return;
        }
        // The second signal changes nothing of the end under way: no wait of the close is broken
        // off (a camera server's answer), so nothing went wrong.
        if (ending == Ending::SigtermTwice) {
            const QString afterStart = log.mid(log.lastIndexOf(QStringLiteral("Video recording started")));
            QVERIFY2(!afterStart.contains(QStringLiteral(" Error ")), qPrintable(afterStart));
        }
        // One video, complete under its name; nothing hidden beside it.
        QCOMPARE(files.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^Video_\\d{8}_\\d{6}\\.mp4$")).match(files.first()).hasMatch(),
                 qPrintable(files.join(QLatin1Char(' '))));
        const QString video = QDir(media).filePath(files.first());
        EndOfRunChecks::verifyPlayable(video);
        QVERIFY2(said.contains(video), qPrintable(errors));
    }
};

int main(int argc, char** argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--run") == 0)
        return runProgram(QString::fromLatin1(argv[2]), QString::fromLocal8Bit(argv[3]));
    QCoreApplication application(argc, argv);
    TestEndDuringNetworkRecording test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_EndDuringNetworkRecording.moc"
