/*
 * Tests the demo from outside, by starting the built program and looking at its exit code and its
 * printed text. Each data table feeds one test, and both tests go through run(), which gives the
 * process a data folder of its own. The expected texts are fragments searched for anywhere in the
 * output, so their order is not checked, and rewording a line that the demo prints can break a
 * test.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The demo program as a person runs it: with each vendor's controller it moves, jogs and stops the
// stage and reports each end; a controller it does not know, or a target off the stage's travel,
// is a wrong command line.
class TestStageDemo : public QObject
{
    Q_OBJECT

private:
    // Limits the whole run of the program, not a single step of it.
    static constexpr int kRunMs = 60000;

    // Returns -1 when the program does not start, does not end in time or crashes, which keeps
    // these cases apart from its own codes 0, 1 and 2. The output is filled only once the process
    // has ended.
    static int run(const QStringList& arguments, QString& output)
    {
        // Declared before the process and so destroyed after it: the folder is still there as long
        // as the program could use it.
        QTemporaryDir dataDir;
        QProcess demo;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORVANTA_DATA_DIR"), dataDir.path());
        demo.setProcessEnvironment(environment);
        // Errors go to stderr and progress to stdout; merging them lets one search cover both.
        demo.setProcessChannelMode(QProcess::MergedChannels);
        demo.start(QStringLiteral(ORVANTA_STAGE_DEMO), arguments);
        if (!demo.waitForFinished(kRunMs))
            return -1;
        output = QString::fromUtf8(demo.readAll());
        return demo.exitStatus() == QProcess::NormalExit ? demo.exitCode() : -1;
    }

private slots:
    // The positions follow from the demo's default options: the target is (2000, 1500), and the
    // step of (-500, 250) leads to (1500, 1750). A change of those defaults has to be repeated
    // here.
    void stageMovesJogsAndStops_data()
    {
        QTest::addColumn<QString>("controller");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("prior") << "prior"
                               << QStringList{QStringLiteral("Driver TaPriorXYDevice"), QStringLiteral("Driver TaPriorZDevice"),
                                              QStringLiteral("Question \"Initializing stage\" answered with Ok"),
                                              QStringLiteral("XY move finished at (2000, 1500) um"),
                                              QStringLiteral("XY move finished at (1500, 1750) um"),
                                              QStringLiteral("Jog X at 2000 um/s")};
        // The calibration leaves a Tango stage at the lower ends of its travel; it asks nothing.
        QTest::newRow("tango") << "tango"
                               << QStringList{QStringLiteral("Driver TaTangoXYDevice: \"Tango XY\""),
                                              QStringLiteral("Driver TaTangoZDevice: \"Tango Z\""),
                                              QStringLiteral("XY activated at (0, 0) um"),
                                              QStringLiteral("XY move finished at (2000, 1500) um"),
                                              QStringLiteral("XY move finished at (1500, 1750) um"),
                                              QStringLiteral("Jog X at 2 mm/s")};
    }

    void stageMovesJogsAndStops()
    {
        QFETCH(QString, controller);
        QFETCH(QStringList, lines);
        QString output;
        // Only the controller is given, so every other option takes its default. Exit code 0
        // already means that no step returned a failure.
        QCOMPARE(run({QStringLiteral("--controller"), controller}, output), 0);
        // These lines are expected of both controllers; 200 is the default focus.
        lines << QStringLiteral("Stop accepted") << QStringLiteral("Z move finished at 200 um")
              << QStringLiteral("The stage works.");
        for (const QString& line : lines)
            QVERIFY2(output.contains(line), qPrintable(output));
        // The list can only show that a line is present, so the absence of questions needs a check
        // of its own.
        if (controller == QLatin1String("tango"))
            QVERIFY2(!output.contains(QStringLiteral("Question")), qPrintable(output));
    }

    void wrongCommandLines_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown controller") << QStringList{QStringLiteral("--controller"), QStringLiteral("acme")}
                                            << "--controller takes one of: prior, tango";
        // The parser takes "-10,0" as the value of --move despite its leading minus, so the case
        // reaches the range check and is refused there, not as an unknown option.
        QTest::newRow("below the lower ends of the travel")
            << QStringList{QStringLiteral("--controller"), QStringLiteral("tango"), QStringLiteral("--move"),
                           QStringLiteral("-10,0")}
            << "each within 0 .. 100000";
    }

    void wrongCommandLines()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        QString output;
        // Code 2 shows that the command line was refused; a step that failed on the stage would
        // give 1.
        QCOMPARE(run(arguments, output), 2);
        QVERIFY2(output.contains(error), qPrintable(output));
    }
};

// The test itself needs no GUI application, because the demo makes its own in a separate process.
QTEST_GUILESS_MAIN(TestStageDemo)
#include "tst_StageDemo.moc"
