#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>
#include <QUuid>

// What one discovery datagram says about a server. A goodbye carries the same fields as the
// announcements before it, so that a listener can drop the server at once.
struct ZuDiscoveryAnnouncement
{
    enum class Kind { Announce = 1, Goodbye = 2 };

    Kind kind = Kind::Announce;
    // Stable for the life of the server process; tells two servers on one host apart.
    QUuid serverId;
    quint16 controlPort = 0;
    quint16 streamPort = 0;
    // Bits that the owner defines; the network layer carries them unread.
    quint32 capabilities = 0;
    // Node subtypes that the server's pipeline can create.
    QList<int> nodeSubtypes;
    QString serverName;
    // The address on which the control port listens; null when the server listens on every
    // address, in which case a listener uses the datagram's sender address.
    QHostAddress controlAddress;

    bool operator==(const ZuDiscoveryAnnouncement& other) const
    {
        return kind == other.kind && serverId == other.serverId && controlPort == other.controlPort
            && streamPort == other.streamPort && capabilities == other.capabilities
            && nodeSubtypes == other.nodeSubtypes && serverName == other.serverName
            && controlAddress == other.controlAddress;
    }
};
