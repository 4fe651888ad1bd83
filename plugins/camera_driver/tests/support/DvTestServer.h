#pragma once

#include <QByteArrayList>
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>
#include <csignal>

// Runs the network camera's test server (DV_TEST_SERVER) as a child process on an address of
// the loopback network and reads what it prints. Every wait is bounded; the process is killed
// when the fixture goes.
class DvTestServer
{
public:
    static constexpr int kWaitMs = 10000;

    ~DvTestServer() { kill(); }

    // Announces on the discovery port when it is above 0.
    bool start(const QString& address, int discoveryPort, const QStringList& options = {})
    {
        m_process.setProgram(QStringLiteral(DV_TEST_SERVER));
        m_process.setArguments(QStringList{address, QString::number(discoveryPort)} + options);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        const QByteArray ready = waitForLine("ready ");
        m_port = ready.mid(6).toInt();
        return m_port > 0;
    }

    int port() const { return m_port; }

    // The first line not read yet that starts with the prefix, reading on for kWaitMs at most;
    // empty when none came. Lines before it are passed over.
    QByteArray waitForLine(const QByteArray& prefix)
    {
        QElapsedTimer timer;
        timer.start();
        QByteArray line;
        while (nextLine(timer, line)) {
            if (line.startsWith(prefix))
                return line;
        }
        return QByteArray();
    }

    // The "set <id> <value>" lines (values set on its camera nodes) not read yet, up to and
    // including the first line that starts with the prefix.
    QByteArrayList setsUntil(const QByteArray& prefix) { return linesUntil("set ", prefix); }
    // The "command <cmd>" lines likewise.
    QByteArrayList commandsUntil(const QByteArray& prefix) { return linesUntil("command ", prefix); }

    // The lines of that kind not read yet, up to and including the first line that starts with
    // the prefix.
    QByteArrayList linesUntil(const QByteArray& kind, const QByteArray& prefix)
    {
        QElapsedTimer timer;
        timer.start();
        QByteArrayList lines;
        QByteArray line;
        while (nextLine(timer, line)) {
            if (line.startsWith(kind))
                lines.append(line);
            if (line.startsWith(prefix))
                break;
        }
        return lines;
    }

    // Forgets what it printed so far, after a moment for lines on their way.
    void skipPrinted()
    {
        QTest::qWait(50);
        while (m_process.canReadLine())
            m_process.readLine();
        m_lines.clear();
    }

    // A line for its standard input ("stills off", ...).
    void send(const QByteArray& line) { m_process.write(line + '\n'); }
    // send() and a wait until the server has read the line, before anything the test sends it over
    // the network meanwhile: it reads its input in order, and answers "nodes" after the line.
    bool sendAndWaitRead(const QByteArray& line)
    {
        send(line);
        return nodeCount() >= 0;
    }

    // Stops the process where it stands, as a server that no longer answers; resume() lets it go on.
    void pause() { ::kill(pid_t(m_process.processId()), SIGSTOP); }
    void resume() { ::kill(pid_t(m_process.processId()), SIGCONT); }

    int nodeCount()
    {
        m_process.write("nodes\n");
        const QByteArray line = waitForLine("nodes ");
        return line.isEmpty() ? -1 : line.mid(6).toInt();
    }

    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        resume();
        m_process.kill();
        m_process.waitForFinished(kWaitMs);
    }

private:
    bool nextLine(const QElapsedTimer& timer, QByteArray& line)
    {
        for (;;) {
            while (m_process.canReadLine())
                m_lines.append(m_process.readLine().trimmed());
            if (!m_lines.isEmpty()) {
                line = m_lines.takeFirst();
                return true;
            }
            if (timer.elapsed() >= kWaitMs || m_process.state() == QProcess::NotRunning)
                return false;
            // The event loop turns meanwhile: the client's requests leave through it.
            QTest::qWait(20);
        }
    }

    QProcess m_process;
    QByteArrayList m_lines;
    int m_port = 0;
};
