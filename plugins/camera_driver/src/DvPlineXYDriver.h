#pragma once

#include "DvRemoteNodeLink.h"
#include "ZuXYDriver.h"

#include <QPoint>
#include <QVariant>

class DvRemotePipelineHolder;

// The XY stage of the camera server whose camera is active: every request becomes a parameter of
// the server's microscope node, and the node's position reports (204) come back as position
// signals. The node reports the end of a move by repeating the position, so a report equal to
// the one before ends the move (never broken). Holds no device of its own; owned by the device
// library, GUI thread.
class DvPlineXYDriver : public ZuXYDriver
{
    Q_OBJECT

public:
    explicit DvPlineXYDriver(DvRemotePipelineHolder* holder);
    ~DvPlineXYDriver() override;

    int activateDevice(bool on) override;
    bool isDeviceConnected() override;
    ZuAppStatus setParamValue(int id, const QVariant& value) override;
    // Stops both axes; false when either stop was not accepted.
    bool stop() override;
    void setOptionalModifiers(double first, double second, double third, double fourth) override;

    // A position or distance of 204 or 205: exactly two whole numbers.
    static bool readPoint(const QVariant& value, QPoint& point);

private slots:
    void slotQuilveParamChanged(int aParamId, QVariant aVal);

private:
    DvRemoteNodeLink m_link;
};
