/*
 * Points the process-wide application settings at an ini file in a temporary folder; the
 * constructor sets this up once, renew() empties it between tests, and the static group helpers
 * work on whichever profile is current.
 */
#pragma once

#include "ZuAppSettings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

// A data folder and an empty working profile of its own for one test executable.
class DvTestProfile
{
public:
    DvTestProfile()
    {
        // Stays set after the fixture goes, and child processes inherit it by default.
        qputenv("ORVANTA_DATA_DIR", m_dataDir.path().toUtf8());
        ZuAppSettings::initialize(QStringLiteral("Vendor"), QStringLiteral("CameraDriverTest"), 2, 3, 0, 1,
                                  QStringLiteral("CAMERA DRIVER TEST"), false);
        renew();
    }
    // Runs before m_dataDir is destroyed and deletes its folder, so the profile is let go while
    // its file still exists.
    ~DvTestProfile() { ZuAppSettings::setProfile(nullptr); }
    DvTestProfile(const DvTestProfile&) = delete;
    DvTestProfile& operator=(const DvTestProfile&) = delete;

    bool isValid() const { return m_dataDir.isValid(); }
    QString path() const { return m_dataDir.path(); }

    // Replaces the working profile by an empty one.
    void renew()
    {
        // Detached first, so the current profile is never one whose file is being removed.
        ZuAppSettings::setProfile(nullptr);
        const QString file = m_dataDir.filePath(QStringLiteral("current.ini"));
        QFile::remove(file);
        ZuAppSettings::setProfile(new QSettings(file, QSettings::IniFormat));
        ZuAppSettings::resetToMainGroup();
    }

    static QVariant groupValue(const QString& group, const QString& key)
    {
        ZuAppSettings::beginGroup(group);
        // The invalid default tells a missing key from a stored 0 or empty text.
        const QVariant value = ZuAppSettings::value(key, QVariant());
        ZuAppSettings::endGroup();
        return value;
    }

    static void setGroupValue(const QString& group, const QString& key, const QVariant& value)
    {
        ZuAppSettings::beginGroup(group);
        ZuAppSettings::setValue(key, value);
        ZuAppSettings::endGroup();
    }

private:
    QTemporaryDir m_dataDir;
};
