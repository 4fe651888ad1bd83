/*
 * Provides stage, focus and light drivers for tests that move no hardware: they log the calls they
 * receive, answer from a setup struct, and change position only when the test says so. A device's
 * parameters enter its table on successful activation and leave it on deactivation. A set request
 * is logged, possibly refused, checked and stored by the base class, and then handed to the test's
 * hook or filed under the selected LED. Results travel back through the report and finish methods,
 * which store a value and emit a signal. The plug-in builds drivers from its entries list, which
 * must be filled before drivers are created by name.
 */
#include "ScriptedStageDrivers.h"

#include "DeviceParamDescr.h"
#include "FakeCameraDriver.h"

namespace {

const QString kCameraDriverName = QStringLiteral("Fake camera driver");

// The fake cameras with the size of their live frames (camera parameter 23), which the stage
// calibration reads.
class ImagingFakeCamera : public FakeCameraDriver
{
public:
    ImagingFakeCamera()
    {
        // Both fake devices announce the default frameSize of CalibrationWorld, so the announced
        // size and the posted frames agree as long as a test changes neither.
        for (int device : {kDeviceA, kDeviceB})
            addParam(device, CamParamImageSize, QStringLiteral("image_size"), QVariant::Size, QSize(1920, 1080), 0);
    }
};

QString textOf(const QVariant& value)
{
    // QVariant::toString() gives an empty string for a list, so without this branch the log would
    // lose the coordinates of a move. The elements are joined without spaces, and tests that
    // compare log texts depend on that.
    if (value.userType() == QMetaType::QVariantList) {
        QStringList parts;
        for (const QVariant& element : value.toList())
            parts << element.toString();
        return QStringLiteral("[") + parts.join(QLatin1Char(',')) + QStringLiteral("]");
    }
    return value.toString();
}

DeviceParamDescr speedDescr(int id, const QString& name, const ScriptedSetup& setup)
{
    // Must return before the preset code, whose at() needs a non-empty list.
    if (setup.presets.isEmpty())
        return DeviceParamDescr(id, name, QVariant::Int, 0, qMakePair(QVariant(-setup.speedLimit), QVariant(setup.speedLimit)),
                                0);
    DeviceParamDescr::NamedValues named;
    for (int preset : setup.presets)
        named.append(qMakePair(QStringLiteral("speed %1").arg(preset), QVariant(preset)));
    // The default is the middle preset, or the upper of the two middle ones: for 100, 300, 500 the
    // index is 3 / 2 = 1, giving 300; for 100, 300 it is also 1, giving 300.
    return DeviceParamDescr(id, name, QVariant::Int, setup.presets.at(setup.presets.size() / 2), named, 0);
}

// The default is fixed at 500, so a setup needs a velocityMax of at least 500 to keep it within
// the limits.
DeviceParamDescr velocityDescr(int id, const QString& name, const ScriptedSetup& setup)
{
    return DeviceParamDescr(id, name, QVariant::Int, 500, qMakePair(QVariant(1), QVariant(setup.velocityMax)), 0);
}

} // namespace

template <typename Base>
ZuAppStatus ScriptedDriver<Base>::setParamValue(int id, const QVariant& value)
{
    // Logged before the refusal check, so a test also sees the attempts that were turned down.
    calls.add(QStringLiteral("set %1 %2").arg(id).arg(textOf(value)));
    // A refusal returns before the base class is reached: the stored value stays as it was and
    // onSet is not called.
    if (setup.refused.contains(id))
        return ZuAppStatus(ZuAppStatus::Error, 7, QStringLiteral("Refused by the script"),
                           QStringLiteral("%1::setParamValue").arg(this->metaObject()->className()));
    const ZuAppStatus status = Base::setParamValue(id, value);
    // The hook runs after the value is stored, and only for accepted values. CalibrationWorld
    // starts its simulated motion from here when a relative move is set.
    if (status.isOk() && onSet)
        onSet(id, value);
    return status;
}

// The member template is defined in this source file, so each base in use has to be instantiated
// here; a further base needs its own line.
template class ScriptedDriver<ZuXYDriver>;
template class ScriptedDriver<ZuZDriver>;

ScriptedXYDriver::ScriptedXYDriver(const QString& name, const ScriptedSetup& setup)
    : ScriptedDriver<ZuXYDriver>(AccTypeXY, name, setup)
{
}

// Runs when activation succeeds and reads the setup at that moment; later changes to travel,
// presets or optional parameters show only after another activation. CalibrationWorld reads
// position and limits in its constructor, so activate the driver before creating one.
void ScriptedXYDriver::registerDeviceParams()
{
    DeviceParamTable& table = paramTable();
    const QVariantList minimum = setup.shortLimits ? QVariantList{setup.travelMin}
                                                   : QVariantList{setup.travelMin, setup.travelMin};
    const QVariantList maximum = setup.shortLimits ? QVariantList{setup.travelMax}
                                                   : QVariantList{setup.travelMax, setup.travelMax};
    table.insert(DeviceParamDescr(AccParamXYPos, QStringLiteral("XY Pos um"), QVariant::List, setup.position,
                                  qMakePair(QVariant(minimum), QVariant(maximum)), 0));
    // Has no limits of its own; whoever simulates the move has to stop it at the ends of the
    // travel, as CalibrationWorld does.
    table.insert(DeviceParamDescr(AccParamXYRel, QStringLiteral("XY Rel"), QVariant::List, QVariantList{0, 0}, 0));
    table.insert(speedDescr(AccParamXSpeed, QStringLiteral("X Speed"), setup));
    table.insert(speedDescr(AccParamYSpeed, QStringLiteral("Y Speed"), setup));
    if (setup.velocity) {
        table.insert(velocityDescr(AccParamXVelocity, QStringLiteral("X Velocity"), setup));
        table.insert(velocityDescr(AccParamYVelocity, QStringLiteral("Y Velocity"), setup));
    }
    if (setup.reverse) {
        table.insert(DeviceParamDescr(AccParamXReverse, QStringLiteral("X Reverse"), QVariant::Bool, false, 0));
        table.insert(DeviceParamDescr(AccParamYReverse, QStringLiteral("Y Reverse"), QVariant::Bool, false, 0));
    }
    if (setup.breaks)
        table.insert(DeviceParamDescr(AccParamBreak, QStringLiteral("Break"), QVariant::Bool, false, -1));
}

void ScriptedXYDriver::report(int x, int y)
{
    // Stored before the signal, so a slot that reads the position parameter finds the new place.
    // This bypasses setParamValue, so the log and onSet see only requests, not reports.
    setParamValueDirect(AccParamXYPos, QVariantList{x, y});
    emit signalXYPosition(x, y);
}

void ScriptedXYDriver::finish(int x, int y, bool broken)
{
    // The coordinates are the absolute place where the stage stands, and they are stored for a
    // broken move too.
    setParamValueDirect(AccParamXYPos, QVariantList{x, y});
    emit signalXYMoveFinished(x, y, broken);
}

ScriptedZDriver::ScriptedZDriver(const QString& name, const ScriptedSetup& setup)
    : ScriptedDriver<ZuZDriver>(AccTypeZ, name, setup)
{
}

void ScriptedZDriver::registerDeviceParams()
{
    DeviceParamTable& table = paramTable();
    // Z starts at 0 whatever the setup's position says; position, shortLimits and reverse are used
    // by the XY driver alone.
    table.insert(DeviceParamDescr(AccParamZPos, QStringLiteral("Z Pos um"), QVariant::Int, 0,
                                  qMakePair(QVariant(setup.travelMin), QVariant(setup.travelMax)), 0));
    table.insert(speedDescr(AccParamZSpeed, QStringLiteral("Z Speed"), setup));
    if (setup.velocity)
        table.insert(velocityDescr(AccParamZVelocity, QStringLiteral("Z Velocity"), setup));
    if (setup.breaks)
        table.insert(DeviceParamDescr(AccParamBreak, QStringLiteral("Break"), QVariant::Bool, false, -1));
}

void ScriptedZDriver::report(int z)
{
    setParamValueDirect(AccParamZPos, z);
    emit signalZPosition(z);
}

void ScriptedZDriver::finish(int z, bool broken)
{
    setParamValueDirect(AccParamZPos, z);
    emit signalZMoveFinished(z, broken);
}

ScriptedLightDriver::ScriptedLightDriver(const QString& name, const ScriptedLightSetup& lightSetup) : setup(lightSetup)
{
    setIdentity(AccTypeLight, name, setup.remote ? AccCapRemote : 0);
    // The LED memory exists before activation, so ledValue works at once. With ledMaximum 2, LEDs
    // 0, 1 and 2 start at intensities 10, 20 and 30. Prefilling ends at LED 255, and a higher one
    // yields invalid values until something is set on it.
    for (int led = 0; led <= qMin(setup.ledMaximum, 255); ++led) {
        if (setup.intensityValues)
            m_leds[led][AccParamLightIntensity] = 10 * (led + 1);
        m_leds[led][AccParamSourceColor] = 0;
        m_leds[led][AccParamSourceType] = 5;
    }
}

int ScriptedLightDriver::activateDevice(bool on)
{
    calls.add(QStringLiteral("activate %1").arg(on ? 1 : 0));
    // Switching off takes effect at once and reports done. Switching on with a failed or pending
    // answer leaves the parameters out; a pending one is completed by finishActivation.
    if (!on || setup.activation == AccessoryActivationDone)
        setActive(on);
    return on ? setup.activation : int(AccessoryActivationDone);
}

void ScriptedLightDriver::finishActivation(const ZuAppStatus& status)
{
    // The parameters are in place before the signal goes out, so a listener can read them straight
    // away.
    if (status.isOk())
        setActive(true);
    emit signalDeviceActivated(status);
}

void ScriptedLightDriver::setActive(bool on)
{
    if (!on) {
        // Only the parameters go; m_leds is kept, so values set on the LEDs survive a
        // deactivation.
        removeDeviceParams();
        setActivatedFlag(false);
        return;
    }
    DeviceParamTable& table = paramTable();
    table.insert(DeviceParamDescr(AccParamLedIndex, QStringLiteral("LED Index"), QVariant::Int, 0,
                                  qMakePair(QVariant(0), QVariant(setup.ledMaximum)), 0));
    const QVariant intensityDefault = setup.intensityValues ? QVariant(50) : QVariant();
    // Both limits must be valid; if either is missing, the parameter gets none.
    if (setup.intensityMin.isValid() && setup.intensityMax.isValid())
        table.insert(DeviceParamDescr(AccParamLightIntensity, QStringLiteral("Intensity"), QVariant::Int,
                                      intensityDefault, qMakePair(setup.intensityMin, setup.intensityMax), 0));
    else
        table.insert(DeviceParamDescr(AccParamLightIntensity, QStringLiteral("Intensity"), QVariant::Int,
                                      intensityDefault, 0));
    if (setup.colour)
        table.insert(DeviceParamDescr(AccParamSourceColor, QStringLiteral("Source Color"), QVariant::Int, 0,
                                      DeviceParamDescr::NamedValues{{QStringLiteral("White"), 0},
                                                                    {QStringLiteral("Red"), 1},
                                                                    {QStringLiteral("Green"), 2}},
                                      0));
    if (setup.type)
        table.insert(DeviceParamDescr(AccParamSourceType, QStringLiteral("Source Type"), QVariant::Int, 5,
                                      DeviceParamDescr::NamedValues{{QStringLiteral("LED"), 5},
                                                                    {QStringLiteral("Halogen"), 6}},
                                      0));
    setActivatedFlag(true);
    // Needs the parameters inserted above, since showLed skips absent ones. It replaces the
    // defaults with LED 0's own values: the intensity then reads 10, not the default 50.
    showLed(0);
}

void ScriptedLightDriver::showLed(int led)
{
    // Copies the LED's memory into the visible parameters directly, so selecting an LED adds no
    // further set calls to the log and does not write back to m_leds.
    for (int id : {int(AccParamLightIntensity), int(AccParamSourceColor), int(AccParamSourceType)}) {
        if (hasParam(id))
            setParamValueDirect(id, m_leds.value(led).value(id));
    }
}

ZuAppStatus ScriptedLightDriver::setParamValue(int id, const QVariant& value)
{
    calls.add(QStringLiteral("set %1 %2").arg(id).arg(textOf(value)));
    if (setup.refused.contains(id))
        return ZuAppStatus(ZuAppStatus::Error, 7, QStringLiteral("Refused by the script"),
                           QStringLiteral("ScriptedLightDriver::setParamValue"));
    const ZuAppStatus status = ZuLightDriver::setParamValue(id, value);
    if (!status.isOk())
        return status;
    if (id == AccParamLedIndex)
        showLed(value.toInt());
    else
        m_leds[getParamValue(AccParamLedIndex).toInt()][id] = value;
    return status;
}

QStringList ScriptedStagePlugin::getPhotoDeviceDriverNames()
{
    return {kCameraDriverName};
}

QStringList ScriptedStagePlugin::getAccessoryDriverNames()
{
    QStringList names;
    for (const Entry& entry : qAsConst(entries))
        names << entry.name;
    return names;
}

bool ScriptedStagePlugin::createPhotoDeviceDriver(const QString& name, ZuPhotoDeviceDriver*& driver)
{
    driver = name == kCameraDriverName ? new ImagingFakeCamera() : nullptr;
    return driver != nullptr;
}

bool ScriptedStagePlugin::createAccessoryDriver(const QString& name, ZuAccessoryDriver** driver, ZuAppStatus& status)
{
    // The first entry with the name wins, so a later duplicate is never created. Any type other
    // than XY or light becomes a Z driver.
    for (const Entry& entry : qAsConst(entries)) {
        if (entry.name != name)
            continue;
        if (entry.type == ZuAccessoryDriver::AccTypeXY)
            *driver = new ScriptedXYDriver(name, entry.setup);
        else if (entry.type == ZuAccessoryDriver::AccTypeLight)
            *driver = new ScriptedLightDriver(name, entry.light);
        else
            *driver = new ScriptedZDriver(name, entry.setup);
        // Kept as a guarded pointer that turns null when the driver is deleted, so lookups pass
        // over it and the plug-in must not delete it.
        m_created.append(*driver);
        return true;
    }
    status.setStatus(ZuAppStatus::Error, 0, QStringLiteral("No scripted driver \"%1\"").arg(name),
                     QStringLiteral("ScriptedStagePlugin::createAccessoryDriver"));
    return false;
}

ScriptedXYDriver* ScriptedStagePlugin::xy(const QString& name) const
{
    // Gives null when the first living driver of that name is of another type; the search does not
    // go on to a later one.
    return byName<ScriptedXYDriver>(name);
}

ScriptedLightDriver* ScriptedStagePlugin::light(const QString& name) const
{
    return byName<ScriptedLightDriver>(name);
}

ScriptedZDriver* ScriptedStagePlugin::z(const QString& name) const
{
    return byName<ScriptedZDriver>(name);
}
