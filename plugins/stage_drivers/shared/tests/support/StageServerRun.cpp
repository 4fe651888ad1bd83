/*
 * Runs the camera server and the probe client as child processes on loopback. start() must succeed
 * before probeMove() is of use, and stop() then tests for an orderly end. Both programs get their
 * data folder through the environment, and the server's log file there is what tells start() that
 * it is serving.
 */
#include "StageServerRun.h"

#include "ZuAtomicFile.h"
#include "ZuForeignServers.h"

#include <QDeadlineTimer>
#include <QFile>

StageServerRun::StageServerRun(const QString& serverProgram, const QString& probeProgram)
    : m_probeProgram(probeProgram)
{
    m_server.setProgram(serverProgram);
    m_server.setArguments({QStringLiteral("127.0.0.1"), QStringLiteral("64200")});
    m_server.setProcessChannelMode(QProcess::MergedChannels);
}

StageServerRun::~StageServerRun()
{
    if (m_server.state() != QProcess::NotRunning) {
        // Waiting after the kill lets the process end before the temporary data folder is removed
        // with the members.
        m_server.kill();
        m_server.waitForFinished(kStopMs);
    }
}

QProcessEnvironment StageServerRun::environmentWith(const QString& dataDir) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORVANTA_DATA_DIR"), dataDir);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

bool StageServerRun::start(const QByteArray& profileLines, QString& failure)
{
    if (!m_dataDir.isValid()) {
        failure = QStringLiteral("No data folder");
        return false;
    }
    const ZuAppStatus written = ZuAtomicFile::writeAtomically(m_dataDir.filePath(QStringLiteral("settings.ini")),
                                                              "[ver.2.3]\n" + profileLines,
                                                              QStringLiteral("StageServerRun::start"));
    if (!written.isOk()) {
        failure = written.fullStatusMsg();
        return false;
    }
    // Checked before the own server starts, since its ports are fixed and another server on them
    // could answer the probe in its place.
    failure = ZuForeignServers::onServerPorts(QStringLiteral("127.0.0.1"), 64200);
    if (!failure.isEmpty())
        return false;
    m_server.setProcessEnvironment(environmentWith(m_dataDir.path()));
    m_server.start();
    if (!m_server.waitForStarted(kStartMs)) {
        failure = m_server.errorString();
        return false;
    }
    // A second allowance: the process has kStartMs to start and then as long again to begin
    // serving.
    const QDeadlineTimer deadline(kStartMs);
    while (!log().contains(QStringLiteral("Serving on 127.0.0.1, control port 64200"))) {
        if (deadline.hasExpired() || m_server.state() == QProcess::NotRunning) {
            failure = QStringLiteral("The server did not serve: ") + QString::fromUtf8(m_server.readAll()) + log();
            return false;
        }
        // Serves as a pause of at most 50 ms and lets QProcess notice output or an exit without an
        // event loop.
        m_server.waitForReadyRead(50);
    }
    return true;
}

bool StageServerRun::probeMove(const QString& move, QString& report)
{
    QProcess probe;
    probe.setProgram(m_probeProgram);
    probe.setArguments({QStringLiteral("--interface"), QStringLiteral("lo"), QStringLiteral("--host"),
                        QStringLiteral("127.0.0.1"), QStringLiteral("--frames"), QStringLiteral("20"),
                        QStringLiteral("--no-still"), QStringLiteral("--move"), move});
    // The probe gets a subfolder of its own, so that its files do not mix with the server's
    // profile and log.
    probe.setProcessEnvironment(environmentWith(m_dataDir.path() + QStringLiteral("/probe")));
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start();
    // After a time-out the report holds the output so far, and the QProcess destructor ends the
    // probe.
    const bool finished = probe.waitForFinished(kProbeMs);
    report = QString::fromUtf8(probe.readAll());
    // A foreign server in the report fails the run even if the probe ended with code 0, and the
    // finding replaces the output.
    const QString heard = ZuForeignServers::inProbeReport(report, QStringLiteral("127.0.0.1"), 64200);
    if (!heard.isEmpty()) {
        report = heard;
        return false;
    }
    // The exit code means something only after a normal exit, so that is tested first.
    return finished && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

bool StageServerRun::stop()
{
    m_server.terminate();
    return m_server.waitForFinished(kStopMs) && m_server.exitStatus() == QProcess::NormalExit
           && m_server.exitCode() == 0;
}

QString StageServerRun::log() const
{
    QFile log(m_dataDir.filePath(QStringLiteral("errlog.txt")));
    // Until the server has created the file this is an empty text, which start() simply reads
    // again.
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}
