// A still through the live button on the simulated microscope: calibration, burned-in objects,
// the crop to the capture frame, the objects that stay, the save request and the failure paths.
#include "EditorFixtures.h"
#include "SimProgramEnvironment.h"
#include "TaCameraHandler.h"
#include "TaCaptureOnceStageStands.h"
#include "TaCustomSpinBox.h"
#include "TaDeviceSetManager.h"
#include "TaGuiHeaderWindow.h"
#include "TaGuiMainWindow.h"
#include "TaPictureAtRest.h"
#include "TaQuestionBox.h"
#include "TaToolBase.h"
#include "TaToolPluginLoader.h"
#include "TimeLapseMode.h"
#include "ZuPhotoDevice.h"
#include "PrefStorageIndividualOptions.h"
#include "QtAdvancedStylesheet.h"
#include "ZUKernelImage.h"
#include "ZuAppSettings.h"
#include "ZuDeviceDirector.h"
#include "ZuDisplayText.h"
#include "ZuGsEditor.h"
#include "ZuImage.h"
#include "ZuKernelData.h"
#include "ZuKernelObjectData.h"
#include "ZuMediaInfo.h"
#include "ZuSignalCenter.h"
#include "ZuXYDriver.h"
#include "iZuExclusiveDeviceControler.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// As long as a busy computer may take to go live or take a still: a passing test never waits it
// out.
constexpr int kWaitMs = 60000;

constexpr int kCaptureFrameType = 66738;
constexpr int kMarkType = 66600;

// Objects named "keep..." carry the flag of objects that stay in the scene after capture; the
// burned-in mark is noted per object.
class KeepingManipulator : public RecordingManipulator
{
public:
    using RecordingManipulator::RecordingManipulator;

    QStringList burned;

    int getGsObjectFlags(ZuGsObject* object) override
    {
        return object->getName().startsWith(QLatin1String("keep")) ? 0x200 : 0;
    }
    void setGsObjectParamValue(ZuGsObject* object, unsigned int id, const QVariant& value) override
    {
        if (id == ZuKernelObjectData::ParamBurned && value.toBool())
            burned << object->getName();
    }
};

class NamedRect : public RectObject
{
public:
    NamedRect(ZuGsManipulator* manipulator, const QString& name, int type, const QRectF& rect, const QColor& colour)
        : RectObject(manipulator, ZuGsEditor::getInstance(), type, rect.size(), colour)
    {
        setName(name);
        setPos(rect.topLeft());
    }
};

// An object the user never lets go of (a lost mouse release).
class StuckRect : public NamedRect
{
public:
    using NamedRect::NamedRect;
    bool isMoving() const override { return true; }
};

TaDeviceSetManager* manager()
{
    return TaDeviceSetManager::getInstance();
}

QColor pixelAt(const ZuImage& image, int x, int y)
{
    float red = 0, green = 0, blue = 0;
    image.getDataAt(x, y, red, green, blue);
    return QColor::fromRgbF(red, green, blue);
}

} // namespace

class TestStillCapture : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dataDir;
    QTemporaryDir m_noTools;
    QStringList m_questions;
    QStringList m_saveRequests;
    ZuAppStatus m_saveAnswer;
    QStringList m_log;
    TaGuiMainWindow* m_window = nullptr;

    static ZuKernelData* kernel() { return ZuKernelData::getInstance(); }

    void waitForLive()
    {
        QTRY_VERIFY_WITH_TIMEOUT(manager()->getCameraParam(4).toInt() & 1, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(kernel()->getMediaInfo().getMediaKind() == ZuMediaInfo::MediaLiveFrame, kWaitMs);
    }

private slots:
    void initTestCase()
    {
        setUpSimProgramEnvironment(m_dataDir.path(), m_noTools.path());
        ZuAppSettings::setValue("ST_RevDuration", 0);
        TaQuestionBox::setAnswerer([this](const TaQuestionBox::Question& question) {
            m_questions << question.title + ": " + question.text;
            return QMessageBox::No;
        });
        // The saver of this test: it notes the request and answers with the status it is given.
        connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalMediaSaveRequest, this,
                [this](const QString& name, bool& handled, ZuAppStatus& status, ZuMediaInfo::MediaFormatQuality, bool) {
                    m_saveRequests << name;
                    handled = true;
                    status = m_saveAnswer;
                });
        m_window = new TaGuiMainWindow(nullptr, nullptr, Qt::Window);
        m_window->resize(1280, 800);
        m_window->show();
        QVERIFY(manager()->getActiveCamera());
        waitForLive();
    }

    void cleanupTestCase()
    {
        m_window->close();
        delete m_window;
    }

    void init()
    {
        m_questions.clear();
        m_saveRequests.clear();
        m_saveAnswer = ZuAppStatus();
        ZuAppSettings::setValue("ST_AutoSave", 1);
        ZuAppSettings::setValue("SB_Fast_Rec", false);
        if (!(manager()->getCameraParam(4).toInt() & 1))
            m_window->cameraHandler()->slotStartLive();
        waitForLive();
        QCOMPARE(m_window->cameraHandler()->currentMode(), 0);
    }

    void stillThroughTheLiveButton()
    {
        KeepingManipulator manipulator("marks", m_log);
        // Live 1920 x 1080 maps to the 3840 x 2160 still by 2. The frame crops to (200, 200, 800, 600).
        new NamedRect(&manipulator, "frame", kCaptureFrameType, QRectF(100, 100, 400, 300), Qt::white);
        ZuGsEditor::getInstance()->getGsObjectsOfType(kCaptureFrameType).first()->setZValue(3000);
        new NamedRect(&manipulator, "mark", kMarkType, QRectF(150, 150, 50, 50), Qt::red);
        new NamedRect(&manipulator, "keep inside", kMarkType, QRectF(300, 300, 20, 20), Qt::green);
        new NamedRect(&manipulator, "keep across", kMarkType, QRectF(480, 380, 50, 50), Qt::blue);
        const double umPerPixel = manager()->getMeasurementCalibration(manager()->getCurrentObjective(), 0);
        QVERIFY(umPerPixel > 0.0001);

        QVERIFY(m_window->getLiveButton()->isEnabled());
        m_window->getLiveButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_saveRequests, QStringList({"Image"}), kWaitMs);
        QVERIFY(m_questions.isEmpty());

        const ZuMediaInfo& media = kernel()->getMediaInfo();
        QCOMPARE(media.getMediaKind(), int(ZuMediaInfo::MediaCameraStill));
        QCOMPARE(media.getParameter(ZuMediaInfo::ParamImageSize).toSize(), QSize(800, 600));
        QCOMPARE(media.getUmPerPixel(), QSizeF(umPerPixel, umPerPixel));
        QCOMPARE(media.getParameter(ZuMediaInfo::ParamMarkScale).toDouble(), 2.0);
        QVERIFY(!kernel()->isSavedState());
        QVERIFY(!kernel()->isSavedStateFrozen());
        // A still as new media keeps still mode and leaves the recording modes off until live view runs.
        TaCameraHandler* handler = m_window->cameraHandler();
        QCOMPARE(handler->currentMode(), 0);
        QVERIFY(!handler->timeLapseMode()->tool()->isEnabled());
        QVERIFY(!handler->videoMode()->tool()->isEnabled());
        QCOMPARE(manager()->getExclusiveControler(), static_cast<iZuExclusiveDeviceControler*>(handler));

        iZUKernelImage::ProxyData fragment = kernel()->getImage()->getImageFragment(QRect(), 1.0, false);
        std::unique_ptr<ZuImage> still(fragment.image);
        QVERIFY(still);
        QCOMPARE(still->getSize(), QSize(800, 600));
        QCOMPARE(still->getChannelNum(), 3);
        // The red mark lay at (300, 300)-(400, 400) of the still, (100, 100)-(200, 200) after the crop.
        QCOMPARE(pixelAt(*still, 150, 150), QColor(Qt::red));
        QCOMPARE(pixelAt(*still, 110, 190), QColor(Qt::red));
        QVERIFY(pixelAt(*still, 90, 150) != QColor(Qt::red));

        // Only the flagged object wholly inside the frame stays, marked as burned in.
        QStringList left;
        for (ZuGsObject* object : ZuGsEditor::getInstance()->getAllChildGsObjects())
            left << object->getName();
        QVERIFY(left.contains("keep inside"));
        QVERIFY(!left.contains("keep across"));
        QVERIFY(!left.contains("mark"));
        QVERIFY(manipulator.burned.contains("keep inside"));
        for (ZuGsObject* object : ZuGsEditor::getInstance()->getAllChildGsObjects()) {
            if (object->getManipulator() == &manipulator)
                delete object;
        }
    }

    // The still does not wait for ever for an object that stays "moving"; the object goes.
    void stuckObjectDoesNotHoldTheStill()
    {
        KeepingManipulator manipulator("marks", m_log);
        new StuckRect(&manipulator, "stuck", kMarkType, QRectF(10, 10, 5, 5), Qt::yellow);
        m_window->getLiveButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_saveRequests.size(), 1, kWaitMs);
        for (ZuGsObject* object : ZuGsEditor::getInstance()->getAllChildGsObjects())
            QVERIFY(object->getManipulator() != &manipulator);
    }

    // While another holder has the camera, the live button is that holder's: no still.
    void liveButtonBelongsToTheHolderOfControl()
    {
        iZuExclusiveDeviceControler tool;
        QVERIFY(manager()->requestExclusiveControl(&tool, false));
        m_window->getLiveButton()->click();
        QTest::qWait(300);
        QVERIFY(m_saveRequests.isEmpty());
        QVERIFY(manager()->getCameraParam(4).toInt() & 1);
        manager()->releaseExclusiveControl(&tool);
        m_window->getLiveButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_saveRequests.size(), 1, kWaitMs);
    }

    // The stills of another holder of the camera (the XY scan's) are no capture of the handler's:
    // the header's capture page names none, neither "Video" nor the handler's last capture.
    void anotherHoldersStillsAreNotNamed()
    {
        auto* header = m_window->findChild<TaGuiHeaderWindow*>();
        QVERIFY(header);
        QStringList named;
        connect(manager(), &TaDeviceSetManager::signalCameraStateChanged, header, [header, &named](int state) {
            if (state & 2)
                named << header->theRecLabel->text() + QStringLiteral(" on page ")
                             + header->theStWStack->currentWidget()->objectName();
        });
        bool arrived = false;
        connect(manager(), &TaDeviceSetManager::signalSnapshotTransferCompleted, header,
                [&arrived](ZuImage* image) {
                    delete image;
                    arrived = true;
                });
        iZuExclusiveDeviceControler scan;
        QVERIFY(manager()->requestExclusiveControl(&scan, true));
        QVERIFY(manager()->snapshotPicture().isOk());
        QTRY_VERIFY_WITH_TIMEOUT(arrived, kWaitMs);
        manager()->releaseExclusiveControl(&scan);
        disconnect(manager(), nullptr, header, nullptr);
        QVERIFY(!named.isEmpty());
        for (const QString& shown : qAsConst(named))
            QCOMPARE(shown, QStringLiteral(" on page theRecWidget"));
    }

    // Control taken and given back twice leaves one connection to the still's arrival: a failed
    // transfer warns once.
    void restoredControlConnectsOnce()
    {
        TaCameraHandler* handler = m_window->cameraHandler();
        handler->exclusiveControlLost();
        handler->exclusiveControlRestored();
        handler->exclusiveControlRestored();
        emit manager()->signalSnapshotTransferCompleted(nullptr, QVector<QVariant>(), true, 2);
        QCOMPARE(m_questions.size(), 1);
        QVERIFY(m_window->getStatusBarWidget()->isEnabled());
    }

    void annotatedStillExport_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("nextIsSameFile");
        QTest::addColumn<bool>("exported");
        QTest::newRow("unsaved still with a coloured object") << 0 << false << true << false << true;
        QTest::newRow("next is the same file") << 0 << false << true << true << false;
        QTest::newRow("saved still") << 0 << true << true << false << false;
        QTest::newRow("hidden object") << 0 << false << false << false << false;
        QTest::newRow("video") << int(ZuMediaInfo::MediaVideo) << false << true << false << false;
    }

    // Before a saved still with new annotations is replaced, its annotated copy is exported under
    // a copy name; never over the same file, never for other media.
    void annotatedStillExport()
    {
        QFETCH(int, kind);
        QFETCH(bool, saved);
        QFETCH(bool, visible);
        QFETCH(bool, nextIsSameFile);
        QFETCH(bool, exported);
        manager()->startLiveVideo(false);
        QTRY_COMPARE_WITH_TIMEOUT(manager()->getCameraParam(4).toInt(), 0, kWaitMs);
        QTemporaryDir dir;
        const QString path = dir.filePath("still.png");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        ZuMediaInfo current = ZuMediaInfo::createImageInfo(QSize(64, 48), 1.0, path);
        current.setParameter(ZuMediaInfo::ParamMediaKind, kind);
        kernel()->setMediaInfo(current);
        kernel()->setSavedState(saved);
        KeepingManipulator manipulator("marks", m_log);
        auto* mark = new NamedRect(&manipulator, "mark", kMarkType, QRectF(5, 5, 10, 10), Qt::red);
        mark->setVisible(visible);
        QStringList targets;
        const QMetaObject::Connection exporter = connect(
            ZuSignalCenter::getInstance(), &ZuSignalCenter::signalMediaExportRequest, this,
            [&targets](const QString& target, bool& handled, ZuAppStatus&, ZuMediaInfo::MediaFormatQuality) {
                targets << target;
                handled = true;
            });
        const ZuMediaInfo next = nextIsSameFile ? current : ZuMediaInfo();
        QCOMPARE(m_window->cameraHandler()->exportAnnotatedStill(next), exported);
        disconnect(exporter);
        QCOMPARE(targets, exported ? QStringList({dir.filePath("still_copy_1.png")}) : QStringList());
        for (ZuGsObject* object : ZuGsEditor::getInstance()->getAllChildGsObjects()) {
            if (object->getManipulator() == &manipulator)
                delete object;
        }
    }

    // A negative exposure (the camera noticed a lens change) warns once until a positive exposure
    // re-arms the warning, and never while the box is open.
    void lensChangeWarning()
    {
        ZuAppSettings::setValue("LensChangeWarning", true);
        ZuPhotoDevice* camera = manager()->getActiveCamera();
        QVERIFY(!manager()->getCalibratedObjectiveNames().isEmpty());
        const auto boxes = [this] {
            int open = 0;
            for (QMessageBox* box : m_window->findChildren<QMessageBox*>())
                open += box->windowTitle() == "LensChange" && box->isVisible() ? 1 : 0;
            return open;
        };
        emit camera->signalPhotoDeviceExposureChanged(20.0);
        emit camera->signalPhotoDeviceExposureChanged(-1.0);
        emit camera->signalPhotoDeviceExposureChanged(-1.0);
        QCOMPARE(boxes(), 1);
        for (QMessageBox* box : m_window->findChildren<QMessageBox*>())
            box->done(QMessageBox::Ok);
        QTRY_COMPARE_WITH_TIMEOUT(boxes(), 0, kWaitMs);
        emit camera->signalPhotoDeviceExposureChanged(-1.0);
        QCOMPARE(boxes(), 0);
        emit camera->signalPhotoDeviceExposureChanged(15.0);
        emit camera->signalPhotoDeviceExposureChanged(-1.0);
        QCOMPARE(boxes(), 1);
        for (QMessageBox* box : m_window->findChildren<QMessageBox*>())
            box->done(QMessageBox::Ok);
        ZuAppSettings::setValue("LensChangeWarning", false);
    }

    void saveFailureWarns()
    {
        m_saveAnswer = ZuAppStatus(ZuAppStatus::Error, -1, "disk full", "test");
        m_window->getLiveButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_saveRequests.size(), 1, kWaitMs);
        // With the reason, kept whole in a right-to-left line.
        QCOMPARE(m_questions,
                 QStringList({"Take picture failed: Take picture failed. Cannot write image.\n" + ZuDisplayText::isolated("disk full")}));
        QCOMPARE(kernel()->getMediaInfo().getMediaKind(), int(ZuMediaInfo::MediaCameraStill));
    }

    void transferCodes_data()
    {
        QTest::addColumn<bool>("withImage");
        QTest::addColumn<bool>("formatKnown");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("liveRestarts");
        QTest::newRow("no image") << false << true << 0 << "Take picture failed: Take picture failed. Cannot read image."
                                  << false;
        QTest::newRow("unknown format") << true << false << 0
                                        << "Decode failed: Image format unsupported. Cannot decode image." << false;
        QTest::newRow("cancelled") << false << true << 1 << QString() << true;
        QTest::newRow("failed") << false << true << 2 << "Take picture failed: Take picture failed. Try it again!"
                                << true;
        QTest::newRow("other code") << false << true << 3 << QString() << false;
    }

    // Failed transfers never become the current media, leave the saved state free and hand control
    // back as shared control.
    void transferCodes()
    {
        QFETCH(bool, withImage);
        QFETCH(bool, formatKnown);
        QFETCH(int, code);
        QFETCH(QString, question);
        QFETCH(bool, liveRestarts);
        manager()->startLiveVideo(false);
        QTRY_COMPARE_WITH_TIMEOUT(manager()->getCameraParam(4).toInt(), 0, kWaitMs);
        kernel()->freezeCurrentSavedState(true);
        const QString mediaBefore = kernel()->getMediaInfo().getId();
        emit manager()->signalSnapshotTransferCompleted(withImage ? new ZuImage(64, 48, 3, ZuImage::Depth8) : nullptr,
                                                        QVector<QVariant>(), formatKnown, code);
        QCOMPARE(m_questions, question.isEmpty() ? QStringList() : QStringList({question}));
        QVERIFY(!kernel()->isSavedStateFrozen());
        QCOMPARE(kernel()->getMediaInfo().getId(), mediaBefore);
        QVERIFY(m_saveRequests.isEmpty());
        QCOMPARE(manager()->getExclusiveControler(), static_cast<iZuExclusiveDeviceControler*>(m_window->cameraHandler()));
        if (liveRestarts)
            QTRY_VERIFY_WITH_TIMEOUT(manager()->getCameraParam(4).toInt() & 1, kWaitMs);
        else
            QCOMPARE(manager()->getCameraParam(4).toInt(), 0);
    }

    // A rejected file-save options dialog drops the still: the live medium stays, the saved state
    // is free again and live view goes on.
    void rejectedOptionsDialogDropsTheStill()
    {
        ZuAppSettings::setValue("ST_AutoSave", 2);
        auto* options = qobject_cast<PrefStorageIndividualOptions*>(m_window->getStorageOptionsDialog());
        QVERIFY(options);
        QCheckBox* showAfter = nullptr;
        for (QCheckBox* box : options->findChildren<QCheckBox*>()) {
            if (box->text() == "Show this dialog after capture")
                showAfter = box;
        }
        QVERIFY(showAfter);
        showAfter->setChecked(true);
        int rejected = 0;
        QTimer rejecter;
        connect(&rejecter, &QTimer::timeout, options, [options, &rejected] {
            if (!options->isVisible())
                return;
            ++rejected;
            static_cast<QDialog*>(options)->reject();
        });
        rejecter.start(50);
        m_window->getLiveButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!kernel()->isSavedStateFrozen() && manager()->getCameraParam(4).toInt() == 1 &&
                                     manager()->getExclusiveControler() ==
                                         static_cast<iZuExclusiveDeviceControler*>(m_window->cameraHandler()),
                                 kWaitMs);
        QCOMPARE(rejected, 1);
        QVERIFY(m_saveRequests.isEmpty());
        QCOMPARE(kernel()->getMediaInfo().getMediaKind(), int(ZuMediaInfo::MediaLiveFrame));
        showAfter->setChecked(false);
    }

    // Fast record takes the displayed frame: live size, identity mapping, mark scale 1.
    void fastRecordTakesTheDisplayedFrame()
    {
        ZuAppSettings::setValue("SB_Fast_Rec", true);
        m_window->getLiveButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_saveRequests.size(), 1, kWaitMs);
        const ZuMediaInfo& media = kernel()->getMediaInfo();
        QCOMPARE(media.getMediaKind(), int(ZuMediaInfo::MediaCameraStill));
        QCOMPARE(media.getParameter(ZuMediaInfo::ParamImageSize).toSize(), QSize(1920, 1080));
        QCOMPARE(media.getParameter(ZuMediaInfo::ParamMarkScale).toDouble(), 1.0);
        QCOMPARE(media.getParameter(ZuMediaInfo::ParamExposureTime).isValid(), true);
    }

    // A count of stills typed into the time-lapse panel and not yet confirmed when F2 starts the
    // series: the series takes it; the count is not dropped for the one confirmed before.
    void f2TakesATimeLapseCountTypedWithoutReturn()
    {
        TaCameraHandler* handler = m_window->cameraHandler();
        handler->setCurrentMode(1, false);
        const auto stillMode = qScopeGuard([handler] { handler->setCurrentMode(0, false); });
        TimeLapseMode* panel = handler->timeLapseMode();
        const auto field = [panel](const char* name) { return panel->findChild<TaCustomSpinBox*>(QLatin1String(name)); };
        TaCustomSpinBox* count = field("theImgCountSpinBox");
        QVERIFY(count);
        // The first still an hour away: the series waits in its delay while the test looks.
        TaCustomSpinBox* delay = field("theDelayMinsSpinBox");
        delay->setValue(60);
        emit delay->editingFinished();
        // The duration fixed, the count free.
        panel->findChild<QRadioButton*>(QStringLiteral("theDurationRadioBtn"))->click();
        count->setValue(10);
        emit count->editingFinished();
        QCOMPARE(panel->getImageCount(), 10);
        QApplication::setActiveWindow(m_window);
        QTRY_VERIFY_WITH_TIMEOUT(m_window->isActiveWindow(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(count->isVisible() && count->isEnabled(), 20000);
        // The field may lie below the tool area's fold: it gets the focus a click gives.
        count->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(count->hasFocus(), 20000);
        QTest::keyClick(count, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(count, QStringLiteral("25"));

        QTest::keyClick(count, Qt::Key_F2);
        QVERIFY(handler->series()->isDelayPending());
        QCOMPARE(panel->getImageCount(), 25);

        m_window->getLiveButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!handler->series()->isActive(), 20000);
    }

    // A position typed into a field that moves the stage, then F2: the entry is taken, and the
    // still waits for the stage to stand there. A press meanwhile drops it, nothing taken; a
    // stage that does not stand within the wait's time-out is told, nothing taken.
    void aStillAfterAStageEntryWaitsForTheStage()
    {
        auto* xy = qobject_cast<ZuXYDriver*>(
            ZuDeviceDirector::getInstance()->getLocalAccessoryDrivers().value(ZuAccessoryDriver::AccTypeXY));
        QVERIFY(xy);
        QCOMPARE(xy->activateDevice(true), int(ZuAccessoryDriver::AccessoryActivationDone));
        QVERIFY(xy->setParamValue(ZuAccessoryDriver::AccParamXVelocity, 500).isOk());
        auto* field = new TaCustomSpinBox(m_window);
        const auto dropField = qScopeGuard([field] { delete field; });
        field->setDrivesDevice(true);
        field->setRange(-50000, 50000);
        connect(field, &QSpinBox::editingFinished, this, [xy, field] {
            TaPictureAtRest::sendMove(xy, ZuAccessoryDriver::AccParamXYPos, QVariantList{field->value(), 0});
        });
        field->show();
        QApplication::setActiveWindow(m_window);
        TaCameraHandler* handler = m_window->cameraHandler();
        const auto typeAndPress = [this, field](int x) {
            field->setFocus(Qt::MouseFocusReason);
            QTRY_VERIFY_WITH_TIMEOUT(field->hasFocus(), kWaitMs);
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, QString::number(x));
            QTest::keyClick(field, Qt::Key_F2);
        };

        QSignalSpy ends(xy, &ZuXYDriver::signalXYMoveFinished);
        typeAndPress(xy->getParamValue(ZuAccessoryDriver::AccParamXYPos).toList().value(0).toInt() + 400);
        QVERIFY(handler->captureAfterMove()->isWaiting());
        m_window->getLiveButton()->click();
        QVERIFY(!handler->captureAfterMove()->isWaiting());
        QVERIFY(ends.wait(kWaitMs));
        QVERIFY(TaPictureAtRest::stageStands());
        // A capture still waiting would have started by the frames after the stand.
        QSignalSpy frames(manager(), &TaDeviceSetManager::signalLiveFrameReady);
        QTRY_VERIFY_WITH_TIMEOUT(frames.size() >= 3, kWaitMs);
        QVERIFY(m_saveRequests.isEmpty());
        QCOMPARE(manager()->getCameraParam(4).toInt(), 1);

        handler->captureAfterMove()->setTimeOutMs(100);
        const auto wholeTimeOut = qScopeGuard(
            [handler] { handler->captureAfterMove()->setTimeOutMs(TaCaptureOnceStageStands::kTimeOutMs); });
        typeAndPress(xy->getParamValue(ZuAccessoryDriver::AccParamXYPos).toList().value(0).toInt() + 2000);
        QTRY_COMPARE_WITH_TIMEOUT(m_questions.size(), 1, kWaitMs);
        QCOMPARE(m_questions.first(),
                 QStringLiteral("Capture not started: The stage did not report that it stands within %1\u00A0s of the move "
                                "its entry sent it, so nothing was captured.")
                     .arg(QLocale().toString(0.1)));
        QVERIFY(!handler->captureAfterMove()->isWaiting());
        QVERIFY(ends.wait(kWaitMs));
        QVERIFY(m_saveRequests.isEmpty());
    }

    // Video and slow motion set their camera parameters; still mode puts back the live resolution
    // and frame-rate limit saved on the first entry.
    void modeSwitchingOnTheCamera()
    {
        TaCameraHandler* handler = m_window->cameraHandler();
        manager()->setCameraParam(19, 2);
        const int fpsLimit = manager()->getCameraParam(45).toInt();
        const int highestFps = manager()->getActiveCamera()->getParamMinMax(45).second.toInt();
        QVERIFY(fpsLimit != 60 && highestFps > 60);

        handler->setCurrentMode(2, false);
        QCOMPARE(manager()->getCameraParam(46).toInt(), 30);
        QCOMPARE(manager()->getCameraParam(45).toInt(), 60);
        QCOMPARE(manager()->getCameraParam(10).toBool(), false);
        QCOMPARE(manager()->getCameraParam(19).toInt(), 2); // a video size already

        handler->setCurrentMode(3, false);
        QCOMPARE(manager()->getCameraParam(46).toInt(), highestFps);
        QCOMPARE(manager()->getCameraParam(45).toInt(), highestFps);

        handler->setCurrentMode(0, false);
        QCOMPARE(manager()->getCameraParam(46).toInt(), 0);
        QCOMPARE(manager()->getCameraParam(45).toInt(), fpsLimit);
        QCOMPARE(manager()->getCameraParam(19).toInt(), 2);
        QCOMPARE(handler->currentMode(), 0);
        manager()->setCameraParam(19, 1);
    }
};

QTEST_MAIN(TestStillCapture)
#include "tst_StillCapture.moc"
