#pragma once

#include "ZuAppSettings.h"

#include <QSettings>
#include <QTemporaryDir>

// A working profile in a temporary data folder for the whole test run, as the program has one.
class SettingsFixture
{
public:
    SettingsFixture()
    {
        qputenv("ORVANTA_DATA_DIR", m_dataDir.path().toUtf8());
        ZuAppSettings::initialize(QStringLiteral("Vendor"), QStringLiteral("Program"), 2, 3, 0, 455,
                                  QStringLiteral("DISPLAY NAME"), false);
        ZuAppSettings::setProfile(new QSettings(m_dataDir.filePath(QStringLiteral("current.ini")), QSettings::IniFormat));
    }
    ~SettingsFixture() { ZuAppSettings::setProfile(nullptr); }
    SettingsFixture(const SettingsFixture&) = delete;
    SettingsFixture& operator=(const SettingsFixture&) = delete;

    bool isValid() const { return m_dataDir.isValid(); }

private:
    QTemporaryDir m_dataDir;
};
