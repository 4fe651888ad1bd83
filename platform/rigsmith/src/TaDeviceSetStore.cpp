/*
 * Reads and writes one device set's settings through the group stack of ZuAppSettings. An instance
 * holds only the set name, so each getter looks the value up anew, and the setters can be const
 * because they change the settings, not the object. Instance accessors go through read, write and
 * remove, which open the set's group for a single key; the two static active-name functions open
 * an absolute group outside the sets instead. The constructor takes the name unchecked, so a name
 * from outside has to pass checkName first.
 */
#include "TaDeviceSetStore.h"

#include "TaDeviceSetManager.h"
#include "ZuAppSettings.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

namespace {

const char* const kActiveSetKey = "Active_device_set";
const char* const kCameraKey = "Camera";
const char* const kObjectiveNamesKey = "ObjectiveNames";
const char* const kObjectiveCalibrationsKey = "ObjectiveUmPerPixel";
const char* const kCurrentObjectiveKey = "CurrentObjective";

// Gives each parameter id its own flat key beside the camera and objective keys: id 7 becomes
// "CameraParam_7".
QString paramKey(int id)
{
    return QStringLiteral("CameraParam_%1").arg(id);
}

// Opens <kKeyDeviceSets>/<set> for the lifetime of the scope.
class SetGroupScope
{
public:
    explicit SetGroupScope(const QString& setName)
    {
        // The absolute group comes first, so the set is found whatever group the caller has open;
        // the set name is then relative to it.
        ZuAppSettings::beginGroupAbsolute(TaDeviceSetManager::kKeyDeviceSets);
        ZuAppSettings::beginGroup(setName);
    }
    ~SetGroupScope()
    {
        // One endGroup for each of the two groups opened in the constructor. With one missing, the
        // caller's next keys would land inside the device sets.
        ZuAppSettings::endGroup();
        ZuAppSettings::endGroup();
    }
    // A copy would close the same two groups a second time on destruction.
    SetGroupScope(const SetGroupScope&) = delete;
    SetGroupScope& operator=(const SetGroupScope&) = delete;
};

} // namespace

TaDeviceSetStore::TaDeviceSetStore(const QString& setName) : m_setName(setName)
{
}

QList<ZuSettingRule> TaDeviceSetStore::settingRules()
{
    // Same path as SetGroupScope plus the key, with an asterisk where the set name stands.
    const QString calibrations = TaDeviceSetManager::kKeyDeviceSets + QStringLiteral("/*/")
                                 + QString::fromLatin1(kObjectiveCalibrationsKey);
    // The lower bound is -1 so that the "no calibration" marker written by setObjectives passes
    // the rule.
    return {ZuSettingRule::numbers(calibrations, -1.0, TaObjectiveTable::kMaxCalibrationUmPerPx).missingAs(-1.0)};
}

ZuAppStatus TaDeviceSetStore::checkName(const QString& setName)
{
    // Only the emptiness test trims: a name of blanks is refused, while " A " passes and keeps its
    // spaces.
    if (setName.trimmed().isEmpty() || setName.contains(QLatin1Char('/')) || setName.contains(QLatin1Char('\\')))
        return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("Invalid device set name \"%1\"").arg(setName),
                           QStringLiteral("TaDeviceSetManager::activateDeviceSet"));
    return ZuAppStatus();
}

QString TaDeviceSetStore::activeSetName()
{
    ZuAppSettings::beginGroupAbsolute(QString());
    const QString name = ZuAppSettings::value(QString::fromLatin1(kActiveSetKey), QString()).toString();
    ZuAppSettings::endGroup();
    return name;
}

void TaDeviceSetStore::setActiveSetName(const QString& setName)
{
    ZuAppSettings::beginGroupAbsolute(QString());
    ZuAppSettings::setValue(QString::fromLatin1(kActiveSetKey), setName);
    ZuAppSettings::endGroup();
}

QString TaDeviceSetStore::cameraName() const
{
    return read(QString::fromLatin1(kCameraKey)).toString();
}

void TaDeviceSetStore::setCameraName(const QString& cameraName) const
{
    write(QString::fromLatin1(kCameraKey), cameraName);
}

// The names decide how many entries there are, and calibrations are matched to them by index.
// Names {"10x", "20x"} with calibrations {"0.65"} give 10x at 0.65 and 20x at -1.
TaObjectiveTable TaDeviceSetStore::objectives() const
{
    const QStringList names = read(QString::fromLatin1(kObjectiveNamesKey)).toStringList();
    // Texts, like the names: a profile file gives a list of one back as its element.
    const QStringList calibrations = read(QString::fromLatin1(kObjectiveCalibrationsKey)).toStringList();
    TaObjectiveTable table;
    const int count = qMin(TaObjectiveTable::kMaxObjectives, names.size());
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        const double umPerPixel = i < calibrations.size() ? calibrations.at(i).toDouble(&ok) : -1.0;
        table.set(names.at(i), ok && std::isfinite(umPerPixel) ? umPerPixel : -1.0);
    }
    return table;
}

void TaDeviceSetStore::setObjectives(const TaObjectiveTable& table) const
{
    // A profile file keeps no empty list: it reads back as no value, which is no calibration.
    if (table.isEmpty()) {
        // Both keys have to go: returning without removing them would leave the earlier lists for
        // objectives() to read back.
        remove(QString::fromLatin1(kObjectiveNamesKey));
        remove(QString::fromLatin1(kObjectiveCalibrationsKey));
        return;
    }
    // The calibrations as texts: a list of numbers holding one would be written as a variant of a
    // list, which no profile may hold, and the whole profile refused at the next start.
    QStringList names;
    QStringList calibrations;
    // Filling both lists in one loop keeps them equal in length and order, which the index
    // matching in objectives() relies on.
    for (const auto& entry : table.entries()) {
        names.append(entry.first);
        // The shortest text that reads back as the same double. The default six digits would turn
        // 0.1234567 into 0.123457 and shift the calibration on each save.
        calibrations.append(QString::number(entry.second, 'g', QLocale::FloatingPointShortest));
    }
    write(QString::fromLatin1(kObjectiveNamesKey), names);
    write(QString::fromLatin1(kObjectiveCalibrationsKey), calibrations);
}

QString TaDeviceSetStore::currentObjective() const
{
    return read(QString::fromLatin1(kCurrentObjectiveKey)).toString();
}

void TaDeviceSetStore::setCurrentObjective(const QString& objective) const
{
    write(QString::fromLatin1(kCurrentObjectiveKey), objective);
}

QVariant TaDeviceSetStore::cameraParam(int id) const
{
    return read(paramKey(id));
}

void TaDeviceSetStore::setCameraParam(int id, const QVariant& value) const
{
    write(paramKey(id), value);
}

QVariant TaDeviceSetStore::read(const QString& key) const
{
    // The scope closes its groups only after the return value has been computed, so the lookup
    // still happens inside the set's group.
    SetGroupScope scope(m_setName);
    return ZuAppSettings::value(key, QVariant());
}

void TaDeviceSetStore::write(const QString& key, const QVariant& value) const
{
    SetGroupScope scope(m_setName);
    ZuAppSettings::setValue(key, value);
}

void TaDeviceSetStore::remove(const QString& key) const
{
    SetGroupScope scope(m_setName);
    ZuAppSettings::remove(key);
}
