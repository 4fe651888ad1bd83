#pragma once

#include "TaObjectiveTable.h"
#include "ZuAppStatus.h"
#include "ZuSettingRule.h"

#include <QString>
#include <QVariant>

// The settings of one device set in the working profile, under
// <kKeyDeviceSets>/<set name>: the camera it uses, its objectives with their calibrations, the
// current objective and the stored values of the camera parameters that the set overrides.
// The name of the active set is the main-group key "Active_device_set". Every access opens and
// closes its groups, so the caller's current group is left as it was.
class TaDeviceSetStore
{
public:
    explicit TaDeviceSetStore(const QString& setName);

    // What the device sets' settings may hold: calibrations are numbers, -1 (none) in place of
    // anything else.
    static QList<ZuSettingRule> settingRules();

    // Ok for a name that can be a settings group: not empty, no path separators.
    static ZuAppStatus checkName(const QString& setName);
    static QString activeSetName();
    static void setActiveSetName(const QString& setName);

    const QString& name() const { return m_setName; }
    QString cameraName() const;
    void setCameraName(const QString& cameraName) const;
    // At most TaObjectiveTable::kMaxObjectives entries are read, whatever the profile holds.
    TaObjectiveTable objectives() const;
    // An empty table leaves no objective keys.
    void setObjectives(const TaObjectiveTable& table) const;
    QString currentObjective() const;
    void setCurrentObjective(const QString& objective) const;
    // Invalid when the set holds no value for the parameter.
    QVariant cameraParam(int id) const;
    void setCameraParam(int id, const QVariant& value) const;

private:
    QVariant read(const QString& key) const;
    void write(const QString& key, const QVariant& value) const;
    void remove(const QString& key) const;

    QString m_setName;
};
