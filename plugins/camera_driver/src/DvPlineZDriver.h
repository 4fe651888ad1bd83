#pragma once

#include "DvRemoteNodeLink.h"
#include "ZuZDriver.h"

#include <QVariant>

class DvRemotePipelineHolder;

// The Z drive of the camera server whose camera is active, as DvPlineXYDriver with one axis:
// height (214) and continuous speed (215) go to the server's microscope node, nothing else; the
// node's height reports come back as position signals, and a report equal to the one before
// ends the move. Owned by the device library, GUI thread.
class DvPlineZDriver : public ZuZDriver
{
    Q_OBJECT

public:
    explicit DvPlineZDriver(DvRemotePipelineHolder* holder);
    ~DvPlineZDriver() override;

    int activateDevice(bool on) override;
    bool isDeviceConnected() override;
    ZuAppStatus setParamValue(int id, const QVariant& value) override;
    bool stop() override;

private slots:
    void slotQuilveParamChanged(int aParamId, QVariant aVal);

private:
    DvRemoteNodeLink m_link;
};
