#pragma once

#include "DvRemoteNodeLink.h"
#include "ZuLightDriver.h"

class DvRemotePipelineHolder;

// The illumination of the camera server whose camera is active: its intensity (223), copied
// from the server's microscope node at activation, and every set passed on to that node. The
// stored intensity is the one copied: the driver follows no reports. Owned by the device
// library, GUI thread.
class DvPlineLightDriver : public ZuLightDriver
{
    Q_OBJECT

public:
    explicit DvPlineLightDriver(DvRemotePipelineHolder* holder);
    ~DvPlineLightDriver() override;

    int activateDevice(bool on) override;
    bool isDeviceConnected() override;
    ZuAppStatus setParamValue(int id, const QVariant& value) override;

private:
    DvRemoteNodeLink m_link;
};
