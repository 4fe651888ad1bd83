#pragma once

#include "SimDevicePlugin.h"
#include "ZuAppStatus.h"

#include <QTemporaryDir>
#include <QVariant>
#include <QVector>
#include <memory>

class SimCameraDriver;
class ZuImage;
class ZuXYDriver;
class ZuZDriver;

// The simulated microscope as the program sees it: the plug-in registered in-process, the device
// set of the simulated camera active, the XY and Z drivers activated, over a fresh profile and a
// stage back at its start. Every wait is bounded; a wait that runs out gives null or false.
class SimTestRig
{
public:
    struct Still
    {
        std::unique_ptr<ZuImage> image;
        QVector<QVariant> cameraParams;
        bool formatKnown = false;
        int result = -1;
        bool arrived = false;
    };

    // As long as a busy computer may take to go live or deliver: a passing test never waits it out.
    static constexpr int kWaitMs = 60000;

    SimTestRig();
    ~SimTestRig();
    SimTestRig(const SimTestRig&) = delete;
    SimTestRig& operator=(const SimTestRig&) = delete;

    // Empty when the rig stands, else what went wrong.
    const QString& failure() const { return m_failure; }

    SimCameraDriver* camera() const;
    ZuXYDriver* xy() const { return m_xy; }
    ZuZDriver* z() const { return m_z; }

    // Takes a still through the device-set manager and waits for it.
    Still takeStill();
    // Sets a parameter of a stage driver and waits for the end of the move it starts.
    bool moveXY(int id, const QVariantList& value);
    bool moveZ(int z);

private:
    QTemporaryDir m_dataDir;
    SimDevicePlugin m_plugin;
    ZuXYDriver* m_xy = nullptr;
    ZuZDriver* m_z = nullptr;
    QString m_failure;
};

// Image measures for the tests, on the green channel of 8-bit RGB images.
namespace SimImageMeasures
{
// The shift (dx, dy) in whole pixels that best maps a central patch of before onto after,
// searched within radius pixels around expected.
QPoint findShift(const ZuImage& before, const ZuImage& after, const QPoint& expected, int radius);
// Mean squared difference of horizontally and vertically neighbouring pixels: high for sharp
// detail, low for blur.
double sharpness(const ZuImage& image);
}
