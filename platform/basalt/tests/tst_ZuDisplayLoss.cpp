#include "PrivateDisplay.h"
#include "ZuDisplayLoss.h"

#include <QGuiApplication>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <thread>

namespace {

// Says so when the process's static objects are destroyed: at exit(), not at _exit().
struct DestructionWitness
{
    ~DestructionWitness()
    {
        std::fputs("static objects destroyed\n", stdout);
        std::fflush(stdout);
    }
};
DestructionWitness g_witness;

// Helper mode of this executable: a program on the X display DISPLAY names, with a thread that
// keeps working, as a program's frame stream or camera worker does, until the process ends.
int runOnTheDisplay(int argc, char** argv)
{
    ZuDisplayLoss::watch([] {
        std::fputs("last words\n", stdout);
        std::fflush(stdout);
    });
    QGuiApplication application(argc, argv);
    // What the logging rules say of ordinary warnings still holds under the watch.
    qWarning("an ordinary warning");
    std::atomic<quint64> rounds {0};
    std::thread worker([&rounds] {
        for (;;)
            rounds += quint64(QString::number(rounds.load()).size());
    });
    worker.detach();
    std::fputs("running\n", stdout);
    std::fflush(stdout);
    return application.exec();
}

} // namespace

class TestZuDisplayLoss : public QObject
{
    Q_OBJECT

private slots:
    void theEndOfTheDisplayEndsTheProgramAtOnce_data()
    {
        QTest::addColumn<QString>("loggingRules");
        QTest::addColumn<bool>("warningsShown");
        QTest::newRow("no rules") << QString() << true;
        // Common ways to quiet Qt: they silence the very warning Qt reports the broken connection with.
        QTest::newRow("default warnings off") << QStringLiteral("default.warning=false") << false;
        QTest::newRow("every warning off") << QStringLiteral("*.warning=false") << false;
    }

    // The X server goes away under a running program whose threads work: the program's last words
    // run and it ends with the watch's exit code, with no destructor run under those threads,
    // whatever the logging rules let through.
    void theEndOfTheDisplayEndsTheProgramAtOnce()
    {
        QFETCH(QString, loggingRules);
        QFETCH(bool, warningsShown);
        PrivateDisplay display;
        if (!display.start(30000))
            QSKIP(qPrintable(QStringLiteral("no X server of the test's own: ") + display.why()));
        QProcess program;
        QProcessEnvironment environment = display.environment(QProcessEnvironment::systemEnvironment());
        environment.remove(QStringLiteral("QT_LOGGING_RULES"));
        environment.remove(QStringLiteral("QT_FATAL_WARNINGS"));
        if (!loggingRules.isEmpty())
            environment.insert(QStringLiteral("QT_LOGGING_RULES"), loggingRules);
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--on-the-display")});
        QVERIFY(program.waitForStarted(30000));
        QString output;
        while (!output.contains(QStringLiteral("running\n"))) {
            QVERIFY2(program.waitForReadyRead(60000), qPrintable(output));
            output += QString::fromLocal8Bit(program.readAll());
        }

        display.end();
        QVERIFY(program.waitForFinished(60000));
        output += QString::fromLocal8Bit(program.readAll());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), ZuDisplayLoss::kExitCode);
        QCOMPARE(output.contains(QStringLiteral("The X11 connection broke")), warningsShown);
        QCOMPARE(output.contains(QStringLiteral("an ordinary warning")), warningsShown);
        QVERIFY2(output.contains(QStringLiteral("last words")), qPrintable(output));
        QVERIFY2(!output.contains(QStringLiteral("static objects destroyed")), qPrintable(output));
    }
};

int main(int argc, char** argv)
{
    if (argc >= 2 && qstrcmp(argv[1], "--on-the-display") == 0) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        return runOnTheDisplay(argc, argv);
    }
    QCoreApplication application(argc, argv);
    TestZuDisplayLoss test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_ZuDisplayLoss.moc"
