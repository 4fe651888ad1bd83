#pragma once

#include <QProcess>
#include <QtTest>
#include <csignal>

// Runs the test camera server (ZU_TEST_SERVER) as a child process and talks to it through its
// standard input and output. Every wait is bounded; the process is killed when the fixture goes.
class ZuTestServerProcess
{
public:
    // As long as a busy computer may take to start, answer or end it: a passing test never waits
    // it out.
    static constexpr int WaitMs = 60000;

    ~ZuTestServerProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            ::kill(pid_t(m_process.processId()), SIGCONT);
            m_process.kill();
            m_process.waitForFinished(WaitMs);
        }
    }

    // Starts it on an ephemeral control port; announces on loopback when discoveryPort > 0. A
    // library-only server offers none of the test nodes.
    bool start(int discoveryPort = 0, bool libraryOnly = false)
    {
        m_process.setProgram(QStringLiteral(ZU_TEST_SERVER));
        m_process.setArguments({QStringLiteral("0"), QString::number(discoveryPort),
                                libraryOnly ? QStringLiteral("library-only") : QString()});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        const QByteArray line = readLine();
        if (!line.startsWith("ready "))
            return false;
        m_port = line.mid(6).toInt();
        return m_port > 0;
    }

    int port() const { return m_port; }

    // The number of nodes in its pipeline, or -1 when it does not answer.
    int nodeCount()
    {
        m_process.write("nodes\n");
        const QByteArray line = readLine();
        return line.startsWith("nodes ") ? line.mid(6).toInt() : -1;
    }

    // Stops serving with a goodbye and ends.
    bool quit()
    {
        m_process.write("quit\n");
        return m_process.waitForFinished(WaitMs);
    }
    void stall() { ::kill(pid_t(m_process.processId()), SIGSTOP); }
    void resume() { ::kill(pid_t(m_process.processId()), SIGCONT); }
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(WaitMs);
    }

private:
    QByteArray readLine()
    {
        QElapsedTimer timer;
        timer.start();
        while (!m_process.canReadLine() && timer.elapsed() < WaitMs)
            m_process.waitForReadyRead(100);
        return m_process.readLine().trimmed();
    }

    QProcess m_process;
    int m_port = 0;
};
