/*
 * Converts a discovery announcement to and from one compact binary datagram. encode() checks every
 * field before it writes the first byte, and decode() reads the same fields in the same order,
 * refusing anything cut short, oversized or left over. The two must change together, since the
 * format has no field tags. Both treat a wildcard control address as no address, leaving the
 * receiver to use the sender's.
 */
#include "ZuDiscoveryDatagram.h"

#include "ZuPipelineError.h"
#include "ZuWildcardAddress.h"
#include "ZuWireReader.h"

#include <QTextCodec>

namespace {

const QString kEncodeSource = QStringLiteral("ZuDiscoveryDatagram::encode");
const QString kDecodeSource = QStringLiteral("ZuDiscoveryDatagram::decode");

ZuAppStatus malformedDatagram(const QString& source, const QString& message)
{
    return ZuAppStatus(ZuAppStatus::Error, ZuPipelineError::Malformed, message, source);
}

ZuAppStatus tooLarge(const QString& source, const QString& message)
{
    return ZuAppStatus(ZuAppStatus::Error, ZuPipelineError::TooLarge, message, source);
}

// Strict UTF-8: a name that does not decode cleanly is refused rather than shown mangled.
bool decodeUtf8(const char* data, int size, QString& text)
{
    QTextCodec* codec = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    text = codec->toUnicode(data, size, &state);
    // invalidChars counts bad sequences, and remainingChars catches a multi-byte character cut off
    // at the end, such as a name whose last byte is only the first half of a pair.
    return state.invalidChars == 0 && state.remainingChars == 0;
}

} // namespace

ZuAppStatus ZuDiscoveryDatagram::encode(const ZuDiscoveryAnnouncement& announcement, QByteArray& datagram)
{
    // The writer is created only after all the checks, so on failure the datagram stays empty.
    datagram.clear();
    if (announcement.serverId.isNull())
        return malformedDatagram(kEncodeSource, QStringLiteral("Announcement without a server id"));
    if (announcement.controlPort == 0 || announcement.streamPort == 0)
        return malformedDatagram(kEncodeSource, QStringLiteral("Announcement with a port of 0"));
    if (announcement.nodeSubtypes.size() > MaxNodeSubtypes)
        return tooLarge(kEncodeSource, QStringLiteral("More than %1 node subtypes").arg(MaxNodeSubtypes));
    // Each subtype travels as one byte; without this check 256 would be sent as 0.
    for (int subtype : announcement.nodeSubtypes) {
        if (subtype < 0 || subtype > 255)
            return malformedDatagram(kEncodeSource, QStringLiteral("Node subtype %1 out of range").arg(subtype));
    }
    // The limit applies to the UTF-8 bytes, not the characters: a name of ten two-byte letters
    // counts as 20.
    const QByteArray name = announcement.serverName.toUtf8();
    if (name.size() > MaxServerNameBytes)
        return tooLarge(kEncodeSource, QStringLiteral("Server name longer than %1 bytes").arg(MaxServerNameBytes));
    // Listening on every address is announced as no address: the listener then uses the
    // sender's address, which is the one it can reach.
    const QHostAddress& address = announcement.controlAddress;
    const QByteArray host = zuIsWildcardAddress(address) ? QByteArray() : address.toString().toLatin1();
    if (host.size() > MaxHostBytes)
        return tooLarge(kEncodeSource, QStringLiteral("Host address text too long"));

    // Field order is the format. Without subtypes, name and host the datagram takes
    // 4+1+1+2+16+2+2+4+1+1+1 = 35 bytes; two subtypes, a 3-byte name and an 8-byte host text make
    // it 48.
    ZuWireWriter out(datagram);
    out.u32(Magic);
    out.u8(Version);
    out.u8(quint8(announcement.kind));
    out.u16(0);
    out.bytes(announcement.serverId.toRfc4122());
    out.u16(announcement.controlPort);
    out.u16(announcement.streamPort);
    out.u32(announcement.capabilities);
    // Each count and length has one byte, so the limits checked above must not exceed 255.
    out.u8(quint8(announcement.nodeSubtypes.size()));
    for (int subtype : announcement.nodeSubtypes)
        out.u8(quint8(subtype));
    out.u8(quint8(name.size()));
    out.bytes(name);
    out.u8(quint8(host.size()));
    out.bytes(host);
    return ZuAppStatus();
}

ZuAppStatus ZuDiscoveryDatagram::decode(const char* data, qsizetype size, ZuDiscoveryAnnouncement& result)
{
    // Reset first and assigned only at the very end, so a refused datagram leaves an empty
    // announcement.
    result = ZuDiscoveryAnnouncement();
    if (size > MaxDatagramBytes)
        return tooLarge(kDecodeSource, QStringLiteral("Datagram of %1 bytes exceeds %2").arg(size).arg(MaxDatagramBytes));
    // Turns away datagrams too short for the fixed part; the variable parts can still run past the
    // end, which in.ok() settles later.
    if (size < FixedBytes)
        return malformedDatagram(kDecodeSource, QStringLiteral("Datagram of %1 bytes is truncated").arg(size));

    ZuWireReader in(data, size);
    if (in.u32() != Magic)
        return malformedDatagram(kDecodeSource, QStringLiteral("Wrong magic"));
    const quint8 version = in.u8();
    if (version != Version)
        return malformedDatagram(kDecodeSource, QStringLiteral("Unsupported version %1").arg(version));
    const quint8 kind = in.u8();
    if (kind != quint8(ZuDiscoveryAnnouncement::Kind::Announce) && kind != quint8(ZuDiscoveryAnnouncement::Kind::Goodbye))
        return malformedDatagram(kDecodeSource, QStringLiteral("Unknown datagram kind %1").arg(kind));
    // encode() writes zero here, and any other value is refused, so the field cannot be put to use
    // without older readers dropping the datagram.
    if (in.u16() != 0)
        return malformedDatagram(kDecodeSource, QStringLiteral("Reserved field is not zero"));
    // The pointers returned by in.bytes() are not dereferenced until the in.ok() check has passed.
    // Keep that order when adding fields.
    const char* id = in.bytes(16);
    const quint16 controlPort = in.u16();
    const quint16 streamPort = in.u16();
    const quint32 capabilities = in.u32();

    const quint8 subtypeCount = in.u8();
    if (subtypeCount > MaxNodeSubtypes)
        return tooLarge(kDecodeSource, QStringLiteral("%1 node subtypes exceed %2").arg(subtypeCount).arg(MaxNodeSubtypes));
    const char* subtypes = in.bytes(subtypeCount);

    const quint8 nameSize = in.u8();
    if (nameSize > MaxServerNameBytes)
        return tooLarge(kDecodeSource, QStringLiteral("Server name of %1 bytes exceeds %2").arg(nameSize).arg(MaxServerNameBytes));
    const char* name = in.bytes(nameSize);

    const quint8 hostSize = in.u8();
    if (hostSize > MaxHostBytes)
        return tooLarge(kDecodeSource, QStringLiteral("Host text of %1 bytes exceeds %2").arg(hostSize).arg(MaxHostBytes));
    const char* host = in.bytes(hostSize);

    if (!in.ok())
        return malformedDatagram(kDecodeSource, QStringLiteral("Datagram is truncated"));
    // Extra bytes are an error, so a field cannot simply be appended under the same version.
    if (in.remaining() != 0)
        return malformedDatagram(kDecodeSource, QStringLiteral("%1 bytes after the end of the datagram").arg(in.remaining()));

    ZuDiscoveryAnnouncement announcement;
    announcement.kind = ZuDiscoveryAnnouncement::Kind(kind);
    // fromRawData wraps the bytes without copying them; the wrapper is used up at once, while the
    // input is still there.
    announcement.serverId = QUuid::fromRfc4122(QByteArray::fromRawData(id, 16));
    if (announcement.serverId.isNull())
        return malformedDatagram(kDecodeSource, QStringLiteral("Null server id"));
    if (controlPort == 0 || streamPort == 0)
        return malformedDatagram(kDecodeSource, QStringLiteral("Port of 0"));
    announcement.controlPort = controlPort;
    announcement.streamPort = streamPort;
    announcement.capabilities = capabilities;
    // The cast matters where char is signed: a byte of 200 would otherwise be appended as -56.
    for (int i = 0; i < subtypeCount; ++i)
        announcement.nodeSubtypes.append(quint8(subtypes[i]));
    if (!decodeUtf8(name, nameSize, announcement.serverName))
        return malformedDatagram(kDecodeSource, QStringLiteral("Server name is not valid UTF-8"));
    // A host length of 0 leaves controlAddress at its default, which tells the listener to use the
    // sender's address.
    if (hostSize > 0) {
        const QString hostText = QString::fromLatin1(host, hostSize);
        QHostAddress address;
        if (!address.setAddress(hostText))
            return malformedDatagram(kDecodeSource, QStringLiteral("Host field is not an address"));
        // A wildcard means the same as no address: use the sender's.
        if (!zuIsWildcardAddress(address))
            announcement.controlAddress = address;
    }
    result = announcement;
    return ZuAppStatus();
}
