#pragma once

#include "SimscopeExport.h"

// The Tango stage controller's library as its clients see it: C functions that take a connection
// id, each returning an int result, 0 meaning success. Axes are numbered 1 X, 2 Y, 3 Z, 4 A; axis
// masks use the bits 1 X, 2 Y, 4 Z, 8 A. Positions, distances and limits are in the unit that the
// axis's dimension selects (1 micrometres, 2 millimetres); velocities are in millimetres per
// second. "Out" arguments are written only when the call succeeds.
//
// The functions forward to one installed implementation. On this machine it is the simulated
// microscope's controller (SimTangoController) unless another has been installed. Every function
// may be called from any thread; the calibration and range measurement block their caller until
// the axes stand again.
namespace tango {

// Results besides 0.
enum Result {
    // The id was never handed out, or was freed.
    kUnknownId = 1,
    // No controller answers on the connection (none attached, unplugged, or not the chosen stage).
    kNoController = 2,
    // The id is not connected.
    kNotConnected = 3,
    // Every id is in use.
    kNoFreeId = 4,
    // An argument the controller cannot take: an axis, a dimension, a velocity, a number that is not
    // finite.
    kInvalidArgument = 5,
    // The motion was stopped before it ended (a calibration or range measurement cut short).
    kStopped = 6,
    // The axis is not fitted.
    kAxisNotActive = 7,
};

// What the functions call. An implementation is called from any thread.
class SIMSCOPE_EXPORT Library
{
public:
    virtual ~Library();

    virtual int createLSID(int* id) = 0;
    virtual int connectSimple(int id, int interfaceType, const char* portName, int baudRate, int showProtocol) = 0;
    virtual int setShowProt(int id, int showProtocol) = 0;
    virtual int disconnect(int id) = 0;
    virtual int freeLSID(int id) = 0;
    virtual int getActiveAxes(int id, int* axes) = 0;
    virtual int getDimensions(int id, int* x, int* y, int* z, int* a) = 0;
    virtual int setDimensions(int id, int x, int y, int z, int a) = 0;
    virtual int setResolution(int id, int resolution) = 0;
    virtual int setPitch(int id, double x, double y, double z, double a) = 0;
    virtual int setVelSingleAxis(int id, int axis, double velocity) = 0;
    virtual int getLimit(int id, int axis, double* minimum, double* maximum) = 0;
    virtual int setAxisDirection(int id, int x, int y, int z, int a) = 0;
    virtual int getAxisDirection(int id, int* x, int* y, int* z, int* a) = 0;
    virtual int calibrateEx(int id, int axes) = 0;
    virtual int rMeasureEx(int id, int axes) = 0;
    virtual int moveEx(int id, double x, double y, double z, double a, int relative, int wait, int option) = 0;
    virtual int moveAbsSingleAxis(int id, int axis, double position, int wait) = 0;
    virtual int getPosSingleAxis(int id, int axis, double* position) = 0;
    virtual int stopAxes(int id) = 0;
    virtual int stopAxesEx(int id, int axes) = 0;
};

// Installs the implementation behind the functions and returns the one it replaces; null restores
// the simulated controller. The caller keeps the implementation alive while it is installed.
SIMSCOPE_EXPORT Library* installLibrary(Library* library);
SIMSCOPE_EXPORT Library& library();

} // namespace tango

// Allocates a connection id (kNoFreeId when every id is in use).
SIMSCOPE_EXPORT int LSX_CreateLSID(int* id);
// Connects the id to the controller: interface type (-1: any), port name (null: any), baud rate,
// whether the controller's protocol is shown.
SIMSCOPE_EXPORT int LSX_ConnectSimple(int id, int interfaceType, const char* portName, int baudRate,
                                      int showProtocol);
SIMSCOPE_EXPORT int LSX_SetShowProt(int id, int showProtocol);
SIMSCOPE_EXPORT int LSX_Disconnect(int id);
// Gives the id back; a connected id is disconnected first.
SIMSCOPE_EXPORT int LSX_FreeLSID(int id);
// The mask of the fitted axes.
SIMSCOPE_EXPORT int LSX_GetActiveAxes(int id, int* axes);
SIMSCOPE_EXPORT int LSX_GetDimensions(int id, int* x, int* y, int* z, int* a);
SIMSCOPE_EXPORT int LSX_SetDimensions(int id, int x, int y, int z, int a);
SIMSCOPE_EXPORT int LSX_SetResolution(int id, int resolution);
SIMSCOPE_EXPORT int LSX_SetPitch(int id, double x, double y, double z, double a);
// The velocity of the axis's next motions, in millimetres per second (> 0).
SIMSCOPE_EXPORT int LSX_SetVelSingleAxis(int id, int axis, double velocity);
// The travel of the axis.
SIMSCOPE_EXPORT int LSX_GetLimit(int id, int axis, double* minimum, double* maximum);
// The sense of each axis: 0 normal, 1 reversed (positions and limits change sign).
SIMSCOPE_EXPORT int LSX_SetAxisDirection(int id, int x, int y, int z, int a);
SIMSCOPE_EXPORT int LSX_GetAxisDirection(int id, int* x, int* y, int* z, int* a);
// Runs the masked axes to their lower ends at their velocities; returns when they stand there.
SIMSCOPE_EXPORT int LSX_CalibrateEx(int id, int axes);
// Runs the masked axes to their upper ends, measuring the travel; returns when they stand there.
SIMSCOPE_EXPORT int LSX_RMeasureEx(int id, int axes);
// Moves the four axes by (relative 1) or to (relative 0) the values; an axis whose relative
// distance is 0 is left as it is. wait 1 returns when the axes stand. The last argument is
// recorded only.
SIMSCOPE_EXPORT int LSX_MoveEx(int id, double x, double y, double z, double a, int relative, int wait, int option);
SIMSCOPE_EXPORT int LSX_MoveAbsSingleAxis(int id, int axis, double position, int wait);
SIMSCOPE_EXPORT int LSX_GetPosSingleAxis(int id, int axis, double* position);
// Stops every axis, a running calibration or range measurement included.
SIMSCOPE_EXPORT int LSX_StopAxes(int id);
// Stops the masked axes.
SIMSCOPE_EXPORT int LSX_StopAxesEx(int id, int axes);
