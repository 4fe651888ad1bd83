#pragma once

#include "TaProgramMain.h"
#include "ZuAtomicFile.h"
#include "ZuSignalCenter.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

// Tests that drive the program itself: the test executable starts itself again as the program
// ("--run <controller>") in a data folder of its own, and the scenario runs inside that program
// once it has started. "Simulated" stands for the microscope's own stage.
namespace ProgramScenario {

// In the program's process: runs the program (its file names its folder, so styles and settings
// are found beside it) and the scenario once the program has started; the operator then closes
// the window and the program ends the way it always does. The exit code is the program's, or 1
// when the scenario reported failures.
inline int runProgram(const char* programFile, std::function<int()> scenario)
{
    static int failures = -1;
    static std::function<int()> run;
    run = std::move(scenario);
    QObject::connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalAppAboutToStart, [] {
        QTimer::singleShot(0, qApp, [] {
            failures = run();
            QApplication::closeAllWindows();
        });
    });
    QByteArray program(programFile);
    char* arguments[] = {program.data(), nullptr};
    const int exitCode = orvantaMain(1, arguments);
    return exitCode != 0 ? exitCode : failures == 0 ? 0 : 1;
}

// The controller a "--run" command line asks for ("" for the microscope's own stage); false when
// the command line is the test's own.
inline bool programRunAsked(int argc, char** argv, QString& controller)
{
    if (argc != 3 || qstrcmp(argv[1], "--run") != 0)
        return false;
    controller = QString::fromLatin1(argv[2]);
    if (controller == QLatin1String("Simulated"))
        controller.clear();
    return true;
}

// The main of such a test: the program when the command line asks for it ("--run <argument>",
// the argument handed to runProgram), else the test class's own run.
template <class Test, class RunProgram>
int testMain(int argc, char** argv, RunProgram runProgram)
{
    QString argument;
    if (programRunAsked(argc, argv, argument))
        return runProgram(argument);
    QApplication application(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

// In the test's process: starts this executable as the program ("--run <runArgument>") in the data
// folder given, headless, with the driver plug-ins of the folder given.
inline void startInDataFolder(QProcess& program, const QString& dataPath, const QString& runArgument,
                              const QString& driverPluginDir)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORVANTA_DATA_DIR"), dataPath);
    environment.insert(QStringLiteral("ORVANTA_DEVICE_PLUGIN_PATH"), driverPluginDir);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--run"), runArgument});
}

// In the test's process: waits for a program started above; false (the program killed) when it
// does not end in time. Its output goes to the second argument.
inline bool waitForProgram(QProcess& program, int timeoutMs, QByteArray& output)
{
    const bool finished = program.waitForFinished(timeoutMs);
    if (!finished)
        program.kill();
    program.waitForFinished(10000);
    output = program.readAll();
    return finished;
}

// In the test's process: runs this executable as the program ("--run <runArgument>") in a data
// folder whose "last session" profile holds the given entries (none when empty), and checks that
// the program and its scenario passed.
inline void runWithProfile(const QByteArray& profileEntries, const QString& runArgument,
                           const QString& driverPluginDir, int timeoutMs, const QString& source)
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    if (!profileEntries.isEmpty()) {
        QVERIFY(QDir().mkpath(data.filePath(QStringLiteral("profiles"))));
        QVERIFY(ZuAtomicFile::writeAtomically(data.filePath(QStringLiteral("profiles/lastsession.ini")),
                                              "[ver.2.3]\n" + profileEntries + "\n", source)
                    .isOk());
    }
    QProcess program;
    startInDataFolder(program, data.path(), runArgument, driverPluginDir);
    QVERIFY(program.waitForStarted());
    QByteArray output;
    const bool finished = waitForProgram(program, timeoutMs, output);
    const bool passed = finished && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0
        && output.contains("Totals:") && output.contains(" 0 failed");
    // Printed whole: a failure message holds only its first kilobyte, and the cause is often last.
    if (!passed)
        qInfo().noquote() << "The program's output:\n" << output;
    QVERIFY2(finished, "the program did not end in time");
    QVERIFY2(program.exitStatus() == QProcess::NormalExit, "the program crashed");
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(output.contains("Totals:") && output.contains(" 0 failed"), "the scenario failed");
}

// In the test's process: runs this executable as the program on that stage controller (the
// profile of the "last session" names it) and checks that the program and its scenario passed.
inline void runAsProgram(const QString& controller, const QString& driverPluginDir, int timeoutMs,
                         const QString& source)
{
    const QByteArray entries =
        controller.isEmpty() ? QByteArray() : "SimulatedMicroscope\\StageController=" + controller.toLatin1();
    runWithProfile(entries, controller.isEmpty() ? QStringLiteral("Simulated") : controller, driverPluginDir,
                   timeoutMs, source);
}

} // namespace ProgramScenario
