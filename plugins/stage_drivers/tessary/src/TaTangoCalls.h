#pragma once

#include "ZuAppStatus.h"

#include <QString>
#include <QVariant>

// What the Tango drivers share around the library: the axes, their set-up, directions and
// positions, stored settings, and library results turned into statuses.
class TaTangoCalls
{
public:
    enum Axis { AxisX = 1, AxisY = 2, AxisZ = 3 };
    // Masks of LSX_GetActiveAxes.
    enum AxisBit { BitX = 1, BitY = 2, BitZ = 4 };
    // The unit the drivers work in: micrometres.
    static constexpr int kMicrometres = 1;

    // The axes of the mask get micrometres, the others keep their dimension (when the dimensions
    // cannot be read, none is set, so that the other driver's axes keep theirs); then the
    // resolution and pitch the drivers expect. The results are not looked at.
    static void setUpAxes(int id, int ownAxes);

    // Reads the four directions and sets them again with those of the axes in `axes` replaced: 1
    // for the axes also in `reversedAxes`, else 0; so a driver never changes the other driver's
    // axes. The result of the reading: when it failed, nothing is set. The setting's result is not
    // looked at.
    static int replaceDirections(int id, int axes, int reversedAxes);

    // The position of the axis; the library's result (0: read).
    static int readPosition(int id, int axis, double& position);

    // An Error of the operation with the library's result as code, logged.
    static ZuAppStatus loggedFailure(int result, const QString& message, const QString& source);
    // For constructors: an Error with code 0 set, logged and thrown, with its cause when it has one.
    [[noreturn]] static void throwFailure(const QString& message, const QString& source,
                                          const ZuAppStatus& cause = ZuAppStatus());

    // Settings of the group "TangoDevices".
    static bool storedFlag(const QString& key);
    static void store(const QString& key, const QVariant& value);
};
