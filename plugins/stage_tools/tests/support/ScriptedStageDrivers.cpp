#include "ScriptedStageDrivers.h"

#include "DeviceParamDescr.h"
#include "FakeCameraDriver.h"


namespace {

const QString kCameraDriverName = QStringLiteral("Fake camera driver");

QString textOf(const QVariant& value)
{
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
    if (setup.presets.isEmpty())
        return DeviceParamDescr(id, name, QVariant::Int, 0, qMakePair(QVariant(-setup.speedLimit), QVariant(setup.speedLimit)),
                                0);
    DeviceParamDescr::NamedValues named;
    for (int preset : setup.presets)
        named.append(qMakePair(QStringLiteral("speed %1").arg(preset), QVariant(preset)));
    return DeviceParamDescr(id, name, QVariant::Int, setup.presets.at(setup.presets.size() / 2), named, 0);
}

DeviceParamDescr velocityDescr(int id, const QString& name)
{
    return DeviceParamDescr(id, name, QVariant::Int, 500, qMakePair(QVariant(1), QVariant(20000)), 0);
}

} // namespace

template <typename Base>
ZuAppStatus ScriptedDriver<Base>::setParamValue(int id, const QVariant& value)
{
    calls.add(QStringLiteral("set %1 %2").arg(id).arg(textOf(value)));
    if (setup.refused.contains(id))
        return ZuAppStatus(ZuAppStatus::Error, 7, QStringLiteral("Refused by the script"),
                           QStringLiteral("%1::setParamValue").arg(this->metaObject()->className()));
    return Base::setParamValue(id, value);
}

template class ScriptedDriver<ZuXYDriver>;
template class ScriptedDriver<ZuZDriver>;

ScriptedXYDriver::ScriptedXYDriver(const QString& name, const ScriptedSetup& setup)
    : ScriptedDriver<ZuXYDriver>(AccTypeXY, name, setup)
{
}

void ScriptedXYDriver::registerDeviceParams()
{
    DeviceParamTable& table = paramTable();
    const QVariantList minimum = setup.shortLimits ? QVariantList{setup.travelMin}
                                                   : QVariantList{setup.travelMin, setup.travelMin};
    const QVariantList maximum = setup.shortLimits ? QVariantList{setup.travelMax}
                                                   : QVariantList{setup.travelMax, setup.travelMax};
    table.insert(DeviceParamDescr(AccParamXYPos, QStringLiteral("XY Pos um"), QVariant::List, setup.position,
                                  qMakePair(QVariant(minimum), QVariant(maximum)), 0));
    table.insert(speedDescr(AccParamXSpeed, QStringLiteral("X Speed"), setup));
    table.insert(speedDescr(AccParamYSpeed, QStringLiteral("Y Speed"), setup));
    if (setup.velocity) {
        table.insert(velocityDescr(AccParamXVelocity, QStringLiteral("X Velocity")));
        table.insert(velocityDescr(AccParamYVelocity, QStringLiteral("Y Velocity")));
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
    setParamValueDirect(AccParamXYPos, QVariantList{x, y});
    emit signalXYPosition(x, y);
}

void ScriptedXYDriver::finish(int x, int y, bool broken)
{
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
    table.insert(DeviceParamDescr(AccParamZPos, QStringLiteral("Z Pos um"), QVariant::Int, 0,
                                  qMakePair(QVariant(setup.travelMin), QVariant(setup.travelMax)), 0));
    table.insert(speedDescr(AccParamZSpeed, QStringLiteral("Z Speed"), setup));
    if (setup.velocity)
        table.insert(velocityDescr(AccParamZVelocity, QStringLiteral("Z Velocity")));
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
    driver = name == kCameraDriverName ? new FakeCameraDriver() : nullptr;
    return driver != nullptr;
}

bool ScriptedStagePlugin::createAccessoryDriver(const QString& name, ZuAccessoryDriver** driver, ZuAppStatus& status)
{
    for (const Entry& entry : qAsConst(entries)) {
        if (entry.name != name)
            continue;
        if (entry.type == ZuAccessoryDriver::AccTypeXY)
            *driver = new ScriptedXYDriver(name, entry.setup);
        else
            *driver = new ScriptedZDriver(name, entry.setup);
        m_created.append(*driver);
        return true;
    }
    status.setStatus(ZuAppStatus::Error, 0, QStringLiteral("No scripted driver \"%1\"").arg(name),
                     QStringLiteral("ScriptedStagePlugin::createAccessoryDriver"));
    return false;
}

ScriptedXYDriver* ScriptedStagePlugin::xy(const QString& name) const
{
    for (const QPointer<ZuAccessoryDriver>& driver : m_created) {
        if (driver && driver->getParamValue(ZuAccessoryDriver::AccParamName).toString() == name)
            return qobject_cast<ScriptedXYDriver*>(driver.data());
    }
    return nullptr;
}

ScriptedZDriver* ScriptedStagePlugin::z(const QString& name) const
{
    for (const QPointer<ZuAccessoryDriver>& driver : m_created) {
        if (driver && driver->getParamValue(ZuAccessoryDriver::AccParamName).toString() == name)
            return qobject_cast<ScriptedZDriver*>(driver.data());
    }
    return nullptr;
}
