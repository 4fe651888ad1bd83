// The motion controls of the stage panel (targets, speeds, velocities, reversal, stop and break)
// and the feedback of the drivers' reports (read-outs, LEDs and the "current" position buttons).
#include "TaGuiXYZStage.h"

#include "QtThumbWheel.h"
#include "TaCustomSpinBox.h"
#include "TaRefusalText.h"
#include "TaStageSpeed.h"
#include "TaStageValues.h"
#include "ZuXYDriver.h"
#include "ZuZDriver.h"

#include <QSignalBlocker>
#include <cmath>

namespace {

using Mover = TaDriveMotion::Mover;

bool within(float a, float b, float tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

QPoint withAxis(QPoint point, TaGuiXYZStage::XYAxis axis, int value)
{
    (axis == TaGuiXYZStage::XYAxis::X ? point.rx() : point.ry()) = value;
    return point;
}

int onAxis(const QPoint& point, TaGuiXYZStage::XYAxis axis)
{
    return axis == TaGuiXYZStage::XYAxis::X ? point.x() : point.y();
}

} // namespace

// Why a number for the XY stage, typed or stepped, cannot go now; empty while it can.
QString TaGuiXYZStage::xyBusyReason() const
{
    switch (m_xyCourse.mover()) {
    case Mover::Home:
        return tr("The stage is on its way to its reference position (\"Home\"). Try again once it stands.");
    case Mover::Calibration:
        return tr("The calibration is moving the stage. Try again once it has ended.");
    case Mover::Jog:
        return tr("The stage moves at the speed set with its slider. Stop it, then try again.");
    case Mover::Stopping:
    case Mover::Elsewhere:
        return tr("The stage is moving, and not to a target set here. Try again once it stands.");
    case Mover::None:
    case Mover::Operator:
        break;
    }
    return QString();
}

// A Z number typed is a whole target: only the reference run keeps it from the drive. A step has
// no number of the operator's to start from while the drive moves otherwise.
QString TaGuiXYZStage::zBusyReason() const
{
    if (m_zCourse.mover() == Mover::Home)
        return tr("The Z drive is on its way to its reference position (\"Home\"). Try again once it stands.");
    return QString();
}

QString TaGuiXYZStage::zNoStepStart() const
{
    switch (m_zCourse.mover()) {
    case Mover::Jog:
        return tr("The Z drive moves at the speed set with its slider. Stop it, then try again.");
    case Mover::Stopping:
    case Mover::Elsewhere:
        return tr("The Z drive is moving, and not to a target set here. Try again once it stands.");
    default:
        return QString();
    }
}

TaDeviceCourse TaGuiXYZStage::xyFieldCourse(XYAxis axis) const
{
    TaDeviceCourse course;
    course.busy = xyBusyReason();
    if (const std::optional<QPoint> target = m_xyCourse.target())
        course.target = onAxis(*target, axis);
    return course;
}

TaDeviceCourse TaGuiXYZStage::zFieldCourse() const
{
    TaDeviceCourse course;
    course.busy = zBusyReason();
    course.target = m_zCourse.target();
    course.noStepStart = zNoStepStart();
    return course;
}

// The whole XY target of a number for one axis: the other axis keeps the target the operator set
// it on its way to, or, at rest, stays where it stands. Empty while the stage moves without such a
// target: a target is never built from where a moving stage happens to be.
std::optional<QPoint> TaGuiXYZStage::xyTargetFor(XYAxis axis, int value) const
{
    if (!m_xyCourse.takesTargets())
        return std::nullopt;
    if (const std::optional<QPoint> headed = m_xyCourse.target())
        return withAxis(*headed, axis, value);
    const std::optional<QPoint> standing =
        TaStageValues::xyPointOf(m_xyDriver->getParamValue(ZuAccessoryDriver::AccParamXYPos));
    if (!standing)
        return std::nullopt;
    return withAxis(*standing, axis, value);
}

// The hidden thumb wheels follow the reports as the fields do: the wheel that changed gives its
// axis. A wheel turned while the stage takes no target goes back to where the stage was last
// reported; having no place to say why, it leaves the reason in the log.
void TaGuiXYZStage::slotSetXY()
{
    if (!m_xyDriver)
        return;
    const XYAxis axis = sender() == theTWYPos ? XYAxis::Y : XYAxis::X;
    QtThumbWheel* wheel = axis == XYAxis::X ? theTWXPos : theTWYPos;
    if (const std::optional<QPoint> target = xyTargetFor(axis, wheel->value())) {
        sendXYTarget(*target, nullptr, TaStageValues::listOf(*target));
        return;
    }
    ZuAppStatus(ZuAppStatus::Warning, 0, xyBusyReason(), QStringLiteral("TaGuiXYZStage::slotSetXY")).logStatus();
    const std::optional<QPoint> shown =
        TaStageValues::xyPointOf(m_xyDriver->getParamValue(ZuAccessoryDriver::AccParamXYPos));
    if (shown) {
        const QSignalBlocker blocker(wheel);
        wheel->setValue(onAxis(*shown, axis));
    }
}

// A number confirmed for one axis goes out with the other axis's target (xyTargetFor). The field
// refuses the entry while the stage takes no target (its course says why). Nothing is sent for
// the number an axis stands at, unless it is on its way elsewhere: then that number stops it there.
void TaGuiXYZStage::slotSetXYAdv()
{
    auto* field = qobject_cast<TaCustomSpinBox*>(sender());
    if (!m_xyDriver || (field != theSbXPos && field != theSbYPos))
        return;
    const XYAxis axis = field == theSbXPos ? XYAxis::X : XYAxis::Y;
    const std::optional<QPoint> standing =
        TaStageValues::xyPointOf(m_xyDriver->getParamValue(ZuAccessoryDriver::AccParamXYPos));
    if (!standing)
        return;
    const int value = field->value();
    const std::optional<QPoint> headed = m_xyCourse.target();
    if (value == onAxis(*standing, axis) && (!headed || onAxis(*headed, axis) == value))
        return;
    const std::optional<QPoint> target = xyTargetFor(axis, value);
    if (target && sendXYTarget(*target, field, TaStageValues::listOf(*target)))
        (axis == XYAxis::X ? m_xFieldMove : m_yFieldMove) = true;
}

// The target becomes the operator's only once the driver has taken it: a refused target starts
// no move, and the field that sent it says why and shows where the stage is again (a button or a
// wheel has no place to say it: the log has). A field confirmed on the stage's way to the target
// keeps the other axis headed for it.
bool TaGuiXYZStage::sendXYTarget(const QPoint& target, TaCustomSpinBox* field, const QVariantList& value)
{
    const ZuAppStatus status = m_xyDriver->setParamValue(ZuAccessoryDriver::AccParamXYPos, value);
    if (status.isError()) {
        tellDriverRefusal(field,
                          tr("The stage did not take the target X\u00A0=\u00A0%1\u00A0\u00b5m, Y\u00A0=\u00A0%2\u00A0\u00b5m.")
                              .arg(target.x())
                              .arg(target.y()),
                          status, "TaGuiXYZStage::sendXYTarget");
        if (field && m_xyDriver) {
            if (const std::optional<QPoint> standing =
                    TaStageValues::xyPointOf(m_xyDriver->getParamValue(ZuAccessoryDriver::AccParamXYPos)))
                field->showDeviceValue(onAxis(*standing, field == theSbXPos ? XYAxis::X : XYAxis::Y));
        }
        return false;
    }
    m_xyCourse.headFor(target);
    m_xyFieldTarget = target;
    return true;
}

void TaGuiXYZStage::tellDriverRefusal(TaCustomSpinBox* field, const QString& refusal, const ZuAppStatus& status,
                                      const char* source)
{
    const QString message = TaRefusalText::withReason(refusal, status.getMessage());
    ZuAppStatus(ZuAppStatus::Error, 0, message, QString::fromLatin1(source), status).logStatus();
    if (field)
        field->tellRefusal(message);
}

void TaGuiXYZStage::slotSetZ()
{
    if (!m_zDriver)
        return;
    if (!zBusyReason().isEmpty()) {
        ZuAppStatus(ZuAppStatus::Warning, 0, zBusyReason(), QStringLiteral("TaGuiXYZStage::slotSetZ")).logStatus();
        const QSignalBlocker blocker(theTWZPos);
        theTWZPos->setValue(m_zDriver->getParamValue(ZuAccessoryDriver::AccParamZPos).toInt());
        return;
    }
    sendZTarget(theTWZPos->value(), nullptr);
}

void TaGuiXYZStage::slotSetZAdv()
{
    if (!m_zDriver || !zBusyReason().isEmpty())
        return;
    if (sendZTarget(theSbZPos->value(), theSbZPos)) {
        m_zFieldMove = true;
        m_zFieldTarget = theSbZPos->value();
    }
}

bool TaGuiXYZStage::sendZTarget(int target, TaCustomSpinBox* field)
{
    const ZuAppStatus status = m_zDriver->setParamValue(ZuAccessoryDriver::AccParamZPos, target);
    if (status.isError()) {
        tellDriverRefusal(field, tr("The Z drive did not take the target %1\u00A0\u00b5m.").arg(target), status,
                          "TaGuiXYZStage::sendZTarget");
        if (field && m_zDriver)
            field->showDeviceValue(m_zDriver->getParamValue(ZuAccessoryDriver::AccParamZPos).toInt());
        return false;
    }
    m_zCourse.headFor(target);
    return true;
}

// A jog, and the stop at its end, take the whole drive in every driver: the operator's target
// ends there.
void TaGuiXYZStage::sendSpeed(ZuAccessoryDriver* driver, int speedId, int sliderValue)
{
    if (!driver)
        return;
    TaDriveMotion& motion = driver == m_xyDriver ? static_cast<TaDriveMotion&>(m_xyCourse) : m_zCourse;
    if (sliderValue == 0) {
        if (auto* xy = qobject_cast<ZuXYDriver*>(driver))
            xy->stop();
        else if (auto* z = qobject_cast<ZuZDriver*>(driver))
            z->stop();
    }
    const std::optional<int> speed = TaStageSpeed::speedFor(*driver, speedId, sliderValue);
    const bool taken = speed && driver->setParamValue(speedId, *speed).isOk();
    if (taken && *speed != 0)
        motion.started(Mover::Jog);
    else if (sliderValue == 0 || (speed && *speed == 0))
        motion.stopped();
}

void TaGuiXYZStage::slotSetSpeedX(int aX)
{
    sendSpeed(m_xyDriver, ZuAccessoryDriver::AccParamXSpeed, aX);
}

void TaGuiXYZStage::slotSetSpeedY(int aY)
{
    sendSpeed(m_xyDriver, ZuAccessoryDriver::AccParamYSpeed, aY);
}

void TaGuiXYZStage::slotSetSpeedZ(int aZ)
{
    sendSpeed(m_zDriver, ZuAccessoryDriver::AccParamZSpeed, aZ);
}

// The slider springs back to its middle; its valueChanged then sends the middle preset, or a stop
// and 0. A value set by the mouse wheel ends without a release and stays.
void TaGuiXYZStage::slotSpeedSliderReleased()
{
    if (auto* slider = qobject_cast<QSlider*>(sender()))
        slider->setValue((slider->minimum() + slider->maximum()) / 2);
}

void TaGuiXYZStage::slotSetXVel(int aVelocity)
{
    if (m_xyDriver)
        m_xyDriver->setParamValue(ZuAccessoryDriver::AccParamXVelocity, aVelocity);
}

void TaGuiXYZStage::slotSetYVel(int aVelocity)
{
    if (m_xyDriver)
        m_xyDriver->setParamValue(ZuAccessoryDriver::AccParamYVelocity, aVelocity);
}

void TaGuiXYZStage::slotSetZVel(int aVelocity)
{
    if (m_zDriver)
        m_zDriver->setParamValue(ZuAccessoryDriver::AccParamZVelocity, aVelocity);
}

void TaGuiXYZStage::slotRevXChanged(int aState)
{
    if (!m_xyDriver)
        return;
    const ZuAppStatus status = m_xyDriver->setParamValue(ZuAccessoryDriver::AccParamXReverse, aState == Qt::Checked);
    if (!status.isOk())
        status.logStatus();
}

void TaGuiXYZStage::slotRevYChanged(int aState)
{
    if (!m_xyDriver)
        return;
    const ZuAppStatus status = m_xyDriver->setParamValue(ZuAccessoryDriver::AccParamYReverse, aState == Qt::Checked);
    if (!status.isOk())
        status.logStatus();
}

void TaGuiXYZStage::slotStopXY()
{
    if (!m_xyDriver)
        return;
    m_xyDriver->stop();
    m_xyCourse.stopped();
}

void TaGuiXYZStage::slotStopZ()
{
    if (!m_zDriver)
        return;
    m_zDriver->stop();
    m_zCourse.stopped();
}

void TaGuiXYZStage::slotBreakXY()
{
    if (!m_xyDriver)
        return;
    m_xyDriver->setParamValue(ZuAccessoryDriver::AccParamBreak, true);
    m_xyCourse.stopped();
}

void TaGuiXYZStage::slotBreakZ()
{
    if (!m_zDriver)
        return;
    m_zDriver->setParamValue(ZuAccessoryDriver::AccParamBreak, true);
    m_zCourse.stopped();
}

// The widgets show the report without sending it back to the driver as a new target; a position
// field the operator is typing into keeps his entry.
void TaGuiXYZStage::showXYPosition(int x, int y)
{
    {
        const QSignalBlocker blockers[] = {QSignalBlocker(theLBXPos), QSignalBlocker(theLBYPos),
                                           QSignalBlocker(theTWXPos), QSignalBlocker(theTWYPos),
                                           QSignalBlocker(theSbXPos), QSignalBlocker(theSbYPos)};
        theLBXPos->setText(QString::number(x));
        theLBXPosAdv->setText(QString::number(x));
        theSbXPos->showDeviceValue(x);
        theTWXPos->setValue(x);
        theLBYPos->setText(QString::number(y));
        theLBYPosAdv->setText(QString::number(y));
        theSbYPos->showDeviceValue(y);
        theTWYPos->setValue(y);
    }
    theLBXPosStatus->setPixmap(m_ledOrange);
    theLBYPosStatus->setPixmap(m_ledOrange);
}

void TaGuiXYZStage::showZPosition(int z)
{
    {
        const QSignalBlocker wheelBlocker(theTWZPos);
        const QSignalBlocker fieldBlocker(theSbZPos);
        theLBZPos->setText(QString::number(z));
        theLBZPosAdv->setText(QString::number(z));
        theTWZPos->setValue(z);
        theSbZPos->showDeviceValue(z);
    }
    theLBZPosStatus->setPixmap(m_ledOrange);
}

void TaGuiXYZStage::slotXYPosition(int aXPos, int aYPos)
{
    m_xyCourse.reported();
    showXYPosition(aXPos, aYPos);
}

void TaGuiXYZStage::slotZPosition(int aPos)
{
    m_zCourse.reported();
    showZPosition(aPos);
}

void TaGuiXYZStage::slotXYMoveFinished(int aXPos, int aYPos, bool aBreak)
{
    if (!m_xyDriver)
        return;
    showXYPosition(aXPos, aYPos);
    showXYFinishLeds(aXPos, aYPos, aBreak);
    m_xFieldMove = false;
    m_yFieldMove = false;
    m_xyCourse.finished();
    m_pendingZ.reset();
    markCurrentXY(aXPos, aYPos);
}

// Red for a break; after a move from an expert field also red for the axis that ended off its
// target (X is looked at first, the other axis keeps its orange); green otherwise.
void TaGuiXYZStage::showXYFinishLeds(int x, int y, bool broken)
{
    if (broken) {
        theLBXPosStatus->setPixmap(m_ledRed);
        theLBYPosStatus->setPixmap(m_ledRed);
        return;
    }
    if (m_xFieldMove || m_yFieldMove) {
        const long long tolerance = m_xyDriver->getPosTolerance();
        if (std::llabs((long long)x - m_xyFieldTarget.x()) > tolerance) {
            theLBXPosStatus->setPixmap(m_ledRed);
            return;
        }
        if (std::llabs((long long)y - m_xyFieldTarget.y()) > tolerance) {
            theLBYPosStatus->setPixmap(m_ledRed);
            return;
        }
    }
    theLBXPosStatus->setPixmap(m_ledGreen);
    theLBYPosStatus->setPixmap(m_ledGreen);
}

void TaGuiXYZStage::slotZMoveFinished(int aPos, bool aBreak)
{
    if (!m_zDriver)
        return;
    showZPosition(aPos);
    const bool offTarget = m_zFieldMove && std::llabs((long long)aPos - m_zFieldTarget) > m_zDriver->getPosTolerance();
    theLBZPosStatus->setPixmap(aBreak || offTarget ? m_ledRed : m_ledGreen);
    m_zFieldMove = false;
    m_zCourse.finished();
    markCurrentZ(aPos);
}

void TaGuiXYZStage::markCurrentXY(int x, int y)
{
    const std::array<QPushButton*, 4> buttons = positionButtons();
    const float tolerance = float(m_xyDriver->getPosTolerance());
    for (int entry = 0; entry < m_positions.size() && entry < 4; ++entry) {
        if (const std::optional<TaStagePoint>& point = m_positions.at(entry))
            setCurrent(buttons.at(size_t(entry)), within(point->x, float(x), tolerance) && within(point->y, float(y), tolerance));
    }
}

// The XY part counts only while the XY stage is active; its position is the one it reported last.
void TaGuiXYZStage::markCurrentZ(int z)
{
    const bool xyActive = m_xyDriver && m_xyDriver->isDeviceActivated();
    std::optional<QPoint> xy;
    float xyTolerance = 0.0f;
    if (xyActive) {
        xy = TaStageValues::xyPointOf(m_xyDriver->getParamValue(ZuAccessoryDriver::AccParamXYPos));
        if (!xy)
            return;
        xyTolerance = float(m_xyDriver->getPosTolerance());
    }
    const float zTolerance = float(m_zDriver->getPosTolerance());
    const std::array<QPushButton*, 4> buttons = positionButtons();
    for (int entry = 0; entry < m_positions.size() && entry < 4; ++entry) {
        const std::optional<TaStagePoint>& point = m_positions.at(entry);
        if (!point)
            continue;
        const bool xyMatches = !xyActive || (within(float(xy->x()), point->x, xyTolerance)
                                             && within(float(xy->y()), point->y, xyTolerance));
        setCurrent(buttons.at(size_t(entry)), xyMatches && within(point->z, float(z), zTolerance));
    }
}
