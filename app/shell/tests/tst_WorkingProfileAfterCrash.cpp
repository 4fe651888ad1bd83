// A run of the program killed with SIGKILL after the operator calibrated an objective and stored a
// stage position: the next start asks the unclean-exit question, and "No" (the recent settings)
// brings both back, because the working profile follows the settings while the program runs.
//
// The test executable is also the program: "--run change" calibrates, stores the position, waits
// until the working profile on the disk holds them and kills itself; "--run check" answers the
// question with "No" and finds both. Both runs share one data folder, on the simulated microscope.
#include "ProgramScenario.h"
#include "TaDeviceSetManager.h"
#include "TaProfileStore.h"
#include "TaQuestionBox.h"
#include "TaToolBase.h"
#include "TaToolPluginLoader.h"
#include "ZuAccessoryDriver.h"
#include "ZuDeviceDirector.h"

#include <QApplication>
#include <QFile>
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
            return QMessageBox::No;
        }
        return QMessageBox::Ok;
    });
    TaQuestionBox::setDialogAnswerer([](QDialog&) { return int(QDialog::Accepted); });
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

} // namespace

class TestWorkingProfileAfterCrash : public QObject
{
    Q_OBJECT

private slots:
    void noAfterAKillBringsBackTheLatestSettings()
    {
        QTemporaryDir data;
        QVERIFY(data.isValid());
        const QString driverPlugins = QStringLiteral(ORVANTA_DRIVER_PLUGIN_DIR);

        QProcess killed;
        ProgramScenario::startInDataFolder(killed, data.path(), QStringLiteral("change"), driverPlugins);
        QVERIFY(killed.waitForStarted());
        QByteArray output;
        QVERIFY2(ProgramScenario::waitForProgram(killed, kRunMs, output), output.constData());
        QVERIFY2(output.contains("Totals:") && output.contains(" 0 failed"), output.constData());
        QCOMPARE(killed.exitStatus(), QProcess::CrashExit);
        QVERIFY(QFileInfo::exists(data.filePath(QStringLiteral("profiles/current.ini"))));

        QProcess next;
        ProgramScenario::startInDataFolder(next, data.path(), QStringLiteral("check"), driverPlugins);
        QVERIFY(next.waitForStarted());
        const bool finished = ProgramScenario::waitForProgram(next, kRunMs, output);
        QVERIFY2(finished && next.exitStatus() == QProcess::NormalExit && next.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("Totals:") && output.contains(" 0 failed"), output.constData());
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--run") == 0)
        return runProgram(QString::fromLatin1(argv[2]));
    QApplication application(argc, argv);
    TestWorkingProfileAfterCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_WorkingProfileAfterCrash.moc"
