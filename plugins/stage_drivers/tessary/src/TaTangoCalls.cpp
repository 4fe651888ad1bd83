/*
 * Wraps the library calls and settings access that the Tango drivers have in common. Set-up and
 * directions follow one pattern: read all four axis values, change those named by a bit mask,
 * write all four back, because the library sets them only together. Failures become a ZuAppStatus
 * that is either returned or thrown.
 */
#include "TaTangoCalls.h"

#include "TaTangoDevice.h"
#include "TangoLibrary.h"
#include "ZuAppSettings.h"

namespace {

// The resolution and pitch the drivers give the controller.
constexpr int kResolution = 3;
constexpr double kPitch = 1.0;

} // namespace

void TaTangoCalls::setUpAxes(int id, int ownAxes)
{
    int dimensions[4] = {0, 0, 0, 0};
    if (LSX_GetDimensions(id, &dimensions[0], &dimensions[1], &dimensions[2], &dimensions[3]) == 0) {
        // Axis n has bit 1 << (n - 1) and array index n - 1. With ownAxes 3, X (bit 1) and Y (bit
        // 2) are set, while Z (bit 4) is written back as read.
        for (int axis = AxisX; axis <= AxisZ; ++axis) {
            if (ownAxes & (1 << (axis - 1)))
                dimensions[axis - 1] = kMicrometres;
        }
        LSX_SetDimensions(id, dimensions[0], dimensions[1], dimensions[2], dimensions[3]);
    }
    LSX_SetResolution(id, kResolution);
    LSX_SetPitch(id, kPitch, kPitch, kPitch, kPitch);
}

int TaTangoCalls::replaceDirections(int id, int axes, int reversedAxes)
{
    int directions[4] = {0, 0, 0, 0};
    const int result = LSX_GetAxisDirection(id, &directions[0], &directions[1], &directions[2], &directions[3]);
    if (result != 0)
        return result;
    // With axes 3 and reversedAxes 2, X becomes 0 and Y becomes 1; Z and the fourth value go back
    // as read.
    for (int axis = AxisX; axis <= AxisZ; ++axis) {
        const int bit = 1 << (axis - 1);
        if (axes & bit)
            directions[axis - 1] = (reversedAxes & bit) ? 1 : 0;
    }
    LSX_SetAxisDirection(id, directions[0], directions[1], directions[2], directions[3]);
    return 0;
}

// The caller's variable is written only after a successful read, so on failure it keeps what it
// held.
int TaTangoCalls::readPosition(int id, int axis, double& position)
{
    double value = 0.0;
    const int result = LSX_GetPosSingleAxis(id, axis, &value);
    if (result == 0)
        position = value;
    return result;
}

ZuAppStatus TaTangoCalls::loggedFailure(int result, const QString& message, const QString& source)
{
    ZuAppStatus status;
    status.setAndLogStatus(ZuAppStatus::Error, result, message, source);
    return status;
}

void TaTangoCalls::throwFailure(const QString& message, const QString& source, const ZuAppStatus& cause)
{
    ZuAppStatus status;
    if (cause.isError())
        status.setAndLogStatus(ZuAppStatus::Error, 0, message, source, cause);
    else
        status.setAndLogStatus(ZuAppStatus::Error, 0, message, source);
    throw status;
}

bool TaTangoCalls::storedFlag(const QString& key)
{
    ZuAppSettings::beginGroupAbsolute(TaTangoDevice::kSettingsGroup);
    const bool value = ZuAppSettings::value(key, false).toBool();
    ZuAppSettings::endGroup();
    return value;
}

void TaTangoCalls::store(const QString& key, const QVariant& value)
{
    ZuAppSettings::beginGroupAbsolute(TaTangoDevice::kSettingsGroup);
    ZuAppSettings::setValue(key, value);
    ZuAppSettings::endGroup();
}
