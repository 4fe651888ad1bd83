#include "DvDeviceCatalog.h"
#include "LogCapture.h"

#include <QtTest>

// How camera servers become camera devices: their ids, names, which servers count, and which
// server a device id reaches.
class TestDvDeviceCatalog : public QObject
{
    Q_OBJECT

private:
    static ZuLocalPipeline::RemotePipelineDescr server(const QString& address, const QList<int>& subtypes = {1, 3, 4, 6},
                                                       int controlPort = 64200)
    {
        ZuLocalPipeline::RemotePipelineDescr descr;
        descr.host = QHostAddress(address);
        descr.controlPort = controlPort;
        descr.nodeSubtypes = subtypes;
        return descr;
    }

private slots:
    void deviceIdIsTheAddressLowBits_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("id");
        QTest::newRow("192.168.1.10") << "192.168.1.10" << 11010314;
        QTest::newRow("192.168.1.11") << "192.168.1.11" << 11010315;
        QTest::newRow("loopback") << "127.0.0.1" << 1;
        QTest::newRow("three parts") << "1.2.3" << 0;
        QTest::newRow("IPv6 loopback") << "::1" << 0;
        QTest::newRow("part that does not read") << "10.x.0.7" << 7;
        QTest::newRow("empty part") << "10..1.2" << 258;
    }
    void deviceIdIsTheAddressLowBits()
    {
        QFETCH(QString, address);
        QFETCH(int, id);
        QCOMPARE(DvDeviceCatalog::deviceIdOf(address), id);
    }

    // Only servers with a microscope node are cameras; the same list gives the same devices.
    void camerasOfTheServerList()
    {
        DvDeviceCatalog catalog;
        const QList<ZuLocalPipeline::RemotePipelineDescr> servers{
            server("192.168.1.10"), server("192.168.1.12", {3, 4, 6}), server("192.168.1.11", {1}, 64300)};
        for (int round = 0; round < 2; ++round) {
            const QList<DvDeviceCatalog::Device> devices = catalog.collect(servers);
            QCOMPARE(devices.size(), 2);
            QCOMPARE(devices.at(0).name, QStringLiteral("NetworkCam:192.168.1.10"));
            QCOMPARE(devices.at(0).id, 11010314);
            QCOMPARE(devices.at(1).name, QStringLiteral("NetworkCam:192.168.1.11"));
            QCOMPARE(devices.at(1).id, 11010315);
            QCOMPARE(devices.at(1).controlPort, 64300);
        }
    }

    // 127.0.0.1 and 10.0.0.1 both give id 1: the first listed is the device, the other is left
    // out and logged once however often the list is read; the device reaches only its server.
    void serversOfOneIdAreOneDevice()
    {
        ZuAppStatus::setLogLimit(ZuAppStatus::Warning);
        LogCapture log;
        DvDeviceCatalog catalog;
        const QList<ZuLocalPipeline::RemotePipelineDescr> servers{server("127.0.0.1"), server("10.0.0.1")};
        for (int round = 0; round < 3; ++round) {
            const QList<DvDeviceCatalog::Device> devices = catalog.collect(servers);
            QCOMPARE(devices.size(), 1);
            QCOMPARE(devices.first().host, QHostAddress(QStringLiteral("127.0.0.1")));
        }
        QCOMPARE(log.linesWith({QStringLiteral("10.0.0.1")}).size(), 1);

        ZuLocalPipeline::RemotePipelineDescr found;
        QVERIFY(catalog.find({server("10.0.0.1"), server("127.0.0.1")}, 1, found));
        QCOMPARE(found.host, QHostAddress(QStringLiteral("127.0.0.1")));
        QVERIFY(!catalog.find({server("10.0.0.1")}, 1, found));

        // An id never listed reaches the first server that gives it.
        QVERIFY(catalog.find({server("192.168.1.12", {3}), server("192.168.1.11")}, 11010315, found));
        QCOMPARE(found.host, QHostAddress(QStringLiteral("192.168.1.11")));
        QVERIFY(!catalog.find({server("192.168.1.11")}, 11010314, found));
    }
};

QTEST_GUILESS_MAIN(TestDvDeviceCatalog)
#include "tst_DvDeviceCatalog.moc"
