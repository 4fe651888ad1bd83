// A run of the program killed with SIGKILL after the operator calibrated an objective and stored a
// stage position: the next start asks the unclean-exit question, and "No" (the recent settings)
// brings both back, because the working profile follows the settings while the program runs.
//
// The test executable is also the program: "--run change" calibrates, stores the position, waits
// until the working profile on the disk holds them and kills itself; "--run check" answers the
// question with "No" and finds both. Both runs share one data folder, on the simulated microscope.
#include "ProgramScenario.h"
#include "TaProgramMain.h"
#include "TaDeviceSetManager.h"
#include "TaProfileStore.h"
#include "TaQuestionBox.h"
#include "TaToolBase.h"
#include "TaToolPluginLoader.h"
#include "ZuAccessoryDriver.h"
#include "ZuDeviceDirector.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>

namespace {

constexpr int kStartMs = 30000;
constexpr int kRunMs = 120000;
const QString kObjective = QStringLiteral("10x");
constexpr double kUmPerPixel = 0.4321;

TaDeviceSetManager* devices()
{
    return TaDeviceSetManager::getInstance();
}

ZuAccessoryDriver* xyDriver()
{
    return ZuDeviceDirector::getInstance()->getLocalAccessoryDrivers().value(ZuAccessoryDriver::AccTypeXY);
}

QPoint stagePosition()
{
    const QVariantList xy = xyDriver()->getParamValue(ZuAccessoryDriver::AccParamXYPos).toList();
    return xy.size() < 2 ? QPoint() : QPoint(xy.at(0).toInt(), xy.at(1).toInt());
}

// A place of the stage that neither the start nor a home run leaves it at.
QPoint storedPlace()
{
    const QPair<QVariant, QVariant>& range = xyDriver()->getParamMinMax(ZuAccessoryDriver::AccParamXYPos);
    const QVariantList low = range.first.toList();
    const QVariantList high = range.second.toList();
    return QPoint((low.value(0).toInt() + high.value(0).toInt()) / 2 + 321,
                  (low.value(1).toInt() + high.value(1).toInt()) / 2 - 123);
}

// Inside a run: the stage panel, opened and its XY drive activated.
class CrashScenario : public QObject
{
    Q_OBJECT

public:
    explicit CrashScenario(bool change) : m_change(change) {}

private:
    bool m_change;

    static QWidget* panel() { return TaToolBase::getTool(QStringLiteral("XYZ"))->getGuiWidget(); }
    static QPushButton* button(const char* name) { return panel()->findChild<QPushButton*>(QLatin1String(name)); }

private slots:
    void theStagePanelComesUp()
    {
        QTRY_VERIFY_WITH_TIMEOUT(devices()->getCameraParam(4).toInt() & 1, kStartMs);
        TaToolBase* tool = TaToolBase::getTool(QStringLiteral("XYZ"));
        QVERIFY(tool);
        QTRY_VERIFY_WITH_TIMEOUT(tool->isEnabled(), kStartMs);
        tool->getToolButton()->click();
        QVERIFY(button("thePBHomeXY"));
        button("thePBHomeXY")->click();
        QTRY_COMPARE_WITH_TIMEOUT(button("thePBHomeXY")->text(), QStringLiteral("Home"), kStartMs);
        QVERIFY(xyDriver());
    }

    void calibrationAndStoredPosition()
    {
        const QPoint place = storedPlace();
        if (m_change) {
            QVERIFY(devices()->setMeasurementCalibration(kObjective, kUmPerPixel).isOk());
            QVERIFY(xyDriver()->setParamValue(ZuAccessoryDriver::AccParamXYPos, QVariantList {place.x(), place.y()}).isOk());
            QTRY_COMPARE_WITH_TIMEOUT(stagePosition(), place, kStartMs);
            button("thePbPosSet")->click();
            button("thePbPos1")->click();
            // The position is written last: once the file holds it, it holds the calibration.
            const QString working = TaProfileStore::workingProfilePath();
            QTRY_VERIFY_WITH_TIMEOUT(
                [&working] {
                    QFile file(working);
                    return file.open(QIODevice::ReadOnly) && file.readAll().contains("XYStagePosition1");
                }(),
                10000);
            return;
        }
        QVERIFY(qAbs(devices()->getMeasurementCalibration(kObjective, -1) - kUmPerPixel) < 1e-9);
        QVERIFY(stagePosition() != place);
        button("thePbPos1")->click();
        QTRY_COMPARE_WITH_TIMEOUT(stagePosition(), place, kStartMs);
    }
};

bool& uncleanExitAsked()
{
    static bool asked = false;
    return asked;
}

int runProgram(const QString& phase)
{
    TaToolPluginLoader::setPluginFolder(QStringLiteral(ORVANTA_TOOL_PLUGIN_DIR));
    // "No" to the unclean-exit question: the settings of the killed run; Ok to everything else.
    TaQuestionBox::setAnswerer([](const TaQuestionBox::Question& question) {
        if (question.buttons.testFlag(QMessageBox::No)) {
            uncleanExitAsked() = true;
            std::puts("the unclean-exit question was asked");
            return QMessageBox::No;
        }
        return QMessageBox::Ok;
    });
    TaQuestionBox::setDialogAnswerer([](QDialog&) { return int(QDialog::Accepted); });
    // "--run next": a start that is only to be seen asking nothing.
    if (phase == QLatin1String("next"))
        return ProgramScenario::runProgram(ORVANTA_PROGRAM, [] { return uncleanExitAsked() ? 1 : 0; });
    const bool change = phase == QLatin1String("change");
    return ProgramScenario::runProgram(ORVANTA_PROGRAM, [change] {
        CrashScenario scenario(change);
        const int failures = QTest::qExec(&scenario, {QStringLiteral("crash-scenario")});
        if (change) {
            std::fflush(stdout);
            std::raise(SIGKILL);
        }
        return failures + (uncleanExitAsked() ? 0 : 1);
    });
}

// "--run refused": "No" to the unclean-exit question takes the working profile, which the check
// refuses; SIGTERM comes while the box that tells of it is open.
int runRefusedSession()
{
    TaQuestionBox::setAnswerer([](const TaQuestionBox::Question& question) {
        if (!question.buttons.testFlag(QMessageBox::No))
            return QMessageBox::Ok;
        std::puts("the unclean-exit question was asked");
        auto* signalAtTheBox = new QTimer(QCoreApplication::instance());
        QObject::connect(signalAtTheBox, &QTimer::timeout, [signalAtTheBox] {
            if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                signalAtTheBox->stop();
                std::puts("SIGTERM at the box");
                std::fflush(stdout);
                std::raise(SIGTERM);
            }
        });
        signalAtTheBox->start(10);
        return QMessageBox::No;
    });
    QByteArray program(ORVANTA_PROGRAM);
    char* arguments[] = {program.data(), nullptr};
    return orvantaMain(1, arguments);
}

// Runs this executable as the program's phase in the data folder, to its end; false when it did
// not start or end in time. Its output goes to output.
bool runPhase(QProcess& program, const QString& dataPath, const QString& phase, QByteArray& output)
{
    ProgramScenario::startInDataFolder(program, dataPath, phase, QStringLiteral(ORVANTA_DRIVER_PLUGIN_DIR));
    return program.waitForStarted() && ProgramScenario::waitForProgram(program, kRunMs, output);
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

} // namespace

class TestWorkingProfileAfterCrash : public QObject
{
    Q_OBJECT

private slots:
    void noAfterAKillBringsBackTheLatestSettings()
    {
        QTemporaryDir data;
        QVERIFY(data.isValid());

        QProcess killed;
        QByteArray output;
        QVERIFY2(runPhase(killed, data.path(), QStringLiteral("change"), output), output.constData());
        QVERIFY2(output.contains("Totals:") && output.contains(" 0 failed"), output.constData());
        QCOMPARE(killed.exitStatus(), QProcess::CrashExit);
        QVERIFY(QFileInfo::exists(data.filePath(QStringLiteral("profiles/current.ini"))));

        QProcess next;
        const bool finished = runPhase(next, data.path(), QStringLiteral("check"), output);
        QVERIFY2(finished && next.exitStatus() == QProcess::NormalExit && next.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("Totals:") && output.contains(" 0 failed"), output.constData());
    }

    // After a crash whose working profile the check refuses, "No" runs the session on the
    // defaults; SIGTERM at the box that tells of the refusal ends it before it stored anything of
    // the operator's. It ends as a clean run does (it had exited 1 and left the defaults behind as
    // the recent settings, which the next start offered): the refused file is kept, the last
    // session stays as it was, and the next start asks nothing.
    void aRefusedSessionThatStoredNothingEndsClean()
    {
        QTemporaryDir data;
        QVERIFY(data.isValid());
        const QString profiles = data.filePath(QStringLiteral("profiles"));
        QVERIFY(QDir().mkpath(profiles));
        const QByteArray refused = QByteArray::fromHex("5b9f00ff0a3d5d0d0a5b5b3d3d0a00");
        writeFile(profiles + QStringLiteral("/current.ini"), refused);
        const QByteArray lastSession("[ver.2.3]\nStyleTheme=dark\n");
        writeFile(profiles + QStringLiteral("/lastsession.ini"), lastSession);

        QProcess session;
        QByteArray output;
        QVERIFY2(runPhase(session, data.path(), QStringLiteral("refused"), output), output.constData());
        QVERIFY2(output.contains("SIGTERM at the box"), output.constData());
        QCOMPARE(session.exitStatus(), QProcess::NormalExit);
        QVERIFY2(session.exitCode() == 0 && !output.contains("could not be stored"), output.constData());
        QVERIFY(!QFileInfo::exists(profiles + QStringLiteral("/current.ini")));
        QCOMPARE(readFile(profiles + QStringLiteral("/current_refused.ini")), refused);
        QCOMPARE(readFile(profiles + QStringLiteral("/lastsession.ini")), lastSession);

        QProcess next;
        QVERIFY2(runPhase(next, data.path(), QStringLiteral("next"), output), output.constData());
        QCOMPARE(next.exitStatus(), QProcess::NormalExit);
        QVERIFY2(!output.contains("the unclean-exit question was asked"), output.constData());
        QCOMPARE(next.exitCode(), 0);
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--run") == 0 && qstrcmp(argv[2], "refused") == 0)
        return runRefusedSession();
    if (argc == 3 && qstrcmp(argv[1], "--run") == 0)
        return runProgram(QString::fromLatin1(argv[2]));
    QApplication application(argc, argv);
    TestWorkingProfileAfterCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_WorkingProfileAfterCrash.moc"
