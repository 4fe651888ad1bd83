#pragma once

#include <QHostAddress>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QUuid>

// A server that a discovery listener has heard, as a client needs it to connect.
struct ZuDiscoveredServer
{
    // The announced control address, or the sender's address when the server listens on all.
    QHostAddress host;
    quint16 controlPort = 0;
    quint16 streamPort = 0;
    quint32 capabilities = 0;
    QList<int> nodeSubtypes;
    QUuid serverId;
    QString serverName;
};

Q_DECLARE_METATYPE(ZuDiscoveredServer)
