#pragma once

#include <QObject>
#include <QTemporaryDir>

class SimCameraDriver;

// The device library as the camera server has it, for one test: a fresh data folder and
// profile, the stage back at its start, and the given driver plug-ins registered in-process.
// The simulated camera can be left out (unplugged) to make a server without a camera. Tears it
// all down again; nodes made meanwhile must be gone first.
class QuilveDeviceRig
{
public:
    struct Options
    {
        bool simulatedCamera = true;
        bool liveOnlyCamera = false;
        // The simulated microscope's drivers; without them only the test's own.
        bool simulatedDevices = true;
        bool twoXYDrivers = false;
    };

    explicit QuilveDeviceRig(const Options& options);
    ~QuilveDeviceRig();
    QuilveDeviceRig(const QuilveDeviceRig&) = delete;
    QuilveDeviceRig& operator=(const QuilveDeviceRig&) = delete;

    SimCameraDriver* simulatedCamera() const;

private:
    QTemporaryDir m_dataDir;
    QList<QObject*> m_plugins;
};
