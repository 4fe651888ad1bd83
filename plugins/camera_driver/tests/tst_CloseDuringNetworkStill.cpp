// The desktop program closed by SIGTERM just after a still was asked of the network camera: at ten
// moments within the first second after F2, and again with the camera server stopped (SIGSTOP)
// while the program waits for its answer. Each run ends with exit code 0.
//
// Each run is a child process of this test that runs the program's own main function, as the
// program file would, with a driver beside it that waits for live view on the network camera,
// presses F2 and sends the program SIGTERM after the delay of the run. The camera server runs
// on 127.0.0.1 for all runs.
#include "DvServerProcess.h"
#include "TaDeviceSetManager.h"
#include "TaGuiMainWindow.h"
#include "TaProgramMain.h"
#include "ZuDeviceDirector.h"
#include "ZuPhotoDevice.h"
#include "ZuPhotoDeviceDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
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
// A close waits at most for the time-outs of the calls under way and of the session's silence.
constexpr int kRunMs = 120000;
// Exit codes of the child beside the program's own.
constexpr int kNoLiveView = 5;
constexpr int kNoStillAsked = 6;

// What the child's driver is told; set before the program's main function runs.
struct Driver
{
    // Only in the child: the test itself makes an application object too.
    bool armed = false;
    int delayMs = 0;
    pid_t stoppedServer = 0;
    bool liveSeen = false;
    bool stillAsked = false;
};
Driver s_driver;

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

// F2 on the main window, with the close and the stop of the server armed: timers run in every
// nested wait the still's request makes.
void askForStill(TaGuiMainWindow* window)
{
    if (s_driver.stoppedServer > 0) {
        const pid_t server = s_driver.stoppedServer;
        QTimer::singleShot(0, [server] { ::kill(server, SIGSTOP); });
    }
    QTimer::singleShot(s_driver.delayMs, Qt::PreciseTimer, [] { ::kill(::getpid(), SIGTERM); });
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

int runProgram(const QByteArray& programFile, int delayMs, pid_t stoppedServer)
{
    s_driver.armed = true;
    s_driver.delayMs = delayMs;
    s_driver.stoppedServer = stoppedServer;
    QByteArray program = programFile;
    char* arguments[] = {program.data(), nullptr};
    const int result = orvantaMain(1, arguments);
    if (result != 0)
        return result;
    if (!s_driver.liveSeen)
        return kNoLiveView;
    return s_driver.stillAsked ? 0 : kNoStillAsked;
}

} // namespace

class TestCloseDuringNetworkStill : public QObject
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
        QVERIFY(m_server.start());
    }

    void cleanupTestCase() { m_server.stop(); }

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
        child.start(QCoreApplication::applicationFilePath(),
                    {kRunOption, QStringLiteral(ORVANTA_PROGRAM), QString::number(delayMs),
                     QString::number(stopServer ? server : 0)});
        QVERIFY(child.waitForStarted());
        const bool finished = child.waitForFinished(kRunMs);
        if (stopServer)
            ::kill(pid_t(server), SIGCONT);
        if (!finished) {
            child.kill();
            child.waitForFinished();
        }
        QVERIFY2(finished, "the program did not close");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
};

int main(int argc, char** argv)
{
    if (argc == 5 && qstrcmp(argv[1], kRunOption) == 0)
        return runProgram(argv[2], QByteArray(argv[3]).toInt(), pid_t(QByteArray(argv[4]).toLongLong()));
    QCoreApplication application(argc, argv);
    TestCloseDuringNetworkStill test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_CloseDuringNetworkStill.moc"
