#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The demo program as a person runs it: with the Prior controller it moves, jogs and stops the
// stage and reports each end; a controller it does not know is a wrong command line.
class TestStageDemo : public QObject
{
    Q_OBJECT

private:
    static constexpr int kRunMs = 60000;

    static int run(const QStringList& arguments, QString& output)
    {
        QTemporaryDir dataDir;
        QProcess demo;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORVANTA_DATA_DIR"), dataDir.path());
        demo.setProcessEnvironment(environment);
        demo.setProcessChannelMode(QProcess::MergedChannels);
        demo.start(QStringLiteral(ORVANTA_STAGE_DEMO), arguments);
        if (!demo.waitForFinished(kRunMs))
            return -1;
        output = QString::fromUtf8(demo.readAll());
        return demo.exitStatus() == QProcess::NormalExit ? demo.exitCode() : -1;
    }

private slots:
    void priorStageMovesJogsAndStops()
    {
        QString output;
        QCOMPARE(run({QStringLiteral("--controller"), QStringLiteral("prior")}, output), 0);
        for (const QString& line : {QStringLiteral("Driver TaPriorXYDevice"), QStringLiteral("Driver TaPriorZDevice"),
                                    QStringLiteral("Question \"Initializing stage\" answered with Ok"),
                                    QStringLiteral("XY move finished at (2000, 1500) um"),
                                    QStringLiteral("XY move finished at (1500, 1750) um"),
                                    QStringLiteral("Stop accepted"), QStringLiteral("Z move finished at 200 um"),
                                    QStringLiteral("The stage works.")})
            QVERIFY2(output.contains(line), qPrintable(output));
    }

    void unknownControllerIsAWrongCommandLine()
    {
        QString output;
        QCOMPARE(run({QStringLiteral("--controller"), QStringLiteral("acme")}, output), 2);
        QVERIFY2(output.contains(QStringLiteral("--controller takes one of: prior")), qPrintable(output));
    }
};

QTEST_GUILESS_MAIN(TestStageDemo)
#include "tst_StageDemo.moc"
