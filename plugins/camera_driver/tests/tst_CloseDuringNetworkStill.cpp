// The desktop program closed by SIGTERM just after a still was asked of the network camera: at ten
// moments within the first second after F2, and again with the camera server stopped (SIGSTOP)
// while the program waits for its answer; that close waits for the stopped server once, not
// until the session's silence ends it. And the camera server killed (SIGKILL) at moments within
// the first second after F2: the failure box of the still stays open until discovery has lost the
// server and the camera has left the device library, then it is answered with OK (and the
// program closed by SIGTERM) or the program is closed by SIGTERM with the box open. Each run ends
// with exit code 0.
//
// Each run is a child process of this test that runs the program's own main function, as the
// program file would, with a driver beside it that waits for live view on the network camera,
// presses F2 and sends the program SIGTERM, or the server SIGKILL, after the delay of the run. The
// camera server runs on 127.0.0.1; a killed one is started again for the next run.
//
// The kills run at three of their ten moments; ORVANTA_EVERY_MOMENT=1 runs all ten.
#include "DvServerProcess.h"
#include "TaDeviceSetManager.h"
#include "TaGuiMainWindow.h"
#include "TaProgramMain.h"
#include "ZuDeviceDirector.h"
#include "ZuPhotoDevice.h"
#include "ZuPhotoDeviceDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {

const char kRunOption[] = "--close-during-still";
const QString kCameraName = QStringLiteral("NetworkCam:127.0.0.1");
// Start-up, discovery of the server and live view; generous for a loaded machine.
constexpr int kLiveMs = 60000;
// Discovery's lost time-out (5 s) and the camera leaving the device library; generous.
constexpr int kLostMs = 60000;
// A close waits at most for the time-outs of the calls under way and of the session's silence.
constexpr int kRunMs = 120000;
// The moments of a kill after F2, within the first second.
const QList<int> kKillMomentsMs = {70, 161, 252, 343, 434, 525, 616, 707, 798, 889};
const QList<int> kKillMomentsOfEveryRunMs = {70, 434, 889};
// What the program's log said, among the lines of the run's report.
const QString kLogLine = QStringLiteral("log: ");
// Exit codes of the child beside the program's own.
constexpr int kNoLiveView = 5;
constexpr int kNoStillAsked = 6;
constexpr int kCameraStayed = 7;

enum class Action { Sigterm, StopServerAndSigterm, KillServerThenOk, KillServerThenSigterm };

// What the child's driver is told; set before the program's main function runs.
struct Driver
{
    // Only in the child: the test itself makes an application object too.
    bool armed = false;
    Action action = Action::Sigterm;
    int delayMs = 0;
    pid_t server = 0;
    // What the child tells the test: a line per finding.
    QString reportFile;
    bool liveSeen = false;
    bool stillAsked = false;
    bool cameraLeft = false;
    // Runs from the SIGTERM on.
    QElapsedTimer sinceSigterm;
    QPointer<ZuPhotoDevice> camera;
};
Driver s_driver;

void report(const QString& line)
{
    QFile file(s_driver.reportFile);
    if (file.open(QIODevice::Append | QIODevice::Text))
        file.write((line + QLatin1Char('\n')).toUtf8());
}

// Now on the monotonic clock, which every process of the computer shares.
qint64 monotonicNowMs()
{
    QElapsedTimer now;
    now.start();
    return now.msecsSinceReference();
}

// The moment of the SIGTERM is reported: the test measures the close to the end of this process.
void closeProgram()
{
    s_driver.sinceSigterm.start();
    report(QStringLiteral("sigterm at ms: %1").arg(monotonicNowMs()));
    ::kill(::getpid(), SIGTERM);
}

TaGuiMainWindow* mainWindow()
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        if (auto* window = qobject_cast<TaGuiMainWindow*>(widget))
            return window;
    }
    return nullptr;
}

bool liveOnTheNetworkCamera()
{
    if (!TaDeviceSetManager::hasInstance())
        return false;
    TaDeviceSetManager* manager = TaDeviceSetManager::getInstance();
    const ZuPhotoDevice* camera = manager->getActiveCamera();
    return camera && camera->getName() == kCameraName
           && (manager->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt() & ZuPhotoDeviceDriver::CamStateLive);
}

// Once discovery has lost the killed server and its camera has left the device library (the
// object gone too): the failure box of the still, open since the kill, is answered.
void answerTheBoxOnceTheCameraHasLeft()
{
    static QElapsedTimer clock;
    clock.start();
    auto* poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, [poll] {
        const bool left = !ZuDeviceDirector::getInstance()->getPhotoDevice(kCameraName) && !s_driver.camera;
        if (!left && clock.elapsed() < kLostMs)
            return;
        poll->stop();
        poll->deleteLater();
        s_driver.cameraLeft = left;
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        report(box ? QStringLiteral("box: ") + box->text() : QStringLiteral("no box"));
        if (!box || s_driver.action == Action::KillServerThenSigterm) {
            closeProgram();
            return;
        }
        // OK, and the close once the box and what its still's end does after it are over.
        box->button(QMessageBox::Ok)->click();
        QTimer::singleShot(0, [] { closeProgram(); });
    });
    poll->start(100);
}

// F2 on the main window, with the close, or the stop or kill of the server, armed: timers run in
// every nested wait the still's request makes.
void askForStill(TaGuiMainWindow* window)
{
    const pid_t server = s_driver.server;
    switch (s_driver.action) {
    case Action::Sigterm:
        QTimer::singleShot(s_driver.delayMs, Qt::PreciseTimer, [] { closeProgram(); });
        break;
    case Action::StopServerAndSigterm:
        QTimer::singleShot(0, [server] { ::kill(server, SIGSTOP); });
        QTimer::singleShot(s_driver.delayMs, Qt::PreciseTimer, [] { closeProgram(); });
        break;
    case Action::KillServerThenOk:
    case Action::KillServerThenSigterm:
        s_driver.camera = TaDeviceSetManager::getInstance()->getActiveCamera();
        QTimer::singleShot(s_driver.delayMs, Qt::PreciseTimer, [server] {
            ::kill(server, SIGKILL);
            answerTheBoxOnceTheCameraHasLeft();
        });
        break;
    }
    QObject::connect(window->getLiveButton(), &QAbstractButton::clicked, [] { s_driver.stillAsked = true; });
    QWidget* top = window->window();
    top->activateWindow();
    QApplication::setActiveWindow(top);
    QTest::keyClick(window, Qt::Key_F2);
}

// Armed with every application object the program makes; acts in the lasting one's event loop.
void armDriver()
{
    if (!s_driver.armed)
        return;
    static QElapsedTimer clock;
    clock.start();
    auto* poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, [poll] {
        if (clock.elapsed() > kLiveMs) {
            poll->stop();
            ::kill(::getpid(), SIGTERM);
            return;
        }
        TaGuiMainWindow* window = mainWindow();
        if (!window || !liveOnTheNetworkCamera())
            return;
        poll->stop();
        s_driver.liveSeen = true;
        askForStill(window);
    });
    poll->start(100);
}
Q_COREAPP_STARTUP_FUNCTION(armDriver)

int runProgram(const QByteArray& programFile, Action action, int delayMs, pid_t server, const QString& reportFile)
{
    s_driver.armed = true;
    s_driver.action = action;
    s_driver.delayMs = delayMs;
    s_driver.server = server;
    s_driver.reportFile = reportFile;
    QByteArray program = programFile;
    char* arguments[] = {program.data(), nullptr};
    const int result = orvantaMain(1, arguments);
    if (s_driver.sinceSigterm.isValid())
        report(QStringLiteral("closed in ms: %1").arg(s_driver.sinceSigterm.elapsed()));
    if (result != 0)
        return result;
    if (!s_driver.liveSeen)
        return kNoLiveView;
    if (!s_driver.stillAsked)
        return kNoStillAsked;
    const bool killed = action == Action::KillServerThenOk || action == Action::KillServerThenSigterm;
    return killed && !s_driver.cameraLeft ? kCameraStayed : 0;
}

// What the child found, a line per finding.
QStringList readReport(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text)
               ? QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
               : QStringList();
}

// The line that begins with the key, without it; empty when there is none.
QString reported(const QStringList& lines, const QString& key)
{
    for (const QString& line : lines) {
        if (line.startsWith(key))
            return line.mid(key.size());
    }
    return QString();
}

} // namespace

class TestCloseDuringNetworkStill : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_plugins;
    DvServerProcess m_server{QStringLiteral(ORVANTA_SERVER)};

    // One run of the program in a child process, with a data folder of its own whose profile has
    // the network camera chosen; what the child reported comes back in `lines`.
    void runChild(Action action, int delayMs, QStringList& lines)
    {
        QTemporaryDir data;
        QVERIFY(data.isValid());
        {
            // The operator chose the network camera last time, on the loopback network.
            QVERIFY(QDir().mkpath(data.filePath(QStringLiteral("profiles"))));
            QVERIFY(QDir().mkpath(data.filePath(QStringLiteral("media"))));
            QSettings lastSession(data.filePath(QStringLiteral("profiles/lastsession.ini")), QSettings::IniFormat);
            lastSession.beginGroup(QStringLiteral("ver.2.3"));
            lastSession.setValue(QStringLiteral("Active_device_set"), kCameraName);
            lastSession.setValue(QStringLiteral("NetworkCamera/Network"), QStringLiteral("lo"));
            lastSession.setValue(QStringLiteral("MediaPath"), data.filePath(QStringLiteral("media")));
            lastSession.setValue(QStringLiteral("ST_AutoSave"), 1);
            lastSession.setValue(QStringLiteral("ST_RevDuration"), 1);
            lastSession.endGroup();
            lastSession.sync();
            QCOMPARE(lastSession.status(), QSettings::NoError);
        }
        const qint64 server = m_server.processId();
        QVERIFY(server > 0);

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORVANTA_DATA_DIR"), data.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QString::fromLatin1(ZuDeviceDirector::kPluginPathVariable), m_plugins.path());
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.setStandardOutputFile(QProcess::nullDevice());
        const QString reportFile = data.filePath(QStringLiteral("driver-report.txt"));
        child.start(QCoreApplication::applicationFilePath(),
                    {kRunOption, QStringLiteral(ORVANTA_PROGRAM), QString::number(int(action)), QString::number(delayMs),
                     QString::number(server), reportFile});
        QVERIFY(child.waitForStarted());
        const bool finished = child.waitForFinished(kRunMs);
        const qint64 endedAtMs = monotonicNowMs();
        if (action == Action::StopServerAndSigterm)
            ::kill(pid_t(server), SIGCONT);
        if (!finished) {
            child.kill();
            child.waitForFinished();
        }
        lines = readReport(reportFile);
        for (const QString& line : readReport(data.filePath(QStringLiteral("errlog.txt"))))
            lines.append(kLogLine + line);
        bool closed = false;
        const qint64 sigtermAtMs = reported(lines, QStringLiteral("sigterm at ms: ")).toLongLong(&closed);
        if (closed)
            lines.append(QStringLiteral("process ended in ms: %1").arg(endedAtMs - sigtermAtMs));
        QVERIFY2(finished, "the program did not close");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_plugins.isValid() && m_server.isValid());
        QVERIFY(QFile::copy(QStringLiteral(PICTAVO_PLUGIN_FILE), m_plugins.filePath(QStringLiteral("libPictavo.so"))));
        QVERIFY2(m_server.start(), qPrintable(m_server.failure()));
    }

    void cleanupTestCase() { m_server.stop(); }

    // The server of a run that killed it is started again for the next.
    void init()
    {
        if (m_server.processId() == 0)
            QVERIFY2(m_server.start(), qPrintable(m_server.failure()));
    }

    void cleanup()
    {
        if (qstrcmp(QTest::currentTestFunction(), "serverKilledAfterF2") == 0)
            m_server.kill();
    }

    void sigtermAfterF2_data()
    {
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<bool>("stopServer");
        for (bool stopServer : {false, true}) {
            for (int delayMs = 0; delayMs < 1000; delayMs += 100)
                QTest::addRow("%s, SIGTERM %d ms after F2", stopServer ? "server stopped" : "server answers", delayMs)
                    << delayMs << stopServer;
        }
    }
    void sigtermAfterF2()
    {
        QFETCH(int, delayMs);
        QFETCH(bool, stopServer);
        QStringList lines;
        runChild(stopServer ? Action::StopServerAndSigterm : Action::Sigterm, delayMs, lines);
        if (QTest::currentTestFailed() || !stopServer)
            return;
        // Waited for once, not until the session's silence ended it. The time from the SIGTERM to
        // the end of the process, not only to the return of the program's main function, is said.
        bool measured = false;
        const qint64 endedMs = reported(lines, QStringLiteral("process ended in ms: ")).toLongLong(&measured);
        QVERIFY2(measured, qPrintable(lines.join(QLatin1Char('\n'))));
        qInfo("The close with the server stopped took %s ms to the return of main, %lld ms to the end of the process",
              qPrintable(reported(lines, QStringLiteral("closed in ms: "))), endedMs);
        // Counted in the log, not timed, since a busy computer stretches the close's own work: one
        // call waited out its time-out, and the session's silence ended nothing.
        // A line of its own for each time-out; the failures it caused quote it after "<- caused by".
        static const QRegularExpression timeOut(
            QStringLiteral("^%1\\S+ \\w+ -?\\d+ in ZuControlConnection::sendRequest: No reply to '").arg(kLogLine));
        QStringList waitedOut;
        QStringList silences;
        for (const QString& line : qAsConst(lines)) {
            if (timeOut.match(line).hasMatch())
                waitedOut.append(line);
            if (line.startsWith(kLogLine) && line.contains(QStringLiteral("ZuControlConnection::checkSilence")))
                silences.append(line);
        }
        QVERIFY2(waitedOut.size() == 1 && silences.isEmpty(),
                 qPrintable((waitedOut + silences).join(QLatin1Char('\n'))));
    }

    void serverKilledAfterF2_data()
    {
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<bool>("okOnTheBox");
        const bool everyMoment = qEnvironmentVariableIntValue("ORVANTA_EVERY_MOMENT") == 1;
        for (bool okOnTheBox : {true, false}) {
            for (int delayMs : everyMoment ? kKillMomentsMs : kKillMomentsOfEveryRunMs)
                QTest::addRow("SIGKILL %d ms after F2, then %s", delayMs, okOnTheBox ? "OK" : "SIGTERM")
                    << delayMs << okOnTheBox;
        }
    }
    void serverKilledAfterF2()
    {
        QFETCH(int, delayMs);
        QFETCH(bool, okOnTheBox);
        QStringList lines;
        runChild(okOnTheBox ? Action::KillServerThenOk : Action::KillServerThenSigterm, delayMs, lines);
        // A still that arrived before the kill leaves no failure box; the close must hold either way.
        qInfo("%s", qPrintable(lines.join(QStringLiteral("; "))));
    }
};

int main(int argc, char** argv)
{
    if (argc == 7 && qstrcmp(argv[1], kRunOption) == 0)
        return runProgram(argv[2], Action(QByteArray(argv[3]).toInt()), QByteArray(argv[4]).toInt(),
                          pid_t(QByteArray(argv[5]).toLongLong()), QString::fromLocal8Bit(argv[6]));
    QCoreApplication application(argc, argv);
    TestCloseDuringNetworkStill test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_CloseDuringNetworkStill.moc"
