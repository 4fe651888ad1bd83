// The display node of the camera server as an operator runs the server (no QT_QPA_PLATFORM): a
// server started without a screen refuses it and says why; one started from a desktop session
// shows its window in a process of its own on that screen, which holds only its channels, whose
// end (of its screen, or of the process alone) ends the window and never the server, and the
// session that asked for it hears which. A platform named without its display ends the server at
// once with a line. The server serves on loopback with the simulated microscope; the test is its
// client.
#include "InheritableDescriptor.h"
#include "PrivateDisplay.h"
#include "ProcessInspection.h"
#include "ZuForeignServers.h"
#include "ZuNodeProxy.h"
#include "ZuPipelineError.h"
#include "ZuRemoteNode.h"
#include "ZuRemotePipeline.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

// As long as a busy computer may take to start or stop the server or to show its window: a passing
// test never waits it out.
constexpr int kStartMs = 60000;
constexpr int kWindowMs = 60000;
constexpr int kStopMs = 60000;
constexpr int kWindowParam = 4;
constexpr int kWindowShown = 1;
constexpr int kWindowEnded = 3;
constexpr int kWindowScreenEnded = 4;
const QHostAddress kLoopback(QHostAddress::LocalHost);
const QString kWindowCommand = QStringLiteral("OrvantaDisplayW");

// The processes whose parent is `pid`, by their command names.
QStringList childrenOf(qint64 pid)
{
    QStringList names;
    for (const qint64 child : ProcessInspection::childrenOf(pid))
        names << ProcessInspection::commandOf(child);
    return names;
}

// The pipes and sockets the window process holds besides its standard and its two channels that
// the server holds as well: none but those were given to it.
QStringList channelsSharedWithTheServer(qint64 window, qint64 server)
{
    QStringList serverChannels;
    for (const int fd : ProcessInspection::openDescriptors(server))
        serverChannels << ProcessInspection::descriptorTarget(server, fd);
    QStringList shared;
    for (const int fd : ProcessInspection::openDescriptors(window)) {
        const QString target = ProcessInspection::descriptorTarget(window, fd);
        const bool channel = target.startsWith(QLatin1String("pipe:")) || target.startsWith(QLatin1String("socket:"));
        if (fd > 4 && channel && serverChannels.contains(target))
            shared << QStringLiteral("%1 %2").arg(fd).arg(target);
    }
    return shared;
}

// The server's window process; 0 while it has none.
qint64 windowProcessOf(qint64 server)
{
    for (const qint64 child : ProcessInspection::childrenOf(server)) {
        if (ProcessInspection::commandOf(child) == kWindowCommand)
            return child;
    }
    return 0;
}

// Whether any cause of the status (or the status itself) has that code.
bool hasCode(ZuAppStatus status, int code)
{
    for (;;) {
        if (status.getCode() == code)
            return true;
        if (!status.hasCause())
            return false;
        status = status.getCause();
    }
}

} // namespace

class TestDisplayWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_data;
    QProcess m_server;
    std::shared_ptr<ZuRemotePipeline> m_pipeline;
    // The descriptor the server was started with, as a shell leaves one open to what it starts.
    int m_inheritedFd = -1;
    // The display node whose window shows on the test's screen.
    std::shared_ptr<ZuRemoteNode> m_display;

    QString logText() const
    {
        QFile log(m_data->filePath(QStringLiteral("errlog.txt")));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    // The server as an operator starts it: no platform named; DISPLAY as the display gives it, or
    // none at all. It inherits a descriptor from the shell that starts it.
    void startServer(const PrivateDisplay* display)
    {
        const InheritableDescriptor inherited;
        QVERIFY(inherited.held());
        m_inheritedFd = inherited.number();
        const QString foreign = ZuForeignServers::onServerPorts(QStringLiteral("127.0.0.1"), 64200);
        QVERIFY2(foreign.isEmpty(), qPrintable(foreign));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORVANTA_DATA_DIR"), m_data->path());
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (display)
            environment = display->environment(environment);
        m_server.setProgram(QStringLiteral(ORVANTA_SERVER));
        m_server.setArguments({QStringLiteral("127.0.0.1"), QStringLiteral("64200")});
        m_server.setProcessEnvironment(environment);
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.start();
        QVERIFY(m_server.waitForStarted(kStartMs));
        QTRY_VERIFY_WITH_TIMEOUT(logText().contains(QStringLiteral("Serving on 127.0.0.1, control port 64200")), kStartMs);
        QVERIFY(ZuRemotePipeline::createRemotePipeline(kLoopback, 64200, m_pipeline).isOk());
    }

    QUuid classOf(ZuNodeProxy::NodeSubtype subtype) const
    {
        for (const std::shared_ptr<ZuNodeProxy>& nodeClass : m_pipeline->getNodeClasses()) {
            if (nodeClass->getNodeSubtype() == subtype)
                return nodeClass->getClassId();
        }
        return QUuid();
    }

    // The session still serves: a microscope node can be made and removed.
    void verifyStillServing()
    {
        QVERIFY(m_pipeline->isConnected());
        std::weak_ptr<ZuRemoteNode> microscope;
        QVERIFY(m_pipeline->createNode(classOf(ZuNodeProxy::Microscope), microscope).isOk());
        QVERIFY(m_pipeline->removeNode(microscope).isOk());
        QCOMPARE(m_server.state(), QProcess::Running);
    }

    // The server started from a desktop session on that screen, with a display node whose window
    // shows there.
    void showWindowOn(const PrivateDisplay& screen)
    {
        startServer(&screen);
        if (QTest::currentTestFailed())
            return;
        std::weak_ptr<ZuRemoteNode> display;
        QVERIFY(m_pipeline->createNode(classOf(ZuNodeProxy::Display), display).isOk());
        m_display = display.lock();
        QVERIFY(m_display);
        QTRY_VERIFY_WITH_TIMEOUT(windowReported(kWindowShown), kWindowMs);
    }

    // The node's reports keep its parameter up to date here.
    bool windowReported(int state) const
    {
        QVariant window;
        return m_display && m_display->getNodeParameter(kWindowParam, window).isOk() && window.toInt() == state;
    }

    void stopServer()
    {
        m_display.reset();
        m_pipeline.reset();
        m_server.terminate();
        QVERIFY(m_server.waitForFinished(kStopMs));
        QCOMPARE(m_server.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_server.exitCode(), 0);
        QVERIFY2(logText().contains(QStringLiteral("------------------- Session finished: ")), qPrintable(logText()));
    }

private slots:
    void init() { m_data = std::make_unique<QTemporaryDir>(); }

    void cleanup()
    {
        m_display.reset();
        m_pipeline.reset();
        if (m_server.state() != QProcess::NotRunning) {
            m_server.kill();
            m_server.waitForFinished(kStopMs);
        }
    }

    // Started without a screen (no DISPLAY), the server refuses the display node, and the cause
    // says so with its code; nothing else of the session changes.
    void withoutAScreenTheDisplayIsRefusedWithTheReason()
    {
        startServer(nullptr);
        if (QTest::currentTestFailed())
            return;
        std::weak_ptr<ZuRemoteNode> display;
        const ZuAppStatus created = m_pipeline->createNode(classOf(ZuNodeProxy::Display), display);
        QVERIFY(created.isError());
        QVERIFY2(hasCode(created, ZuPipelineError::NoScreen), qPrintable(created.fullStatusMsg()));
        QVERIFY2(created.fullStatusMsg().contains(QStringLiteral("no screen to show the picture on")),
                 qPrintable(created.fullStatusMsg()));
        QVERIFY(display.expired());
        verifyStillServing();
        stopServer();
    }

    // Started from a desktop session, the server shows the display node's window in a process of
    // its own; that screen ends while the window shows live video: the window process ends, the
    // session hears it ("Window" 4), and the server serves on and ends cleanly later.
    void theWindowLivesAndEndsApartFromTheServer()
    {
        PrivateDisplay screen;
        if (!screen.start(kStartMs))
            QSKIP(qPrintable(QStringLiteral("no X server of the test's own: ") + screen.why()));
        showWindowOn(screen);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(childrenOf(m_server.processId()).contains(kWindowCommand),
                 qPrintable(childrenOf(m_server.processId()).join(QLatin1Char(' '))));

        std::weak_ptr<ZuRemoteNode> microscope;
        QVERIFY(m_pipeline->createNode(classOf(ZuNodeProxy::Microscope), microscope).isOk());
        QVERIFY(m_pipeline->connectNodes(microscope, m_display).isOk());
        QVERIFY(microscope.lock()->setControlData(QJsonObject{{QStringLiteral("command"),
                                                               QJsonObject{{QStringLiteral("cmd"), QStringLiteral("play")}}}})
                    .isOk());

        screen.end();
        QTRY_VERIFY_WITH_TIMEOUT(windowReported(kWindowScreenEnded), kWindowMs);
        QTRY_VERIFY_WITH_TIMEOUT(!childrenOf(m_server.processId()).contains(kWindowCommand), kWindowMs);
        QVERIFY2(logText().contains(QStringLiteral("The display node's window on the screen %1 ended").arg(screen.name())),
                 qPrintable(logText()));
        verifyStillServing();
        stopServer();
    }

    // The window process holds its standard channels and its two channels, nothing the server
    // inherited or holds besides (what it opens itself, its screen's connection, is its own).
    // Killed while its screen stays, it is told as the end of the window, not of the
    // screen ("Window" 3); the server serves on.
    void theWindowProcessEndedAloneIsToldAsSuch()
    {
        PrivateDisplay screen;
        if (!screen.start(kStartMs))
            QSKIP(qPrintable(QStringLiteral("no X server of the test's own: ") + screen.why()));
        showWindowOn(screen);
        if (QTest::currentTestFailed())
            return;
        const qint64 window = windowProcessOf(m_server.processId());
        QVERIFY(window > 0);
        QVERIFY2(ProcessInspection::openDescriptors(m_server.processId()).contains(m_inheritedFd),
                 "the server was not started with the descriptor");
        const QList<int> held = ProcessInspection::openDescriptors(window);
        QVERIFY(!held.contains(m_inheritedFd));
        QVERIFY(held.contains(3) && held.contains(4));
        QVERIFY(ProcessInspection::descriptorTarget(window, 3).startsWith(QLatin1String("socket:")));
        QVERIFY(ProcessInspection::descriptorTarget(window, 4).startsWith(QLatin1String("socket:")));
        const QStringList shared = channelsSharedWithTheServer(window, m_server.processId());
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1String(", "))));

        QCOMPARE(::kill(pid_t(window), SIGKILL), 0);
        QTRY_VERIFY_WITH_TIMEOUT(windowReported(kWindowEnded), kWindowMs);
        QTRY_COMPARE_WITH_TIMEOUT(windowProcessOf(m_server.processId()), qint64(0), kWindowMs);
        QVERIFY2(logText().contains(QStringLiteral("The display node's window on the screen %1 ended: the window "
                                                   "process was ended by signal %2")
                                        .arg(screen.name())
                                        .arg(SIGKILL)),
                 qPrintable(logText()));
        verifyStillServing();
        stopServer();
    }

    // A platform named whose display cannot be reached (none named, or one nobody serves): the
    // server does not start, says why on standard error and ends with 1, where Qt would abort.
    void aPlatformWithoutItsDisplayEndsTheServerWithALine_data()
    {
        QTest::addColumn<bool>("displayNamed");
        QTest::newRow("no display named") << false;
        QTest::newRow("a display nobody serves") << true;
    }
    void aPlatformWithoutItsDisplayEndsTheServerWithALine()
    {
        QFETCH(bool, displayNamed);
        const QString unserved = PrivateDisplay::unserved();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORVANTA_DATA_DIR"), m_data->path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (displayNamed)
            environment.insert(QStringLiteral("DISPLAY"), unserved);
        QProcess server;
        server.setProcessEnvironment(environment);
        server.start(QStringLiteral(ORVANTA_SERVER), {QStringLiteral("127.0.0.1"), QStringLiteral("64200")});
        QVERIFY(server.waitForFinished(kStopMs));
        const QString errors = QString::fromLocal8Bit(server.readAllStandardError());
        QCOMPARE(server.exitStatus(), QProcess::NormalExit);
        QCOMPARE(server.exitCode(), 1);
        const QString line = displayNamed
            ? QStringLiteral("The camera server does not start: it cannot reach the display %1 that "
                             "QT_QPA_PLATFORM=xcb asks for")
                  .arg(unserved)
            : QStringLiteral("The camera server does not start: QT_QPA_PLATFORM=xcb asks for a display, and none is "
                             "named (DISPLAY is not set)");
        QVERIFY2(errors.trimmed().endsWith(line), qPrintable(errors));
    }
};

QTEST_GUILESS_MAIN(TestDisplayWindow)
#include "tst_DisplayWindow.moc"
