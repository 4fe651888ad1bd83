#include "ZuDiscoveryAnnouncer.h"
#include "ZuDiscoveryDatagram.h"
#include "ZuDiscoveryListener.h"

#include "ZuPipelineError.h"

#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>

namespace {

// Announcements in these tests stay on the loopback interface: nothing reaches the network.
const QString kLoopback = QStringLiteral("lo");
// As long as a busy computer may take to hear a datagram: a passing test never waits it out.
constexpr int kWaitMs = 60000;

ZuDiscoveryAnnouncement announcement(const QString& name)
{
    ZuDiscoveryAnnouncement result;
    result.serverId = QUuid::createUuid();
    result.controlPort = 64200;
    result.streamPort = 49681;
    result.nodeSubtypes = {1, 2, 4};
    result.serverName = name;
    return result;
}

} // namespace

class tst_ZuDiscovery : public QObject
{
    Q_OBJECT
private slots:
    void detectsAndLosesServerOnLoopback();
    void losesSilentServer();
    void ignoresMalformedDatagrams();
    void keepsServersApartAndRestarts();
    void refusesUnknownInterface();
};

void tst_ZuDiscovery::detectsAndLosesServerOnLoopback()
{
    ZuDiscoveryListener listener;
    QVERIFY(listener.start(kLoopback, 0).isOk());
    QSignalSpy detected(&listener, &ZuDiscoveryListener::signalServerDetected);
    QSignalSpy lost(&listener, &ZuDiscoveryListener::signalServerLost);

    ZuDiscoveryAnnouncer announcer;
    const ZuDiscoveryAnnouncement sent = announcement(QStringLiteral("bench"));
    QVERIFY(announcer.start(sent, kLoopback, listener.localPort(), 200).isOk());

    QVERIFY(detected.wait(kWaitMs));
    const auto server = detected.first().first().value<ZuDiscoveredServer>();
    // The server listens on every address, so the sender's address is the one to use.
    QCOMPARE(server.host, QHostAddress(QHostAddress::LocalHost));
    QCOMPARE(server.controlPort, sent.controlPort);
    QCOMPARE(server.streamPort, sent.streamPort);
    QCOMPARE(server.nodeSubtypes, sent.nodeSubtypes);
    QCOMPARE(server.serverName, sent.serverName);
    QCOMPARE(server.serverId, sent.serverId);
    QCOMPARE(listener.servers().size(), 1);

    // Repeated announcements keep the server without detecting it again: those sent before the
    // goodbye have all been heard once it is.
    QByteArray again;
    QVERIFY(ZuDiscoveryDatagram::encode(sent, again).isOk());
    QUdpSocket repeater;
    for (int repeat = 0; repeat < 3; ++repeat)
        QCOMPARE(repeater.writeDatagram(again, QHostAddress::LocalHost, listener.localPort()), qint64(again.size()));
    QCOMPARE(lost.size(), 0);

    announcer.stop();
    QVERIFY(lost.wait(kWaitMs));
    QCOMPARE(detected.size(), 1);
    QCOMPARE(lost.size(), 1);
    QCOMPARE(lost.first().first().value<ZuDiscoveredServer>().serverId, sent.serverId);
    QVERIFY(listener.servers().isEmpty());
}

void tst_ZuDiscovery::losesSilentServer()
{
    ZuDiscoveryListener listener;
    listener.setLostTimeoutMs(300);
    QVERIFY(listener.start(kLoopback, 0).isOk());
    QSignalSpy detected(&listener, &ZuDiscoveryListener::signalServerDetected);
    QSignalSpy lost(&listener, &ZuDiscoveryListener::signalServerLost);

    // One announcement and then silence, as from a server that crashed without a goodbye.
    ZuDiscoveryAnnouncement sent = announcement(QStringLiteral("gone"));
    sent.controlAddress = QHostAddress(QStringLiteral("127.0.0.7"));
    QByteArray datagram;
    QVERIFY(ZuDiscoveryDatagram::encode(sent, datagram).isOk());
    QUdpSocket socket;
    QCOMPARE(socket.writeDatagram(datagram, QHostAddress::LocalHost, listener.localPort()), qint64(datagram.size()));

    QVERIFY(detected.wait(kWaitMs));
    // An announced control address wins over the sender's.
    QCOMPARE(detected.first().first().value<ZuDiscoveredServer>().host, sent.controlAddress);
    QVERIFY(lost.wait(kWaitMs));
    QVERIFY(listener.servers().isEmpty());
}

void tst_ZuDiscovery::ignoresMalformedDatagrams()
{
    ZuDiscoveryListener listener;
    QVERIFY(listener.start(kLoopback, 0).isOk());
    QSignalSpy detected(&listener, &ZuDiscoveryListener::signalServerDetected);

    QByteArray good;
    QVERIFY(ZuDiscoveryDatagram::encode(announcement(QStringLiteral("good")), good).isOk());
    QByteArray wrongMagic = good;
    wrongMagic[0] = 'Z';
    const QList<QByteArray> bad{QByteArray(), QByteArray("x"), wrongMagic, good.left(good.size() - 1),
                                good + QByteArray(2000, 'p'), QByteArray(60000, '\xff')};
    QUdpSocket socket;
    for (const QByteArray& datagram : bad)
        socket.writeDatagram(datagram, QHostAddress::LocalHost, listener.localPort());
    socket.writeDatagram(good, QHostAddress::LocalHost, listener.localPort());

    // The good datagram sent last is still heard, and it is the only server: the bad ones, sent
    // before it, have been read by then.
    QVERIFY(detected.wait(kWaitMs));
    QCOMPARE(detected.size(), 1);
    QCOMPARE(listener.servers().size(), 1);
    QCOMPARE(listener.servers().first().serverName, QStringLiteral("good"));
}

void tst_ZuDiscovery::keepsServersApartAndRestarts()
{
    ZuDiscoveryListener listener;
    QVERIFY(listener.start(kLoopback, 0).isOk());
    QSignalSpy detected(&listener, &ZuDiscoveryListener::signalServerDetected);
    QSignalSpy lost(&listener, &ZuDiscoveryListener::signalServerLost);

    ZuDiscoveryAnnouncer first;
    ZuDiscoveryAnnouncer second;
    QVERIFY(first.start(announcement(QStringLiteral("one")), kLoopback, listener.localPort(), 100).isOk());
    QVERIFY(second.start(announcement(QStringLiteral("two")), kLoopback, listener.localPort(), 100).isOk());
    QTRY_COMPARE_WITH_TIMEOUT(detected.size(), 2, kWaitMs);
    QCOMPARE(listener.servers().size(), 2);

    // Stopping the listener reports every known server lost; a restart hears them again.
    listener.stop();
    QCOMPARE(lost.size(), 2);
    QVERIFY(listener.servers().isEmpty());
    QVERIFY(listener.start(kLoopback, 0).isOk());
    QVERIFY(first.start(announcement(QStringLiteral("one")), kLoopback, listener.localPort(), 100).isOk());
    QTRY_COMPARE_WITH_TIMEOUT(detected.size(), 3, kWaitMs);
}

void tst_ZuDiscovery::refusesUnknownInterface()
{
    ZuDiscoveryListener listener;
    const ZuAppStatus status = listener.start(QStringLiteral("no-such-interface0"), 0);
    QVERIFY(status.isError());
    QCOMPARE(status.getCode(), int(ZuPipelineError::NotConnected));
    QVERIFY(!listener.isRunning());

    ZuDiscoveryAnnouncer announcer;
    QVERIFY(announcer.start(announcement(QStringLiteral("x")), QStringLiteral("no-such-interface0"), 45454).isError());
    QVERIFY(!announcer.isRunning());
}

QTEST_GUILESS_MAIN(tst_ZuDiscovery)
#include "tst_ZuDiscovery.moc"
