#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A camera server with a data folder and a profile of its own, serving on loopback with the fixed
// ports, and the probe client run against it: what the tests of a stage controller on the camera
// server share. The server still running at the end is killed.
class StageServerRun
{
public:
    static constexpr int kStartMs = 20000;
    static constexpr int kProbeMs = 90000;
    static constexpr int kStopMs = 20000;

    StageServerRun(const QString& serverProgram, const QString& probeProgram);
    ~StageServerRun();
    StageServerRun(const StageServerRun&) = delete;
    StageServerRun& operator=(const StageServerRun&) = delete;

    // Writes the profile (the lines of its "[ver.2.3]" section), starts the server and waits until
    // it serves; false with the reason otherwise.
    bool start(const QByteArray& profileLines, QString& failure);
    // The probe: live frames, no still, and the relative stage move "dx,dy"; false when it did not
    // end well. The report is its output either way.
    bool probeMove(const QString& move, QString& report);
    // Ends the server; true when it ended with code 0.
    bool stop();
    // The server's log file.
    QString log() const;

private:
    QProcessEnvironment environmentWith(const QString& dataDir) const;

    QString m_probeProgram;
    QTemporaryDir m_dataDir;
    QProcess m_server;
};
