// The XY scan in the program, started as an operator starts it on the simulated microscope, on the
// microscope's own stage and on a Prior stage: Home, open "XY Scan", take the corners from the
// stage, press the live button and check every tile's stage position, the saved mosaic and the
// return to live video; then stop a second scan half-way with the live button.
//
// The test executable is both: without arguments it is the test that starts the runs; with
// "--run CONTROLLER" it is one run of the program, whose scenario starts once the program is up.
#include "TaCustomDoubleSpinBox.h"
#include "TaDeviceSetManager.h"
#include "TaGuiMainWindowBase.h"
#include "ProgramScenario.h"
#include "TaProgressIndicator.h"
#include "TaQuestionBox.h"
#include "TaToolBase.h"
#include "TaToolPluginLoader.h"
#include "ZuAppSettings.h"
#include "ZuAtomicFile.h"
#include "ZuDeviceDirector.h"
#include "ZuImage.h"
#include "ZuKernelData.h"
#include "ZuPhotoDevice.h"
#include "ZuPhotoDeviceDriver.h"
#include "ZuSignalCenter.h"
#include "ZuXYDriver.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// As long as a busy computer may take to go live or to move: a passing test never waits it out.
constexpr int kStartMs = 60000;
constexpr int kMoveMs = 60000;
constexpr int kScanMs = 120000;

QStringList& seenQuestions()
{
    static QStringList texts;
    return texts;
}

TaDeviceSetManager* devices()
{
    return TaDeviceSetManager::getInstance();
}

template <typename Part>
Part* panelPart(const QString& toolId, const char* name)
{
    TaToolBase* tool = TaToolBase::getTool(toolId);
    QWidget* panel = tool ? tool->getGuiWidget() : nullptr;
    Part* found = panel ? panel->findChild<Part*>(QLatin1String(name)) : nullptr;
    if (!found)
        qWarning("no %s in the panel of %s", name, qPrintable(toolId));
    return found;
}

ZuXYDriver* xyDriver()
{
    const auto& local = ZuDeviceDirector::getInstance()->getLocalAccessoryDrivers();
    return qobject_cast<ZuXYDriver*>(local.value(ZuAccessoryDriver::AccTypeXY));
}

QPoint stagePosition()
{
    const QVariantList at = xyDriver()->getParamValue(ZuAccessoryDriver::AccParamXYPos).toList();
    return at.size() == 2 ? QPoint(at.at(0).toInt(), at.at(1).toInt()) : QPoint();
}

bool moveStageTo(const QPoint& target)
{
    QSignalSpy finished(xyDriver(), &ZuXYDriver::signalXYMoveFinished);
    return !xyDriver()->setParamValue(ZuAccessoryDriver::AccParamXYPos, QVariantList{target.x(), target.y()}).isError()
           && finished.wait(kMoveMs);
}

bool isLive()
{
    return devices()->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt() == 1;
}

QStringList panoramas()
{
    return QDir(ZuAppSettings::getUserImagesPath()).entryList({QStringLiteral("Panorama_*")}, QDir::Files);
}

} // namespace

class ScanScenario : public QObject
{
    Q_OBJECT

private:
    QList<QPoint> m_stillsAt;

    static TaToolBase* scanTool() { return TaToolBase::getTool(QStringLiteral("XYScan")); }
    static QToolButton* liveButton()
    {
        const auto windows = QApplication::allWidgets();
        for (QWidget* window : windows) {
            if (auto* main = qobject_cast<TaGuiMainWindowBase*>(window))
                return main->getLiveButton();
        }
        return nullptr;
    }

private slots:
    void homesTheStage()
    {
        QTRY_VERIFY_WITH_TIMEOUT(isLive(), kStartMs);
        TaToolBase* stage = TaToolBase::getTool(QStringLiteral("XYZ"));
        QVERIFY(stage);
        QTRY_VERIFY_WITH_TIMEOUT(stage->isEnabled(), kStartMs);
        stage->getToolButton()->click();
        panelPart<QPushButton>(QStringLiteral("XYZ"), "thePBHomeXY")->click();
        QTRY_VERIFY_WITH_TIMEOUT(xyDriver() && xyDriver()->isDeviceActivated(), kMoveMs);
        QTRY_COMPARE_WITH_TIMEOUT(panelPart<QPushButton>(QStringLiteral("XYZ"), "thePBHomeXY")->text(),
                                  QStringLiteral("Home"), kMoveMs);
        // Stills of 1920 x 1080.
        bool found = false;
        const auto sizes = devices()->getResolutionSizes(ZuPhotoDevice::ResModeStill);
        for (const auto& size : sizes) {
            if (size.first == QSize(1920, 1080)) {
                QVERIFY(devices()->setCameraParam(ZuPhotoDeviceDriver::CamParamStillResolution, size.second).isOk());
                found = true;
            }
        }
        QVERIFY(found);
        QVERIFY(devices()->getUmForPixels(100.0) > 0.0);
    }

    // A 3 x 4 scan from the corners: every tile at its serpentine place, the mosaic saved, the
    // tool ended and live video back.
    void scansTheGridFromItsCorners()
    {
        TaToolBase* tool = scanTool();
        QVERIFY(tool);
        QTRY_VERIFY_WITH_TIMEOUT(tool->isEnabled(), kStartMs);
        tool->getToolButton()->click();
        QVERIFY(tool->isActive());
        QVERIFY2(seenQuestions().isEmpty(), qPrintable(seenQuestions().join("; ")));
        panelPart<QDoubleSpinBox>(QStringLiteral("XYScan"), "theSbMargins")->setValue(20);

        const QPoint start = stagePosition() + QPoint(2000, 1500);
        QVERIFY(moveStageTo(start));
        panelPart<QPushButton>(QStringLiteral("XYScan"), "thePbTl")->click();
        const double umPerPixel = devices()->getMeasurementCalibration(
            devices()->getCurrentObjective(), devices()->getCameraParam(ZuPhotoDeviceDriver::CamParamStillResolution).toInt());
        const int tileW = int(1920 * umPerPixel);
        const int tileH = int(1080 * umPerPixel);
        const double stepX = tileW - tileW * 0.2;
        const double stepY = tileH - tileH * 0.2;
        QVERIFY(moveStageTo(start + QPoint(int(3 * stepX), int(2 * stepY))));
        panelPart<QPushButton>(QStringLiteral("XYScan"), "thePbBr")->click();
        QCOMPARE(panelPart<QDoubleSpinBox>(QStringLiteral("XYScan"), "theSbCols")->value(), 4.0);
        QCOMPARE(panelPart<QDoubleSpinBox>(QStringLiteral("XYScan"), "theSbRows")->value(), 3.0);

        m_stillsAt.clear();
        const QMetaObject::Connection stills = connect(
            devices(), &TaDeviceSetManager::signalSnapshotTransferCompleted, this,
            [this](ZuImage* image) {
                if (image) {
                    QCOMPARE(image->getSize(), QSize(1920, 1080));
                    m_stillsAt << stagePosition();
                }
            });
        // What the operator sees as the tool ends: the mosaic, saved, under review; no live view.
        QSize shownSize;
        bool liveWhenEnded = true;
        bool reviewWhenEnded = false;
        QString shownFile;
        const QMetaObject::Connection ended = connect(tool, &TaToolBase::toolActivated, this, [&](bool active) {
            if (active)
                return;
            const ZuMediaInfo& shown = ZuKernelData::getInstance()->getMediaInfo();
            shownSize = ZuKernelData::getInstance()->getCurrentImageSize();
            shownFile = QFileInfo(shown.getParameter(ZuMediaInfo::ParamFilePath).toString()).fileName();
            liveWhenEnded = isLive();
            reviewWhenEnded = TaProgressIndicator::getInstance()->isRunning();
        });
        QToolButton* live = liveButton();
        QVERIFY(live);
        live->click();
        QTRY_VERIFY_WITH_TIMEOUT(!tool->isActive(), kScanMs);
        disconnect(stills);
        disconnect(ended);
        // Four columns of 1920 and three rows of 1080 pixels overlapping by a fifth.
        QCOMPARE(shownSize, QSize(6528, 2808));
        QVERIFY2(shownFile.startsWith(QLatin1String("Panorama_")), qPrintable(shownFile));
        QVERIFY(!liveWhenEnded);
        QVERIFY(reviewWhenEnded);
        // The tool's end hands the camera back; the mosaic stays until its review is over.
        QCoreApplication::processEvents();
        QVERIFY(TaProgressIndicator::getInstance()->isRunning());
        QVERIFY(!isLive());
        QCOMPARE(ZuKernelData::getInstance()->getCurrentImageSize(), QSize(6528, 2808));
        QVERIFY2(seenQuestions().isEmpty(), qPrintable(seenQuestions().join("; ")));

        QList<QPoint> expected;
        for (int c = 0; c < 4; ++c) {
            for (int i = 0; i < 3; ++i) {
                const int r = c % 2 == 0 ? i : 2 - i;
                expected << QPoint(int(stepX * c + start.x()), int(stepY * r + start.y()));
            }
        }
        QCOMPARE(m_stillsAt.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            const QPoint off = m_stillsAt.at(i) - expected.at(i);
            QVERIFY2(qAbs(off.x()) <= 2 && qAbs(off.y()) <= 2, qPrintable(QString("tile %1 at %2,%3").arg(i)
                                                                             .arg(m_stillsAt.at(i).x())
                                                                             .arg(m_stillsAt.at(i).y())));
        }
        QTRY_COMPARE_WITH_TIMEOUT(panoramas().size(), 1, kMoveMs);
        QTRY_VERIFY_WITH_TIMEOUT(isLive(), kStartMs);
    }

    // A second press of the live button while a scan runs stops it; live video comes back and
    // the tool stays open.
    void aSecondPressStopsTheScan()
    {
        TaToolBase* tool = scanTool();
        QTRY_VERIFY_WITH_TIMEOUT(tool->isEnabled(), kStartMs);
        tool->getToolButton()->click();
        QVERIFY(tool->isActive());
        QSignalSpy stills(devices(), &TaDeviceSetManager::signalSnapshotTransferCompleted);
        QToolButton* live = liveButton();
        live->click();
        QVERIFY(!isLive() || QTest::qWaitFor([] { return !isLive(); }, kStartMs));
        QVERIFY(stills.wait(kScanMs));
        live->click();
        QTRY_VERIFY_WITH_TIMEOUT(isLive(), kStartMs);
        QVERIFY(tool->isActive());
        QCOMPARE(panoramas().size(), 1);
        QVERIFY(panelPart<QPushButton>(QStringLiteral("XYScan"), "thePbTl")->isEnabled());
        tool->getToolButton()->click();
        QVERIFY(!tool->isActive());
    }

    // F2 while a count typed into "Rows" is not yet confirmed: a count of the range is taken, and
    // the scan runs with it; a count past the stage starts nothing and says why.
    void f2TakesACountTypedWithoutReturn()
    {
        TaToolBase* tool = scanTool();
        const auto openWithRowsEntered = [tool]() -> TaCustomDoubleSpinBox* {
            if (!QTest::qWaitFor([tool] { return tool->isEnabled(); }, kStartMs))
                return nullptr;
            tool->getToolButton()->click();
            auto* rows = panelPart<TaCustomDoubleSpinBox>(QStringLiteral("XYScan"), "theSbRows");
            if (!tool->isActive() || !rows || rows->maximum() < 2)
                return nullptr;
            // The tool starts live video once the review of the last mosaic is over.
            if (!QTest::qWaitFor([] { return isLive() && !TaProgressIndicator::getInstance()->isRunning(); }, kStartMs))
                return nullptr;
            panelPart<QDoubleSpinBox>(QStringLiteral("XYScan"), "theSbCols")->setValue(1);
            rows->setValue(1);
            QApplication::setActiveWindow(rows->window());
            // The focus a click into the field gives (a click itself may land while the tool area
            // still slides the panel in).
            rows->setFocus(Qt::MouseFocusReason);
            const bool in = QTest::qWaitFor([rows] { return rows->hasFocus() && rows->window()->isActiveWindow(); }, kStartMs);
            return in ? rows : nullptr;
        };

        TaCustomDoubleSpinBox* rows = openWithRowsEntered();
        QVERIFY(rows);
        QSignalSpy stills(devices(), &TaDeviceSetManager::signalSnapshotTransferCompleted);
        QTest::keyClicks(rows, QStringLiteral("2"));
        QTest::keyClick(rows, Qt::Key_F2);
        QTRY_VERIFY_WITH_TIMEOUT(!tool->isActive(), kScanMs);
        QCOMPARE(stills.count(), 2);
        QCOMPARE(rows->value(), 2.0);
        QTRY_COMPARE_WITH_TIMEOUT(panoramas().size(), 2, kMoveMs);
        QTRY_VERIFY_WITH_TIMEOUT(isLive(), kStartMs);

        rows = openWithRowsEntered();
        QVERIFY(rows);
        QTest::keyClicks(rows, QStringLiteral("0"));
        QTest::keyClick(rows, Qt::Key_F2);
        QCOMPARE(rows->refusal(),
                 QStringLiteral("0 is outside the range 1 to %1 and was not taken.").arg(rows->maximum()));
        QVERIFY(tool->isActive());
        QVERIFY(panelPart<QPushButton>(QStringLiteral("XYScan"), "thePbTl")->isEnabled());
        QVERIFY(isLive());
        QTest::keyClick(rows, Qt::Key_Escape);
        tool->getToolButton()->click();
        QVERIFY(!tool->isActive());
        QCOMPARE(stills.count(), 2);
        QVERIFY2(seenQuestions().isEmpty(), qPrintable(seenQuestions().join("; ")));
    }
};

namespace {

int runProgram(const QString& controller)
{
    TaToolPluginLoader::setPluginFolder(QStringLiteral(ORVANTA_TOOL_PLUGIN_DIR));
    TaQuestionBox::setDialogAnswerer([](QDialog&) { return int(QDialog::Accepted); });
    // A Prior stage asks before its home run: yes. Anything else is noted and declined.
    TaQuestionBox::setAnswerer([](const TaQuestionBox::Question& question) {
        if (question.title == QLatin1String("Initializing stage"))
            return question.buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Yes;
        seenQuestions() << question.title + ": " + question.text;
        return QMessageBox::Cancel;
    });
    return ProgramScenario::runProgram(ORVANTA_PROGRAM, [controller] {
        ScanScenario scenario;
        return QTest::qExec(&scenario, {QStringLiteral("scenario-") + controller});
    });
}

} // namespace

class TestScanOnMicroscope : public QObject
{
    Q_OBJECT

private:
    void run(const QString& controller)
    {
        ProgramScenario::runAsProgram(controller, QStringLiteral(ORVANTA_DRIVER_PLUGIN_DIR), 200000,
                                      QStringLiteral("TestScanOnMicroscope"));
    }

private slots:
    void onTheMicroscopesOwnStage() { run(QString()); }
    void onAPriorStage() { run(QStringLiteral("Prior")); }
};

int main(int argc, char** argv)
{
    return ProgramScenario::testMain<TestScanOnMicroscope>(argc, argv, runProgram);
}

#include "tst_ScanOnMicroscope.moc"
