// The display node's window as the camera server's local test mode shows it on the server's
// screen: the simulated camera's live image fitted into the window, with the zoom, the frame rate
// and the latency written over it. The server program runs beside this one on the same screen.

#include "TaScreenshotSession.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <cstdio>

namespace {

// Long enough for a frame rate to be measured and shown.
constexpr int kFramesMs = 3000;

QString logText(const QString& dataFolder)
{
    QFile log(QDir(dataFolder).filePath(QStringLiteral("errlog.txt")));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

} // namespace

int main(int argc, char* argv[])
{
    TaScreenshotSession::scaleDisplayAsTheProgram();
    QApplication app(argc, argv);
    TaScreenshotSession session(QStringLiteral("vistrel"), app.arguments());
    if (!session.isValid())
        return 1;

    // The server's own output (its start line, and the refusals its local mode provokes on
    // purpose) is kept, and shown only when the run fails.
    QProcess server;
    server.setProgram(QStringLiteral(ORVANTA_SERVER));
    server.setArguments({QStringLiteral("-local")});
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.start();
    if (!server.waitForStarted(TaScreenshotSession::waitBoundMs())) {
        session.fail(QStringLiteral("The server did not start: %1").arg(server.errorString()));
        server.kill();
        server.waitForFinished();
        return session.exitCode();
    }
    // Both rounds of the mode have run when the second one plays.
    const auto secondRoundPlays = [&session] {
        return logText(session.dataFolder()).count(QStringLiteral("plays to the display node")) >= 2;
    };
    if (session.waitFor(QStringLiteral("the local mode's second round playing"),
                        [&] { return secondRoundPlays() || server.state() != QProcess::Running; })) {
        if (server.state() != QProcess::Running)
            session.fail(QStringLiteral("The server ended: %1").arg(logText(session.dataFolder())));
        else
            session.shootScreen(QStringLiteral("local-display"), kFramesMs);
    }
    server.terminate();
    server.waitForFinished(TaScreenshotSession::waitBoundMs());
    if (session.exitCode() != 0)
        std::fprintf(stderr, "vistrel: the server's output:\n%s", server.readAll().constData());
    return session.exitCode();
}
