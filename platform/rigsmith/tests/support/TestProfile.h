#pragma once

#include "ZuAppSettings.h"

#include <QSettings>
#include <QTemporaryDir>

// A data folder and an empty working profile of its own for one test executable.
class TestProfile
{
public:
    TestProfile()
    {
        qputenv("ORVANTA_DATA_DIR", m_dataDir.path().toUtf8());
        ZuAppSettings::initialize(QStringLiteral("Vendor"), QStringLiteral("RigsmithTest"), 2, 3, 0, 1,
                                  QStringLiteral("RIGSMITH TEST"), false);
    }
    ~TestProfile() { ZuAppSettings::setProfile(nullptr); }
    TestProfile(const TestProfile&) = delete;
    TestProfile& operator=(const TestProfile&) = delete;

    bool isValid() const { return m_dataDir.isValid(); }
    QString path() const { return m_dataDir.path(); }

    // Replaces the working profile by an empty one.
    void renew()
    {
        ZuAppSettings::setProfile(nullptr);
        const QString file = m_dataDir.filePath(QStringLiteral("current.ini"));
        QFile::remove(file);
        ZuAppSettings::setProfile(new QSettings(file, QSettings::IniFormat));
        ZuAppSettings::resetToMainGroup();
    }

private:
    QTemporaryDir m_dataDir;
};
