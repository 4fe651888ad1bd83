// The stage-based objective calibration of the stage panel: the stage is moved by known
// distances, a pattern cut from the middle of the live image is found again after each move, and
// the image shifts give the scale of the current objective and the directions of the stage.
// After each move the run looks at the live image only once it shows the stage at rest.
#include "TaGuiXYZStage.h"

#include "TaCalibSelDialog.h"
#include "TaCalibrationMarker.h"
#include "TaDeviceSetManager.h"
#include "TaEntriesUnderWay.h"
#include "TaProgressIndicator.h"
#include "TaQuestionBox.h"
#include "TaStageCalibration.h"
#include "TaStageRestWait.h"
#include "TaStageValues.h"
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
#include <QScopeGuard>
#include <QSignalBlocker>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

constexpr int kMaxCalibrationWaitMs = 60000;
constexpr int kMinCalibrationTimeOutMs = 100;
constexpr int kMaxCalibrationTimeOutMs = 600000;

QString secondsText(int ms)
{
    return QLocale().toString(double(ms) / 1000.0);
}

// A move as the operator reads it: its axis and signed distance, "X +50 \u00b5m", axis, number and
// unit held together by no-break spaces as in every message, so that a line never breaks inside.
QString moveText(const TaStageCalibration::Move& move)
{
    const int distanceUm = move.distanceUm();
    return QStringLiteral("%1\u00A0%2%3\u00A0\u00b5m")
        .arg(move.onX() ? QStringLiteral("X") : QStringLiteral("Y"), distanceUm > 0 ? QStringLiteral("+") : QString(),
             QLocale().toString(distanceUm));
}

QString sizeText(const QSize& size)
{
    return QStringLiteral("%1 \u00d7 %2").arg(size.width()).arg(size.height());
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

QString xyDriveGone()
{
    return TaGuiXYZStage::tr("The XY stage is switched off or no longer connected.");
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
    // The run starts from the stage as the panel's fields set it: an entry under way is confirmed
    // first, and one the field refuses starts nothing.
    if (!TaEntriesUnderWay::confirm(this))
        return;
    m_calibrationFailure.clear();
    // A run that cannot be made from where the stage stands says so before anything moves.
    if (!canCalibrateFromHere()) {
        reportCalibrationFailure();
        return;
    }
    thePBCalibrate->setEnabled(false);
    const QSize imageSize = TaDeviceSetManager::getInstance()->getCameraParam(ZuPhotoDeviceDriver::CamParamImageSize).toSize();
    const QRect templateArea(TaStageCalibration::templatePosition(imageSize), TaStageCalibration::templateSize(imageSize));

    QList<QSize> shifts;
    bool measured = false;
    {
        // The run owns the stage while it measures: the panel sends nothing built from its moves.
        m_xyCourse.started(TaDriveMotion::Mover::Calibration);
        const auto handBack = qScopeGuard([this] { m_xyCourse.calibrationEnded(); });
        TaCalibrationMarker marker(templateArea);
        std::unique_ptr<ZuImage> templateImage = cutTemplate(templateArea);
        TaProgressIndicator::getInstance()->startProgress(0u, true);
        measured = templateImage && measureAllShifts(*templateImage, templateArea.topLeft(), marker, shifts);
    }
    thePBCalibrate->setEnabled(true);
    if (!measured) {
        TaProgressIndicator::getInstance()->breakProgress(true);
        reportCalibrationFailure();
        return;
    }
    applyDirections(shifts);
    TaProgressIndicator::getInstance()->breakProgress(true);
    storeCalibration(TaStageCalibration::evaluate(shifts).umPerPixel);
}

bool TaGuiXYZStage::canCalibrateFromHere()
{
    const char* source = "TaGuiXYZStage::slotCalibrate";
    if (!m_xyDriver || !m_xyDriver->isDeviceActivated())
        return failCalibration(xyDriveGone(), source);
    const std::optional<QPoint> position =
        TaStageValues::xyPointOf(m_xyDriver->getParamValue(ZuAccessoryDriver::AccParamXYPos));
    const QPair<QVariant, QVariant>& travel = m_xyDriver->getParamMinMax(ZuAccessoryDriver::AccParamXYPos);
    const std::optional<QPoint> minimum = TaStageValues::xyPointOf(travel.first);
    const std::optional<QPoint> maximum = TaStageValues::xyPointOf(travel.second);
    // Without its place and its travel nothing can be told beforehand; a move that falls short
    // still fails the run.
    if (!position || !minimum || !maximum)
        return true;
    const QList<TaStageCalibration::Overrun> overruns = TaStageCalibration::overruns(*position, *minimum, *maximum);
    if (overruns.isEmpty())
        return true;
    const auto awayUm = [](const TaStageCalibration::Overrun& overrun) {
        return std::abs(overrun.reachedUm - overrun.travelEndUm);
    };
    if (overruns.size() == 1) {
        const TaStageCalibration::Overrun& overrun = overruns.first();
        const QString axis = overrun.xAxis ? QStringLiteral("X") : QStringLiteral("Y");
        return failCalibration(
            tr("The stage stands at %1\u00A0=\u00A0%2\u00A0\u00b5m. The calibration would move it to %3\u00A0\u00b5m, beyond "
               "the end of its travel at %4\u00A0\u00b5m. Move the stage at least %5\u00A0\u00b5m away from that end "
               "and calibrate again.")
                .arg(axis)
                .arg(overrun.standsAtUm)
                .arg(overrun.reachedUm)
                .arg(overrun.travelEndUm)
                .arg(awayUm(overrun)),
            source);
    }
    // Both axes: the operator moves the stage once, away from both ends.
    const TaStageCalibration::Overrun& x = overruns.at(0).xAxis ? overruns.at(0) : overruns.at(1);
    const TaStageCalibration::Overrun& y = overruns.at(0).xAxis ? overruns.at(1) : overruns.at(0);
    return failCalibration(
        tr("The stage stands at X\u00A0=\u00A0%1\u00A0\u00b5m, Y\u00A0=\u00A0%2\u00A0\u00b5m. The calibration would move it to "
           "X\u00A0=\u00A0%3\u00A0\u00b5m and Y\u00A0=\u00A0%4\u00A0\u00b5m, beyond the ends of its travel at X\u00A0=\u00A0%5\u00A0\u00b5m and "
           "Y\u00A0=\u00A0%6\u00A0\u00b5m. Move the stage at least %7\u00A0\u00b5m away from the end in X and at "
           "least %8\u00A0\u00b5m away from the end in Y and calibrate again.")
            .arg(x.standsAtUm)
            .arg(y.standsAtUm)
            .arg(x.reachedUm)
            .arg(y.reachedUm)
            .arg(x.travelEndUm)
            .arg(y.travelEndUm)
            .arg(awayUm(x))
            .arg(awayUm(y)),
        source);
}

std::unique_ptr<ZuImage> TaGuiXYZStage::cutTemplate(const QRect& templateArea)
{
    const char* source = "TaGuiXYZStage::slotCalibrate";
    std::unique_ptr<ZuImage> frame = currentFrame();
    if (!frame) {
        failCalibration(tr("The camera gave no live image to take the pattern from."), source);
        return nullptr;
    }
    std::unique_ptr<ZuImage> templateImage = cutOut(*frame, templateArea);
    if (!templateImage)
        failCalibration(tr("The pattern could not be taken from the middle of the live image of %1\u00A0pixels.")
                            .arg(sizeText(frame->getSize())),
                        source);
    return templateImage;
}

bool TaGuiXYZStage::measureAllShifts(const ZuImage& templateImage, QPoint templatePos, TaCalibrationMarker& marker,
                                     QList<QSize>& shifts)
{
    for (const TaStageCalibration::Move& move : TaStageCalibration::moves()) {
        QSize shift;
        if (!measureShift(templateImage, templatePos, QVariantList{move.dxUm, move.dyUm}, shift))
            return false;
        if (!TaStageCalibration::isLargeEnough(shift))
            return failCalibration(tr("After the stage's move of %1 the live image moved by only %2\u00A0pixels; at least "
                                      "%3\u00A0pixels are needed.")
                                       .arg(moveText(move))
                                       .arg(std::max(std::abs(shift.width()), std::abs(shift.height())))
                                       .arg(TaStageCalibration::kMinShiftPx),
                                   "TaGuiXYZStage::measureAllShifts");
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
    const char* source = "TaGuiXYZStage::measureShift";
    shift = QSize(-1, -1);
    if (move.size() != 2)
        return false;
    const TaStageCalibration::Move stageMove{move.at(0).toInt(), move.at(1).toInt()};
    if (!moveAndWaitForRest(stageMove))
        return false;

    std::unique_ptr<ZuImage> frame = currentFrame();
    if (!frame)
        return failCalibration(
            tr("The camera gave no live image after the stage's move of %1.").arg(moveText(stageMove)), source);
    const QRect strip =
        TaStageCalibration::searchStrip(frame->getSize(), templateImage.getSize(), templatePos, stageMove);
    std::unique_ptr<ZuImage> stripImage = cutOut(*frame, strip);
    if (!stripImage)
        return failCalibration(tr("After the stage's move of %1 the pattern's search area leaves the live image of %2\u00A0pixels.")
                                   .arg(moveText(stageMove), sizeText(frame->getSize())),
                               source);
    frame.reset();

    QPoint location(0, 0);
    float score = 0.0f;
    ZuPixwright::getInstance()->findPattern(*stripImage, templateImage, ZuPixwright::PatternCorrelationCoefficient,
                                            location, score);
    if (score < TaStageCalibration::kMinScore)
        return failCalibration(tr("After the stage's move of %1 the pattern was not found in the live image (match "
                                  "%2, at least %3 is needed). The specimen may show too little structure or be out "
                                  "of focus.")
                                   .arg(moveText(stageMove))
                                   .arg(QLocale().toString(double(score), 'f', 2))
                                   .arg(QLocale().toString(double(TaStageCalibration::kMinScore), 'f', 2)),
                               source);
    shift = TaStageCalibration::shiftOf(location, templatePos, stageMove);
    return true;
}

bool TaGuiXYZStage::moveAndWaitForRest(const TaStageCalibration::Move& move)
{
    const char* source = "TaGuiXYZStage::measureShift";
    if (!m_xyDriver)
        return failCalibration(xyDriveGone(), source);
    // Each move is measured from where the stage stands right before it, as its driver tells.
    const std::optional<QPoint> from =
        TaStageValues::xyPointOf(m_xyDriver->getParamValue(ZuAccessoryDriver::AccParamXYPos));
    if (!from)
        return failCalibration(
            tr("The stage did not tell where it stood before its move of %1.").arg(moveText(move)), source);
    TaStageRestWait rest(m_xyDriver);
    const ZuAppStatus sent = m_xyDriver->setParamValue(ZuAccessoryDriver::AccParamXYRel, QVariantList{move.dxUm, move.dyUm});
    // A refused move is never reported as finished: waiting for it would only delay the failure.
    if (sent.isError())
        return failCalibration(tr("The stage refused the move: %1").arg(sent.getMessage()), source, sent);
    switch (rest.wait(m_calibrationWaitMs, m_calibrationTimeOutMs)) {
    case TaStageRestWait::Outcome::AtRest:
        break;
    case TaStageRestWait::Outcome::MoveNotFinished:
        return failCalibration(
            tr("The stage did not report the end of its move within %1\u00A0s.").arg(secondsText(m_calibrationTimeOutMs)),
            source);
    case TaStageRestWait::Outcome::NoFrameAtRest:
        return failCalibration(tr("The camera showed no live image of the stage at rest within %1\u00A0s.")
                                   .arg(secondsText(m_calibrationTimeOutMs)),
                               source);
    case TaStageRestWait::Outcome::DriveGone:
        return failCalibration(xyDriveGone(), source);
    case TaStageRestWait::Outcome::Closing:
        // The operator is not asked anything any more; the log still tells why the run ended.
        ZuAppStatus::logMessage(QStringLiteral("Stage calibration given up: the program is closing"));
        return false;
    }
    // The panel may have let go of the drive while the run waited.
    if (!m_xyDriver)
        return failCalibration(xyDriveGone(), source);
    const QPoint at = rest.finishedAt();
    if (rest.finishedBroken())
        return failCalibration(tr("The stage's move of %1 was broken off at X\u00A0=\u00A0%2\u00A0\u00b5m, Y\u00A0=\u00A0%3\u00A0\u00b5m.")
                                   .arg(moveText(move))
                                   .arg(at.x())
                                   .arg(at.y()),
                               source);
    // A stage stopped short (at the end of its travel, say) would make the image shift tell a
    // wrong scale.
    const qint64 coveredUm = TaStageCalibration::distanceCoveredUm(*from, at, move);
    if (TaStageCalibration::coversTheMove(coveredUm, move, m_xyDriver->getPosTolerance()))
        return true;
    return failCalibration(tr("The stage's move of %1 covered %2\u00A0\u00b5m and ended at X\u00A0=\u00A0%3\u00A0\u00b5m, Y\u00A0=\u00A0%4\u00A0\u00b5m.")
                               .arg(moveText(move))
                               .arg(coveredUm)
                               .arg(at.x())
                               .arg(at.y()),
                           source);
}

bool TaGuiXYZStage::failCalibration(const QString& reason, const char* source, const ZuAppStatus& cause)
{
    m_calibrationFailure = reason;
    const QString message = tr("Calibration failed") + QStringLiteral(": ") + reason;
    (cause.isOk() ? ZuAppStatus(ZuAppStatus::Error, 0, message, QString::fromLatin1(source))
                  : ZuAppStatus(ZuAppStatus::Error, 0, message, QString::fromLatin1(source), cause))
        .logStatus();
    return false;
}

void TaGuiXYZStage::reportCalibrationFailure()
{
    // A run given up for the program's close ends without a word.
    if (ZuCloseRequest::isRequested())
        return;
    warn(m_calibrationFailure.isEmpty() ? tr("Calibration failed")
                                        : tr("Calibration failed") + QStringLiteral("\n\n") + m_calibrationFailure);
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
