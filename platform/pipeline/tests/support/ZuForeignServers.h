#pragma once

#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTcpSocket>

// Camera servers on this computer that a test did not start. The fixed ports and discovery belong
// to the whole computer: other runs of the tests keep off them through the ports lock, but a
// server somebody started by hand is heard all the same, and a test that meets one would fail on
// a comparison that says nothing about it. These checks name it instead; each gives an empty text
// when there is none.
namespace ZuForeignServers {

constexpr int kStreamPort = 49681;
constexpr int kAnswerMs = 1000;

inline QString answersOn(const QString& address, int port)
{
    return QStringLiteral("another camera server answers on %1:%2").arg(address).arg(port);
}

// Something accepts connections on the address and port where the test is about to serve.
inline QString onPort(const QString& address, int port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress(address), quint16(port));
    const bool answered = socket.waitForConnected(kAnswerMs);
    socket.abort();
    return answered ? answersOn(address, port) + QStringLiteral(", on the port this test serves on; end it and run again")
                    : QString();
}

// The control port and the frame stream port of a camera server the test starts on the address.
inline QString onServerPorts(const QString& address, int controlPort)
{
    QString found = onPort(address, controlPort);
    if (found.isEmpty())
        found = onPort(address, kStreamPort);
    return found;
}

// Servers that discovery lists besides the test's own, given as address and control port (port 0:
// any server on that address). Takes the descriptors of ZuLocalPipeline::findRemotePipelines().
template <typename Descriptors>
QString onDiscovery(const Descriptors& heard, const QList<QPair<QString, int>>& own)
{
    QStringList others;
    for (const auto& server : heard) {
        bool ours = false;
        for (const QPair<QString, int>& mine : own) {
            if (server.host == QHostAddress(mine.first) && (mine.second == 0 || server.controlPort == mine.second))
                ours = true;
        }
        if (!ours)
            others.append(answersOn(server.host.toString(), server.controlPort));
    }
    return others.isEmpty() ? QString()
                            : others.join(QStringLiteral("; ")) + QStringLiteral(", heard on discovery; end it and run again");
}

// The server that the probe client (orvanta-quilve-probe) reports it found, when it is not the
// test's own.
inline QString inProbeReport(const QString& report, const QString& address, int controlPort)
{
    static const QRegularExpression found(
        QStringLiteral("Found camera server \"[^\"]*\" at (\\S+), control port (\\d+)"));
    const QRegularExpressionMatch match = found.match(report);
    if (!match.hasMatch() || (match.captured(1) == address && match.captured(2).toInt() == controlPort))
        return QString();
    return answersOn(match.captured(1), match.captured(2).toInt())
           + QStringLiteral(", heard on discovery by the probe; end it and run again");
}

} // namespace ZuForeignServers
