#pragma once

#include "ZuForeignServers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

// The camera server program serving the simulated microscope on a loopback address, with a data
// folder of its own, for the tests, screenshots and benchmark that need a real network camera.
// It takes the well-known ports: run its users under the ports lock.
// Started and stopped as often as asked; killed when the object goes. The waits turn the event
// loop, so that the caller's network keeps working meanwhile.
class DvServerProcess
{
public:
    // The server makes its first specimen tiles before it serves.
    static constexpr int kStartMs = 30000;
    static constexpr int kStopMs = 20000;

    explicit DvServerProcess(const QString& program, const QString& address = QStringLiteral("127.0.0.1"),
                             int controlPort = 64200)
        : m_program(program), m_address(address), m_controlPort(controlPort)
    {
    }
    ~DvServerProcess() { kill(); }
    DvServerProcess(const DvServerProcess&) = delete;
    DvServerProcess& operator=(const DvServerProcess&) = delete;

    bool isValid() const { return m_data.isValid(); }

    // True once the server says that it serves. When another camera server holds its ports,
    // false at once, and failure() names it.
    bool start()
    {
        m_failure = ZuForeignServers::onServerPorts(m_address, m_controlPort);
        if (!m_failure.isEmpty())
            return false;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORVANTA_DATA_DIR"), m_data.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProgram(m_program);
        m_process.setArguments({m_address, QString::number(m_controlPort)});
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // A restarted server logs anew into the same file: only what comes after counts.
        m_logOffset = log().size();
        m_process.start();
        if (!m_process.waitForStarted(kStartMs)) {
            m_failure = m_process.errorString();
            return false;
        }
        const bool serving = waitFor(
            [this] {
                const QString text = log();
                return text.mid(text.size() >= m_logOffset ? m_logOffset : 0)
                    .contains(QStringLiteral("Serving on ") + m_address);
            },
            kStartMs);
        if (!serving)
            m_failure = QStringLiteral("The camera server did not serve: ") + log().mid(m_logOffset);
        return serving;
    }

    // Why the last start failed.
    QString failure() const { return m_failure; }

    // Ends it as an operator would (it says goodbye on the network).
    bool stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return true;
        m_process.terminate();
        return waitFor([this] { return m_process.state() == QProcess::NotRunning; }, kStopMs);
    }

    // Ends it without a word, as a crash or a pulled cable would.
    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(kStopMs);
    }

    // Its process id while it runs, for signals a test sends it (SIGSTOP, SIGCONT); 0 otherwise.
    qint64 processId() const { return m_process.processId(); }

    // Its log file so far.
    QString log() const
    {
        QFile file(m_data.filePath(QStringLiteral("errlog.txt")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    template <typename Done>
    static bool waitFor(Done done, int timeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > timeoutMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(20);
        }
        return true;
    }

    QString m_program;
    QString m_address;
    int m_controlPort;
    QTemporaryDir m_data;
    QProcess m_process;
    int m_logOffset = 0;
    QString m_failure;
};
