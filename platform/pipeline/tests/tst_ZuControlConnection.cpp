#include "ZuControlConnection.h"
#include "ZuControlServer.h"

#include "ZuControlCodec.h"
#include "ZuPipelineError.h"
#include "support/ZuLogCapture.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QtEndian>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QHostAddress kLocal(QHostAddress::LocalHost);
// As long as a busy computer may take to connect, answer or hang up: a passing test never waits it
// out.
constexpr int kReplyWaitMs = 60000;

// A server whose sessions answer "echo" with their values, "fail" with an error, and remember
// the fire-and-forget requests they were sent.
class EchoServer : public QObject
{
public:
    EchoServer()
    {
        connect(&server, &ZuControlServer::signalNewConnection, this, [this](ZuControlConnection* connection) {
            connection->setRequestHandler([this](const QString& operation, const QVariantMap& values, QVariantMap& reply) {
                received.append(operation);
                if (operation == QLatin1String("fail"))
                    return ZuAppStatus(ZuAppStatus::Error, 17, QStringLiteral("Refused on purpose"),
                                       QStringLiteral("EchoServer::handle"));
                reply = values;
                return ZuAppStatus();
            });
        });
        listening = server.listen(kLocal, 0);
    }

    ZuControlServer server;
    ZuAppStatus listening;
    QStringList received;
};

QByteArray framed(const QByteArray& body)
{
    QByteArray frame(4, '\0');
    qToBigEndian(quint32(body.size()), frame.data());
    return frame + body;
}

const QByteArray kHeartbeat = framed(R"({"ver":1,"kind":"heartbeat"})");

// Raw peers of a server: they connect and send what the test says, or nothing.
struct RawPeers
{
    bool connect(int count, quint16 port, const QByteArray& greeting = QByteArray())
    {
        for (int i = 0; i < count; ++i) {
            auto socket = std::make_unique<QTcpSocket>();
            socket->connectToHost(kLocal, port);
            if (!socket->waitForConnected(kReplyWaitMs))
                return false;
            if (!greeting.isEmpty())
                socket->write(greeting);
            sockets.push_back(std::move(socket));
        }
        return true;
    }
    int connectedCount() const
    {
        return int(std::count_if(sockets.cbegin(), sockets.cend(), [](const std::unique_ptr<QTcpSocket>& socket) {
            return socket->state() == QAbstractSocket::ConnectedState;
        }));
    }

    std::vector<std::unique_ptr<QTcpSocket>> sockets;
};

// A client whose connection lives on a thread of its own, so that the test can hold that thread
// (a program's GUI thread busy with one long job) while the server on the test's thread goes on.
class ClientOnItsThread
{
public:
    explicit ClientOnItsThread(const std::function<void(ZuControlConnection&)>& setUp)
    {
        setUp(*m_connection);
        QObject::connect(m_connection, &ZuControlConnection::signalConnected, [this] { connected = true; });
        QObject::connect(&m_thread, &QThread::finished, m_connection, &QObject::deleteLater);
        m_connection->moveToThread(&m_thread);
        m_thread.start();
    }
    ~ClientOnItsThread()
    {
        m_thread.quit();
        m_thread.wait();
    }

    void connectTo(quint16 port)
    {
        onItsThread([this, port] { m_connection->connectToHost(kLocal, port, kReplyWaitMs); });
    }
    // The thread runs nothing else until `done` holds or maxMs have passed.
    void hold(const std::function<bool()>& done, int maxMs)
    {
        onItsThread([this, done, maxMs] {
            QElapsedTimer held;
            held.start();
            holding = true;
            while (!done() && held.elapsed() < maxMs)
                QThread::msleep(10);
            holding = false;
            holdEnded = true;
        });
    }
    void ask(const QString& operation)
    {
        onItsThread([this, operation] {
            m_connection->sendRequest(operation, {}, kReplyWaitMs, [this](const ZuAppStatus& status, const QVariantMap&) {
                replyCode = status.getCode();
                answered = true;
            });
        });
    }

    std::atomic<bool> connected{false};
    std::atomic<bool> holding{false};
    std::atomic<bool> holdEnded{false};
    std::atomic<bool> answered{false};
    std::atomic<int> replyCode{-1};

private:
    void onItsThread(const std::function<void()>& function)
    {
        QMetaObject::invokeMethod(m_connection, function, Qt::QueuedConnection);
    }

    QThread m_thread;
    ZuControlConnection* m_connection = new ZuControlConnection;
};

// QCoreApplication::exit() makes every event loop started afterwards return at once, until the
// application's own loop runs again: one short run of it lets the next waits wait.
void letEventLoopsRunAgain()
{
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
}

} // namespace

class tst_ZuControlConnection : public QObject
{
    Q_OBJECT
private slots:
    void callRoundTrip();
    void carriesErrorsAndNotifications();
    void fireAndForgetWaitsForNothing();
    void stalledPeerTimesOutAfterFiveSeconds();
    void peerThatStoppedAnsweringIsWaitedForOnce_data();
    void peerThatStoppedAnsweringIsWaitedForOnce();
    void disconnectMidRequestFailsIt();
    void serverClosesOnMalformedInput_data();
    void serverClosesOnMalformedInput();
    void silentPeerIsDropped();
    void heartbeatsKeepIdleSessionOpen();
    void heldClientKeepsItsSessionForAWhile_data();
    void heldClientKeepsItsSessionForAWhile();
    void nestedCallsKeepOrder();
    void deferredAnswersArriveLater();
    void refusedConnectionIsReported();
    void tricklingPeerIsDropped_data();
    void tricklingPeerIsDropped();
    void silentPeersMakeRoomForAGoodClient();
    void refusalsAreLoggedSparingly();
    void callLeftByTheEventLoopsIsWithdrawn();
    void connectLeftByTheEventLoopsIsAbandoned();
    void connectionDestroyedWhileConnectingIsInterrupted();
    void aClientLeavingIsNoError();
};

void tst_ZuControlConnection::callRoundTrip()
{
    EchoServer echo;
    QVERIFY(echo.listening.isOk());
    ZuControlConnection client;
    QSignalSpy connected(&client, &ZuControlConnection::signalConnected);
    QVERIFY(client.connectAndWait(kLocal, echo.server.serverPort(), kReplyWaitMs).isOk());
    QCOMPARE(connected.size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(echo.server.hasSessionFrom(kLocal), kReplyWaitMs);

    const QVariantMap values{{QStringLiteral("size"), QSize(2560, 1440)}, {QStringLiteral("fps"), 25}};
    QVariantMap reply;
    const ZuAppStatus status = client.call(QStringLiteral("echo"), values, kReplyWaitMs, &reply);
    QVERIFY2(status.isOk(), qPrintable(status.fullStatusMsg()));
    QCOMPARE(reply, values);
    QCOMPARE(client.pendingRequestCount(), 0);
}

void tst_ZuControlConnection::carriesErrorsAndNotifications()
{
    EchoServer echo;
    QVERIFY(echo.listening.isOk());
    ZuControlConnection client;
    QVERIFY(client.connectAndWait(kLocal, echo.server.serverPort(), kReplyWaitMs).isOk());
    QTRY_COMPARE_WITH_TIMEOUT(echo.server.connections().size(), 1, kReplyWaitMs);

    const ZuAppStatus status = client.call(QStringLiteral("fail"), {}, kReplyWaitMs);
    QVERIFY(status.isError());
    QCOMPARE(status.getCode(), 17);
    QCOMPARE(status.getMessage(), QStringLiteral("Refused on purpose"));
    QCOMPARE(status.getSource(), QStringLiteral("EchoServer::handle"));

    QSignalSpy notified(&client, &ZuControlConnection::signalNotificationReceived);
    QVERIFY(echo.server.connections().first()->sendNotification(QStringLiteral("paramChanged"),
                                                                  {{QStringLiteral("204"), QVariantList{10, -20}}})
                .isOk());
    QVERIFY(notified.wait(kReplyWaitMs));
    QCOMPARE(notified.first().at(0).toString(), QStringLiteral("paramChanged"));
    QCOMPARE(notified.first().at(1).toMap().value(QStringLiteral("204")), QVariant(QVariantList{10, -20}));
}

void tst_ZuControlConnection::fireAndForgetWaitsForNothing()
{
    EchoServer echo;
    QVERIFY(echo.listening.isOk());
    ZuControlConnection client;
    QVERIFY(client.connectAndWait(kLocal, echo.server.serverPort(), kReplyWaitMs).isOk());
    bool handlerCalled = false;
    QVERIFY(client.sendRequest(QStringLiteral("first"), {}, 0, [&](const ZuAppStatus&, const QVariantMap&) {
        handlerCalled = true;
    }).isOk());
    QVERIFY(client.call(QStringLiteral("second"), {}, 0).isOk());
    QCOMPARE(client.pendingRequestCount(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(echo.received, QStringList({QStringLiteral("first"), QStringLiteral("second")}),
                              kReplyWaitMs);
    // A reply was neither asked for nor sent: the server answers in order, so one to "first" would
    // have come before the answer to a request made now.
    QVERIFY(client.call(QStringLiteral("echo"), {}, kReplyWaitMs).isOk());
    QVERIFY(!handlerCalled);
}

void tst_ZuControlConnection::stalledPeerTimesOutAfterFiveSeconds()
{
    // A peer that accepts the connection and then never reads, answers or sends a heartbeat.
    QTcpServer stalled;
    QVERIFY(stalled.listen(kLocal, 0));
    ZuControlConnection client;
    QVERIFY(client.connectAndWait(kLocal, stalled.serverPort(), kReplyWaitMs).isOk());

    QElapsedTimer clock;
    clock.start();
    const ZuAppStatus status = client.call(QStringLiteral("setNodeParameter"), {{QStringLiteral("id"), 19}}, 5000);
    const qint64 elapsedMs = clock.elapsed();
    QVERIFY(status.isError());
    QCOMPARE(status.getCode(), int(ZuPipelineError::Timeout));
    // The wait is the request's own: not cut short by a silence check or anything else.
    QVERIFY2(elapsedMs >= 4900, qPrintable(QString::number(elapsedMs)));
    QVERIFY(client.isConnected());
    QCOMPARE(client.pendingRequestCount(), 0);
}

void tst_ZuControlConnection::peerThatStoppedAnsweringIsWaitedForOnce_data()
{
    QTest::addColumn<bool>("heartbeats");
    QTest::newRow("peer silent") << false;
    QTest::newRow("peer alive, one request slow") << true;
}

// A request that times out with nothing at all from the peer meanwhile: the peer has stopped
// (a stopped process, a pulled cable). Further calls do not wait for it again until it is heard
// from; a peer whose heartbeats come is asked as usual.
void tst_ZuControlConnection::peerThatStoppedAnsweringIsWaitedForOnce()
{
    QFETCH(bool, heartbeats);
    ZuControlServer server;
    QStringList received;
    ZuControlConnection* peer = nullptr;
    connect(&server, &ZuControlServer::signalNewConnection, this, [&](ZuControlConnection* connection) {
        peer = connection;
        connection->setHeartbeatIntervalMs(heartbeats ? 50 : 60000);
        connection->setRequestHandler([&received, connection](const QString& operation, const QVariantMap&, QVariantMap&) {
            received.append(operation);
            if (operation == QLatin1String("hang"))
                connection->deferReply();
            return ZuAppStatus();
        });
    });
    QVERIFY(server.listen(kLocal, 0).isOk());
    ZuControlConnection client;
    QVERIFY(client.connectAndWait(kLocal, server.serverPort(), kReplyWaitMs).isOk());
    QTRY_VERIFY_WITH_TIMEOUT(peer, kReplyWaitMs);
    // A peer whose heartbeats come is heard from before it is asked.
    if (heartbeats)
        QTRY_VERIFY_WITH_TIMEOUT(client.hasReceivedMessage(), kReplyWaitMs);

    QCOMPARE(client.call(QStringLiteral("hang"), {}, 300).getCode(), int(ZuPipelineError::Timeout));
    const ZuAppStatus next = client.call(QStringLiteral("echo"), {}, 60000);
    if (heartbeats) {
        QVERIFY2(next.isOk(), qPrintable(next.fullStatusMsg()));
        QCOMPARE(received, QStringList({QStringLiteral("hang"), QStringLiteral("echo")}));
        return;
    }
    // Not asked at all, rather than waited for until its own time-out.
    QCOMPARE(next.getCode(), int(ZuPipelineError::Timeout));
    QVERIFY2(next.getMessage().contains(QStringLiteral("not asked")), qPrintable(next.getMessage()));
    QVERIFY(client.isConnected());

    // Heard from again, it is asked again (asked once it is heard: until then each call returns
    // at once, not asked); the server, which takes requests in order, has had no "echo" before.
    QVERIFY(peer->sendNotification(QStringLiteral("alive"), {}).isOk());
    QVERIFY(QTest::qWaitFor([&client] { return client.call(QStringLiteral("echo"), {}, kReplyWaitMs).isOk(); },
                            kReplyWaitMs));
    QCOMPARE(received, QStringList({QStringLiteral("hang"), QStringLiteral("echo")}));
}

void tst_ZuControlConnection::disconnectMidRequestFailsIt()
{
    // A peer that reads the request and hangs up instead of answering.
    QTcpServer rude;
    QVERIFY(rude.listen(kLocal, 0));
    connect(&rude, &QTcpServer::newConnection, &rude, [&rude] {
        QTcpSocket* socket = rude.nextPendingConnection();
        connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->close(); });
    });
    ZuControlConnection client;
    QVERIFY(client.connectAndWait(kLocal, rude.serverPort(), kReplyWaitMs).isOk());
    QSignalSpy disconnected(&client, &ZuControlConnection::signalDisconnected);

    ZuAppStatus asyncOutcome;
    QVERIFY(client.sendRequest(QStringLiteral("other"), {}, 60000, [&](const ZuAppStatus& status, const QVariantMap&) {
        asyncOutcome = status;
    }).isOk());
    const ZuAppStatus status = client.call(QStringLiteral("createNode"), {}, 60000);
    QVERIFY(status.isError());
    QCOMPARE(status.getCode(), int(ZuPipelineError::Disconnected));
    QCOMPARE(asyncOutcome.getCode(), int(ZuPipelineError::Disconnected));
    QCOMPARE(disconnected.size(), 1);
    QCOMPARE(disconnected.first().first().value<ZuAppStatus>().getCode(), int(ZuPipelineError::Disconnected));
    QVERIFY(!client.isConnected());
    QCOMPARE(client.call(QStringLiteral("late"), {}, 100).getCode(), int(ZuPipelineError::NotConnected));
}

void tst_ZuControlConnection::serverClosesOnMalformedInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");

    QTest::newRow("zero length") << QByteArray(4, '\0') << int(ZuPipelineError::Malformed);
    QTest::newRow("oversized length") << QByteArray("\x40\x00\x00\x00", 4) << int(ZuPipelineError::TooLarge);
    QTest::newRow("garbage body") << framed("\x01\x02garbage") << int(ZuPipelineError::Malformed);
    QTest::newRow("deep nesting") << framed(QByteArray(R"({"a":)") + QByteArray(5000, '[')) << int(ZuPipelineError::TooLarge);
    QTest::newRow("unknown kind") << framed(R"({"ver":1,"kind":"boast"})") << int(ZuPipelineError::Malformed);
}

void tst_ZuControlConnection::serverClosesOnMalformedInput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);

    // Outlives the server, whose close at the end still reports the remaining session.
    QList<ZuAppStatus> reasons;
    EchoServer echo;
    QVERIFY(echo.listening.isOk());
    connect(&echo.server, &ZuControlServer::signalNewConnection, this, [&reasons](ZuControlConnection* connection) {
        connect(connection, &ZuControlConnection::signalDisconnected,
                [&reasons](const ZuAppStatus& reason) { reasons.append(reason); });
    });
    QTcpSocket attacker;
    attacker.connectToHost(kLocal, echo.server.serverPort());
    QVERIFY(attacker.waitForConnected(kReplyWaitMs));
    attacker.write(bytes);
    QTRY_COMPARE_WITH_TIMEOUT(attacker.state(), QAbstractSocket::UnconnectedState, kReplyWaitMs);
    QCOMPARE(reasons.size(), 1);
    QCOMPARE(reasons.first().getCode(), code);
    QTRY_VERIFY_WITH_TIMEOUT(echo.server.connections().isEmpty(), kReplyWaitMs);

    // The server goes on serving well-behaved peers.
    ZuControlConnection client;
    QVERIFY(client.connectAndWait(kLocal, echo.server.serverPort(), kReplyWaitMs).isOk());
    QVERIFY(client.call(QStringLiteral("echo"), {}, kReplyWaitMs).isOk());
}

void tst_ZuControlConnection::silentPeerIsDropped()
{
    QTcpServer silent;
    QVERIFY(silent.listen(kLocal, 0));
    ZuControlConnection client;
    client.setHeartbeatIntervalMs(50);
    client.setSilenceTimeoutMs(200);
    QVERIFY(client.connectAndWait(kLocal, silent.serverPort(), kReplyWaitMs).isOk());
    QSignalSpy disconnected(&client, &ZuControlConnection::signalDisconnected);
    QVERIFY(disconnected.wait(kReplyWaitMs));
    QCOMPARE(disconnected.first().first().value<ZuAppStatus>().getCode(), int(ZuPipelineError::Timeout));
}

void tst_ZuControlConnection::heartbeatsKeepIdleSessionOpen()
{
    ZuControlServer server;
    connect(&server, &ZuControlServer::signalNewConnection, this, [](ZuControlConnection* connection) {
        connection->setHeartbeatIntervalMs(50);
        connection->setSilenceTimeoutMs(300);
    });
    QVERIFY(server.listen(kLocal, 0).isOk());
    ZuControlConnection client;
    client.setHeartbeatIntervalMs(50);
    client.setSilenceTimeoutMs(300);
    QVERIFY(client.connectAndWait(kLocal, server.serverPort(), kReplyWaitMs).isOk());
    QSignalSpy disconnected(&client, &ZuControlConnection::signalDisconnected);
    // Several silence time-outs long, with nothing but heartbeats on the wire.
    QTest::qWait(1200);
    QCOMPARE(disconnected.size(), 0);
    QVERIFY(client.isConnected());
    QCOMPARE(server.connections().size(), 1);
}

void tst_ZuControlConnection::heldClientKeepsItsSessionForAWhile_data()
{
    QTest::addColumn<int>("heldOwnerLimitMs");
    QTest::addColumn<bool>("kept");
    QTest::newRow("held within the limit") << int(ZuControlConnection::DefaultHeldOwnerLimitMs) << true;
    QTest::newRow("held past the limit") << 100 << false;
}

void tst_ZuControlConnection::heldClientKeepsItsSessionForAWhile()
{
    QFETCH(int, heldOwnerLimitMs);
    QFETCH(bool, kept);
    // Before the server: its sessions report their end while it is destroyed.
    QList<ZuAppStatus> serverEnds;
    std::atomic<bool> serverEnded{false};
    EchoServer echo;
    QVERIFY(echo.listening.isOk());
    connect(&echo.server, &ZuControlServer::signalNewConnection, this, [&](ZuControlConnection* connection) {
        connection->setHeartbeatIntervalMs(50);
        connection->setSilenceTimeoutMs(300);
        connect(connection, &ZuControlConnection::signalDisconnected, this, [&](const ZuAppStatus& reason) {
            serverEnds.append(reason);
            serverEnded = true;
        });
    });
    ClientOnItsThread client([heldOwnerLimitMs](ZuControlConnection& connection) {
        connection.setHeartbeatIntervalMs(50);
        connection.setHeldOwnerLimitMs(heldOwnerLimitMs);
    });
    client.connectTo(echo.server.serverPort());
    QTRY_VERIFY_WITH_TIMEOUT(client.connected, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(echo.server.connections().size(), 1, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(echo.server.connections().first()->hasReceivedMessage(), 60000);

    // Held for five silence time-outs, or past the limit until the server has given up on it.
    if (kept)
        client.hold([] { return false; }, 1500);
    else
        client.hold([&serverEnded] { return bool(serverEnded); }, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(client.holdEnded, 60000);
    if (!kept) {
        QCOMPARE(serverEnds.size(), 1);
        QCOMPARE(serverEnds.first().getCode(), int(ZuPipelineError::Timeout));
        QVERIFY2(serverEnds.first().getMessage().contains(QLatin1String("sent no message")),
                 qPrintable(serverEnds.first().getMessage()));
        return;
    }
    QVERIFY2(serverEnds.isEmpty(), qPrintable(serverEnds.value(0).getMessage()));
    client.ask(QStringLiteral("echo"));
    QTRY_VERIFY_WITH_TIMEOUT(client.answered, 60000);
    QCOMPARE(client.replyCode.load(), int(ZuPipelineError::None));
    QVERIFY(serverEnds.isEmpty());
}

void tst_ZuControlConnection::nestedCallsKeepOrder()
{
    // The server answers "outer" only after asking the client "inner" itself, while the
    // client waits for "outer" in its own call().
    ZuControlServer server;
    connect(&server, &ZuControlServer::signalNewConnection, this, [](ZuControlConnection* connection) {
        connection->setRequestHandler([connection](const QString& operation, const QVariantMap& values, QVariantMap& reply) {
            if (operation != QLatin1String("outer"))
                return ZuAppStatus(ZuAppStatus::Error, 1, QStringLiteral("unexpected"), QStringLiteral("test"));
            connection->sendNotification(QStringLiteral("before"), {});
            QVariantMap inner;
            const ZuAppStatus status = connection->call(QStringLiteral("inner"), values, kReplyWaitMs, &inner);
            reply = {{QStringLiteral("inner"), inner.value(QStringLiteral("n"))}};
            return status;
        });
    });
    QVERIFY(server.listen(kLocal, 0).isOk());
    ZuControlConnection client;
    QStringList seen;
    client.setRequestHandler([&seen](const QString& operation, const QVariantMap& values, QVariantMap& reply) {
        seen.append(operation);
        reply = {{QStringLiteral("n"), values.value(QStringLiteral("n")).toInt() + 1}};
        return ZuAppStatus();
    });
    connect(&client, &ZuControlConnection::signalNotificationReceived, this,
            [&seen](const QString& operation) { seen.append(operation); });
    QVERIFY(client.connectAndWait(kLocal, server.serverPort(), kReplyWaitMs).isOk());

    QVariantMap reply;
    const ZuAppStatus status = client.call(QStringLiteral("outer"), {{QStringLiteral("n"), 41}}, kReplyWaitMs, &reply);
    QVERIFY2(status.isOk(), qPrintable(status.fullStatusMsg()));
    QCOMPARE(reply.value(QStringLiteral("inner")).toInt(), 42);
    QCOMPARE(seen, QStringList({QStringLiteral("before"), QStringLiteral("inner")}));
}

void tst_ZuControlConnection::deferredAnswersArriveLater()
{
    // "slow" is answered 200 ms later, outside its handler; "echo" in the meantime at once.
    ZuControlServer server;
    connect(&server, &ZuControlServer::signalNewConnection, this, [](ZuControlConnection* connection) {
        connection->setRequestHandler([connection](const QString& operation, const QVariantMap& values, QVariantMap& reply) {
            if (operation == QLatin1String("slow")) {
                const ZuControlConnection::DeferredReply answer = connection->deferReply();
                QTimer::singleShot(200, connection, [answer, values] { answer(ZuAppStatus(), values); });
                return ZuAppStatus(ZuAppStatus::Error, 1, QStringLiteral("not sent"), QStringLiteral("test"));
            }
            reply = values;
            return ZuAppStatus();
        });
    });
    QVERIFY(server.listen(kLocal, 0).isOk());
    ZuControlConnection client;
    QVERIFY(client.connectAndWait(kLocal, server.serverPort(), kReplyWaitMs).isOk());

    QStringList order;
    QVariantMap slowReply;
    ZuAppStatus slowStatus(ZuAppStatus::Error, 0, QStringLiteral("no answer yet"), QStringLiteral("test"));
    QVERIFY(client.sendRequest(QStringLiteral("slow"), {{QStringLiteral("n"), 7}}, kReplyWaitMs,
                               [&](const ZuAppStatus& status, const QVariantMap& values) {
                                   order.append(QStringLiteral("slow"));
                                   slowStatus = status;
                                   slowReply = values;
                               })
                .isOk());
    QVERIFY(client.call(QStringLiteral("echo"), {}, kReplyWaitMs).isOk());
    order.append(QStringLiteral("echo"));
    QTRY_COMPARE_WITH_TIMEOUT(order, QStringList({QStringLiteral("echo"), QStringLiteral("slow")}), kReplyWaitMs);
    QVERIFY2(slowStatus.isOk(), qPrintable(slowStatus.fullStatusMsg()));
    QCOMPARE(slowReply.value(QStringLiteral("n")).toInt(), 7);

    // An answer due after the session has ended goes nowhere.
    QVERIFY(client.sendRequest(QStringLiteral("slow"), {}, 0).isOk());
    QTRY_COMPARE_WITH_TIMEOUT(server.connections().size(), 1, kReplyWaitMs);
    client.close();
    QTRY_VERIFY_WITH_TIMEOUT(server.connections().isEmpty(), kReplyWaitMs);
    QTest::qWait(300);
}

void tst_ZuControlConnection::refusedConnectionIsReported()
{
    // A port that nobody listens on (taken and released again).
    quint16 port = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(kLocal, 0));
        port = probe.serverPort();
    }
    ZuControlConnection client;
    const ZuAppStatus status = client.connectAndWait(kLocal, port, kReplyWaitMs);
    QVERIFY(status.isError());
    QCOMPARE(status.getCode(), int(ZuPipelineError::Socket));
    QVERIFY(!client.isConnected());
}

void tst_ZuControlConnection::tricklingPeerIsDropped_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<bool>("trickles");
    QTest::addColumn<QString>("reason");
    QTest::newRow("never a byte") << QByteArray() << false << QStringLiteral("completed no message");
    QTest::newRow("a byte now and then") << QByteArray() << true << QStringLiteral("completed no message");
    QTest::newRow("a heartbeat, then a byte now and then")
        << kHeartbeat << true << QStringLiteral("left a message unfinished");
}

void tst_ZuControlConnection::tricklingPeerIsDropped()
{
    QFETCH(QByteArray, first);
    QFETCH(bool, trickles);
    QFETCH(QString, reason);
    ZuControlServer server;
    QList<ZuAppStatus> reasons;
    connect(&server, &ZuControlServer::signalNewConnection, this, [&reasons](ZuControlConnection* connection) {
        connection->setSilenceTimeoutMs(400);
        connect(connection, &ZuControlConnection::signalDisconnected,
                [&reasons](const ZuAppStatus& status) { reasons.append(status); });
    });
    QVERIFY(server.listen(kLocal, 0).isOk());
    RawPeers peer;
    QVERIFY(peer.connect(1, server.serverPort(), first));
    QTcpSocket& socket = *peer.sockets.front();
    // One byte of the next message every 50 ms: it would take a minute to complete it.
    QTimer drip;
    const QByteArray next =
        framed(QByteArray(R"({"ver":1,"kind":"request","id":1,"op":"echo","pad":")") + QByteArray(1200, 'x') + "\"}");
    int sent = 0;
    connect(&drip, &QTimer::timeout, &socket, [&] {
        if (trickles && sent < next.size())
            socket.write(next.mid(sent++, 1));
    });
    drip.start(50);
    // Dropped by its silence, long before the message could complete (a minute at this pace).
    QTRY_COMPARE_WITH_TIMEOUT(reasons.size(), 1, 30000);
    QVERIFY2(sent < next.size(), qPrintable(QString::number(sent)));
    QCOMPARE(reasons.first().getCode(), int(ZuPipelineError::Timeout));
    QVERIFY2(reasons.first().getMessage().contains(reason), qPrintable(reasons.first().getMessage()));
    QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QAbstractSocket::UnconnectedState, kReplyWaitMs);
}

void tst_ZuControlConnection::silentPeersMakeRoomForAGoodClient()
{
    EchoServer echo;
    QVERIFY(echo.listening.isOk());
    // Every slot taken by a peer that has sent a byte of its first message and nothing more.
    RawPeers silent;
    QVERIFY(silent.connect(ZuControlServer::DefaultMaxConnections, echo.server.serverPort(), QByteArray(1, '\0')));
    QTRY_COMPARE_WITH_TIMEOUT(echo.server.connections().size(), ZuControlServer::DefaultMaxConnections, kReplyWaitMs);

    ZuControlConnection client;
    QVERIFY(client.connectAndWait(kLocal, echo.server.serverPort(), kReplyWaitMs).isOk());
    const ZuAppStatus status = client.call(QStringLiteral("echo"), {}, kReplyWaitMs);
    QVERIFY2(status.isOk(), qPrintable(status.fullStatusMsg()));
    QCOMPARE(echo.server.connections().size(), ZuControlServer::DefaultMaxConnections);
    // The oldest silent peer gave way, the others stay.
    QTRY_COMPARE_WITH_TIMEOUT(silent.connectedCount(), ZuControlServer::DefaultMaxConnections - 1, kReplyWaitMs);
    QCOMPARE(silent.sockets.front()->state(), QAbstractSocket::UnconnectedState);
}

void tst_ZuControlConnection::refusalsAreLoggedSparingly()
{
    EchoServer echo;
    QVERIFY(echo.listening.isOk());
    // Every slot held by a peer that has spoken: none of them gives way.
    RawPeers speaking;
    QVERIFY(speaking.connect(ZuControlServer::DefaultMaxConnections, echo.server.serverPort(), kHeartbeat));
    QTRY_COMPARE_WITH_TIMEOUT(echo.server.connections().size(), ZuControlServer::DefaultMaxConnections, kReplyWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(echo.server.connections().cbegin(), echo.server.connections().cend(),
                            [](const ZuControlConnection* connection) { return connection->hasReceivedMessage(); }), kReplyWaitMs);

    ZuLogCapture log;
    RawPeers refused;
    QVERIFY(refused.connect(30, echo.server.serverPort()));
    QTRY_COMPARE_WITH_TIMEOUT(refused.connectedCount(), 0, kReplyWaitMs);
    QCOMPARE(speaking.connectedCount(), ZuControlServer::DefaultMaxConnections);
    // One line for the first refusal; the others wait for the next line, which counts them.
    QCOMPARE(log.count(QStringLiteral("Refused")), 1);
    QVERIFY2(log.lines.size() <= 2, qPrintable(log.lines.join(QLatin1Char('\n'))));
}


void tst_ZuControlConnection::callLeftByTheEventLoopsIsWithdrawn()
{
    // The peer keeps the request and answers only after the caller has stopped waiting.
    ZuControlServer server;
    ZuControlConnection::DeferredReply answerLater;
    connect(&server, &ZuControlServer::signalNewConnection, this, [&answerLater](ZuControlConnection* connection) {
        connection->setRequestHandler([connection, &answerLater](const QString& operation, const QVariantMap&, QVariantMap&) {
            if (operation == QLatin1String("shot"))
                answerLater = connection->deferReply();
            return ZuAppStatus();
        });
    });
    QVERIFY(server.listen(kLocal, 0).isOk());
    auto client = std::make_unique<ZuControlConnection>();
    QVERIFY(client->connectAndWait(kLocal, server.serverPort(), kReplyWaitMs).isOk());

    // A close of the program ends every event loop while the call waits.
    QTimer::singleShot(100, [] { QCoreApplication::exit(0); });
    // Interrupted, not timed out: the call ended with the loops, not at its own time-out.
    const ZuAppStatus status = client->call(QStringLiteral("shot"), {}, 60000);
    QCOMPARE(status.getCode(), int(ZuPipelineError::Interrupted));
    QVERIFY(status.isError());
    QCOMPARE(client->pendingRequestCount(), 0);
    letEventLoopsRunAgain();

    // The late answer is dropped; the session goes on.
    QTRY_VERIFY_WITH_TIMEOUT(answerLater, kReplyWaitMs);
    answerLater(ZuAppStatus(), {{QStringLiteral("late"), true}});
    // The late answer goes out before the answer to the next request, which finds it handled.
    QVariantMap reply;
    QVERIFY(client->call(QStringLiteral("echo"), {{QStringLiteral("n"), 1}}, kReplyWaitMs, &reply).isOk());
    QVERIFY(reply.isEmpty());
    QVERIFY(client->isConnected());

    // And the end of the connection calls back into no caller that has gone.
    QTimer::singleShot(100, [] { QCoreApplication::exit(0); });
    QCOMPARE(client->call(QStringLiteral("shot"), {}, 60000).getCode(), int(ZuPipelineError::Interrupted));
    letEventLoopsRunAgain();
    client.reset();
    QTRY_VERIFY_WITH_TIMEOUT(server.connections().isEmpty(), kReplyWaitMs);
}

void tst_ZuControlConnection::connectLeftByTheEventLoopsIsAbandoned()
{
    EchoServer echo;
    QVERIFY(echo.listening.isOk());
    ZuControlConnection client;
    QSignalSpy connected(&client, &ZuControlConnection::signalConnected);
    // Asked to close before the wait begins: the wait returns at once, and nothing connects later.
    QCoreApplication::exit(0);
    const ZuAppStatus status = client.connectAndWait(kLocal, echo.server.serverPort(), kReplyWaitMs);
    letEventLoopsRunAgain();
    QCOMPARE(status.getCode(), int(ZuPipelineError::Interrupted));
    QTest::qWait(200);
    QVERIFY(!client.isConnected());
    QCOMPARE(connected.size(), 0);
}

void tst_ZuControlConnection::connectionDestroyedWhileConnectingIsInterrupted()
{
    EchoServer echo;
    QVERIFY(echo.listening.isOk());
    auto client = std::make_unique<ZuControlConnection>();
    // Posted before the wait: handled by the wait's own loop, before the connection is made.
    QMetaObject::invokeMethod(
        this, [&client] { client.reset(); }, Qt::QueuedConnection);
    ZuControlConnection* connecting = client.get();
    const ZuAppStatus status = connecting->connectAndWait(kLocal, echo.server.serverPort(), kReplyWaitMs);
    QVERIFY(!client);
    QCOMPARE(status.getCode(), int(ZuPipelineError::Interrupted));
}

// A client that closes its session is the ordinary end of it: the server logs it as information;
// the client whose server goes away logs an error.
void tst_ZuControlConnection::aClientLeavingIsNoError()
{
    EchoServer echo;
    QVERIFY(echo.listening.isOk());
    ZuLogCapture log;
    const auto closedByThePeer = [&log](ZuAppStatus::Category category) {
        return int(std::count_if(log.statuses.cbegin(), log.statuses.cend(), [category](const ZuAppStatus& status) {
            return status.getMessage().contains(QStringLiteral("closed by the peer")) && status.getCategory() == category;
        }));
    };

    {
        ZuControlConnection client;
        QVERIFY(client.connectAndWait(kLocal, echo.server.serverPort(), kReplyWaitMs).isOk());
        QTRY_COMPARE_WITH_TIMEOUT(echo.server.connections().size(), 1, kReplyWaitMs);
        client.close();
        QTRY_COMPARE_WITH_TIMEOUT(echo.server.connections().size(), 0, kReplyWaitMs);
    }
    QCOMPARE(closedByThePeer(ZuAppStatus::Info), 1);
    QCOMPARE(closedByThePeer(ZuAppStatus::Error), 0);

    ZuControlConnection client;
    QVERIFY(client.connectAndWait(kLocal, echo.server.serverPort(), kReplyWaitMs).isOk());
    QTRY_COMPARE_WITH_TIMEOUT(echo.server.connections().size(), 1, kReplyWaitMs);
    QSignalSpy disconnected(&client, &ZuControlConnection::signalDisconnected);
    echo.server.connections().first()->close();
    QVERIFY(disconnected.wait(kReplyWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(closedByThePeer(ZuAppStatus::Error), 1, kReplyWaitMs);
}

QTEST_GUILESS_MAIN(tst_ZuControlConnection)
#include "tst_ZuControlConnection.moc"
