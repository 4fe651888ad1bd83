// Who moves a stage drive, as the stage panel tells it from what it starts and what the drive
// reports: a number typed for the stage goes out only while it stands or is on its way to the
// operator's own target.
#include "TaDriveMotion.h"

#include <QPoint>
#include <QtTest>

Q_DECLARE_METATYPE(TaDriveMotion::Mover)

class TestTaDriveMotion : public QObject
{
    Q_OBJECT

private slots:
    // Events: "target" the operator's target taken by the driver, "home", "calibration" and "jog"
    // moves the panel started, "stop", "report" a position, "finish" the end of a move, "ended"
    // the end of the calibration.
    void moverFollowsWhatHappens_data()
    {
        using Mover = TaDriveMotion::Mover;
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<Mover>("mover");
        QTest::addColumn<bool>("target");
        QTest::newRow("at rest") << QStringList() << Mover::None << false;
        QTest::newRow("on the way to the operator's target") << QStringList{"target", "report"} << Mover::Operator << true;
        QTest::newRow("arrived") << QStringList{"target", "report", "finish"} << Mover::None << false;
        QTest::newRow("Home until its end") << QStringList{"target", "home", "report"} << Mover::Home << false;
        QTest::newRow("Home ended") << QStringList{"home", "report", "finish"} << Mover::None << false;
        QTest::newRow("a move not started here") << QStringList{"report"} << Mover::Elsewhere << false;
        QTest::newRow("a stop while moving") << QStringList{"target", "report", "stop"} << Mover::Stopping << false;
        QTest::newRow("a stop before any report") << QStringList{"target", "stop"} << Mover::None << false;
        QTest::newRow("a stop seen moving, then its end")
            << QStringList{"jog", "report", "stop", "report", "finish"} << Mover::None << false;
        QTest::newRow("a jog") << QStringList{"target", "report", "jog"} << Mover::Jog << false;
        QTest::newRow("the calibration's own moves end within it")
            << QStringList{"calibration", "report", "finish", "report", "finish", "target", "stop"} << Mover::Calibration
            << false;
        QTest::newRow("the calibration ended at rest") << QStringList{"calibration", "report", "finish", "ended"}
                                                        << Mover::None << false;
        QTest::newRow("the calibration ended on a move")
            << QStringList{"calibration", "report", "finish", "report", "ended"} << Mover::Elsewhere << false;
        QTest::newRow("a target after a move not started here has ended")
            << QStringList{"report", "finish", "target"} << Mover::Operator << true;
    }
    void moverFollowsWhatHappens()
    {
        QFETCH(QStringList, events);
        QFETCH(TaDriveMotion::Mover, mover);
        QFETCH(bool, target);
        TaDriveCourse<QPoint> course;
        for (const QString& event : events) {
            if (event == QLatin1String("target"))
                course.headFor(QPoint(40000, 200));
            else if (event == QLatin1String("home"))
                course.started(TaDriveMotion::Mover::Home);
            else if (event == QLatin1String("calibration"))
                course.started(TaDriveMotion::Mover::Calibration);
            else if (event == QLatin1String("jog"))
                course.started(TaDriveMotion::Mover::Jog);
            else if (event == QLatin1String("stop"))
                course.stopped();
            else if (event == QLatin1String("report"))
                course.reported();
            else if (event == QLatin1String("finish"))
                course.finished();
            else if (event == QLatin1String("ended"))
                course.calibrationEnded();
            else
                QFAIL(qPrintable(event));
        }
        QCOMPARE(course.mover(), mover);
        QCOMPARE(course.target().has_value(), target);
        QCOMPARE(course.takesTargets(), mover == TaDriveMotion::Mover::None || mover == TaDriveMotion::Mover::Operator);
    }
};

QTEST_GUILESS_MAIN(TestTaDriveMotion)
#include "tst_TaDriveMotion.moc"
