/*
 * Checks the binary discovery datagram in both directions: announcements must come back from
 * encode() and decode() as expected, and whatever breaks the format must be refused with the right
 * error code. The refusal tests for decode() start from one valid sample and let each row damage
 * it through a small function, so the offsets below must match both the wire layout and the
 * sample's contents. Both directions must also leave their output empty after a refusal, which the
 * tests prove by filling it beforehand.
 */
#include "ZuDiscoveryDatagram.h"

#include "ZuPipelineError.h"

#include <QtEndian>
#include <QtTest>
#include <functional>

using Mutation = std::function<void(QByteArray&)>;
// Allows a data column to hold a function, so each row can carry its own way of damaging the
// datagram.
Q_DECLARE_METATYPE(Mutation)
Q_DECLARE_METATYPE(ZuDiscoveryAnnouncement)

namespace {

// Offsets of the fixed part, as the README lays it out.
constexpr int kVersionAt = 4;
constexpr int kKindAt = 5;
// Two bytes, 6 and 7, since the id starts at 8.
constexpr int kReservedAt = 6;
// The id takes 16 bytes, 8 to 23, and the control port follows directly.
constexpr int kIdAt = 8;
constexpr int kControlPortAt = 24;
// One count byte, followed by one byte for each subtype from offset 33 on.
constexpr int kSubtypeCountAt = 32;

ZuDiscoveryAnnouncement sampleAnnouncement()
{
    ZuDiscoveryAnnouncement announcement;
    announcement.serverId = QUuid(QStringLiteral("{0b7c53a4-3f0e-4c55-9d7e-1c2f3a4b5c6d}"));
    announcement.controlPort = 64200;
    announcement.streamPort = 49681;
    announcement.capabilities = 0x5;
    // nameLengthAt() counts on exactly four subtypes; change both together.
    announcement.nodeSubtypes = {1, 2, 4, 6};
    // The ü takes two bytes in UTF-8, so these 15 characters are 16 bytes on the wire and a length
    // counted in characters would be caught.
    announcement.serverName = QStringLiteral("Mikroskop-Bühne");
    announcement.controlAddress = QHostAddress(QStringLiteral("127.0.0.1"));
    return announcement;
}

QByteArray sampleDatagram()
{
    QByteArray datagram;
    const ZuAppStatus status = ZuDiscoveryDatagram::encode(sampleAnnouncement(), datagram);
    Q_ASSERT(status.isOk());
    return datagram;
}

// Offset of the name length byte in the sample (after its four subtypes).
int nameLengthAt()
{
    // 32 + 1 count byte + 4 subtypes puts the name length at offset 37 and the name itself at 38.
    return kSubtypeCountAt + 1 + 4;
}

int hostLengthAt()
{
    // 37 + 1 length byte + 16 name bytes gives offset 54. The size is taken from the UTF-8 form
    // because the wire counts bytes.
    return nameLengthAt() + 1 + sampleAnnouncement().serverName.toUtf8().size();
}

} // namespace

class tst_ZuDiscoveryDatagram : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void refusesMalformed_data();
    void refusesMalformed();
    void refusesUncarriableAnnouncements_data();
    void refusesUncarriableAnnouncements();
};

void tst_ZuDiscoveryDatagram::roundTrip_data()
{
    QTest::addColumn<ZuDiscoveryAnnouncement>("announcement");
    QTest::addColumn<ZuDiscoveryAnnouncement>("expected");

    const ZuDiscoveryAnnouncement full = sampleAnnouncement();
    QTest::newRow("announce with address") << full << full;

    ZuDiscoveryAnnouncement goodbye = full;
    goodbye.kind = ZuDiscoveryAnnouncement::Kind::Goodbye;
    QTest::newRow("goodbye") << goodbye << goodbye;

    ZuDiscoveryAnnouncement bare = full;
    // With the variable parts empty, a decoder that expects at least one byte in any of them would
    // fail here.
    bare.nodeSubtypes.clear();
    bare.serverName.clear();
    bare.controlAddress = QHostAddress();
    QTest::newRow("no subtypes, name or address") << bare << bare;

    // Listening on every address is sent as no address, so the listener uses the sender.
    ZuDiscoveryAnnouncement any = full;
    any.controlAddress = QHostAddress(QHostAddress::AnyIPv4);
    ZuDiscoveryAnnouncement anyExpected = full;
    anyExpected.controlAddress = QHostAddress();
    QTest::newRow("wildcard address") << any << anyExpected;

    ZuDiscoveryAnnouncement ipv6 = full;
    ipv6.controlAddress = QHostAddress(QStringLiteral("fd00::1234:5678"));
    QTest::newRow("IPv6 address") << ipv6 << ipv6;

    ZuDiscoveryAnnouncement longest = full;
    longest.serverName = QString(ZuDiscoveryDatagram::MaxServerNameBytes, QLatin1Char('n'));
    // Starts after the sample's four subtypes and fills the list up to the limit. 255 is the
    // largest value one byte holds, and its repeats must be kept.
    for (int i = longest.nodeSubtypes.size(); i < ZuDiscoveryDatagram::MaxNodeSubtypes; ++i)
        longest.nodeSubtypes.append(255);
    QTest::newRow("every field at its limit") << longest << longest;
}

void tst_ZuDiscoveryDatagram::roundTrip()
{
    QFETCH(ZuDiscoveryAnnouncement, announcement);
    QFETCH(ZuDiscoveryAnnouncement, expected);

    QByteArray datagram;
    QVERIFY(ZuDiscoveryDatagram::encode(announcement, datagram).isOk());
    // Even the row with the longest name and subtype list has to fit, so raising one of those
    // limits may require a larger MaxDatagramBytes.
    QVERIFY(datagram.size() <= ZuDiscoveryDatagram::MaxDatagramBytes);

    ZuDiscoveryAnnouncement decoded;
    const ZuAppStatus status = ZuDiscoveryDatagram::decode(datagram.constData(), datagram.size(), decoded);
    QVERIFY2(status.isOk(), qPrintable(status.fullStatusMsg()));
    QCOMPARE(decoded, expected);
}

void tst_ZuDiscoveryDatagram::refusesMalformed_data()
{
    QTest::addColumn<Mutation>("mutate");
    QTest::addColumn<int>("code");

    const int malformed = ZuPipelineError::Malformed;
    const int tooLarge = ZuPipelineError::TooLarge;
    QTest::newRow("empty") << Mutation([](QByteArray& d) { d.clear(); }) << malformed;
    // 20 bytes end inside the server id, which runs from 8 to 23.
    QTest::newRow("fixed part cut") << Mutation([](QByteArray& d) { d.truncate(20); }) << malformed;
    // Leaves 40 bytes: the name length still promises 16 bytes, but only two of them are there.
    QTest::newRow("name cut") << Mutation([](QByteArray& d) { d.truncate(nameLengthAt() + 3); }) << malformed;
    QTest::newRow("last byte missing") << Mutation([](QByteArray& d) { d.chop(1); }) << malformed;
    QTest::newRow("trailing byte") << Mutation([](QByteArray& d) { d.append('x'); }) << malformed;
    QTest::newRow("wrong magic") << Mutation([](QByteArray& d) { d[0] = 'X'; }) << malformed;
    QTest::newRow("version 2") << Mutation([](QByteArray& d) { d[kVersionAt] = 2; }) << malformed;
    QTest::newRow("unknown kind") << Mutation([](QByteArray& d) { d[kKindAt] = 7; }) << malformed;
    // Sets the second reserved byte, so checking only the first one is not enough.
    QTest::newRow("reserved set") << Mutation([](QByteArray& d) { d[kReservedAt + 1] = 1; }) << malformed;
    QTest::newRow("null server id") << Mutation([](QByteArray& d) { d.replace(kIdAt, 16, QByteArray(16, '\0')); })
                                    << malformed;
    QTest::newRow("control port 0") << Mutation([](QByteArray& d) { d[kControlPortAt] = 0; d[kControlPortAt + 1] = 0; })
                                    << malformed;
    // TooLarge rather than Malformed is expected, so the count must be held against its limit
    // before the decoder finds that the bytes run out. The two length rows below rely on the same
    // order.
    QTest::newRow("too many subtypes") << Mutation([](QByteArray& d) { d[kSubtypeCountAt] = char(200); }) << tooLarge;
    QTest::newRow("name length over limit")
        << Mutation([](QByteArray& d) { d[nameLengthAt()] = char(ZuDiscoveryDatagram::MaxServerNameBytes + 1); })
        << tooLarge;
    QTest::newRow("host length over limit")
        << Mutation([](QByteArray& d) { d[hostLengthAt()] = char(ZuDiscoveryDatagram::MaxHostBytes + 1); }) << tooLarge;
    // 0xC3 opens a two-byte UTF-8 sequence, but the "k" after it cannot continue one.
    QTest::newRow("name not UTF-8") << Mutation([](QByteArray& d) { d[nameLengthAt() + 2] = char(0xC3); }) << malformed;
    QTest::newRow("host not an address") << Mutation([](QByteArray& d) { d[hostLengthAt() + 1] = 'z'; }) << malformed;
    // Any non-empty datagram with MaxDatagramBytes more is over the limit. The total size has to
    // be checked first, because otherwise this would be refused as trailing bytes, which is
    // Malformed.
    QTest::newRow("oversized datagram")
        << Mutation([](QByteArray& d) { d.append(QByteArray(ZuDiscoveryDatagram::MaxDatagramBytes, '\0')); })
        << tooLarge;
}

void tst_ZuDiscoveryDatagram::refusesMalformed()
{
    QFETCH(Mutation, mutate);
    QFETCH(int, code);

    QByteArray datagram = sampleDatagram();
    mutate(datagram);
    // Starts out filled on purpose: only a decode() that resets its output can pass the last
    // comparison.
    ZuDiscoveryAnnouncement decoded = sampleAnnouncement();
    const ZuAppStatus status = ZuDiscoveryDatagram::decode(datagram.constData(), datagram.size(), decoded);
    QVERIFY(status.isError());
    QCOMPARE(status.getCode(), code);
    QCOMPARE(status.getSource(), QStringLiteral("ZuDiscoveryDatagram::decode"));
    // A refused datagram leaves nothing half-read behind.
    QCOMPARE(decoded, ZuDiscoveryAnnouncement());
}

void tst_ZuDiscoveryDatagram::refusesUncarriableAnnouncements_data()
{
    QTest::addColumn<ZuDiscoveryAnnouncement>("announcement");
    QTest::addColumn<int>("code");

    ZuDiscoveryAnnouncement noId = sampleAnnouncement();
    noId.serverId = QUuid();
    QTest::newRow("no server id") << noId << int(ZuPipelineError::Malformed);

    ZuDiscoveryAnnouncement noPort = sampleAnnouncement();
    noPort.streamPort = 0;
    QTest::newRow("stream port 0") << noPort << int(ZuPipelineError::Malformed);

    ZuDiscoveryAnnouncement longName = sampleAnnouncement();
    // The letter n is one byte in UTF-8, so characters and bytes agree and the name is exactly one
    // byte too long.
    longName.serverName = QString(ZuDiscoveryDatagram::MaxServerNameBytes + 1, QLatin1Char('n'));
    QTest::newRow("name too long") << longName << int(ZuPipelineError::TooLarge);

    ZuDiscoveryAnnouncement manySubtypes = sampleAnnouncement();
    // The <= lets the loop run until the list holds MaxNodeSubtypes + 1 entries, one too many.
    while (manySubtypes.nodeSubtypes.size() <= ZuDiscoveryDatagram::MaxNodeSubtypes)
        manySubtypes.nodeSubtypes.append(1);
    QTest::newRow("too many subtypes") << manySubtypes << int(ZuPipelineError::TooLarge);

    ZuDiscoveryAnnouncement bigSubtype = sampleAnnouncement();
    // Cut down to one byte, 256 would turn into subtype 0, so it must be refused rather than sent
    // as something else.
    bigSubtype.nodeSubtypes = {256};
    QTest::newRow("subtype above a byte") << bigSubtype << int(ZuPipelineError::Malformed);
}

void tst_ZuDiscoveryDatagram::refusesUncarriableAnnouncements()
{
    QFETCH(ZuDiscoveryAnnouncement, announcement);
    QFETCH(int, code);

    // Old content shows whether encode() clears the buffer when it refuses; a caller must not be
    // able to send leftovers.
    QByteArray datagram("stale");
    const ZuAppStatus status = ZuDiscoveryDatagram::encode(announcement, datagram);
    QVERIFY(status.isError());
    QCOMPARE(status.getCode(), code);
    QVERIFY(datagram.isEmpty());
}

QTEST_GUILESS_MAIN(tst_ZuDiscoveryDatagram)
#include "tst_ZuDiscoveryDatagram.moc"
