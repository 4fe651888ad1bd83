#pragma once

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>

// An X server of the test's own (Xvfb) that the test can take away under a running program. It
// picks a free display number itself (-displayfd), so that runs beside each other never meet.
class PrivateDisplay
{
public:
    PrivateDisplay() = default;
    ~PrivateDisplay() { end(); }
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // Starts the server and waits until it takes connections; false (and why()) when it cannot.
    bool start(int waitMs)
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (program.isEmpty()) {
            m_why = QStringLiteral("Xvfb is not installed");
            return false;
        }
        // The display number comes on standard output once the server listens.
        m_server.setProgram(program);
        m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                               QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                               QStringLiteral("tcp")});
        m_server.setProcessChannelMode(QProcess::SeparateChannels);
        m_server.start();
        if (!m_server.waitForStarted(waitMs)) {
            m_why = QStringLiteral("Xvfb did not start: %1").arg(m_server.errorString());
            return false;
        }
        while (!m_server.canReadLine()) {
            if (m_server.state() != QProcess::Running || !m_server.waitForReadyRead(waitMs)) {
                m_why = QStringLiteral("Xvfb named no display: %1")
                            .arg(QString::fromLocal8Bit(m_server.readAllStandardError()));
                end();
                return false;
            }
        }
        m_name = QLatin1Char(':') + QString::fromLatin1(m_server.readLine().trimmed());
        return true;
    }

    QString name() const { return m_name; }

    // The name of a display that no X server here serves (neither its socket nor its lock file is
    // there): a program told to use it cannot reach it.
    static QString unserved()
    {
        for (qint64 number = 7000 + QCoreApplication::applicationPid() % 1000;; ++number) {
            if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))
                && !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
                return QStringLiteral(":%1").arg(number);
        }
    }
    QString why() const { return m_why; }

    // Whether the server still serves, or how it ended and what it said: for the message of a test
    // whose program could not reach it.
    QString state()
    {
        if (m_server.state() == QProcess::Running)
            return QStringLiteral("its X server on %1 runs").arg(m_name);
        return QStringLiteral("its X server on %1 ended (%2, exit code %3); it said: %4")
            .arg(m_name,
                 m_server.exitStatus() == QProcess::CrashExit ? QStringLiteral("killed by a signal")
                                                               : QStringLiteral("by itself"))
            .arg(m_server.exitCode())
            .arg(QString::fromLocal8Bit(m_server.readAllStandardError()));
    }

    // An environment for a program on this display: DISPLAY names it, no platform is forced.
    QProcessEnvironment environment(QProcessEnvironment base) const
    {
        base.insert(QStringLiteral("DISPLAY"), m_name);
        base.remove(QStringLiteral("WAYLAND_DISPLAY"));
        base.remove(QStringLiteral("QT_QPA_PLATFORM"));
        return base;
    }

    // The X server goes at once, as when a desktop session ends.
    void end()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.kill();
        m_server.waitForFinished(30000);
    }

private:
    QProcess m_server;
    QString m_name;
    QString m_why;
};
