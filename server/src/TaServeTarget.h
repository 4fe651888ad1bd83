#pragma once

#include "ZuAppStatus.h"

#include <QHostAddress>
#include <QList>
#include <QString>

// Where the camera server serves: the address and control port chosen from the command line's
// texts and the computer's own addresses. Pure, so every rule can be tested without a network.
//
// Address: a loopback address is taken as given; any other address only when it is one of the
// computer's addresses; anything else (another computer's address, a host name, nothing) gives
// the first local address, or the IPv4 loopback address on a computer that has none. Port: a
// decimal number from 1 to 65535, else the default control port.
class TaServeTarget
{
public:
    static constexpr int kDefaultPort = 64200;

    static TaServeTarget resolve(const QString& addressText, const QString& portText,
                                 const QList<QHostAddress>& localAddresses);

    const QHostAddress& address() const { return m_address; }
    int port() const { return m_port; }
    // Warnings about what was given and not taken, for the log: each names what is used instead.
    const QList<ZuAppStatus>& notes() const { return m_notes; }

private:
    void chooseAddress(const QString& addressText, const QList<QHostAddress>& localAddresses);
    void choosePort(const QString& portText);
    void note(const QString& message);

    QHostAddress m_address;
    int m_port = kDefaultPort;
    QList<ZuAppStatus> m_notes;
};
