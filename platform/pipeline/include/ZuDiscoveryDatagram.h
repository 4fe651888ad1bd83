#pragma once

#include "PipelineExport.h"
#include "ZuAppStatus.h"
#include "ZuDiscoveryAnnouncement.h"

#include <QByteArray>

// The codec of discovery datagrams: pure, no sockets. A datagram is read whole; every length in
// it is checked against its limit before a string or list is built from it.
class PIPELINE_EXPORT ZuDiscoveryDatagram
{
public:
    static constexpr quint32 Magic = 0x4F564450; // "OVDP"
    static constexpr quint8 Version = 1;
    // Fixed part: magic, version, kind, reserved, server id, two ports, capabilities.
    static constexpr int FixedBytes = 32;
    static constexpr int MaxNodeSubtypes = 16;
    static constexpr int MaxServerNameBytes = 64;
    // The longest text form of an IPv6 address.
    static constexpr int MaxHostBytes = 45;
    static constexpr int MaxDatagramBytes =
        FixedBytes + 1 + MaxNodeSubtypes + 1 + MaxServerNameBytes + 1 + MaxHostBytes;

    // Fails (Malformed or TooLarge) when the announcement cannot be carried: no server id, a
    // port of 0, too many subtypes or a subtype above 255, a name longer than the limit.
    static ZuAppStatus encode(const ZuDiscoveryAnnouncement& announcement, QByteArray& datagram);
    static ZuAppStatus decode(const char* data, qsizetype size, ZuDiscoveryAnnouncement& announcement);
};
