// The stage-based objective calibration of the stage panel: the stage is moved by known
// distances, a pattern cut from the middle of the live image is found again after each move, and
// the image shifts give the scale of the current objective and the directions of the stage.
#include "TaGuiXYZStage.h"

#include "TaCalibSelDialog.h"
#include "TaCalibrationMarker.h"
#include "TaDeviceSetManager.h"
#include "TaProgressIndicator.h"
#include "TaQuestionBox.h"
#include "TaStageCalibration.h"
#include "ZuCloseRequest.h"
#include "ZuImage.h"
#include "ZuKernelData.h"
#include "ZuNestedWait.h"
#include "ZuPhotoDeviceDriver.h"
#include "ZuPixwright.h"
#include "ZuXYDriver.h"
#include "iZUKernelImage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalBlocker>
#include <QThread>
#include <memory>

namespace {

// The wait gives the event loop its rounds with a short rest between them, instead of spinning.
constexpr unsigned long kWaitPauseMs = 5;
constexpr int kMaxCalibrationWaitMs = 60000;

// The frame the editor shows now, at full resolution; null when it has none.
std::unique_ptr<ZuImage> currentFrame()
{
    iZUKernelImage* image = ZuKernelData::getInstance()->getImage();
    if (!image)
        return nullptr;
    const FrameData frame = image->getImageFragment(QRect(), 1.0, false).toFrameData();
    return std::unique_ptr<ZuImage>(frame.image);
}

// The part of the frame as a new grey image ready for the pattern search; null when the area
// leaves the frame or the copy fails.
std::unique_ptr<ZuImage> cutOut(ZuImage& frame, const QRect& area)
{
    if (area.isEmpty() || !QRect(QPoint(0, 0), frame.getSize()).contains(area))
        return nullptr;
    try {
        auto part = std::make_unique<ZuImage>(area.width(), area.height(), frame.getChannelNum(), frame.getBitDepth(),
                                              nullptr, 4);
        frame.setQRoi(area);
        ZuPixwright* pixwright = ZuPixwright::getInstance();
        if (!pixwright->copyRoi(frame, *part).isOk() || !pixwright->convertChannels(*part, 1).isOk())
            return nullptr;
        return part;
    } catch (const ZuAppStatus&) {
        return nullptr;
    }
}

bool cameraIsLiveAndIdle()
{
    TaDeviceSetManager* devices = TaDeviceSetManager::getInstance();
    if (!devices->getActiveCamera())
        return false;
    const int state = devices->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt();
    return (state & (ZuPhotoDeviceDriver::CamStateLive | ZuPhotoDeviceDriver::CamStateTransfer))
        == ZuPhotoDeviceDriver::CamStateLive;
}

} // namespace

void TaGuiXYZStage::setCalibrationWaitMs(int waitMs)
{
    m_calibrationWaitMs = qBound(0, waitMs, kMaxCalibrationWaitMs);
}

void TaGuiXYZStage::slotCalibrate()
{
    if (!cameraIsLiveAndIdle())
        return;
    thePBCalibrate->setEnabled(false);
    const QSize imageSize = TaDeviceSetManager::getInstance()->getCameraParam(ZuPhotoDeviceDriver::CamParamImageSize).toSize();
    const QRect templateArea(TaStageCalibration::templatePosition(imageSize), TaStageCalibration::templateSize(imageSize));

    QList<QSize> shifts;
    bool measured = false;
    {
        TaCalibrationMarker marker(templateArea);
        std::unique_ptr<ZuImage> frame = currentFrame();
        std::unique_ptr<ZuImage> templateImage = frame ? cutOut(*frame, templateArea) : nullptr;
        frame.reset();
        TaProgressIndicator::getInstance()->startProgress(0u, true);
        measured = templateImage && measureAllShifts(*templateImage, templateArea.topLeft(), marker, shifts);
    }
    thePBCalibrate->setEnabled(true);
    if (!measured) {
        TaProgressIndicator::getInstance()->breakProgress(true);
        // A run given up for the program's close ends without a word.
        if (!ZuCloseRequest::isRequested())
            warn(tr("Calibration failed"));
        return;
    }
    applyDirections(shifts);
    TaProgressIndicator::getInstance()->breakProgress(true);
    storeCalibration(TaStageCalibration::evaluate(shifts).umPerPixel);
}

bool TaGuiXYZStage::measureAllShifts(const ZuImage& templateImage, QPoint templatePos, TaCalibrationMarker& marker,
                                     QList<QSize>& shifts)
{
    for (const TaStageCalibration::Move& move : TaStageCalibration::moves()) {
        QSize shift;
        if (!measureShift(templateImage, templatePos, QVariantList{move.dxUm, move.dyUm}, shift)
            || !TaStageCalibration::isLargeEnough(shift))
            return false;
        templatePos += QPoint(shift.width(), shift.height());
        marker.moveBy(shift);
        ZuNestedWait nested;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        shifts.append(shift);
    }
    return true;
}

bool TaGuiXYZStage::measureShift(const ZuImage& templateImage, const QPoint& templatePos, const QVariantList& move,
                                 QSize& shift)
{
    shift = QSize(-1, -1);
    if (!m_xyDriver || move.size() != 2)
        return false;
    const TaStageCalibration::Move stageMove{move.at(0).toInt(), move.at(1).toInt()};
    m_xyDriver->setParamValue(ZuAccessoryDriver::AccParamXYRel, move);
    if (!waitForStage())
        return false;

    std::unique_ptr<ZuImage> frame = currentFrame();
    if (!frame)
        return false;
    const QRect strip =
        TaStageCalibration::searchStrip(frame->getSize(), templateImage.getSize(), templatePos, stageMove);
    std::unique_ptr<ZuImage> stripImage = cutOut(*frame, strip);
    frame.reset();
    if (!stripImage)
        return false;

    QPoint location(0, 0);
    float score = 0.0f;
    ZuPixwright::getInstance()->findPattern(*stripImage, templateImage, ZuPixwright::PatternCorrelationCoefficient,
                                            location, score);
    if (score < TaStageCalibration::kMinScore)
        return false;
    shift = TaStageCalibration::shiftOf(location, templatePos, stageMove);
    return true;
}

bool TaGuiXYZStage::waitForStage()
{
    QElapsedTimer clock;
    clock.start();
    ZuNestedWait nested;
    while (clock.elapsed() < m_calibrationWaitMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (ZuCloseRequest::isRequested())
            return false;
        QThread::msleep(kWaitPauseMs);
    }
    return m_xyDriver && m_xyDriver->isDeviceActivated();
}

// The flags flip where the image followed the stage by no more than a pixel per micrometre.
void TaGuiXYZStage::applyDirections(const QList<QSize>& shifts)
{
    if (!m_xyDriver)
        return;
    const TaStageCalibration::Result result = TaStageCalibration::evaluate(shifts);
    m_xyDriver->setOptionalModifiers(1.0, result.yForward, result.xBackward, result.yBackward);
    if (result.flipY)
        m_xyDriver->setParamValue(ZuAccessoryDriver::AccParamYReverse,
                                  !m_xyDriver->getParamValue(ZuAccessoryDriver::AccParamYReverse).toBool());
    if (result.flipX)
        m_xyDriver->setParamValue(ZuAccessoryDriver::AccParamXReverse,
                                  !m_xyDriver->getParamValue(ZuAccessoryDriver::AccParamXReverse).toBool());
    const QSignalBlocker yBlocker(theChBYRev);
    const QSignalBlocker xBlocker(theChBXRev);
    theChBYRev->setChecked(m_xyDriver->getParamValue(ZuAccessoryDriver::AccParamYReverse).toBool());
    theChBXRev->setChecked(m_xyDriver->getParamValue(ZuAccessoryDriver::AccParamXReverse).toBool());
}

void TaGuiXYZStage::storeCalibration(double umPerPixel)
{
    TaCalibSelDialog dialog(this);
    if (TaQuestionBox::execDialog(dialog, QStringLiteral("The calibration is not stored.")) != QDialog::Accepted)
        return;
    const QString objective = dialog.magnificationsComboBox->currentText();
    TaDeviceSetManager* devices = TaDeviceSetManager::getInstance();
    ZuAppStatus status = devices->setMeasurementCalibration(objective, umPerPixel);
    if (status.isOk())
        status = devices->setCurrentObjective(objective);
    if (status.isError())
        warn(tr("Couldn't set calibration"));
}

void TaGuiXYZStage::warn(const QString& text)
{
    TaQuestionBox::Question question;
    question.icon = QMessageBox::Warning;
    question.title = tr("Warning");
    question.text = text;
    question.buttons = QMessageBox::Ok;
    question.parent = this;
    TaQuestionBox::ask(question);
}
