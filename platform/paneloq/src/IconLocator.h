#pragma once

#include "ZuAppStatus.h"

#include <QString>

namespace acss {

// Finds the file behind a name of an icon set: first in the current style's icon folder for the
// set, then among the Qt resources of the set's owner. Names are relative paths ("glass",
// "check.svg", "Icons/browse"); an SVG is also looked for with "-normal" before its suffix, which
// is how plug-ins name the icons they carry.
class IconLocator
{
public:
    // styleIconsPath may be empty (no style): then only the resources are searched.
    explicit IconLocator(const QString& styleIconsPath) : m_styleIconsPath(styleIconsPath) {}

    // The file's path, or an empty string with an error in status.
    QString locate(int styleMode, const QString& name, ZuAppStatus& status, const QString& source) const;

private:
    QString m_styleIconsPath;
};

} // namespace acss
