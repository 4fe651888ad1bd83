#pragma once
// The program's surroundings with the simulated microscope registered in the test's own process
// instead of loaded from the driver folder, so that a test can reach its camera (slow it down,
// plug it out and in). The plug-in leaves the device director when the fixture goes, which is
// after the test's cleanup has deleted the main window that used it.
#include "SimDevicePlugin.h"
#include "SimProgramEnvironment.h"
#include "ZuDeviceDirector.h"

#include <QTemporaryDir>

class InProcessSimProgram
{
public:
    InProcessSimProgram() = default;
    InProcessSimProgram(const InProcessSimProgram&) = delete;
    InProcessSimProgram& operator=(const InProcessSimProgram&) = delete;
    ~InProcessSimProgram()
    {
        if (m_registered)
            ZuDeviceDirector::unregisterPlugin(&m_devices);
    }

    // False when a temporary folder could not be made; nothing is set up then.
    bool setUp()
    {
        if (!m_dataDir.isValid() || !m_noTools.isValid() || !m_noDrivers.isValid())
            return false;
        setUpSimProgramEnvironment(m_dataDir.path(), m_noTools.path());
        // An empty driver folder: the camera in this process is the only one.
        qputenv(ZuDeviceDirector::kPluginPathVariable, m_noDrivers.path().toUtf8());
        ZuDeviceDirector::registerPlugin(&m_devices);
        m_registered = true;
        return true;
    }

    QString dataFilePath(const QString& name) const { return m_dataDir.filePath(name); }

private:
    QTemporaryDir m_dataDir;
    QTemporaryDir m_noTools;
    QTemporaryDir m_noDrivers;
    SimDevicePlugin m_devices;
    bool m_registered = false;
};
