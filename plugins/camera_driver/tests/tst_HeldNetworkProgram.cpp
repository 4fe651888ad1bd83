// A desktop program held (SIGSTOP: swapped out, stopped in a debugger, a suspended computer)
// longer than its camera server waits for a silent client: the server ends the session, and
// once the program runs again it finds its session gone while the server is still heard. The
// camera comes back by itself with live video, as after a restart of the server.
//
// The program is a child process of this test that runs the device library with the network
// camera's plug-in file, as the desktop program does, and tells on its standard output when its
// network camera shows live video ("live <camera>") and when its device set ends ("lost"); it
// answers each line on its standard input with "heard". The test camera server on 127.0.0.1 ends
// sessions that have been silent for five seconds.
#include "DvGroupSettings.h"
#include "DvTestServer.h"
#include "TaDeviceSetManager.h"
#include "TestMainWindow.h"
#include "TestProfile.h"
#include "ZuDeviceDirector.h"
#include "ZuImage.h"
#include "ZuPhotoDevice.h"
#include "ZuSignalCenter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <unistd.h>

namespace {

const char kProgramOption[] = "--held-program";
const QString kCameraName = QStringLiteral("NetworkCam:127.0.0.1");
constexpr int kDiscoveryPort = 45454;
// Shorter than the pipeline's ten seconds, and longer than the program's heartbeats need on a
// busy computer (one every two seconds, or three while its thread is held).
constexpr int kServerSilenceMs = 5000;
// Discovery misses a silent server after five seconds, looked for every 1.25 s: a hold past this
// has the program's own discovery lose the server too, and hear it again.
constexpr int kPastDiscoveryLostMs = 8000;
// Discovery, activation and the first live frame; generous for a busy computer.
constexpr int kLiveMs = 60000;
// The server notices the silence within its time-out and a quarter of it.
constexpr int kSessionEndMs = 30000;

void say(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The child: the device library on the network camera, ended by the end of its standard input.
int runProgram(int argc, char** argv)
{
    QApplication application(argc, argv);
    TestProfile profile;
    profile.renew();
    QTemporaryDir plugins;
    if (!QFile::copy(QStringLiteral(PICTAVO_PLUGIN_FILE), plugins.filePath(QStringLiteral("libPictavo.so"))))
        return 2;
    qputenv(ZuDeviceDirector::kPluginPathVariable, plugins.path().toUtf8());
    DvGroupSettings::setValue(QStringLiteral("NetworkCamera"), QStringLiteral("Network"), QStringLiteral("lo"));

    int result = 0;
    {
        TestMainWindow window;
        ZuDeviceDirector::setMainWindow(&window, nullptr);
        emit ZuSignalCenter::getInstance()->signalPluginsLoaded();
        if (ZuDeviceDirector::getInstance()->createPhotoDevices().isError())
            return 3;
        TaDeviceSetManager* manager = TaDeviceSetManager::getInstance();
        // The first live frame of each activation is told.
        bool activated = false;
        QObject::connect(manager, &TaDeviceSetManager::signalDeviceSetModified, [&](int flags) {
            if (flags & TaDeviceSetManager::DeviceSetDeactivated)
                say("lost");
            if (flags & TaDeviceSetManager::DeviceSetActivated)
                activated = true;
        });
        QObject::connect(manager, &TaDeviceSetManager::signalLiveFrameReady, [&] {
            if (!activated || !manager->getActiveCamera())
                return;
            activated = false;
            say("live " + manager->getActiveCamera()->getName().toUtf8());
        });
        // Not heard yet, the camera is awaited and comes with live video once it is.
        if (manager->activateDeviceSet(kCameraName).isOk())
            manager->startLiveVideo(true);

        // Each line read is answered "heard": the test's mark that what came before has been printed.
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, [&] {
            char buffer[64];
            const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (count <= 0)
                application.quit();
            for (ssize_t at = 0; at < count; ++at) {
                if (buffer[at] == '\n')
                    say("heard");
            }
        });
        result = application.exec();
        TaDeviceSetManager::release();
        ZuDeviceDirector::release();
        ZuDeviceDirector::setMainWindow(nullptr, nullptr);
    }
    return result;
}

} // namespace

class TestHeldNetworkProgram : public QObject
{
    Q_OBJECT

private:
    DvTestServer m_server;
    DvPrintingProcess m_program;

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start(QStringLiteral("127.0.0.1"), kDiscoveryPort,
                               {QStringLiteral("--silence"), QString::number(kServerSilenceMs)}));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QVERIFY(m_program.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kProgramOption)},
                                environment));
        QCOMPARE(m_program.waitForLine("live ", kLiveMs), "live " + kCameraName.toUtf8());
    }

    void cleanupTestCase()
    {
        m_program.end();
        m_server.end();
    }

    // Held until the server has ended the session (its nodes are gone with it), and then for as
    // long as the program's discovery needs to lose the server as well.
    void cameraComesBackAfterAHold_data()
    {
        QTest::addColumn<int>("leastHoldMs");
        QTest::newRow("held past the server's silence") << 0;
        QTest::newRow("held past discovery's lost time-out as well") << kPastDiscoveryLostMs;
    }

    void cameraComesBackAfterAHold()
    {
        QFETCH(int, leastHoldMs);
        QVERIFY(m_server.nodeCount() > 0);
        QVERIFY(m_program.skipPrintedBefore("ping", "heard"));
        QElapsedTimer held;
        held.start();
        m_program.pause();
        const bool ended = QTest::qWaitFor([this] { return m_server.nodeCount() == 0; }, kSessionEndMs);
        QTest::qWait(int(qMax<qint64>(0, leastHoldMs - held.elapsed())));
        m_program.resume();
        QVERIFY2(ended, "the server kept the session of the held program");

        QCOMPARE(m_program.waitForLine("lost", kLiveMs), QByteArray("lost"));
        QCOMPARE(m_program.waitForLine("live ", kLiveMs), "live " + kCameraName.toUtf8());
        QVERIFY(m_server.nodeCount() > 0);
    }
};

int main(int argc, char** argv)
{
    if (argc == 2 && qstrcmp(argv[1], kProgramOption) == 0)
        return runProgram(argc, argv);
    QCoreApplication application(argc, argv);
    TestHeldNetworkProgram test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_HeldNetworkProgram.moc"
