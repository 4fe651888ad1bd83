#pragma once
// The simulated camera registered in the test's own process, so that a test can plug it in and out.
#include "SimCameraDriver.h"
#include "TaDeviceSetManager.h"
#include "ZuDeviceDirector.h"
#include "ZuPhotoDevice.h"

#include <QString>

namespace InProcessSimCamera {

// Whether the named camera is the active one and shows live video.
inline bool liveOn(const QString& cameraName)
{
    TaDeviceSetManager* manager = TaDeviceSetManager::getInstance();
    const ZuPhotoDevice* camera = manager->getActiveCamera();
    return camera && camera->getName() == cameraName
           && (manager->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt() & ZuPhotoDeviceDriver::CamStateLive);
}

inline SimCameraDriver* driver()
{
    for (ZuPhotoDeviceDriver* candidate : ZuDeviceDirector::getInstance()->getPhotoDeviceDrivers())
        if (auto* simulated = qobject_cast<SimCameraDriver*>(candidate))
            return simulated;
    return nullptr;
}

} // namespace InProcessSimCamera
