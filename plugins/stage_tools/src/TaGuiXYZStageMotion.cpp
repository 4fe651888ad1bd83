// The motion controls of the stage panel (targets, speeds, velocities, reversal, stop and break)
// and the feedback of the drivers' reports (read-outs, LEDs and the "current" position buttons).
#include "TaGuiXYZStage.h"

#include "QtThumbWheel.h"
#include "TaCustomSpinBox.h"
#include "TaPictureAtRest.h"
#include "TaStageSpeed.h"
#include "TaStageValues.h"
#include "ZuXYDriver.h"
#include "ZuZDriver.h"

#include <QSignalBlocker>
#include <cmath>

namespace {

bool within(float a, float b, float tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

} // namespace

// The hidden thumb wheels follow the reports as the fields do: the wheel that changed gives its
// axis, the other axis keeps the target it is on its way to.
void TaGuiXYZStage::slotSetXY()
{
    if (!m_xyDriver)
        return;
    const QPoint standing(theTWXPos->value(), theTWYPos->value());
    const bool onX = sender() != theTWYPos;
    sendXYTarget(onX ? TaStageXYTarget::Axis::X : TaStageXYTarget::Axis::Y,
                 onX ? theTWXPos->value() : theTWYPos->value(), standing);
}

// A number confirmed for one axis goes out with the other axis's own target, if it has one: the
// reported position of an axis on its way would stop it there. Nothing is sent for the number an
// axis stands at, unless it is on its way elsewhere: then that number stops it there.
void TaGuiXYZStage::slotSetXYAdv()
{
    if (!m_xyDriver)
        return;
    const std::optional<QPoint> standing =
        TaStageValues::xyPointOf(m_xyDriver->getParamValue(ZuAccessoryDriver::AccParamXYPos));
    if (!standing)
        return;
    const auto arrived = [](int value, int standsAt, std::optional<int> target) {
        return value == standsAt && target.value_or(value) == value;
    };
    if (sender() == theSbXPos && !arrived(theSbXPos->value(), standing->x(), m_xyTarget.x())) {
        m_xFieldMove = true;
        sendXYTarget(TaStageXYTarget::Axis::X, theSbXPos->value(), *standing);
    } else if (sender() == theSbYPos && !arrived(theSbYPos->value(), standing->y(), m_xyTarget.y())) {
        m_yFieldMove = true;
        sendXYTarget(TaStageXYTarget::Axis::Y, theSbYPos->value(), *standing);
    }
}

void TaGuiXYZStage::sendXYTarget(TaStageXYTarget::Axis axis, int value, const QPoint& standing)
{
    const QPoint target = m_xyTarget.with(axis, value, standing);
    m_xyTarget.set(axis, value);
    m_xyFieldTarget = target;
    TaPictureAtRest::sendMove(m_xyDriver, ZuAccessoryDriver::AccParamXYPos, TaStageValues::listOf(target));
}

void TaGuiXYZStage::slotSetZ()
{
    if (m_zDriver)
        TaPictureAtRest::sendMove(m_zDriver, ZuAccessoryDriver::AccParamZPos, theTWZPos->value());
}

void TaGuiXYZStage::slotSetZAdv()
{
    if (!m_zDriver)
        return;
    m_zFieldMove = true;
    m_zFieldTarget = theSbZPos->value();
    TaPictureAtRest::sendMove(m_zDriver, ZuAccessoryDriver::AccParamZPos, m_zFieldTarget);
}

void TaGuiXYZStage::sendSpeed(ZuAccessoryDriver* driver, int speedId, int sliderValue)
{
    if (!driver)
        return;
    // A jog, and the stop at its end, take the whole XY drive in every driver.
    if (driver == m_xyDriver)
        m_xyTarget.clear();
    if (sliderValue == 0) {
        if (auto* xy = qobject_cast<ZuXYDriver*>(driver))
            xy->stop();
        else if (auto* z = qobject_cast<ZuZDriver*>(driver))
            z->stop();
    }
    const std::optional<int> speed = TaStageSpeed::speedFor(*driver, speedId, sliderValue);
    if (!speed)
        return;
    // A speed sets the drive going (a jog); 0 only ends a motion, which reports its end itself.
    if (*speed != 0)
        TaPictureAtRest::sendMove(driver, speedId, *speed);
    else
        driver->setParamValue(speedId, *speed);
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
    m_xyTarget.clear();
    if (m_xyDriver)
        m_xyDriver->stop();
}

void TaGuiXYZStage::slotStopZ()
{
    if (m_zDriver)
        m_zDriver->stop();
}

void TaGuiXYZStage::slotBreakXY()
{
    m_xyTarget.clear();
    if (m_xyDriver)
        m_xyDriver->setParamValue(ZuAccessoryDriver::AccParamBreak, true);
}

void TaGuiXYZStage::slotBreakZ()
{
    if (m_zDriver)
        m_zDriver->setParamValue(ZuAccessoryDriver::AccParamBreak, true);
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
    showXYPosition(aXPos, aYPos);
}

void TaGuiXYZStage::slotZPosition(int aPos)
{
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
    m_xyTarget.clear();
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
