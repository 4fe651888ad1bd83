#pragma once

#include "DvPrintingProcess.h"

// Runs the network camera's test server (DV_TEST_SERVER) as a child process on an address of
// the loopback network and reads what it prints. Every wait is bounded; the process is killed
// when the fixture goes.
class DvTestServer : public DvPrintingProcess
{
public:
    // Announces on the discovery port when it is above 0.
    bool start(const QString& address, int discoveryPort, const QStringList& options = {})
    {
        if (!DvPrintingProcess::start(QStringLiteral(DV_TEST_SERVER),
                                      QStringList{address, QString::number(discoveryPort)} + options))
            return false;
        const QByteArray ready = waitForLine("ready ");
        m_port = ready.mid(6).toInt();
        return m_port > 0;
    }

    int port() const { return m_port; }

    // The "set <id> <value>" lines (values set on its camera nodes) not read yet, up to and
    // including the first line that starts with the prefix.
    QByteArrayList setsUntil(const QByteArray& prefix) { return linesUntil("set ", prefix); }
    // The "command <cmd>" lines likewise.
    QByteArrayList commandsUntil(const QByteArray& prefix) { return linesUntil("command ", prefix); }

    // Forgets what it printed so far and what is on its way: it answers "nodes" after that.
    bool skipPrinted() { return nodeCount() >= 0; }

    // send() and a wait until the server has read the line, before anything the test sends it over
    // the network meanwhile: it reads its input in order, and answers "nodes" after the line.
    bool sendAndWaitRead(const QByteArray& line)
    {
        send(line);
        return nodeCount() >= 0;
    }

    int nodeCount()
    {
        send("nodes");
        const QByteArray line = waitForLine("nodes ");
        return line.isEmpty() ? -1 : line.mid(6).toInt();
    }

private:
    int m_port = 0;
};
