#pragma once

#include "ZuAppStatus.h"

#include <QList>
#include <QNetworkInterface>
#include <QString>

// What the network preferences page needs of the computer's network: its interfaces and the
// discovery of camera servers on one of them (the pipeline library's, on the discovery port).
// The page's tests put their own in its place.
class DvDiscoveryControl
{
public:
    struct Interface
    {
        QString name;
        bool valid = false;
        QNetworkInterface::InterfaceFlags flags;
    };

    static constexpr int kDiscoveryPort = 45454;

    virtual ~DvDiscoveryControl();

    // Every interface of the computer, in the system's order, by human-readable name.
    virtual QList<Interface> interfaces() const;
    // Starts discovery on the interface (an empty name leaves the choice to the pipeline
    // library), or stops it.
    virtual ZuAppStatus monitor(bool on, const QString& interfaceName);

    // The names of the interfaces that are valid and up, in order.
    static QStringList usableNames(const QList<Interface>& interfaces);
};
