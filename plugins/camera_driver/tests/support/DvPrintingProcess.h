#pragma once

#include <QByteArrayList>
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>
#include <csignal>

// A child process of a test that tells what happens in it by lines on its standard output, and
// reads lines on its standard input. Every wait is bounded and turns the event loop; the process
// is killed when the object goes.
class DvPrintingProcess
{
public:
    // As long as a busy computer may take to start the process or to have it print a line: a
    // passing test never waits it out.
    static constexpr int kWaitMs = 60000;

    ~DvPrintingProcess() { kill(); }

    // Its standard error goes to the test's.
    bool start(const QString& program, const QStringList& arguments,
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        m_process.setProgram(program);
        m_process.setArguments(arguments);
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        return m_process.waitForStarted(kWaitMs);
    }

    // The first line not read yet that starts with the prefix, reading on for waitMs at most;
    // empty when none came. Lines before it are passed over.
    QByteArray waitForLine(const QByteArray& prefix, int waitMs = kWaitMs)
    {
        QElapsedTimer timer;
        timer.start();
        QByteArray line;
        while (nextLine(timer, waitMs, line)) {
            if (line.startsWith(prefix))
                return line;
        }
        return QByteArray();
    }

    // The lines of that kind not read yet, up to and including the first line that starts with
    // the prefix.
    QByteArrayList linesUntil(const QByteArray& kind, const QByteArray& prefix)
    {
        QElapsedTimer timer;
        timer.start();
        QByteArrayList lines;
        QByteArray line;
        while (nextLine(timer, kWaitMs, line)) {
            if (line.startsWith(kind))
                lines.append(line);
            if (line.startsWith(prefix))
                break;
        }
        return lines;
    }

    // Forgets what it printed before it answers `question` with a line that starts with `answer`:
    // whatever was on its way when the question went out comes before the answer.
    bool skipPrintedBefore(const QByteArray& question, const QByteArray& answer)
    {
        send(question);
        return !waitForLine(answer).isEmpty();
    }

    // A line for its standard input.
    void send(const QByteArray& line) { m_process.write(line + '\n'); }

    // Stops the process where it stands, as a process that no longer runs; resume() lets it go on.
    void pause() { ::kill(pid_t(m_process.processId()), SIGSTOP); }
    void resume() { ::kill(pid_t(m_process.processId()), SIGCONT); }

    // Closes its standard input, which ends a process that reads it to its end, and waits for the
    // end; kills it when it does not end in time.
    void end()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        resume();
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(kWaitMs))
            kill();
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
    bool nextLine(const QElapsedTimer& timer, int waitMs, QByteArray& line)
    {
        for (;;) {
            while (m_process.canReadLine())
                m_lines.append(m_process.readLine().trimmed());
            if (!m_lines.isEmpty()) {
                line = m_lines.takeFirst();
                return true;
            }
            if (timer.elapsed() >= waitMs || m_process.state() == QProcess::NotRunning)
                return false;
            // The event loop turns meanwhile: the test's own requests leave through it.
            QTest::qWait(20);
        }
    }

    QProcess m_process;
    QByteArrayList m_lines;
};
