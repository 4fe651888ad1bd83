/*
 * Checks in two steps how the command line becomes a mode and an address with a port to serve on.
 * TaServerArguments::parse() only sorts the arguments into a mode and two texts, and
 * TaServeTarget::resolve() then judges those texts against the computer's own addresses. Unusable
 * input does not stop the server: resolve() falls back to a default and adds a warning. Both tests
 * are table-driven, and a row's expected values are fetched by column name.
 */
#include "TaServeTarget.h"
#include "TaServerArguments.h"

#include <QtTest>

// Lets the enum be stored in a QVariant, as the test table does with its mode column.
Q_DECLARE_METATYPE(TaServerArguments::Mode)

// The server's command line: which mode, what address and port it serves on.
class TestTaServerArguments : public QObject
{
    Q_OBJECT

private slots:
    void modes_data();
    void modes();
    void target_data();
    void target();
};

void TestTaServerArguments::modes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<TaServerArguments::Mode>("mode");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("programName");

    using Mode = TaServerArguments::Mode;
    const QString server = QStringLiteral("OrvantaServer");
    QTest::newRow("none") << QStringList() << Mode::Serve << QString() << QString() << server;
    QTest::newRow("address") << QStringList{"127.0.0.1"} << Mode::Serve << "127.0.0.1" << QString() << server;
    QTest::newRow("address and port") << QStringList{"127.0.0.1", "5000"} << Mode::Serve << "127.0.0.1" << "5000"
                                      << server;
    QTest::newRow("local") << QStringList{"-local"} << Mode::LocalTest << QString() << QString() << server;
    QTest::newRow("client") << QStringList{"-client"} << Mode::ClientTest << QString() << QString() << server;
    QTest::newRow("storage") << QStringList{"-storage"} << Mode::StorageTest << QString() << QString() << server;
    QTest::newRow("script renames the program")
        << QStringList{"-script"} << Mode::ScriptTest << QString() << QString() << QStringLiteral("TestPipelineClient");
    // Mode names are compared with their case. What is not a mode is kept as address text,
    // unchecked, and left for resolve() to judge.
    QTest::newRow("mode name in another case is an address")
        << QStringList{"-LOCAL"} << Mode::Serve << "-LOCAL" << QString() << server;
    // In second place "-local" is just the port text. It would be refused later as not being a
    // number.
    QTest::newRow("only the first argument selects a mode")
        << QStringList{"127.0.0.1", "-local"} << Mode::Serve << "127.0.0.1" << "-local" << server;
}

void TestTaServerArguments::modes()
{
    QFETCH(QStringList, arguments);
    const TaServerArguments parsed = TaServerArguments::parse(arguments);
    // QTEST looks up the expected value by this name, so it must be spelled as in addColumn().
    QTEST(parsed.mode(), "mode");
    QTEST(parsed.addressText(), "address");
    QTEST(parsed.portText(), "port");
    QTEST(parsed.programName(), "programName");
}

void TestTaServerArguments::target_data()
{
    QTest::addColumn<QString>("addressText");
    QTest::addColumn<QString>("portText");
    QTest::addColumn<QStringList>("localAddresses");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("warnings");

    // The order matters: the first entry is the address used when none is given or the given one
    // is refused.
    const QStringList local{"192.0.2.7", "198.51.100.3"};
    QTest::newRow("nothing given") << QString() << QString() << local << "192.0.2.7" << 64200 << 0;
    // Loopback addresses are accepted although the list does not hold them; other addresses must
    // be in it.
    QTest::newRow("loopback not in the list, port 5000")
        << "127.0.0.1" << "5000" << local << "127.0.0.1" << 5000 << 0;
    QTest::newRow("another loopback address") << "127.0.0.2" << QString() << local << "127.0.0.2" << 64200 << 0;
    QTest::newRow("second local address") << "198.51.100.3" << QString() << local << "198.51.100.3" << 64200 << 0;
    QTest::newRow("another computer's address is logged")
        << "203.0.113.9" << QString() << local << "192.0.2.7" << 64200 << 1;
    QTest::newRow("host name") << "camera-server" << QString() << local << "192.0.2.7" << 64200 << 1;
    // Address and port are judged apart: the bad port becomes 64200 with one warning, while the
    // given address stays.
    QTest::newRow("port not a number") << "127.0.0.1" << "64k" << local << "127.0.0.1" << 64200 << 1;
    QTest::newRow("port in hex is no decimal number") << "127.0.0.1" << "0x10" << local << "127.0.0.1" << 64200 << 1;
    // Ports from 1 to 65535 are usable. 0 and 70000 give 64200 and a warning, and 65535 below is
    // kept without one.
    QTest::newRow("port 0") << "127.0.0.1" << "0" << local << "127.0.0.1" << 64200 << 1;
    QTest::newRow("port above 65535") << "127.0.0.1" << "70000" << local << "127.0.0.1" << 64200 << 1;
    QTest::newRow("negative port") << "127.0.0.1" << "-5" << local << "127.0.0.1" << 64200 << 1;
    QTest::newRow("highest port") << "127.0.0.1" << "65535" << local << "127.0.0.1" << 65535 << 0;
    // With no local address to fall back on, the server takes loopback and warns, even though
    // nothing wrong was typed.
    QTest::newRow("no local address: loopback") << QString() << QString() << QStringList() << "127.0.0.1" << 64200 << 1;
    // Two things are amiss here, a foreign address and an empty list, yet only one note is
    // expected.
    QTest::newRow("no local address, foreign one given")
        << "203.0.113.9" << QString() << QStringList() << "127.0.0.1" << 64200 << 1;
}

void TestTaServerArguments::target()
{
    QFETCH(QString, addressText);
    QFETCH(QString, portText);
    QFETCH(QStringList, localAddresses);
    QFETCH(QString, address);
    QList<QHostAddress> addresses;
    for (const QString& text : localAddresses)
        addresses.append(QHostAddress(text));

    const TaServeTarget target = TaServeTarget::resolve(addressText, portText, addresses);
    // Compared as addresses, not as text, so the spelling does not matter.
    QCOMPARE(target.address(), QHostAddress(address));
    QTEST(target.port(), "port");
    QTEST(target.notes().size(), "warnings");
    // Every note names what is used instead of what was refused.
    for (const ZuAppStatus& note : target.notes()) {
        // The note has to name the address or the port in use. For the port "64k" that is 64200,
        // so the operator can read in the log where the server listens.
        QCOMPARE(note.getCategory(), ZuAppStatus::Warning);
        QVERIFY(note.getMessage().contains(address) || note.getMessage().contains(QString::number(target.port())));
    }
}

QTEST_GUILESS_MAIN(TestTaServerArguments)
#include "tst_TaServerArguments.moc"
