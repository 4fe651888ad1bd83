// The stage-based objective calibration of the stage panel: the stage is moved by known
// distances, a pattern cut from the middle of the live image is found again after each move, and
// the image shifts give the scale of the current objective and the directions of the stage.
// After each move the run looks at the live image only once it shows the stage at rest.
#include "TaGuiXYZStage.h"

#include "TaCalibSelDialog.h"
#include "TaCalibrationMarker.h"
#include "TaDeviceSetManager.h"
#include "TaProgressIndicator.h"
#include "TaQuestionBox.h"
#include "TaStageCalibration.h"
#include "TaStageRestWait.h"
#include "ZuCloseRequest.h"
#include "ZuImage.h"
#include "ZuKernelData.h"
#include "ZuNestedWait.h"
#include "ZuPhotoDeviceDriver.h"
#include "ZuPixwright.h"
#include "ZuXYDriver.h"
#include "iZUKernelImage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSignalBlocker>
#include <memory>

namespace {

constexpr int kMaxCalibrationWaitMs = 60000;
constexpr int kMinCalibrationTimeOutMs = 100;
constexpr int kMaxCalibrationTimeOutMs = 600000;

QString secondsText(int ms)
{
    return QLocale().toString(double(ms) / 1000.0);
}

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

void TaGuiXYZStage::setCalibrationTimeOutMs(int timeOutMs)
{
    m_calibrationTimeOutMs = qBound(kMinCalibrationTimeOutMs, timeOutMs, kMaxCalibrationTimeOutMs);
}

void TaGuiXYZStage::slotCalibrate()
{
    if (!cameraIsLiveAndIdle())
        return;
    thePBCalibrate->setEnabled(false);
    m_calibrationFailure.clear();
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
            warn(m_calibrationFailure.isEmpty()
                     ? tr("Calibration failed")
                     : tr("Calibration failed") + QStringLiteral("\n\n") + m_calibrationFailure);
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
    if (!moveAndWaitForRest(move))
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

bool TaGuiXYZStage::moveAndWaitForRest(const QVariantList& move)
{
    const char* source = "TaGuiXYZStage::measureShift";
    TaStageRestWait rest(m_xyDriver);
    const ZuAppStatus sent = m_xyDriver->setParamValue(ZuAccessoryDriver::AccParamXYRel, move);
    // A refused move is never reported as finished: waiting for it would only delay the failure.
    if (sent.isError()) {
        m_calibrationFailure = tr("The stage refused the move: %1").arg(sent.getMessage());
        ZuAppStatus(ZuAppStatus::Error, 0, m_calibrationFailure, QString::fromLatin1(source), sent).logStatus();
        return false;
    }
    switch (rest.wait(m_calibrationWaitMs, m_calibrationTimeOutMs)) {
    case TaStageRestWait::Outcome::AtRest:
        return true;
    case TaStageRestWait::Outcome::MoveNotFinished:
        m_calibrationFailure =
            tr("The stage did not report the end of its move within %1 s.").arg(secondsText(m_calibrationTimeOutMs));
        break;
    case TaStageRestWait::Outcome::NoFrameAtRest:
        m_calibrationFailure = tr("The camera showed no live image of the stage at rest within %1 s.")
                                   .arg(secondsText(m_calibrationTimeOutMs));
        break;
    case TaStageRestWait::Outcome::DriveGone:
    case TaStageRestWait::Outcome::Closing:
        return false;
    }
    ZuAppStatus(ZuAppStatus::Error, 0, m_calibrationFailure, QString::fromLatin1(source)).logStatus();
    return false;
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
