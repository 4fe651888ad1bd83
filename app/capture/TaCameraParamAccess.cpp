#include "TaCameraParamAccess.h"

#include "TaDeviceSetManager.h"
#include "ZuPhotoDevice.h"

QVariant TaDeviceCameraParams::get(int id) const
{
    return TaDeviceSetManager::getInstance()->getCameraParam(id);
}

void TaDeviceCameraParams::set(int id, const QVariant& value)
{
    // A camera that refuses a value keeps its own; the mode change goes on either way.
    TaDeviceSetManager::getInstance()->setCameraParam(id, value);
}

QList<QPair<QSize, int>> TaDeviceCameraParams::resolutionSizes(int modes) const
{
    return TaDeviceSetManager::getInstance()->getResolutionSizes(modes);
}

QVariant TaDeviceCameraParams::maximum(int id) const
{
    ZuPhotoDevice* camera = TaDeviceSetManager::getInstance()->getActiveCamera();
    if (!camera)
        return QVariant();
    return camera->getParamMinMax(id).second;
}
