#pragma once

#include "ZuSettingRule.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

class QSettings;

// The rules declared for the settings, found by the key's path below the version group. Keeps no
// lock of its own: ZuAppSettings holds it under its mutex.
class SettingRuleBook
{
public:
    // A value that did not stand as it was: what it held and what stands now (invalid: removed).
    struct Correction
    {
        QString path;
        QVariant stored;
        QVariant admitted;
        QString allowed;
    };

    // Declaring a key again replaces its rule.
    void declare(const ZuSettingRule& rule);
    // The rule of a path: its own key first, then the first pattern that fits; null when none.
    const ZuSettingRule* find(const QString& path) const;
    // Every rule declared, keys first, then patterns.
    QList<ZuSettingRule> rules() const;

    // Brings every value in the profile's version group within its rule: a bounded value is
    // written, a dropped one removed. Returns what it changed.
    QList<Correction> bringWithin(QSettings& profile, const QString& versionGroup) const;

private:
    QHash<QString, ZuSettingRule> m_byKey;
    QList<ZuSettingRule> m_patterns;
};
