// The display node of the camera server as an operator runs the server (no QT_QPA_PLATFORM): a
// server started without a screen refuses it and says why; one started from a desktop session
// shows its window in a process of its own on that screen, whose end ends the window and never the
// server, and the session that asked for it hears of it. The server serves on loopback with the
// simulated microscope; the test is its client.
#include "PrivateDisplay.h"
#include "ZuForeignServers.h"
#include "ZuNodeProxy.h"
#include "ZuPipelineError.h"
#include "ZuRemoteNode.h"
#include "ZuRemotePipeline.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// As long as a busy computer may take to start or stop the server or to show its window: a passing
// test never waits it out.
constexpr int kStartMs = 60000;
constexpr int kWindowMs = 60000;
constexpr int kStopMs = 60000;
constexpr int kWindowParam = 4;
constexpr int kWindowShown = 1;
constexpr int kWindowEnded = 3;
const QHostAddress kLoopback(QHostAddress::LocalHost);

// The processes whose parent is `pid`, by their command names.
QStringList childrenOf(qint64 pid)
{
    QStringList names;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(task + QStringLiteral("/children")));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& child : children.readAll().split(' ')) {
            QFile comm(QStringLiteral("/proc/%1/comm").arg(QString::fromLatin1(child.trimmed())));
            if (!child.trimmed().isEmpty() && comm.open(QIODevice::ReadOnly))
                names << QString::fromLocal8Bit(comm.readAll().trimmed());
        }
    }
    return names;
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

    QString logText() const
    {
        QFile log(m_data->filePath(QStringLiteral("errlog.txt")));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    // The server as an operator starts it: no platform named; DISPLAY as the display gives it, or
    // none at all.
    void startServer(const PrivateDisplay* display)
    {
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

    void stopServer()
    {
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
    // session hears it ("Window" 3), and the server serves on and ends cleanly later.
    void theWindowLivesAndEndsApartFromTheServer()
    {
        PrivateDisplay screen;
        if (!screen.start(kStartMs))
            QSKIP(qPrintable(QStringLiteral("no X server of the test's own: ") + screen.why()));
        startServer(&screen);
        if (QTest::currentTestFailed())
            return;
        std::weak_ptr<ZuRemoteNode> display;
        QVERIFY(m_pipeline->createNode(classOf(ZuNodeProxy::Display), display).isOk());
        const std::shared_ptr<ZuRemoteNode> node = display.lock();
        QVERIFY(node);
        // The node's reports keep its parameter up to date here.
        const auto windowReported = [&node](int state) {
            QVariant window;
            return node->getNodeParameter(kWindowParam, window).isOk() && window.toInt() == state;
        };
        QTRY_VERIFY_WITH_TIMEOUT(windowReported(kWindowShown), kWindowMs);
        QVERIFY2(childrenOf(m_server.processId()).contains(QStringLiteral("OrvantaDisplayW")),
                 qPrintable(childrenOf(m_server.processId()).join(QLatin1Char(' '))));

        std::weak_ptr<ZuRemoteNode> microscope;
        QVERIFY(m_pipeline->createNode(classOf(ZuNodeProxy::Microscope), microscope).isOk());
        QVERIFY(m_pipeline->connectNodes(microscope, display).isOk());
        QVERIFY(microscope.lock()->setControlData(QJsonObject{{QStringLiteral("command"),
                                                               QJsonObject{{QStringLiteral("cmd"), QStringLiteral("play")}}}})
                    .isOk());

        screen.end();
        QTRY_VERIFY_WITH_TIMEOUT(windowReported(kWindowEnded), kWindowMs);
        QTRY_VERIFY_WITH_TIMEOUT(!childrenOf(m_server.processId()).contains(QStringLiteral("OrvantaDisplayW")), kWindowMs);
        QVERIFY2(logText().contains(QStringLiteral("The display node's window on the screen %1 ended").arg(screen.name())),
                 qPrintable(logText()));
        verifyStillServing();
        stopServer();
    }
};

QTEST_GUILESS_MAIN(TestDisplayWindow)
#include "tst_DisplayWindow.moc"
