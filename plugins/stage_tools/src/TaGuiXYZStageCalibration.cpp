// The stage-based objective calibration of the stage panel: the stage is moved by known
// distances, a pattern cut from the middle of the live image is found again after each move, and
// the image shifts give the scale of the current objective and the directions of the stage.
// Every picture it looks at is the first captured after the stage reported that it stands
// (TaPictureAtRest), and one that the picture after it shows standing still.
#include "TaGuiXYZStage.h"

#include "TaCalibSelDialog.h"
#include "TaCalibrationMarker.h"
#include "TaDeviceSetManager.h"
#include "TaEntriesUnderWay.h"
#include "TaPictureAtRest.h"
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

// Why the camera cannot give the run its pictures now, or nothing when it can: it must show the
// live image with no still or recording running, whose frames are not the stage's at rest.
QString whyTheCameraCannotCalibrate()
{
    TaDeviceSetManager* devices = TaDeviceSetManager::getInstance();
    const int state = devices->getActiveCamera() ? devices->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt() : 0;
    if (!(state & ZuPhotoDeviceDriver::CamStateLive))
        return TaGuiXYZStage::tr("The camera gave no live image to take the pattern from.");
    if (state & ZuPhotoDeviceDriver::CamStateTransfer)
        return TaGuiXYZStage::tr("The camera is taking a still or recording a video. Calibrate again once it has "
                                 "finished.");
    return QString();
}

// What two pictures taken one after the other tell of the image between them.
enum class Stillness { Still, Moved, Unknown };

// The middle of the first picture is looked for in the whole of the second: found where it was,
// the image stood still between them; found elsewhere, or not at all, it moved. A middle without
// structure matches nothing, not even itself: then the pictures cannot tell, and the measurement
// that follows says why it cannot measure.
Stillness stillnessBetween(ZuImage& before, ZuImage& after)
{
    const QRect middle(TaStageCalibration::templatePosition(before.getSize()),
                       TaStageCalibration::templateSize(before.getSize()));
    std::unique_ptr<ZuImage> patch = cutOut(before, middle);
    std::unique_ptr<ZuImage> searched = cutOut(after, QRect(QPoint(0, 0), after.getSize()));
    if (!patch || !searched)
        return Stillness::Unknown;
    ZuPixwright* pixwright = ZuPixwright::getInstance();
    QPoint location;
    float score = 0.0f;
    if (!pixwright->findPattern(*patch, *patch, ZuPixwright::PatternCorrelationCoefficient, location, score).isOk()
        || score < TaStageCalibration::kMinScore)
        return Stillness::Unknown;
    if (!pixwright->findPattern(*searched, *patch, ZuPixwright::PatternCorrelationCoefficient, location, score).isOk())
        return Stillness::Unknown;
    return score >= TaStageCalibration::kMinScore && location == middle.topLeft() ? Stillness::Still : Stillness::Moved;
}

// The shift along the move's axis, in pixels.
int alongTheMove(const QSize& shift, const TaStageCalibration::Move& move)
{
    return move.onX() ? shift.width() : shift.height();
}

} // namespace

struct TaGuiXYZStage::StillPictures
{
    // The first picture captured after the stage reported that it stands (and not before the
    // run's least wait), in which the run measures.
    std::unique_ptr<ZuImage> measured;
    // The picture captured after it, which shows the image where it was: the next move cuts its
    // pattern from it.
    std::unique_ptr<ZuImage> next;
};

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
    // A click that cannot start a run says why, as a run that fails does.
    if (const QString reason = whyTheCameraCannotCalibrate(); !reason.isEmpty()) {
        failCalibration(reason, "TaGuiXYZStage::slotCalibrate");
        reportCalibrationFailure();
        return;
    }
    // The run starts from the stage as the panel's fields set it: an entry under way is confirmed
    // first, and one the field refuses starts nothing.
    if (!TaEntriesUnderWay::confirm(this))
        return;
    m_calibrationFailure.clear();
    // A move on its way to a target is waited for below; a jog has no end of its own, and the wait
    // takes no input that could let its slider go.
    if (!TaPictureAtRest::stageStands() && isJogging()) {
        failCalibration(tr("The stage moves at the speed its slider is set to. Bring the slider back to its middle, "
                           "then calibrate again."),
                        "TaGuiXYZStage::slotCalibrate");
        reportCalibrationFailure();
        return;
    }
    thePBCalibrate->setEnabled(false);
    TaProgressIndicator::getInstance()->startProgress(0u, true);
    QList<QSize> shifts;
    bool measured = false;
    {
        // The run owns the stage from here, also while it waits for a move under way to end: the
        // panel sends nothing built from its moves.
        m_xyCourse.started(TaDriveMotion::Mover::Calibration);
        const auto handBack = qScopeGuard([this] { m_xyCourse.calibrationEnded(); });
        measured = calibrateFromRest(shifts);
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

bool TaGuiXYZStage::isJogging() const
{
    for (const QSlider* slider : {theSLXSpeed, theSLYSpeed, theSLZSpeed}) {
        if (slider->isEnabled() && slider->value() != (slider->minimum() + slider->maximum()) / 2)
            return true;
    }
    return false;
}

bool TaGuiXYZStage::calibrateFromRest(QList<QSize>& shifts)
{
    if (!m_xyDriver || !m_xyDriver->isDeviceActivated())
        return failCalibration(xyDriveGone(), "TaGuiXYZStage::slotCalibrate");
    if (!ZuKernelData::getInstance()->getImage())
        return failCalibration(tr("The camera gave no live image to take the pattern from."),
                               "TaGuiXYZStage::slotCalibrate");
    // A move under way (a typed position, Home, a stored position) is waited for: nothing is sent
    // before the stage stands where that move took it, so its target is kept, and the run starts
    // from there.
    const qint64 startUs = TaPictureAtRest::monotonicNowUs();
    StillPictures start;
    {
        TaStageRestWait rest(m_xyDriver);
        if (!waitForStillPictures(rest, startUs, startUs + qint64(m_calibrationTimeOutMs) * 1000, start))
            return false;
    }
    // A run that cannot be made from where the stage stands says so before anything moves.
    if (!canCalibrateFromHere())
        return false;
    const QSize imageSize = TaDeviceSetManager::getInstance()->getCameraParam(ZuPhotoDeviceDriver::CamParamImageSize).toSize();
    const QRect templateArea(TaStageCalibration::templatePosition(imageSize), TaStageCalibration::templateSize(imageSize));
    TaCalibrationMarker marker(templateArea);
    return measureAllShifts(std::move(start.measured), templateArea.topLeft(), marker, shifts);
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

std::unique_ptr<ZuImage> TaGuiXYZStage::cutTemplate(ZuImage& picture, const QRect& templateArea, int moveIndex)
{
    std::unique_ptr<ZuImage> templateImage = cutOut(picture, templateArea);
    if (templateImage)
        return templateImage;
    if (moveIndex == 0)
        failCalibration(tr("The pattern could not be taken from the middle of the live image of %1\u00A0pixels.")
                            .arg(sizeText(picture.getSize())),
                        "TaGuiXYZStage::slotCalibrate");
    else
        failCalibration(tr("Before the stage's move of %1 the pattern could not be taken from the live image of "
                           "%2\u00A0pixels.")
                            .arg(moveText(TaStageCalibration::moves().at(size_t(moveIndex))), sizeText(picture.getSize())),
                        "TaGuiXYZStage::measureAllShifts");
    return nullptr;
}

bool TaGuiXYZStage::measureAllShifts(std::unique_ptr<ZuImage> picture, QPoint templatePos, TaCalibrationMarker& marker,
                                     QList<QSize>& shifts)
{
    const std::array<TaStageCalibration::Move, 4>& moves = TaStageCalibration::moves();
    const QSize templateSize = TaStageCalibration::templateSize(
        TaDeviceSetManager::getInstance()->getCameraParam(ZuPhotoDeviceDriver::CamParamImageSize).toSize());
    for (int index = 0; index < int(moves.size()); ++index) {
        const TaStageCalibration::Move& move = moves.at(size_t(index));
        // Each move's pattern is cut from a picture of its own, taken after the picture the move
        // before was measured in: a picture taken before the stage stood shows in the next move's
        // shift, which then no longer agrees with it.
        const std::unique_ptr<ZuImage> templateImage = cutTemplate(*picture, QRect(templatePos, templateSize), index);
        if (!templateImage)
            return false;
        QSize shift;
        StillPictures pictures;
        if (!measureShift(*templateImage, templatePos, QVariantList{move.dxUm, move.dyUm}, shift, pictures))
            return false;
        if (!TaStageCalibration::isLargeEnough(shift))
            return failCalibration(tr("After the stage's move of %1 the live image moved by only %2\u00A0pixels; at least "
                                      "%3\u00A0pixels are needed.")
                                       .arg(moveText(move))
                                       .arg(std::max(std::abs(shift.width()), std::abs(shift.height())))
                                       .arg(TaStageCalibration::kMinShiftPx),
                                   "TaGuiXYZStage::measureAllShifts");
        // The backward move of an axis checks the forward one.
        if (index % 2 == 1 && !shiftsOfAnAxisAgree(moves.at(size_t(index - 1)), shifts.last(), move, shift))
            return false;
        templatePos += QPoint(shift.width(), shift.height());
        marker.moveBy(shift);
        ZuNestedWait nested;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        shifts.append(shift);
        picture = std::move(pictures.next);
    }
    return true;
}

bool TaGuiXYZStage::shiftsOfAnAxisAgree(const TaStageCalibration::Move& forward, const QSize& forwardShift,
                                        const TaStageCalibration::Move& backward, const QSize& backwardShift)
{
    if (!m_xyDriver)
        return failCalibration(xyDriveGone(), "TaGuiXYZStage::measureAllShifts");
    const int forwardPx = alongTheMove(forwardShift, forward);
    const int backwardPx = alongTheMove(backwardShift, backward);
    const unsigned int toleranceUm = m_xyDriver->getPosTolerance();
    if (TaStageCalibration::shiftsAgree(forwardPx, backwardPx, forward.distanceUm(), toleranceUm))
        return true;
    return failCalibration(
        tr("The stage's moves of %1 and %2 moved the live image by %3 and %4\u00A0pixels; a stage that stands when it "
           "says so and moves as it reports gives two shifts within %5\u00A0pixels of each other.")
            .arg(moveText(forward), moveText(backward))
            .arg(std::abs(forwardPx))
            .arg(std::abs(backwardPx))
            .arg(TaStageCalibration::agreementTolerancePx(forwardPx, backwardPx, forward.distanceUm(), toleranceUm)),
        "TaGuiXYZStage::measureAllShifts");
}

bool TaGuiXYZStage::measureShift(const ZuImage& templateImage, const QPoint& templatePos, const QVariantList& move,
                                 QSize& shift, StillPictures& pictures)
{
    const char* source = "TaGuiXYZStage::measureShift";
    shift = QSize(-1, -1);
    if (move.size() != 2)
        return false;
    const TaStageCalibration::Move stageMove{move.at(0).toInt(), move.at(1).toInt()};
    if (!moveAndWaitForRest(stageMove, pictures))
        return false;

    ZuImage& frame = *pictures.measured;
    const QRect strip = TaStageCalibration::searchStrip(frame.getSize(), templateImage.getSize(), templatePos, stageMove);
    std::unique_ptr<ZuImage> stripImage = cutOut(frame, strip);
    if (!stripImage)
        return failCalibration(tr("After the stage's move of %1 the pattern's search area leaves the live image of %2\u00A0pixels.")
                                   .arg(moveText(stageMove), sizeText(frame.getSize())),
                               source);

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

bool TaGuiXYZStage::moveAndWaitForRest(const TaStageCalibration::Move& move, StillPictures& pictures)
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
    const qint64 sentUs = TaPictureAtRest::monotonicNowUs();
    TaStageRestWait rest(m_xyDriver);
    const ZuAppStatus sent =
        TaPictureAtRest::sendMove(m_xyDriver, ZuAccessoryDriver::AccParamXYRel, QVariantList{move.dxUm, move.dyUm});
    // A refused move is never reported as finished: waiting for it would only delay the failure.
    if (sent.isError())
        return failCalibration(tr("The stage refused the move: %1").arg(sent.getMessage()), source, sent);
    if (!waitForStillPictures(rest, sentUs + qint64(m_calibrationWaitMs) * 1000,
                              sentUs + qint64(m_calibrationTimeOutMs) * 1000, pictures))
        return false;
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

bool TaGuiXYZStage::waitForStillPictures(TaStageRestWait& rest, qint64 notBeforeUs, qint64 giveUpUs,
                                         StillPictures& pictures)
{
    if (!tookTheWait(rest.wait(notBeforeUs, giveUpUs), false))
        return false;
    pictures.measured = rest.takePicture();
    // A stage that reports its stand before it stands shows it here: the image moves on between
    // the first picture after the report and the picture after that one. Then the run looks again,
    // until two pictures in a row show the image where it is.
    bool moved = false;
    while (true) {
        TaStageRestWait next(m_xyDriver);
        if (!tookTheWait(next.wait(pictures.measured->getTimestampUs() + 1, giveUpUs), moved))
            return false;
        pictures.next = next.takePicture();
        if (stillnessBetween(*pictures.measured, *pictures.next) != Stillness::Moved)
            return true;
        moved = true;
        pictures.measured = std::move(pictures.next);
    }
}

bool TaGuiXYZStage::tookTheWait(TaStageRestWait::Outcome outcome, bool imageMoved)
{
    const char* source = "TaGuiXYZStage::measureShift";
    switch (outcome) {
    case TaStageRestWait::Outcome::AtRest:
        return true;
    case TaStageRestWait::Outcome::MoveNotFinished:
        return failCalibration(
            tr("The stage did not report the end of its move within %1\u00A0s.").arg(secondsText(m_calibrationTimeOutMs)),
            source);
    case TaStageRestWait::Outcome::NoFrameAtRest:
        if (imageMoved)
            return failCalibration(tr("The live image still moved %1\u00A0s after the stage had reported that it stood.")
                                       .arg(secondsText(m_calibrationTimeOutMs)),
                                   source);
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
    return false;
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
