#pragma once

#include "SimIllumination.h"
#include "SimscopeExport.h"
#include "ZuAppStatus.h"

#include <memory>

class SimClock;

enum class SimAxis { X = 0, Y = 1, Z = 2 };

// The axis as an index into per-axis arrays.
inline int axisIndex(SimAxis axis)
{
    return int(axis);
}

struct SimAxisRange
{
    double minUm = 0.0;
    double maxUm = 0.0;
};

// One axis as it is at one moment.
struct SimAxisState
{
    double positionUm = 0.0;
    // Where the running motion ends (the clamped target, or the limit a jog runs to); the
    // position itself when the axis stands.
    double targetUm = 0.0;
    // Signed, 0.0 when the axis stands.
    double velocityUmPerS = 0.0;
    bool busy = false;
    bool jogging = false;
    // Nanoseconds of the stage clock at which the running motion arrives; the present when idle.
    qint64 arrivalNs = 0;
    // Counts the commands given to this axis (moves, jogs, stops), so a driver can tell whether the
    // motion it started is still the one running.
    quint64 commandCount = 0;
};

// Everything a camera needs from the stage for one frame, read under one lock.
struct SimStageSnapshot
{
    qint64 timeNs = 0;
    double xUm = 0.0;
    double yUm = 0.0;
    double zUm = 0.0;
    bool busy = false;
    SimIllumination illumination;
};

// The stage and illumination of the simulated microscope: X, Y and Z in micrometres, moved at a speed
// per axis, and a set of LEDs. One object per process (instance()) is shared by the simulated camera,
// the simulated accessory drivers and the simulated vendor controllers; separate objects can be made
// for tests.
//
// Coordinates: the stage position names the specimen point seen at the centre of the camera's field
// of view; X grows to the right of the image and Y downwards (see SimCameraRenderer).
//
// Motion: a move runs from the present position to its target at the axis speed and takes
// distance / speed; the axis is busy until it arrives. Positions are computed from the clock when they
// are read, so nothing has to run in the background. Axes move independently: an XY move starts both
// axes at the same moment, and each arrives after its own distance / speed. Targets outside the travel
// limits are clamped to them. A jog runs at a signed speed until it is stopped or reaches a limit.
//
// Thread-safe: every operation takes one mutex; the camera reads from its render thread while the GUI
// thread moves.
class SIMSCOPE_EXPORT SimStage
{
public:
    static constexpr double kDefaultXYHalfTravelUm = 50000.0;
    static constexpr double kDefaultZHalfTravelUm = 5000.0;
    static constexpr double kDefaultXYSpeedUmPerS = 5000.0;
    static constexpr double kDefaultZSpeedUmPerS = 500.0;
    static constexpr double kMinSpeedUmPerS = 0.001;
    static constexpr double kMaxSpeedUmPerS = 1.0e7;
    static constexpr int kMaxLedCount = 16;

    // The process-wide stage, created on first use with the monotonic clock and the defaults.
    static SimStage& instance();

    // Null uses the monotonic clock.
    explicit SimStage(std::shared_ptr<const SimClock> clock = nullptr);
    ~SimStage();
    SimStage(const SimStage&) = delete;
    SimStage& operator=(const SimStage&) = delete;

    // Replaces the clock; running motions continue from where they are. Null restores the monotonic
    // clock.
    void setClock(std::shared_ptr<const SimClock> clock);
    std::shared_ptr<const SimClock> clock() const;
    // Back to the state of construction: at 0, 0, 0, standing, default limits and speeds, one white LED
    // on at full intensity. The clock stays.
    void reset();

    // minUm <= maxUm, both finite. A position outside the new limits is brought to the nearest limit at
    // once and any motion of the axis ends.
    ZuAppStatus setTravelLimits(SimAxis axis, double minUm, double maxUm);
    SimAxisRange travelLimits(SimAxis axis) const;
    // Moves the travel to start at 0, keeping its length, as for a stage that counts from its lower
    // end; as setTravelLimits otherwise.
    ZuAppStatus startTravelAtZero(SimAxis axis);
    // kMinSpeedUmPerS to kMaxSpeedUmPerS. A running move (not a jog) continues to its target at the new
    // speed.
    ZuAppStatus setSpeed(SimAxis axis, double speedUmPerS);
    double speed(SimAxis axis) const;

    // A target beyond a travel limit is clamped to it and the result is a warning (code 1) rather than
    // ok; a non-finite target is an error and changes nothing.
    ZuAppStatus moveTo(SimAxis axis, double targetUm);
    ZuAppStatus moveBy(SimAxis axis, double deltaUm);
    ZuAppStatus moveXYTo(double xUm, double yUm);
    ZuAppStatus moveXYBy(double dxUm, double dyUm);
    // Runs at the signed speed towards the limit in that direction; 0 stops the axis. The magnitude
    // must lie within the speed bounds.
    ZuAppStatus jog(SimAxis axis, double velocityUmPerS);
    void stop(SimAxis axis);
    void stopAll();
    // Stands the axis at positionUm (clamped to the limits) at once, ending any motion: the position
    // of a freshly homed or freshly set-up stage.
    ZuAppStatus placeAt(SimAxis axis, double positionUm);

    double position(SimAxis axis) const;
    SimAxisState axisState(SimAxis axis) const;
    bool isBusy(SimAxis axis) const;
    bool isBusy() const;

    // 1 to kMaxLedCount; new LEDs are white, off, at full intensity.
    ZuAppStatus setLedCount(int count);
    int ledCount() const;
    // The intensity is clamped to 0.0 to 1.0.
    ZuAppStatus setLedIntensity(int led, double intensity);
    ZuAppStatus setLedColor(int led, const QColor& color);
    ZuAppStatus setLedOn(int led, bool on);
    SimIllumination illumination() const;

    SimStageSnapshot snapshot() const;

private:
    class Private;
    std::unique_ptr<Private> d;
};
