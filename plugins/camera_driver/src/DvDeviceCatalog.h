#pragma once

#include "ZuLocalPipeline.h"

#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

// The camera servers that discovery hears, seen as camera devices. Each server counts as one
// device whose id is the low 24 bits of its IPv4 address, so the same server always gets the
// same id. Two servers whose addresses share those bits would be one device: the first one
// listed keeps the id, the other is left out (and said so in the log, once).
//
// The catalogue remembers the address it listed under each id, so that activating a device
// reaches that server and no other one that happens to give the same id.
class DvDeviceCatalog
{
public:
    // A server that offers a microscope node, as a device.
    struct Device
    {
        int id = 0;
        QString name;
        QHostAddress host;
        int controlPort = 0;
    };

    // The id of an address text: with fewer than four dot-separated parts 0; otherwise parts two
    // to four read as unsigned decimal numbers b, c, d (one that does not read counts as 0) give
    // (b << 16) + (c << 8) + d.
    static int deviceIdOf(const QString& addressText);
    // "NetworkCam:<address>".
    static QString deviceNameOf(const QHostAddress& host);

    // The camera servers of the list, in list order, at most one per id; remembers the address
    // of each id for find().
    QList<Device> collect(const QList<ZuLocalPipeline::RemotePipelineDescr>& servers);

    // The server of the list for the device: the address collect() listed under the id when it
    // did, else the first server whose address gives the id.
    bool find(const QList<ZuLocalPipeline::RemotePipelineDescr>& servers, int deviceId,
              ZuLocalPipeline::RemotePipelineDescr& server) const;

private:
    QMap<int, QHostAddress> m_hostOfId;
    // "id host" of the servers left out and logged already.
    QSet<QString> m_reportedClashes;
};
