// The Home buttons of the stage panel: activating a drive, the activation's result and the set-up
// of the drive's controls from its driver.
#include "TaGuiXYZStage.h"

#include "QtThumbWheel.h"
#include "TaCustomSpinBox.h"
#include "TaProgressIndicator.h"
#include "TaStageSpeed.h"
#include "TaStageValues.h"
#include "ZuDebugLines.h"
#include "ZuXYDriver.h"
#include "ZuZDriver.h"

#include <QDebug>
#include <QSignalBlocker>

namespace {

// A velocity field follows its parameter when the driver has one, else it stays disabled.
void setUpVelocityField(TaCustomSpinBox& field, const ZuAccessoryDriver& driver, int velocityId)
{
    // A driver without this velocity parameter gets a disabled field, whose range and value are
    // left as they were.
    if (!driver.hasParam(velocityId)) {
        field.setEnabled(false);
        return;
    }
    const QPair<QVariant, QVariant>& limits = driver.getParamMinMax(velocityId);
    // Setting the range can clamp the old value and so change it, just as setting the value can.
    // The field's signals are held back for both, so that showing the driver's velocity is not
    // taken for an input by the operator.
    const QSignalBlocker blocker(field);
    field.setRange(limits.first.toInt(), limits.second.toInt());
    field.setValue(driver.getParamValue(velocityId).toInt());
    field.setEnabled(true);
}

// The reported value of a position parameter, or its default while none was reported.
QVariant positionOf(const ZuAccessoryDriver& driver, int positionId)
{
    // An invalid QVariant counts as not reported. The default may be invalid too, so callers test
    // the result before they show it.
    const QVariant& value = driver.getParamValue(positionId);
    return value.isValid() ? value : driver.getParamDefault(positionId);
}

// Narrowing a range moves a value that lies outside it. The blocker keeps that correction from
// going out as a new target.
template <typename Control>
void setRangeQuietly(Control* control, int minimum, int maximum)
{
    const QSignalBlocker blocker(control);
    control->setRange(minimum, maximum);
}

template <typename Control>
void setQuietly(Control* control, int value)
{
    const QSignalBlocker blocker(control);
    control->setValue(value);
}

} // namespace

// One button with three meanings, chosen by the drive's two flags: an active drive starts its
// reference run, a pending one is told to stop, and otherwise the driver is looked up and
// activated. The active flag is tested first.
void TaGuiXYZStage::slotHomeXY()
{
    if (m_xyActivated) {
        if (!m_xyDriver)
            return;
        // Setting a field from code sends nothing: only editingFinished moves the stage.
        theSbXPos->setValue(0);
        theSbYPos->setValue(0);
        // The reference run owns the stage, wherever the operator's targets were headed, until the
        // driver reports its end.
        m_xyCourse.started(TaDriveMotion::Mover::Home);
        // The course is marked as a Home run before this call, so whatever the driver reports from
        // within it already finds the run noted.
        m_xyDriver->moveToReference();
    } else if (m_xyActivationPending) {
        // The pending flag stays set after the stop. It is cleared when the activation's result
        // reaches takeActivationResult or when the driver is let go, and until then another press
        // sends stop again.
        if (m_xyDriver)
            m_xyDriver->stop();
    } else {
        checkXYAccessory();
    }
}

// Works like slotHomeXY with the Z drive's own flags, driver and course, so one drive can be
// activated or homed while the other is in a different state.
void TaGuiXYZStage::slotHomeZ()
{
    if (m_zActivated) {
        if (!m_zDriver)
            return;
        theSbZPos->setValue(0);
        m_zCourse.started(TaDriveMotion::Mover::Home);
        m_zDriver->moveToReference();
    } else if (m_zActivationPending) {
        if (m_zDriver)
            m_zDriver->stop();
    } else {
        checkZAccessory();
    }
}

void TaGuiXYZStage::checkXYAccessory()
{
    // The cast gives null both when the map has no such driver and when the entry is of another
    // class, so one test of the pointer covers both cases.
    auto* found = qobject_cast<ZuXYDriver*>(findAccessoryDriver(isRemoteCamera(), ZuAccessoryDriver::AccTypeXY));
    const bool connected = found && found->isDeviceConnected();
    if (found)
        qCDebug(zuDebugLines) << "XY driver connected: " << connected;
    if (!connected) {
        disableXYControls();
        m_xyActivated = false;
        return;
    }
    // Another driver than last time takes over. The old one is cut off from the panel completely,
    // so its late positions and results cannot reach the controls of the new one, and the course
    // is reset because its targets belonged to the old stage.
    if (m_xyDriver != found) {
        if (m_xyDriver)
            disconnect(m_xyDriver, nullptr, this, nullptr);
        m_xyDriver = found;
        m_xyCourse.reset();
        connect(found, &QObject::destroyed, this, &TaGuiXYZStage::xyDriverDestroyed, Qt::UniqueConnection);
    }

    startActivation(m_xyDriver, &TaGuiXYZStage::slotDeviceXYActivated, &TaGuiXYZStage::setXYHomeTexts,
                    m_xyActivationPending, QStringLiteral("ZuXYDriver::activateDevice() failed."),
                    QStringLiteral("TaGuiXYZStage::checkXYAccessory"));
}

// A Z driver found earlier stays in use when the lookup now finds none.
void TaGuiXYZStage::checkZAccessory()
{
    auto* found = qobject_cast<ZuZDriver*>(findAccessoryDriver(isRemoteCamera(), ZuAccessoryDriver::AccTypeZ));
    if (found && m_zDriver != found) {
        if (m_zDriver)
            disconnect(m_zDriver, nullptr, this, nullptr);
        m_zDriver = found;
        m_zCourse.reset();
        connect(found, &QObject::destroyed, this, &TaGuiXYZStage::zDriverDestroyed, Qt::UniqueConnection);
    }
    // The driver held by the panel is asked here, not the one just found, unlike in
    // checkXYAccessory. This is what lets an earlier Z driver go on when the lookup returns null.
    const bool connected = m_zDriver && m_zDriver->isDeviceConnected();
    if (found)
        qCDebug(zuDebugLines) << "Z driver connected: " << connected;
    if (!connected) {
        disableZControls();
        return;
    }

    startActivation(m_zDriver, &TaGuiXYZStage::slotDeviceZActivated, &TaGuiXYZStage::setZHomeTexts,
                    m_zActivationPending, QStringLiteral("ZuZDriver::activateDevice() failed."),
                    QStringLiteral("TaGuiXYZStage::checkZAccessory"));
}

// Whether the driver finishes at once, fails at once or reports later, the result ends in the same
// slot, so the set-up of the controls and the error handling exist once. Only the pending case
// needs the signal connection and the "Stop" text.
void TaGuiXYZStage::startActivation(ZuAccessoryDriver* driver, ActivationSlot slot, HomeTextSetter setHomeTexts,
                                    bool& pending, const QString& failure, const QString& source)
{
    // The progress display starts before the driver is called because an immediate result runs the
    // slot inside this function, and takeActivationResult ends the display there.
    TaProgressIndicator::getInstance()->startProgress(0u, true);
    const int result = driver->activateDevice(true);
    if (result == ZuAccessoryDriver::AccessoryActivationPending) {
        connect(driver, &ZuAccessoryDriver::signalDeviceActivated, this, slot, Qt::UniqueConnection);
        (this->*setHomeTexts)(tr("Stop"));
        pending = true;
    } else if (result == ZuAccessoryDriver::AccessoryActivationFailed) {
        (this->*slot)(ZuAppStatus(ZuAppStatus::Error, 0, failure, source));
    } else {
        (this->*slot)(ZuAppStatus());
    }
}

bool TaGuiXYZStage::takeActivationResult(ZuAccessoryDriver* driver, ActivationSlot slot, const ZuAppStatus& st,
                                         bool& pending, bool& activated, HomeTextSetter setHomeTexts,
                                         const QString& source, int destination)
{
    // The connection serves one activation. Left in place, a later signal from the driver would
    // run the whole set-up again. After an immediate result there is nothing to disconnect, which
    // does no harm.
    disconnect(driver, &ZuAccessoryDriver::signalDeviceActivated, this, slot);
    TaProgressIndicator::getInstance()->breakProgress(true);
    pending = false;
    // On success the active flag is left alone here: the calling slot sets it once the controls
    // are set up.
    if (!st.isError())
        return true;
    // The driver's own status is passed along as the cause, so the log keeps the reason beneath
    // the general message.
    ZuAppStatus failed(ZuAppStatus::Error, 0, tr("Device activation failed."), source, st);
    failed.setPreferredDestination(destination);
    failed.logStatus();
    // With both flags false and the text back to "Init", the next press of the button starts a
    // fresh activation.
    activated = false;
    (this->*setHomeTexts)(tr("Init"));
    return false;
}

void TaGuiXYZStage::slotDeviceXYActivated(ZuAppStatus st)
{
    // A late result for a driver the panel has forgotten changes nothing.
    if (!m_xyDriver
        || !takeActivationResult(m_xyDriver, &TaGuiXYZStage::slotDeviceXYActivated, st, m_xyActivationPending,
                                 m_xyActivated, &TaGuiXYZStage::setXYHomeTexts,
                                 QStringLiteral("TaGuiXYZStage::slotDeviceXYActivated"), ZuAppStatus::DestDialog))
        return;

    setXYHomeTexts(tr("Home"));
    theTbStopXYe->setVisible(m_xyDriver->hasParam(ZuAccessoryDriver::AccParamBreak));
    theTbStopXY->show();
    // The same driver can be activated more than once. The unique connection keeps a second
    // activation from delivering each position twice.
    connect(m_xyDriver, &ZuXYDriver::signalXYPosition, this, &TaGuiXYZStage::slotXYPosition, Qt::UniqueConnection);
    connect(m_xyDriver, &ZuXYDriver::signalXYMoveFinished, this, &TaGuiXYZStage::slotXYMoveFinished,
            Qt::UniqueConnection);
    // The ranges come before the position: a control clamps its value to its current range, so a
    // position set first could be cut to the old limits.
    setUpXYRanges();

    const std::optional<QPoint> position =
        TaStageValues::xyPointOf(positionOf(*m_xyDriver, ZuAccessoryDriver::AccParamXYPos));
    if (position) {
        theLBXPos->setText(QString::number(position->x()));
        theLBXPosAdv->setText(QString::number(position->x()));
        setQuietly(theTWXPos, position->x());
        setQuietly(theSbXPos, position->x());
        theLBYPos->setText(QString::number(position->y()));
        theLBYPosAdv->setText(QString::number(position->y()));
        setQuietly(theTWYPos, position->y());
        setQuietly(theSbYPos, position->y());
    }
    // Without a readable position the controls stay disabled, since they would show a place where
    // the stage may not be.
    setControlsEnabled({theLBXPos, theTWXPos, theSbXPos, theLBYPos, theTWYPos, theSbYPos, thePBCalibrate},
                       position.has_value());

    theChBXRev->setEnabled(m_xyDriver->hasParam(ZuAccessoryDriver::AccParamXReverse));
    theChBYRev->setEnabled(m_xyDriver->hasParam(ZuAccessoryDriver::AccParamYReverse));
    {
        // The boxes take over the driver's state here. Their signals are blocked so that this does
        // not count as a change by the operator.
        const QSignalBlocker xBlocker(theChBXRev);
        const QSignalBlocker yBlocker(theChBYRev);
        theChBXRev->setChecked(m_xyDriver->getParamValue(ZuAccessoryDriver::AccParamXReverse).toBool());
        theChBYRev->setChecked(m_xyDriver->getParamValue(ZuAccessoryDriver::AccParamYReverse).toBool());
    }

    TaStageSpeed::setUpSlider(*theSLXSpeed, *m_xyDriver, ZuAccessoryDriver::AccParamXSpeed);
    TaStageSpeed::setUpSlider(*theSLYSpeed, *m_xyDriver, ZuAccessoryDriver::AccParamYSpeed);
    setUpVelocityField(*theSbXVel, *m_xyDriver, ZuAccessoryDriver::AccParamXVelocity);
    setUpVelocityField(*theSbYVel, *m_xyDriver, ZuAccessoryDriver::AccParamYVelocity);

    theLBXPosStatus->setPixmap(m_ledGreen);
    theLBYPosStatus->setPixmap(m_ledGreen);
    // From here on the Home button starts the reference run instead of an activation.
    m_xyActivated = true;
}

// Needs both corners of the travel. If either cannot be read as a point, the ranges, the position
// buttons and the stored positions stay as they were.
void TaGuiXYZStage::setUpXYRanges()
{
    const QPair<QVariant, QVariant>& range = m_xyDriver->getParamMinMax(ZuAccessoryDriver::AccParamXYPos);
    const std::optional<QPoint> minimum = TaStageValues::xyPointOf(range.first);
    const std::optional<QPoint> maximum = TaStageValues::xyPointOf(range.second);
    if (!minimum || !maximum)
        return;
    // Without an active Z drive the centre's z is the middle of (0, -1).
    int zMin = 0;
    int zMax = -1;
    if (m_zDriver && m_zDriver->isDeviceActivated()) {
        const QPair<QVariant, QVariant>& zRange = m_zDriver->getParamMinMax(ZuAccessoryDriver::AccParamZPos);
        zMin = zRange.first.toInt();
        zMax = zRange.second.toInt();
    }
    setRangeQuietly(theTWXPos, minimum->x(), maximum->x());
    setRangeQuietly(theSbXPos, minimum->x(), maximum->x());
    setRangeQuietly(theTWYPos, minimum->y(), maximum->y());
    setRangeQuietly(theSbYPos, minimum->y(), maximum->y());
    for (QPushButton* button : {thePbPos1, thePbPos2, thePbPos3, thePbPosCent, thePbPosSet})
        button->setEnabled(true);

    // Resizing keeps entries that exist and adds empty ones, so entries 0 to 3 can be indexed from
    // here on.
    m_positions.resize(4);
    // Each limit becomes a float before the addition, so the sum cannot overflow an int. Limits of
    // -50000 and 150000 give a centre of 50000.
    m_positions[0] = TaStagePoint{(float(minimum->x()) + float(maximum->x())) * 0.5f,
                                  (float(minimum->y()) + float(maximum->y())) * 0.5f,
                                  (float(zMin) + float(zMax)) * 0.5f};
    m_stageName = m_xyDriver->getParamValue(ZuAccessoryDriver::AccParamName).toString();
    loadCustomPositions({float(minimum->x()), float(minimum->y()), float(zMin)},
                        {float(maximum->x()), float(maximum->y()), float(zMax)});
}

void TaGuiXYZStage::slotDeviceZActivated(ZuAppStatus st)
{
    // A Z drive that could not start is no reason to stop the operator: the log only.
    if (!m_zDriver
        || !takeActivationResult(m_zDriver, &TaGuiXYZStage::slotDeviceZActivated, st, m_zActivationPending,
                                 m_zActivated, &TaGuiXYZStage::setZHomeTexts,
                                 QStringLiteral("TaGuiXYZStage::slotDeviceZActivated"), ZuAppStatus::DestNone))
        return;

    setZHomeTexts(tr("Home"));
    theTbStopZe->setVisible(m_zDriver->hasParam(ZuAccessoryDriver::AccParamBreak));
    theTbStopZ->show();
    connect(m_zDriver, &ZuZDriver::signalZPosition, this, &TaGuiXYZStage::slotZPosition, Qt::UniqueConnection);
    connect(m_zDriver, &ZuZDriver::signalZMoveFinished, this, &TaGuiXYZStage::slotZMoveFinished,
            Qt::UniqueConnection);
    // As for XY, the range must be in place before the position is set, or the old limits could
    // clamp it.
    setUpZRanges();

    const QVariant position = positionOf(*m_zDriver, ZuAccessoryDriver::AccParamZPos);
    if (position.isValid()) {
        const int z = position.toInt();
        theLBZPos->setText(QString::number(z));
        theLBZPosAdv->setText(QString::number(z));
        setQuietly(theTWZPos, z);
        setQuietly(theSbZPos, z);
    }
    setControlsEnabled({theLBZPos, theSbZPos, theTWZPos}, position.isValid());

    TaStageSpeed::setUpSlider(*theSLZSpeed, *m_zDriver, ZuAccessoryDriver::AccParamZSpeed);
    setUpVelocityField(*theSbZVel, *m_zDriver, ZuAccessoryDriver::AccParamZVelocity);
    theLBZPosStatus->setPixmap(m_ledGreen);
    m_zActivated = true;
}

// Sets the limits of the Z controls and brings the z of positions already loaded into line with
// them. Either drive may be activated first: setUpXYRanges reads the Z limits itself when the Z
// drive is already active.
void TaGuiXYZStage::setUpZRanges()
{
    const QPair<QVariant, QVariant>& range = m_zDriver->getParamMinMax(ZuAccessoryDriver::AccParamZPos);
    if (!range.first.isValid() || !range.second.isValid())
        return;
    const int minimum = range.first.toInt();
    const int maximum = range.second.toInt();
    setRangeQuietly(theTWZPos, minimum, maximum);
    setRangeQuietly(theSbZPos, minimum, maximum);
    // The list is empty until the XY ranges have been set up, so there is nothing to adjust yet.
    if (m_positions.isEmpty())
        return;
    if (m_positions[0])
        m_positions[0]->z = (float(minimum) + float(maximum)) * 0.5f;
    // Starts at 1 because entry 0 is the computed centre. With limits of 0 and 10000, a stored z
    // of 12000 becomes 10000. Only the copy in memory changes here, and empty entries stay empty.
    for (int entry = 1; entry < m_positions.size(); ++entry) {
        if (m_positions[entry])
            m_positions[entry]->z = qBound(float(minimum), m_positions[entry]->z, float(maximum));
    }
}
