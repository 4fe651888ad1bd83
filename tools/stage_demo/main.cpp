// orvanta-stage-demo: drives the stage of a vendor's controller on the simulated microscope the
// way the program does, and prints every position and finished move the drivers report.
//
//   orvanta-stage-demo --controller prior|tango [--move X,Y] [--step DX,DY] [--jog-ms MS] [--focus Z]
//
// The run uses a profile of its own (the data folder is $ORVANTA_DATA_DIR, else a temporary folder
// that it removes at the end); the drivers' questions are answered with Ok. Exit code 0 when every
// step worked, 1 when one failed, 2 for a wrong command line.

#include "TaStageDemo.h"
#include "ZuAppSettings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Bounds both --move and --step, in each axis.
constexpr int kMaxTravelUm = 100000;
constexpr int kMaxJogMs = 10000;
constexpr int kMaxFocusUm = 5000;

// Flushing each line shows the progress while the stage moves, even through a pipe, and keeps the
// order of lines when both streams end in the same place.
void printLine(FILE* stream, const QString& text)
{
    std::fprintf(stream, "%s\n", qPrintable(text));
    std::fflush(stream);
}

// Needs exactly two whole numbers; spaces around them are allowed, so "2000, 1500" passes while
// "2000" and "1,2,3" do not. The limit itself is still accepted. The point may already be changed
// when the result is false, so callers must not use it then.
bool readPoint(const QString& text, int limit, QPoint& point)
{
    const QStringList parts = text.split(QLatin1Char(','));
    bool xOk = false;
    bool yOk = false;
    if (parts.size() == 2) {
        point.setX(parts.at(0).trimmed().toInt(&xOk));
        point.setY(parts.at(1).trimmed().toInt(&yOk));
    }
    return xOk && yOk && qAbs(point.x()) <= limit && qAbs(point.y()) <= limit;
}

// Writes every option on success, so the values in force are the parser's default strings below
// and not the initial values in TaStageDemoOptions; a default has to be changed in both places. On
// failure the options may be partly filled and the error holds the text for the user.
bool parseOptions(const QApplication& app, TaStageDemoOptions& options, QString& error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Moves, jogs and stops the stage of a vendor's controller on the "
                                                    "simulated microscope."));
    parser.addHelpOption();
    const QCommandLineOption controller(QStringLiteral("controller"),
                                        QStringLiteral("Stage controller: %1.")
                                            .arg(TaStageDemo::controllerNames().join(QStringLiteral(", "))),
                                        QStringLiteral("name"));
    const QCommandLineOption move(QStringLiteral("move"), QStringLiteral("Absolute XY target in micrometres."),
                                  QStringLiteral("x,y"), QStringLiteral("2000,1500"));
    const QCommandLineOption step(QStringLiteral("step"), QStringLiteral("Relative XY move after it, micrometres."),
                                  QStringLiteral("dx,dy"), QStringLiteral("-500,250"));
    const QCommandLineOption jog(QStringLiteral("jog-ms"), QStringLiteral("How long X jogs before the stop."),
                                 QStringLiteral("ms"), QStringLiteral("500"));
    const QCommandLineOption focus(QStringLiteral("focus"), QStringLiteral("Z target in micrometres."),
                                   QStringLiteral("z"), QStringLiteral("200"));
    parser.addOptions({controller, move, step, jog, focus});
    // Ends the program by itself for --help, so nothing below runs in that case.
    parser.process(app);
    // The option has no default: leaving it out gives an empty name, which matches no controller
    // and leads to this error.
    if (!TaStageDemo::controllerByName(parser.value(controller), options.controller)) {
        error = QStringLiteral("--controller takes one of: %1").arg(TaStageDemo::controllerNames().join(QStringLiteral(", ")));
        return false;
    }
    // readPoint() accepts either sign, so the lower bound of an absolute target is checked here:
    // "-10,0" is read correctly and then refused. A relative step may be negative.
    if (!readPoint(parser.value(move), kMaxTravelUm, options.targetUm) || options.targetUm.x() < 0
        || options.targetUm.y() < 0) {
        error = QStringLiteral("--move takes two whole numbers of micrometres, x,y, each within 0 .. %1").arg(kMaxTravelUm);
        return false;
    }
    if (!readPoint(parser.value(step), kMaxTravelUm, options.stepUm)) {
        error = QStringLiteral("--step takes two whole numbers of micrometres, dx,dy, each within +-%1").arg(kMaxTravelUm);
        return false;
    }
    bool ok = false;
    // Text that is not a whole number, such as "5s", clears the flag. A jog of 0 ms is allowed and
    // is stopped after one pass through the event loop.
    options.jogMs = parser.value(jog).toInt(&ok);
    if (!ok || options.jogMs < 0 || options.jogMs > kMaxJogMs) {
        error = QStringLiteral("--jog-ms takes 0 to %1").arg(kMaxJogMs);
        return false;
    }
    options.focusUm = parser.value(focus).toInt(&ok);
    // The focus may be negative, unlike the jog time: -5000 and 5000 are both still accepted.
    if (!ok || qAbs(options.focusUm) > kMaxFocusUm) {
        error = QStringLiteral("--focus takes whole micrometres within +-%1").arg(kMaxFocusUm);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // The drivers' questions are answered by the demo: no window is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Reads the platform variable as it is constructed, so the variable has to be set above. It
    // also has to exist before the parser and the demo's event loops are used.
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvanta-stage-demo"));
    // Goes to stderr, which leaves stdout to the lines of the demo.
    ZuAppStatus::setLogCB([](ZuAppStatus status) {
        if (status.isWarning())
            printLine(stderr, status.fullStatusMsg());
    });

    TaStageDemoOptions options;
    QString error;
    // Checked before any folder or setting is made, so a wrong command line ends with nothing to
    // tidy up.
    if (!parseOptions(app, options, error)) {
        printLine(stderr, error);
        return 2;
    }
    // Created on every run but used only when the variable is unset or empty. It is declared ahead
    // of the demo and so outlives it; the folder is removed when main() returns.
    QTemporaryDir ownDataFolder;
    if (qEnvironmentVariableIsEmpty("ORVANTA_DATA_DIR"))
        qputenv("ORVANTA_DATA_DIR", ownDataFolder.path().toUtf8());
    ZuAppSettings::initialize(QStringLiteral("Orvanta"), QStringLiteral("StageDemo"), 2, 3, 0, 0,
                              QStringLiteral("ORVANTA STAGE DEMO"), false);
    // Lies below the application's data path, which keeps the run out of the user's own profile.
    ZuAppSettings::setProfile(
        new QSettings(ZuAppSettings::getAppDataPath() + QStringLiteral("/stage_demo.ini"), QSettings::IniFormat));
    ZuAppStatus status;
    {
        // The inner scope destroys the demo, which releases the devices, while the profile is
        // still set. The status is declared outside because it is needed afterwards.
        TaStageDemo demo(options, [](const QString& line) { printLine(stdout, line); });
        status = demo.run();
    }
    // Cleared before main() returns and the temporary folder with the profile's file is removed.
    ZuAppSettings::setProfile(nullptr);
    if (!status.isOk()) {
        printLine(stderr, status.fullStatusMsg());
        return 1;
    }
    printLine(stdout, QStringLiteral("The stage works."));
    return 0;
}
