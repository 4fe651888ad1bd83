#pragma once

#include "ZuAppSettings.h"

// A setting of a group of the working profile, as the preferences store them.
namespace DvGroupSettings {

inline QVariant value(const QString& group, const QString& key)
{
    ZuAppSettings::beginGroup(group);
    const QVariant value = ZuAppSettings::value(key, QVariant());
    ZuAppSettings::endGroup();
    return value;
}

inline void setValue(const QString& group, const QString& key, const QVariant& value)
{
    ZuAppSettings::beginGroup(group);
    ZuAppSettings::setValue(key, value);
    ZuAppSettings::endGroup();
}

} // namespace DvGroupSettings
