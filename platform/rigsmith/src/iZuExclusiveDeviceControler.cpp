#include "iZuExclusiveDeviceControler.h"

#include "TaDeviceSetManager.h"
#include "ZuPhotoDevice.h"

iZuExclusiveDeviceControler::iZuExclusiveDeviceControler() = default;

iZuExclusiveDeviceControler::~iZuExclusiveDeviceControler()
{
    // The manager keeps a plain pointer to every holder: it must forget this one now.
    if (m_exclusiveCamera)
        m_exclusiveCamera->releaseExclusiveControl(this);
    else if (m_exclusiveManager)
        m_exclusiveManager->releaseExclusiveControl(this);
}

void iZuExclusiveDeviceControler::exclusiveControlLost()
{
}

void iZuExclusiveDeviceControler::exclusiveControlRestored()
{
}

void iZuExclusiveDeviceControler::exclusiveControlGranted(bool)
{
}

void iZuExclusiveDeviceControler::exclusiveControlRefused()
{
}
