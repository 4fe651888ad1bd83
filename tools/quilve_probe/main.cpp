// orvanta-quilve-probe: finds a camera server on the network and shows that it works: live frames
// (counted, timed and, from the simulated microscope, checked against its specimen), a still and
// a stage move, each reported on one line.
//
//   orvanta-quilve-probe [--interface lo] [--host ADDRESS] [--frames 100] [--live-resolution INDEX]
//                        [--fps N] [--move DX,DY] [--no-still] [--no-move] [--wait-ms MS]
//
// Exit code 0 when every step worked, 1 when one failed, 2 for a wrong command line.

#include "TaQuilveProbe.h"
#include "ZuAppSettings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>
#include <cstdio>

namespace {

// The sink keeps one 8-byte latency for each stamped live frame, and the figures are copied and
// sorted; 100000 frames mean about 800 kB a copy.
constexpr int kMaxFrames = 100000;
constexpr int kMaxMoveUm = 100000;

void printLine(FILE* stream, const QString& text)
{
    // The text goes through "%s" because it may hold names from the server, and a percent sign in
    // one must not be read as a format.
    std::fprintf(stream, "%s\n", qPrintable(text));
    // Flushed line by line, so progress shows at once even when the output goes to a pipe or a
    // file.
    std::fflush(stream);
}

// Both limits are allowed values. On failure value stays as it was, so an option keeps its
// default; "12x" and an empty text fail because toInt() wants the whole text to be a number.
bool readInt(const QString& text, int minimum, int maximum, int& value)
{
    bool ok = false;
    const int read = text.toInt(&ok);
    if (!ok || read < minimum || read > maximum)
        return false;
    value = read;
    return true;
}

bool parseOptions(const QCoreApplication& app, TaProbeOptions& options, QString& error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Finds a camera server, plays its live video, takes a still and moves its stage."));
    parser.addHelpOption();
    const QCommandLineOption interfaceName(QStringLiteral("interface"),
                                           QStringLiteral("Network interface to find servers on (default: all)."),
                                           QStringLiteral("name"));
    const QCommandLineOption host(QStringLiteral("host"), QStringLiteral("Use only the server at this address."),
                                  QStringLiteral("address"));
    // The defaults given to the parser here, for --move and for --wait-ms replace those in
    // TaProbeOptions, since these three values are read whether the user gave them or not.
    // Changing only the struct has no effect on this program.
    const QCommandLineOption frames(QStringLiteral("frames"), QStringLiteral("Live frames to receive."),
                                    QStringLiteral("n"), QStringLiteral("100"));
    const QCommandLineOption resolution(QStringLiteral("live-resolution"),
                                        QStringLiteral("Camera resolution index for live frames."),
                                        QStringLiteral("index"));
    const QCommandLineOption fps(QStringLiteral("fps"), QStringLiteral("Camera frame-rate limit."), QStringLiteral("n"));
    const QCommandLineOption move(QStringLiteral("move"), QStringLiteral("Relative stage move in micrometres."),
                                  QStringLiteral("dx,dy"), QStringLiteral("100,50"));
    const QCommandLineOption noStill(QStringLiteral("no-still"), QStringLiteral("Take no still."));
    const QCommandLineOption noMove(QStringLiteral("no-move"), QStringLiteral("Leave the stage where it is."));
    const QCommandLineOption wait(
        QStringLiteral("wait-ms"),
        QStringLiteral("Longest wait of any step; live frames may come slowly, but never this long apart."),
        QStringLiteral("ms"), QStringLiteral("30000"));
    parser.addOptions({interfaceName, host, frames, resolution, fps, move, noStill, noMove, wait});
    // For --help this prints the text and ends the program, so nothing below runs.
    parser.process(app);

    options.interfaceName = parser.value(interfaceName);
    options.host = parser.value(host);
    // A host name is refused because connectToServer compares addresses: a name would parse to a
    // null address and match no server until the wait ran out.
    if (!options.host.isEmpty() && QHostAddress(options.host).isNull()) {
        error = QStringLiteral("--host takes an IP address");
        return false;
    }
    if (!readInt(parser.value(frames), 1, kMaxFrames, options.frames)) {
        error = QStringLiteral("--frames takes 1 to %1").arg(kMaxFrames);
        return false;
    }
    // This option and --fps have no parser default, so their text is empty when absent and would
    // fail to parse. The isSet() test skips them then and leaves -1 and 0, which buildStream takes
    // as leave the camera's setting alone.
    if (parser.isSet(resolution) && !readInt(parser.value(resolution), 0, 1000, options.liveResolution)) {
        error = QStringLiteral("--live-resolution takes a resolution index");
        return false;
    }
    if (parser.isSet(fps) && !readInt(parser.value(fps), 1, 1000, options.fpsLimit)) {
        error = QStringLiteral("--fps takes 1 to 1000");
        return false;
    }
    const QStringList step = parser.value(move).split(QLatin1Char(','));
    int dx = 0;
    int dy = 0;
    // The size is tested first, which keeps at(0) and at(1) within the list. "-20, 30" gives -20
    // and 30; "100" has one part and "1,2,3" has three, so both are refused.
    if (step.size() != 2 || !readInt(step.at(0).trimmed(), -kMaxMoveUm, kMaxMoveUm, dx)
        || !readInt(step.at(1).trimmed(), -kMaxMoveUm, kMaxMoveUm, dy)) {
        error = QStringLiteral("--move takes two whole numbers of micrometres, dx,dy, each within +-%1").arg(kMaxMoveUm);
        return false;
    }
    options.moveUm = QPoint(dx, dy);
    options.takeStill = !parser.isSet(noStill);
    options.moveStage = !parser.isSet(noMove);
    // The lower limit of 100 ms leaves room for several of the 10 ms polls in waitFor; the upper
    // one is ten minutes.
    if (!readInt(parser.value(wait), 100, 600000, options.waitMs)) {
        error = QStringLiteral("--wait-ms takes 100 to 600000");
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // Has to exist before the parser reads the arguments and before the probe runs its event
    // loops.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvanta-quilve-probe"));
    // Library warnings go to stderr, which keeps stdout to the probe's own result lines.
    ZuAppStatus::setLogCB([](ZuAppStatus status) {
        if (status.isWarning())
            printLine(stderr, status.fullStatusMsg());
    });

    // checkEvery has no command-line option, so it stays 1 and each live frame of a simulated
    // camera is compared.
    TaProbeOptions options;
    QString error;
    if (!parseOptions(app, options, error)) {
        printLine(stderr, error);
        return 2;
    }
    ZuAppSettings::initialize(QStringLiteral("Orvanta"), QStringLiteral("QuilveProbe"), 2, 3, 0, 0,
                              QStringLiteral("ORVANTA QUILVE PROBE"), false);
    // Declared outside the block so that the result outlives the probe.
    ZuAppStatus status;
    {
        // The block ends the probe before the result is reported: its destructor clears the
        // server's nodes and the local reader while the application object still exists, and on
        // the failure path too.
        TaQuilveProbe probe(options, [](const QString& line) { printLine(stdout, line); });
        status = probe.run();
    }
    if (!status.isOk()) {
        printLine(stderr, status.fullStatusMsg());
        return 1;
    }
    printLine(stdout, QStringLiteral("The camera server works."));
    return 0;
}
