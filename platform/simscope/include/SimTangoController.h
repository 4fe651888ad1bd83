#pragma once

#include "SimStage.h"
#include "SimscopeExport.h"
#include "TangoLibrary.h"

#include <QList>
#include <QString>
#include <array>
#include <memory>

// The Tango stage controller of the simulated microscope: what the functions of TangoLibrary.h
// answer, carried out on a virtual stage (the process-wide one by default). It is the library's
// implementation unless another one is installed.
//
// Connection ids are handed out in turn, 1 to kMaxIds, skipping those in use; one id at a time can
// be connected. The controller answers a connection only while the stage choice names it
// (SimStageChoice), otherwise kNoController, as a computer without the controller would.
//
// Axes 1 to 3 are the virtual stage's X, Y and Z; the A axis is never fitted. Each axis has a
// dimension (1 micrometres, 2 millimetres; 2 at start), which its positions, distances and limits
// are given in, a direction (0 runs with the virtual stage, 1 against it: positions and limits
// change sign) and a velocity in millimetres per second (10 at start) that its next motion takes.
// The limits are the virtual stage's travel; a Tango stage counts from the lower ends its
// calibration finds, so a connection moves the XY travel to start at 0 (keeping its length), and a
// calibrated stage looks at the middle of the specimen. Resolution and pitch are recorded only.
//
// Calibration and range measurement run the masked axes to their lower (calibration) or upper
// (range) ends at their velocities and return when they stand there; a stop of one of those axes,
// another motion given to it, an unplugged controller or reset() cuts them short (kStopped).
//
// Switches (tests flip them; reset() restores the defaults):
//   call result           the named call answers this result and does nothing: "LSX_RMeasureEx",
//                         or, for the single-axis calls, "LSX_GetPosSingleAxis/2" for one axis
//   unplugged             every call but LSX_CreateLSID and LSX_FreeLSID answers kNoController and
//                         the connection is lost
//   active axes           the mask LSX_GetActiveAxes gives (7: X, Y and Z)
//   calibration duration  -1: the motion's own time; otherwise each calibration or range
//                         measurement takes this many ms and ends with its axes placed at the end
//   calibration never     a calibration or range measurement does not end until it is stopped (or
//   ends                  the switch is turned off, after which it runs as usual)
//
// Thread-safe: one mutex; the waits of calibration and range measurement hold none.
class SIMSCOPE_EXPORT SimTangoController : public tango::Library
{
public:
    static constexpr int kMaxIds = 8;
    static constexpr int kStartDimension = 2;
    static constexpr double kStartVelocityMmPerS = 10.0;
    static constexpr int kFittedAxes = 7;

    struct ConnectArguments
    {
        int interfaceType = 0;
        bool portNamed = false;
        int baudRate = 0;
        int showProtocol = 0;
    };

    struct MoveExArguments
    {
        std::array<double, 4> values{};
        int relative = 0;
        int wait = 0;
        int option = 0;
    };

    struct MoveAbsArguments
    {
        int axis = 0;
        double position = 0.0;
        int wait = 0;
    };

    // The controller of the process-wide stage.
    static SimTangoController& instance();

    // The stage defaults to the process-wide one and must outlive the controller.
    explicit SimTangoController(SimStage* stage = nullptr);
    ~SimTangoController() override;
    SimTangoController(const SimTangoController&) = delete;
    SimTangoController& operator=(const SimTangoController&) = delete;

    SimStage& stage() const;
    // Switches back to their defaults, every id freed, axes at their start settings, counters at 0;
    // a running calibration is cut short. The stage is left as it is.
    void reset();

    // --- switches ---
    // 0 clears the switch.
    void setCallResult(const QString& call, int result);
    void setUnplugged(bool unplugged);
    void setActiveAxes(int mask);
    void setCalibrationDurationMs(int durationMs);
    void setCalibrationNeverEnds(bool neverEnds);

    // --- what the controller saw ---
    // Calls of one name ("LSX_StopAxes"), and of every name.
    int callCount(const QString& call) const;
    int totalCalls() const;
    QList<int> allocatedIds() const;
    // -1 when none is connected.
    int connectedId() const;
    ConnectArguments lastConnect() const;
    int showProtocol() const;
    std::array<int, 4> dimensions() const;
    std::array<int, 4> directions() const;
    int resolution() const;
    std::array<double, 4> pitch() const;
    // Axis 1 to 4.
    double velocityMmPerS(int axis) const;
    MoveExArguments lastMoveEx() const;
    MoveAbsArguments lastMoveAbs() const;
    // Calibrations and range measurements that have not returned yet.
    int runningCalibrations() const;

    // --- the library ---
    int createLSID(int* id) override;
    int connectSimple(int id, int interfaceType, const char* portName, int baudRate, int showProtocol) override;
    int setShowProt(int id, int showProtocol) override;
    int disconnect(int id) override;
    int freeLSID(int id) override;
    int getActiveAxes(int id, int* axes) override;
    int getDimensions(int id, int* x, int* y, int* z, int* a) override;
    int setDimensions(int id, int x, int y, int z, int a) override;
    int setResolution(int id, int resolution) override;
    int setPitch(int id, double x, double y, double z, double a) override;
    int setVelSingleAxis(int id, int axis, double velocity) override;
    int getLimit(int id, int axis, double* minimum, double* maximum) override;
    int setAxisDirection(int id, int x, int y, int z, int a) override;
    int getAxisDirection(int id, int* x, int* y, int* z, int* a) override;
    int calibrateEx(int id, int axes) override;
    int rMeasureEx(int id, int axes) override;
    int moveEx(int id, double x, double y, double z, double a, int relative, int wait, int option) override;
    int moveAbsSingleAxis(int id, int axis, double position, int wait) override;
    int getPosSingleAxis(int id, int axis, double* position) override;
    int stopAxes(int id) override;
    int stopAxesEx(int id, int axes) override;

private:
    class Private;
    std::unique_ptr<Private> d;
};
