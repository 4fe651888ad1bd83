#pragma once

#include "ZuAppStatus.h"

#include <QString>

// The camera server's settings: ZuAppSettings under the server's identity, the optional default
// profile "Settings/default.ini" beside the program and the profile "settings.ini" in the data
// folder.
class TaServerProfile
{
public:
    static QString vendor() { return QStringLiteral("Marvedel"); }
    // "<program folder>/Settings/default.ini" in native separators.
    static QString defaultProfilePath(const QString& programFolder);
    // "<data folder>/settings.ini".
    static QString profilePath(const QString& dataFolder);

    // Initialises the settings for the program name and attaches the profiles; a missing default
    // profile is no failure. A profile file that is too large or no INI file is not read, and no
    // profile is attached: the error names the file.
    static ZuAppStatus load(const QString& programName, const QString& programFolder);
    // Writes the profile back to its file.
    static void store();
};
