// The still-image side of the camera handler: starting a still, the camera shot or fast record,
// and turning the arriving still into the current media.
#include "TaCameraHandler.h"

#include "PrefStorageIndividualOptions.h"
#include "TaBurnInPictures.h"
#include "TaCameraIds.h"
#include "TaCaptureRules.h"
#include "TaCaptureWarning.h"
#include "TaCaptureSettings.h"
#include "TaDeviceSetManager.h"
#include "TaFragmentWait.h"
#include "TaGuiCustomStatBox.h"
#include "TaGuiHeaderWindow.h"
#include "TaGuiMainWindow.h"
#include "TaGuiStatusBar.h"
#include "TaProgressIndicator.h"
#include "TaQuestionBox.h"
#include "TaSnapshotMediaSaver.h"
#include "TaSnapshotMode.h"
#include "TaStillAnnotations.h"
#include "TaStillBurnIn.h"
#include "TaStillCrop.h"
#include "ZUKernelImage.h"
#include "ZuAppSettings.h"
#include "ZuCloseRequest.h"
#include "ZuDisplayText.h"
#include "ZuGsEditor.h"
#include "ZuGsManipulator.h"
#include "ZuGsObject.h"
#include "ZuImage.h"
#include "ZuImageTools.h"
#include "ZuKernelData.h"
#include "ZuNestedWait.h"
#include "ZuPhotoDevice.h"
#include "ZuPixwright.h"
#include "ZuSignalCenter.h"
#include "uniqueCopyFileName.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSet>

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

using namespace TaCameraIds;

namespace {

constexpr int kFlagKeptAfterCapture = 0x200;

TaDeviceSetManager* deviceSets()
{
    return TaDeviceSetManager::getInstance();
}

bool isGreyColour(const QColor& colour)
{
    return TaCaptureRules::isGrey(colour.red(), colour.green(), colour.blue());
}

// Objects kept out of the picture while the editor's objects are painted into it and the editor
// hides what it painted: hidden for as long as this lives, shown again after (those still there).
class KeptOutOfPicture
{
public:
    explicit KeptOutOfPicture(const QList<ZuGsObject*>& objects)
    {
        for (ZuGsObject* object : objects) {
            if (object->isVisible()) {
                object->setVisible(false);
                m_hidden << object;
            }
        }
    }
    ~KeptOutOfPicture()
    {
        for (const QPointer<ZuGsObject>& object : qAsConst(m_hidden)) {
            if (object)
                object->setVisible(true);
        }
    }
    KeptOutOfPicture(const KeptOutOfPicture&) = delete;
    KeptOutOfPicture& operator=(const KeptOutOfPicture&) = delete;

private:
    QList<QPointer<ZuGsObject>> m_hidden;
};

// What went wrong in the first place: the message of the last error of the chain of causes ("Cannot
// create the folder ...: access is denied" below "File save error: ...").
QString rootReason(const ZuAppStatus& status)
{
    ZuAppStatus root = status;
    while (root.getCause().isError())
        root = root.getCause();
    return root.getMessage();
}

QList<ZuGsObject*> stillThere(const QList<QPointer<ZuGsObject>>& objects)
{
    QList<ZuGsObject*> there;
    for (const QPointer<ZuGsObject>& object : objects) {
        if (object)
            there << object.data();
    }
    return there;
}

} // namespace

void TaCameraHandler::warn(const QString& title, const QString& text, QWidget* parent)
{
    showCaptureWarning(title, text, parent);
}

void TaCameraHandler::breakProgress()
{
    TaProgressIndicator::getInstance()->breakProgress(true);
}

QTransform TaCameraHandler::liveToStillMapping(int liveResolution, int stillResolution) const
{
    ZuPhotoDevice* camera = deviceSets()->getActiveCamera();
    if (!camera)
        return QTransform();
    return camera->getPixelTransform(liveResolution) * camera->getPixelTransform(stillResolution).inverted();
}

void TaCameraHandler::startSingleShot()
{
    const bool showImage = ZuAppSettings::value(QStringLiteral("ST_ShowImage"), true).toBool();
    if (ZuAppSettings::value(QStringLiteral("SB_Settings_ConfirmCalibration"), false).toBool()) {
        QString objective = deviceSets()->getCurrentObjective();
        if (deviceSets()->getMeasurementCalibration(objective, -1) < 0.0001)
            objective.clear();
        TaQuestionBox::Question question;
        question.title = tr("Warning");
        question.text = (objective.isEmpty() ? tr("Calibration will be used.\n")
                                             : tr("You have set the calibration to: %1.\n").arg(objective)) +
                        tr("Make sure, that the correct calibration has been selected.\nProceed?");
        question.buttons = QMessageBox::Yes | QMessageBox::Cancel;
        question.parent = m_mainWindow;
        if (TaQuestionBox::ask(question) != QMessageBox::Yes)
            return;
    }
    if (showImage) {
        const int exposureMs = m_cameraParams.get(kParamExposureTimeMs).toInt();
        const int reviewSeconds = TaCaptureSettings::reviewSeconds();
        TaDeviceSetManager::setCameraNotificationDelay(TaCaptureRules::stillNotificationDelayMs(exposureMs, reviewSeconds));
    }
    // The still is of the picture as it is now. What is put on the picture from here on waits
    // for the still and lands on it, and a counting begun then is the still's own.
    if (ZuGsEditor::hasInstance()) {
        ZuGsEditor* editor = ZuGsEditor::getInstance();
        m_shotObjects.remember(editor->getAllChildGsObjects());
        editor->clearSelection();
    }
    m_headerWindow->theRecLabel->setText(tr("Single shot"));
    TaProgressIndicator::getInstance()->startProgress(0u, false);
    if (TaCaptureSettings::fastRecord()) {
        deviceSets()->requestExclusiveControl(this, true);
        // After a move its entry sent the stage, the still is the first live frame captured once
        // the stage stood; otherwise the next frame shown.
        if (m_stillAtRest) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            takeFastRecordStill(m_stillAtRest.release());
        } else if (deviceSets()->getActiveCamera()) {
            connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalFrameReadyPlayout, this,
                    &TaCameraHandler::slotLiveFrameReady, Qt::UniqueConnection);
        }
    } else if (takeSnapshotPicture()) {
        showLiveButton(IconStop);
        deviceSets()->requestExclusiveControl(this, true);
    } else {
        TaProgressIndicator::getInstance()->breakProgress(false);
    }
    m_mainWindow->getLiveFpsLabel()->clear();
}

bool TaCameraHandler::takeSnapshotPicture()
{
    if (!deviceSets()->getActiveCamera())
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ZuAppStatus status = deviceSets()->snapshotPicture();
    bool accepted = !status.isError();
    m_stillRefusal = accepted ? QString() : stillRefusedText(status);
    ZuKernelData* kernel = ZuKernelData::getInstance();
    if (accepted) {
        if (kernel->isSavedState())
            kernel->freezeCurrentSavedState(true);
        if (ZuGsEditor::hasInstance()) {
            for (ZuGsObject* object : ZuGsEditor::getInstance()->getAllChildGsObjects())
                object->setLocked(true);
        }
    } else if (!seriesRunning()) {
        // No still comes: the request itself failed, and the operator hears why.
        ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Snapshot failed"),
                    QStringLiteral("TaCameraHandler::takeSnapshotPicture"), status)
            .logStatus();
        breakProgress();
        warn(tr("Take picture failed"), m_stillRefusal, m_mainWindow->parentWidget());
        kernel->freezeCurrentSavedState(false);
        finishTransfer();
    }
    kernel->freezeCurrentSavedState(false);
    QApplication::restoreOverrideCursor();
    return accepted;
}

void TaCameraHandler::slotLiveFrameReady(qint64)
{
    disconnect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalFrameReadyPlayout, this,
               &TaCameraHandler::slotLiveFrameReady);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    takeFastRecordStill(TaFragmentWait::takeWholeImage(ZuKernelData::getInstance()->getImage(), kFragmentWaitMs));
}

// Under the wait cursor, which the still's arrival takes down.
void TaCameraHandler::takeFastRecordStill(ZuImage* still)
{
    QVector<QVariant> params(kParamCount);
    if (ZuPhotoDevice* camera = deviceSets()->getActiveCamera()) {
        for (int id = 0; id < kParamCount; ++id) {
            if (camera->hasParam(id))
                params[id] = m_cameraParams.get(id);
        }
    }
    QTimer::singleShot(100, this, [this, still, params] {
        slotTransferComplete(still, params, true, 0);
        QApplication::restoreOverrideCursor();
    });
}

void TaCameraHandler::resumeLiveAfterDroppedStill()
{
    breakProgress();
    holdSharedControl();
    switch (TaCaptureRules::liveResume(m_cameraParams.get(kParamState).toInt())) {
    case TaCaptureRules::LiveResume::Start: deviceSets()->startLiveVideo(true); break;
    case TaCaptureRules::LiveResume::Unpause: deviceSets()->pauseLiveVideo(false); break;
    case TaCaptureRules::LiveResume::None: break;
    }
}

void TaCameraHandler::finishTransfer()
{
    if (!seriesRunning())
        holdSharedControl();
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    m_mainWindow->getLiveFpsLabel()->clear();
}

bool TaCameraHandler::waitUntilObjectSettles(ZuGsObject* object)
{
    // Events other than user input go on meanwhile, so a move driven by the program settles; the
    // mouse release that ends a user's drag is user input and waits, so the wait is bounded and
    // the object goes after it either way.
    // The object may go meanwhile (its manipulator removes it): it is looked at only while it is
    // there, and a gone object counts as settled.
    const QPointer<ZuGsObject> watched(object);
    ZuNestedWait nested;
    QDeadlineTimer deadline(kObjectMoveWaitMs);
    while (watched && (watched->isMoving() || watched->isReshaping()) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    return !watched || (!watched->isMoving() && !watched->isReshaping());
}

void TaCameraHandler::slotTransferComplete(ZuImage* aImage, const QVector<QVariant>& aCameraParams, bool aFormatKnown,
                                           int aCancelled)
{
    // The still is ours from here on; whichever path ends, it is freed or handed on.
    std::unique_ptr<ZuImage> still(aImage);
    // What the editor held when the still was asked for, for this still only.
    TaStillShotObjects shot = std::exchange(m_shotObjects, TaStillShotObjects());
    ZuKernelData* kernel = ZuKernelData::getInstance();
    QWidget* boxParent = m_mainWindow->parentWidget();
    if (!still || !aFormatKnown) {
        if (seriesRunning() && aCancelled != 1) {
            // A failed still of a series is asked for again at the next tick.
            breakProgress();
            if (aCancelled == 0 || aCancelled == 2)
                m_series->stillFailed(tr("Take picture failed"),
                                      aCancelled == 2 ? tr("Take picture failed. Try it again!")
                                      : aFormatKnown  ? tr("Take picture failed. Cannot read image.")
                                                      : tr("Image format unsupported. Cannot decode image."));
            kernel->freezeCurrentSavedState(false);
            finishTransfer();
            return;
        }
        switch (aCancelled) {
        case 0:
            breakProgress();
            if (aFormatKnown)
                warn(tr("Take picture failed"), tr("Take picture failed. Cannot read image."), boxParent);
            else
                warn(tr("Decode failed"), tr("Image format unsupported. Cannot decode image."), boxParent);
            break;
        case 1:
            breakProgress();
            deviceSets()->startLiveVideo(true);
            break;
        case 2:
            breakProgress();
            warn(tr("Take picture failed"), tr("Take picture failed. Try it again!"), boxParent);
            deviceSets()->startLiveVideo(true);
            break;
        default:
            break;
        }
        // A still taken with a frozen saved state must not leave it frozen.
        kernel->freezeCurrentSavedState(false);
        finishTransfer();
        return;
    }

    kernel->freezeCurrentSavedState(true);
    const int liveResolution = m_cameraParams.get(kParamLiveResolution).toInt();
    const int stillResolution = m_cameraParams.get(kParamStillResolution).toInt();
    const bool cameraStill = seriesRunning() || !TaCaptureSettings::fastRecord();
    const QTransform mapping = cameraStill ? liveToStillMapping(liveResolution, stillResolution) : QTransform();
    const QString objective = deviceSets()->getCurrentObjective();
    const double umPerPixel =
        deviceSets()->getMeasurementCalibration(objective, cameraStill ? stillResolution : liveResolution);
    ZuMediaInfo current = kernel->getMediaInfo();
    current.setUmPerPixel(umPerPixel, umPerPixel);
    kernel->setMediaInfo(current);

    if (ZuAppSettings::value(QStringLiteral("ST_AutoSave"), 1).toInt() == 2) {
        auto* options = qobject_cast<PrefStorageIndividualOptions*>(m_mainWindow->getStorageOptionsDialog());
        // A dialog ended because the program closes keeps the still under the stored options.
        if (options && options->isShowAfterCapture() && !options->isVisible() && options->exec() != QDialog::Accepted
            && !ZuCloseRequest::isRequested()) {
            // The still is dropped: free it and let the saved state follow the editor again.
            kernel->freezeCurrentSavedState(false);
            resumeLiveAfterDroppedStill();
            return;
        }
    }

    ZuGsEditor* editor = ZuGsEditor::getInstance();
    const QList<ZuGsObject*> objects = editor->getAllChildGsObjects();
    // Marks put while a single still was on its way belong to the still, not to its picture: the
    // file stays as the camera took it and the marks stay editable on it. The stills of a series
    // never become the current image, so there the rule for marks stays as it was.
    const QList<ZuGsObject*> late = seriesRunning() ? QList<ZuGsObject*>() : shot.takeLate(objects);
    const QSet<ZuGsObject*> lateSet(late.cbegin(), late.cend());
    QList<int> overlayTypes;
    for (ZuGsObject* object : objects) {
        if (object->zValue() >= ZuGsEditor::kOverlayZ)
            overlayTypes << object->type();
    }
    const QSize mediaSize = current.getParameter(ZuMediaInfo::ParamImageSize).toSize();
    bool cropped = false;
    QRectF mappedFrame;
    const QList<ZuGsObject*> frames = editor->getGsObjectsOfType(TaStillAnnotations::kCaptureFrameType);
    ZuGsObject* frame = frames.isEmpty() ? nullptr : frames.first();
    // Waiting for an object to settle runs events, which may remove other objects of the list
    // or the capture frame: each is looked at only while it is there.
    QList<QPointer<ZuGsObject>> remaining;
    QList<QPointer<ZuGsObject>> carried;
    QList<ZuGsObject*> kept;
    for (ZuGsObject* object : objects) {
        if (lateSet.contains(object)) {
            carried << object;
            continue;
        }
        remaining << object;
        ZuGsManipulator* manipulator = object->getManipulator();
        if (manipulator && (manipulator->getGsObjectFlags(object) & kFlagKeptAfterCapture))
            kept << object;
    }
    // A kept object stays on the still unless the crop cut it off.
    const auto staysOnTheStill = [&mapping, &cropped, &mappedFrame](const ZuGsObject* object) {
        return !cropped || mappedFrame.contains(mapping.mapRect(object->boundingRect().translated(object->pos())));
    };
    const auto finishPicture = [this](ZuImage& picture) {
        m_statusBar->addDescToImage(&picture);
        ZuPixwright::getInstance()->convertChannels(picture, 3);
    };
    // The still's picture without the measurements that stay burned into it, which undoing the
    // burn-in shows; the stills of a series are never shown.
    std::unique_ptr<ZuImage> unburned;
    {
        const KeptOutOfPicture keptOut(late);
        std::unique_ptr<ZuImage> bare = seriesRunning() || kept.isEmpty() ? nullptr : TaBurnInPictures::copyOf(*still);
        const QTransform drawMapping = still->getSize() != mediaSize ? mapping : QTransform();
        ZuImageTools::drawEditorObjectsOnImage(still.get(), drawMapping, overlayTypes, QList<int>());
        if (frame) {
            frame->setLocked(false);
            if (frame->isVisible()) {
                const QRect frameRect(frame->pos().toPoint(), frame->boundingRect().size().toSize());
                mappedFrame = mapping.mapRect(QRectF(frameRect));
                cropped = TaStillCrop::crop(*still, mappedFrame.toRect());
            }
        }
        if (bare) {
            QList<ZuGsObject*> staying;
            std::copy_if(kept.cbegin(), kept.cend(), std::back_inserter(staying), staysOnTheStill);
            {
                const KeptOutOfPicture burnedOut(staying);
                ZuImageTools::drawEditorObjectsOnImage(bare.get(), drawMapping, overlayTypes, QList<int>());
            }
            if (!cropped || TaStillCrop::crop(*bare, mappedFrame.toRect())) {
                finishPicture(*bare);
                unburned = std::move(bare);
            }
        }
        finishPicture(*still);
        editor->slotHideAllGsItems();
    }

    bool allGrey = true;
    // Before any wait below: an operator's step taken meanwhile must not fall into this one.
    const std::shared_ptr<TaBurnInPictures> burnedIn = TaStillBurnIn::mark(kept, m_undoStack);
    const QPointer<ZuGsObject> framePointer(frame);
    for (const QPointer<ZuGsObject>& object : qAsConst(remaining)) {
        if (!object)
            continue;
        ZuGsManipulator* manipulator = object->getManipulator();
        if (!manipulator)
            continue;
        if (!isGreyColour(object->getColor()))
            allGrey = false;
        if ((manipulator->getGsObjectFlags(object) & kFlagKeptAfterCapture) && staysOnTheStill(object))
            continue;
        waitUntilObjectSettles(object);
        if (object && object->getManipulator() == manipulator)
            manipulator->removeGsObject(object, false);
    }
    frame = framePointer.data();

    const QString name = ZuAppSettings::value(QStringLiteral("ST_ActiveImageKey"), QStringLiteral("Image")).toString();
    if (seriesRunning()) {
        kernel->freezeCurrentSavedState(false);
        const ZuMediaInfo info = fillSnapshotMediaInfo(still.get(), aCameraParams, name, umPerPixel, umPerPixel,
                                                       mapping.m11(), allGrey);
        saveSeriesStill(std::move(still), info, cropped ? frame : nullptr);
        finishTransfer();
        return;
    }
    showLiveButton(IconLive);
    if (!TaCaptureSettings::fastRecord()) {
        ZuNestedWait nested;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    const ZuMediaInfo info = fillSnapshotMediaInfo(still.get(), aCameraParams, name, umPerPixel, umPerPixel,
                                                   cameraStill ? mapping.m11() : 1.0, allGrey);
    loadSnapshotAsMedia(still.release(), info, stillThere(carried));
    if (burnedIn)
        burnedIn->attach(kernel->getImage(), std::move(unburned));
    breakProgress();
    kernel->freezeCurrentSavedState(false);
    bool handled = false;
    ZuAppStatus status;
    emit ZuSignalCenter::getInstance()->signalMediaSaveRequest(name, handled, status, ZuMediaInfo::QualityDefault, true);
    if (status.isError()) {
        breakProgress();
        warn(tr("Take picture failed"),
             tr("Take picture failed. Cannot write image.") + QLatin1Char('\n') + ZuDisplayText::isolated(rootReason(status)),
             boxParent);
    }
    TaDeviceSetManager::setCameraNotificationDelay(3000);
    finishTransfer();
}

void TaCameraHandler::saveSeriesStill(std::unique_ptr<ZuImage> still, const ZuMediaInfo& info, ZuGsObject* cropFrame)
{
    ZuKernelData* kernel = ZuKernelData::getInstance();
    const bool last = m_series->saveStill(still.get(), info);
    still.reset();
    const QList<ZuGsObject*> frames =
        ZuGsEditor::getInstance()->getGsObjectsOfType(TaStillAnnotations::kCaptureFrameType);
    if (last) {
        kernel->setSavedState(true);
        if (!frames.isEmpty())
            frames.first()->hide();
        emit ZuSignalCenter::getInstance()->signalMediaSaved(info.getParameter(ZuMediaInfo::ParamFilePath).toString(),
                                                             info);
        return;
    }
    kernel->setSavedState(false);
    // The frame that cropped this still crops the next one too.
    if (cropFrame)
        cropFrame->show();
}

ZuMediaInfo TaCameraHandler::fillSnapshotMediaInfo(ZuImage* image, const QVector<QVariant>& params,
                                                   const QString& name, double umPerPixelX, double umPerPixelY,
                                                   double markScale, bool allGrey)
{
    const double gamma = m_cameraParams.get(kParamGamma).toDouble();
    ZuMediaInfo info = ZuMediaInfo::createImageInfo(image->getSize(), gamma > 0 ? 1.0 / gamma : 1.0, QString());
    info.setParameter(ZuMediaInfo::ParamMediaKind, int(ZuMediaInfo::MediaCameraStill));
    info.setParameter(ZuMediaInfo::ParamMediaName, name);
    info.setUmPerPixel(umPerPixelX, umPerPixelY);
    if (TaGuiCustomStatBox* box = m_statusBar->findChild<TaGuiCustomStatBox*>()) {
        if (auto* edit = box->findChild<QLineEdit*>())
            info.setParameter(ZuMediaInfo::ParamDescription, edit->text());
    }
    info.setParameter(ZuMediaInfo::ParamObjective, deviceSets()->getCurrentObjective());
    info.setParameter(ZuMediaInfo::ParamMarkScale, markScale);
    if (ZuPhotoDevice* camera = deviceSets()->getActiveCamera()) {
        emit ZuSignalCenter::getInstance()->signalCurrentResChangedByCamera(
            m_cameraParams.get(kParamImageSize).toSize(), info.getParameter(ZuMediaInfo::ParamImageSize).toSize());
        camera->updateMediaInfo(info);
    }
    if (params.isEmpty())
        return info;
    const auto param = [&params](int id) { return id < params.size() ? params.at(id) : QVariant(); };
    if (param(kParamGamma).isValid() && param(kParamGamma).toDouble() != 0)
        info.setParameter(ZuMediaInfo::ParamGamma, 1.0 / param(kParamGamma).toDouble());
    if (param(kParamGain).isValid())
        info.setParameter(ZuMediaInfo::ParamGain, param(kParamGain).toDouble());
    if (param(kParamExposureTimeMs).isValid())
        info.setParameter(ZuMediaInfo::ParamExposureTime, param(kParamExposureTimeMs).toDouble());
    if (param(kParamStillResolution).isValid())
        info.setParameter(ZuMediaInfo::ParamResolutionIndex, param(kParamStillResolution).toInt());
    if (param(kParamBlackLevel).isValid())
        info.setParameter(ZuMediaInfo::ParamBlackLevel, param(kParamBlackLevel).toDouble());
    const bool monochrome = (param(kParamMonochrome).isValid() && param(kParamMonochrome).toBool()) ||
                            (param(kParamCapabilities).isValid() && (param(kParamCapabilities).toInt() & kCapMonochrome));
    const int depth = image->getBitDepth();
    info.setParameter(ZuMediaInfo::ParamBitsPerPixel,
                      monochrome && allGrey ? depth : image->getChannelNum() * depth);
    return info;
}

void TaCameraHandler::loadSnapshotAsMedia(ZuImage* image, const ZuMediaInfo& info, const QList<ZuGsObject*>& carried)
{
    std::unique_ptr<ZuImage> still(image);
    ZuGsEditor* editor = ZuGsEditor::getInstance();
    // A counting begun while the still was on its way goes on on the still: its marks stay current.
    const QSet<ZuGsObject*> staying(carried.cbegin(), carried.cend());
    for (ZuGsObject* object : editor->getSelection()) {
        if (!staying.contains(object))
            editor->removeFromSelection(object);
    }
    bool handled = false;
    emit ZuSignalCenter::getInstance()->signalNewMediaReady(info, handled);
    auto* kernelImage = new ZUKernelImage(still->getWidth(), still->getHeight(), still->getChannelNum(),
                                          still->getBitDepth());
    kernelImage->initialize(QColor(QStringLiteral("white")), false);
    ZuKernelData* kernel = ZuKernelData::getInstance();
    kernel->setImage(kernelImage);
    kernelImage->enableConnections(true, false);
    const bool showImage = ZuAppSettings::value(QStringLiteral("ST_ShowImage"), false).toBool();
    kernelImage->update(still.get(), QPoint(0, 0), showImage);
    still.reset();
    kernel->setSavedState(false);
    kernel->setMediaInfo(info);
    if (showImage)
        emit ZuSignalCenter::getInstance()->signalMediaLoaded();
}

bool TaCameraHandler::exportAnnotatedStill(const ZuMediaInfo& next)
{
    ZuKernelData* kernel = ZuKernelData::getInstance();
    const ZuMediaInfo& current = kernel->getMediaInfo();
    const QString currentPath = current.getParameter(ZuMediaInfo::ParamFilePath).toString();
    // A still whose file the saver is still writing is that file's picture all the same. Its
    // marks go into the copy now, while the picture is still there to carry them; else they would
    // stay behind on the next media, at the still's scale, and go into the next still.
    const bool hasFile = current.isMediaFileExists() || TaSnapshotMediaSaver::isWriting(currentPath);
    if (seriesRunning() || current.getMediaKind() != ZuMediaInfo::MediaCameraStill || !hasFile ||
        kernel->isSavedState() || !ZuGsEditor::hasInstance())
        return false;
    ZuGsEditor* editor = ZuGsEditor::getInstance();
    const TaStillAnnotations::Found annotations = TaStillAnnotations::find(true);
    if (!annotations.any)
        return false;
    const bool allGrey = annotations.allGrey;
    const QString nextPath = next.getParameter(ZuMediaInfo::ParamFilePath).toString();
    if (next.isMediaValid() && !nextPath.isEmpty() &&
        QFileInfo(nextPath).absoluteFilePath() == QFileInfo(currentPath).absoluteFilePath())
        return false;
    if (!current.isImage())
        return false;
    editor->clearSelection();
    editor->slotShowAllGsItems();
    const QString target = uniqueCopyFileName(QFileInfo(currentPath));
    const int bitsPerPixel = current.getParameter(ZuMediaInfo::ParamBitsPerPixel).toInt();
    if ((bitsPerPixel == 8 || bitsPerPixel == 16) && !allGrey) {
        ZuMediaInfo widened = current;
        widened.setParameter(ZuMediaInfo::ParamBitsPerPixel, bitsPerPixel * 3);
        kernel->setMediaInfo(widened);
    }
    bool handled = false;
    ZuAppStatus status;
    emit ZuSignalCenter::getInstance()->signalMediaExportRequest(target, handled, status, ZuMediaInfo::QualityDefault);
    if (status.isError())
        status.logStatus();
    ZuImageTools::makeCleanState();
    return true;
}
