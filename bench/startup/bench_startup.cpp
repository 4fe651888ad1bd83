// Start-up time of the desktop program under -nogui, from the entry of main to
// signalAppAboutToStart (devices created, placeholder media, live video started), with no tool
// plug-in and with ten. Each run is a fresh process with a fresh data folder. The reference,
// measured in the same run, is a process that only creates the application object and one main
// window; the figures are printed beside it as ratios.
#include "TaProgramMain.h"
#include "TaToolPluginLoader.h"
#include "ZuSignalCenter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 5;

int childStartup(const char* programPath, const char* pluginFolder)
{
    QElapsedTimer clock;
    clock.start();
    TaToolPluginLoader::setPluginFolder(QString::fromLocal8Bit(pluginFolder));
    QObject::connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalAppAboutToStart, [&clock] {
        std::printf("%lld\n", static_cast<long long>(clock.nsecsElapsed() / 1000));
        std::fflush(stdout);
        // Leaves through the program's own shutdown once its event loop runs.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    QByteArray program(programPath);
    QByteArray option("-nogui");
    char* argv[] = {program.data(), option.data(), nullptr};
    return orvantaMain(2, argv);
}

int childReference(int argc, char** argv)
{
    QElapsedTimer clock;
    clock.start();
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    std::printf("%lld\n", static_cast<long long>(clock.nsecsElapsed() / 1000));
    return 0;
}

// The median of the child's reported microseconds over the runs; -1 when a run failed.
double medianMs(const QStringList& arguments, const QString& dataRoot)
{
    std::vector<double> values;
    for (int run = 0; run < kRuns; ++run) {
        QTemporaryDir data(dataRoot + QStringLiteral("/run-XXXXXX"));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORVANTA_DATA_DIR"), data.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The simulated camera's driver lies beside the program, not beside the benchmark.
        environment.insert(QStringLiteral("ORVANTA_DEVICE_PLUGIN_PATH"), QStringLiteral(ORVANTA_DRIVER_PLUGIN_DIR));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), arguments);
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            std::fprintf(stderr, "run failed: %s\n", child.readAllStandardError().constData());
            return -1;
        }
        const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
        values.push_back(lines.first().toDouble() / 1000.0);
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--startup") == 0)
        return childStartup(argv[2], argv[3]);
    if (argc == 2 && qstrcmp(argv[1], "--reference") == 0)
        return childReference(argc, argv);

    QCoreApplication application(argc, argv);
    const QString program = QStringLiteral(ORVANTA_PROGRAM_PATH);
    QTemporaryDir work;
    const QString none = work.filePath(QStringLiteral("no-plugins"));
    QDir().mkpath(none);
    const QString ten = QStringLiteral(BENCH_TOOL_PLUGIN_DIR);

    const double reference = medianMs({QStringLiteral("--reference")}, work.path());
    const double bare = medianMs({QStringLiteral("--startup"), program, none}, work.path());
    const double loaded = medianMs({QStringLiteral("--startup"), program, ten}, work.path());
    if (reference <= 0 || bare <= 0 || loaded <= 0)
        return 1;
    std::printf("start-up to signalAppAboutToStart under -nogui, median of %d runs\n", kRuns);
    std::printf("  reference (application object and one main window): %8.1f ms\n", reference);
    std::printf("  0 tool plug-ins:  %8.1f ms  ratio %.1f\n", bare, bare / reference);
    std::printf("  10 tool plug-ins: %8.1f ms  ratio %.1f\n", loaded, loaded / reference);
    std::printf("  cost of the 10 plug-ins: %.1f ms\n", loaded - bare);
    return 0;
}
