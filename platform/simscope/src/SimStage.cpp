/*
 * Simulates a three-axis stage with LED illumination whose motion is worked out from a clock
 * instead of being stepped by a thread. A motion command stores a motion together with its start
 * time, and a query evaluates that motion at the clock's present time. Public methods check their
 * arguments, take the one mutex in Private and then read or change the shared state. Targets are
 * kept within the travel limits of their axis. A command count per axis lets an observer notice
 * that the motion it started has been stopped or replaced.
 */
#include "SimStage.h"

#include "SimAxisMotion.h"
#include "SimClock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

namespace {

// Sizes both the axis array and the name table, so axisIndex() must give 0, 1 or 2.
constexpr int kAxisCount = 3;

// The names stand in axisIndex() order; the result is used in messages.
QString axisName(SimAxis axis)
{
    static const char* const names[kAxisCount] = {"X", "Y", "Z"};
    return QString::fromLatin1(names[axisIndex(axis)]);
}

// Refusals share the code -1 and leave the stage unchanged. A clamped target is reported as a
// warning with code 1 instead.
ZuAppStatus errorStatus(const QString& message, const char* source)
{
    return ZuAppStatus(ZuAppStatus::Error, -1, message, QString::fromLatin1(source));
}

// Both bounds are inclusive, and NaN or infinity fails. The sign counts, so jog() passes the
// absolute value of its velocity.
bool isSpeedInBounds(double speedUmPerS)
{
    return std::isfinite(speedUmPerS) && speedUmPerS >= SimStage::kMinSpeedUmPerS
           && speedUmPerS <= SimStage::kMaxSpeedUmPerS;
}

// State of one axis, guarded by the mutex of SimStage::Private.
struct AxisData
{
    SimAxisMotion motion;
    SimAxisRange limits;
    // Speed for moves to a target. A jog brings its own speed and leaves this one as it is.
    double speedUmPerS = 0.0;
    // Stays true after a jog has run into its limit, so it means "jogging now" only together with
    // a busy motion.
    bool jogging = false;
    // Goes up with a move, jog, stop, placement or reset, and is not set back by a reset. A new
    // speed, or new limits that merely redirect a running motion, leave it alone because the same
    // command goes on.
    quint64 commandCount = 0;
};

} // namespace

// Holds the state behind SimStage. Its methods take no lock themselves; the public methods lock
// before calling them.
class SimStage::Private
{
public:
    explicit Private(std::shared_ptr<const SimClock> clockIn) : clock(std::move(clockIn))
    {
        // The clock must exist before resetState(), which reads it.
        if (!clock)
            clock = std::make_shared<SimSteadyClock>();
        resetState();
    }

    // Puts the axes at 0 in the middle of a symmetric travel, with default speeds. The clock
    // stays, and the command counts go up instead of back to 0, so that a wait holding an older
    // count sees that its motion is gone.
    void resetState()
    {
        const qint64 nowNs = clock->nowNs();
        for (int i = 0; i < kAxisCount; ++i) {
            AxisData& axis = axes[i];
            const bool isZ = i == axisIndex(SimAxis::Z);
            const double halfTravelUm = isZ ? kDefaultZHalfTravelUm : kDefaultXYHalfTravelUm;
            axis.limits = {-halfTravelUm, halfTravelUm};
            axis.speedUmPerS = isZ ? kDefaultZSpeedUmPerS : kDefaultXYSpeedUmPerS;
            axis.motion.placeAt(0.0, nowNs);
            axis.jogging = false;
            ++axis.commandCount;
        }
        // Leaves exactly one LED with default values, however many there were.
        illumination.leds = {SimLed()};
    }

    AxisData& axis(SimAxis which) { return axes[axisIndex(which)]; }
    const AxisData& axis(SimAxis which) const { return axes[axisIndex(which)]; }

    // Starts a move of one axis at nowNs; the caller holds the mutex and has checked the target.
    ZuAppStatus startMove(SimAxis which, double targetUm, qint64 nowNs, const char* source)
    {
        AxisData& data = axis(which);
        // std::clamp needs minimum <= maximum, which setTravelLimits() ensures. With limits of
        // -100 to 100 um, a target of 150 um becomes 100 um.
        const double clampedUm = std::clamp(targetUm, data.limits.minUm, data.limits.maxUm);
        data.motion.moveTo(clampedUm, data.speedUmPerS, nowNs);
        data.jogging = false;
        ++data.commandCount;
        // The exact comparison is enough, since clamping returns a target within the limits
        // unchanged. The move has already started here; the warning only tells that it ends short
        // of the request.
        if (clampedUm != targetUm) {
            return ZuAppStatus(ZuAppStatus::Warning, 1,
                               QStringLiteral("%1 target %2 um clamped to the travel limit %3 um")
                                   .arg(axisName(which))
                                   .arg(targetUm)
                                   .arg(clampedUm),
                               QString::fromLatin1(source));
        }
        return ZuAppStatus();
    }

    // Derives all fields from the same nowNs, so that busy, position and arrival fit together. The
    // caller holds the mutex.
    SimAxisState stateOf(SimAxis which, qint64 nowNs) const
    {
        const AxisData& data = axis(which);
        SimAxisState state;
        state.positionUm = data.motion.positionAt(nowNs);
        state.busy = data.motion.isBusyAt(nowNs);
        // A standing axis reports its own position as the target, whatever target the motion still
        // holds.
        state.targetUm = state.busy ? data.motion.targetUm() : state.positionUm;
        state.velocityUmPerS = data.motion.velocityAt(nowNs);
        state.jogging = state.busy && data.jogging;
        // For a standing axis the arrival time is the present, not the end of some earlier motion.
        state.arrivalNs = state.busy ? data.motion.endNs() : nowNs;
        state.commandCount = data.commandCount;
        return state;
    }

    // Valid indices run from 0 to size - 1: with two LEDs, 0 and 1 pass and 2 is refused. The
    // caller keeps the mutex from this check until it has used the index, since setLedCount() may
    // shorten the list.
    ZuAppStatus checkLed(int led, const char* source) const
    {
        if (led < 0 || led >= illumination.leds.size())
            return errorStatus(
                QStringLiteral("No LED %1 (the illumination has %2)").arg(led).arg(illumination.leds.size()), source);
        return ZuAppStatus();
    }

    // Mutable so that const queries can lock it. It is not recursive: a method that holds it must
    // not call another public method that locks.
    mutable std::mutex mutex;
    // Not null once constructed; the constructor and setClock() both replace a null clock with a
    // steady one.
    std::shared_ptr<const SimClock> clock;
    std::array<AxisData, kAxisCount> axes;
    SimIllumination illumination;
};

// Built on the first call, which C++ guards against concurrent callers; all callers share this one
// stage.
SimStage& SimStage::instance()
{
    static SimStage stage;
    return stage;
}

SimStage::SimStage(std::shared_ptr<const SimClock> clock) : d(std::make_unique<Private>(std::move(clock))) {}

// Defined here because unique_ptr needs the complete Private to delete it.
SimStage::~SimStage() = default;

// Swaps the time source while motions may be running. The two clocks can count from different
// origins, so both are read under the lock and the motions are carried over from the old present
// to the new one.
void SimStage::setClock(std::shared_ptr<const SimClock> clock)
{
    if (!clock)
        clock = std::make_shared<SimSteadyClock>();
    std::lock_guard<std::mutex> lock(d->mutex);
    const qint64 oldNowNs = d->clock->nowNs();
    const qint64 newNowNs = clock->nowNs();
    // Must happen before the clock is replaced: start times taken from the old clock mean nothing
    // on the new one.
    for (AxisData& axis : d->axes)
        axis.motion.rebase(oldNowNs, newNowNs);
    d->clock = std::move(clock);
}

// The caller shares ownership, so the returned clock stays alive even if setClock() replaces it.
std::shared_ptr<const SimClock> SimStage::clock() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->clock;
}

void SimStage::reset()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->resetState();
}

// Equal limits are accepted and pin the axis to one point. The finite checks are needed because
// NaN would slip through the comparison minUm > maxUm.
ZuAppStatus SimStage::setTravelLimits(SimAxis axis, double minUm, double maxUm)
{
    if (!std::isfinite(minUm) || !std::isfinite(maxUm) || minUm > maxUm)
        return errorStatus(QStringLiteral("Invalid travel limits %1 to %2 um").arg(minUm).arg(maxUm),
                           "SimStage::setTravelLimits");
    std::lock_guard<std::mutex> lock(d->mutex);
    AxisData& data = d->axis(axis);
    data.limits = {minUm, maxUm};
    const qint64 nowNs = d->clock->nowNs();
    const double positionUm = data.motion.positionAt(nowNs);
    // An axis outside the new range is put on the nearest limit without travelling: at 50 um with
    // new limits of 0 to 40 um it stands at 40 um at once. That ends its motion, so it counts as a
    // command.
    if (positionUm < minUm || positionUm > maxUm) {
        data.motion.placeAt(std::clamp(positionUm, minUm, maxUm), nowNs);
        data.jogging = false;
        ++data.commandCount;
    } else if (data.motion.isBusyAt(nowNs)) {
        // A jog runs on to the new limit in its direction; a move that would cross a limit now ends
        // there.
        if (data.jogging) {
            // The jog speed is not stored in speedUmPerS, so it is taken from the running motion;
            // its sign gives the direction.
            const double velocityUmPerS = data.motion.velocityAt(nowNs);
            data.motion.moveTo(velocityUmPerS > 0.0 ? maxUm : minUm, std::abs(velocityUmPerS), nowNs);
        } else {
            data.motion.moveTo(std::clamp(data.motion.targetUm(), minUm, maxUm), data.speedUmPerS, nowNs);
        }
    }
    return ZuAppStatus();
}

SimAxisRange SimStage::travelLimits(SimAxis axis) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->axis(axis).limits;
}

// Shifts the travel without changing its length: -50 to 50 um becomes 0 to 100 um. The position is
// not shifted along, so an axis at -20 um ends up at 0. Both calls lock for themselves, so the
// mutex must not be held here.
ZuAppStatus SimStage::startTravelAtZero(SimAxis axis)
{
    const SimAxisRange range = travelLimits(axis);
    // Makes a repeated call harmless: limits that already start at 0 are left alone.
    if (range.minUm == 0.0)
        return ZuAppStatus();
    return setTravelLimits(axis, 0.0, range.maxUm - range.minUm);
}

// Applies to later moves and also to one under way, which is planned anew from now to the same
// target. A jog keeps its own speed.
ZuAppStatus SimStage::setSpeed(SimAxis axis, double speedUmPerS)
{
    if (!isSpeedInBounds(speedUmPerS))
        return errorStatus(QStringLiteral("Speed %1 um/s out of range").arg(speedUmPerS), "SimStage::setSpeed");
    std::lock_guard<std::mutex> lock(d->mutex);
    AxisData& data = d->axis(axis);
    data.speedUmPerS = speedUmPerS;
    const qint64 nowNs = d->clock->nowNs();
    if (data.motion.isBusyAt(nowNs) && !data.jogging)
        data.motion.moveTo(data.motion.targetUm(), speedUmPerS, nowNs);
    return ZuAppStatus();
}

double SimStage::speed(SimAxis axis) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->axis(axis).speedUmPerS;
}

// Only a target that is not finite is refused; one beyond the limits is clamped and reported as a
// warning.
ZuAppStatus SimStage::moveTo(SimAxis axis, double targetUm)
{
    if (!std::isfinite(targetUm))
        return errorStatus(QStringLiteral("Invalid %1 target").arg(axisName(axis)), "SimStage::moveTo");
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->startMove(axis, targetUm, d->clock->nowNs(), "SimStage::moveTo");
}

// The distance counts from where the axis is now, not from an earlier target: on the way from 0 to
// 100 um and just at 30 um, a distance of 10 um leads to 40 um.
ZuAppStatus SimStage::moveBy(SimAxis axis, double deltaUm)
{
    if (!std::isfinite(deltaUm))
        return errorStatus(QStringLiteral("Invalid %1 distance").arg(axisName(axis)), "SimStage::moveBy");
    std::lock_guard<std::mutex> lock(d->mutex);
    const qint64 nowNs = d->clock->nowNs();
    // One clock reading serves for the position and the start, so no travel is lost between them.
    return d->startMove(axis, d->axis(axis).motion.positionAt(nowNs) + deltaUm, nowNs, "SimStage::moveBy");
}

// Both axes start at the same time under one lock, so no snapshot shows just one of them under
// way. Each uses its own speed and they may arrive at different times.
ZuAppStatus SimStage::moveXYTo(double xUm, double yUm)
{
    if (!std::isfinite(xUm) || !std::isfinite(yUm))
        return errorStatus(QStringLiteral("Invalid XY target"), "SimStage::moveXYTo");
    std::lock_guard<std::mutex> lock(d->mutex);
    const qint64 nowNs = d->clock->nowNs();
    const ZuAppStatus xStatus = d->startMove(SimAxis::X, xUm, nowNs, "SimStage::moveXYTo");
    const ZuAppStatus yStatus = d->startMove(SimAxis::Y, yUm, nowNs, "SimStage::moveXYTo");
    // Y moves even if X was clamped. If both have something to report, the status of X wins.
    return xStatus.isOk() ? yStatus : xStatus;
}

ZuAppStatus SimStage::moveXYBy(double dxUm, double dyUm)
{
    if (!std::isfinite(dxUm) || !std::isfinite(dyUm))
        return errorStatus(QStringLiteral("Invalid XY distance"), "SimStage::moveXYBy");
    std::lock_guard<std::mutex> lock(d->mutex);
    const qint64 nowNs = d->clock->nowNs();
    const double xUm = d->axis(SimAxis::X).motion.positionAt(nowNs) + dxUm;
    const double yUm = d->axis(SimAxis::Y).motion.positionAt(nowNs) + dyUm;
    const ZuAppStatus xStatus = d->startMove(SimAxis::X, xUm, nowNs, "SimStage::moveXYBy");
    const ZuAppStatus yStatus = d->startMove(SimAxis::Y, yUm, nowNs, "SimStage::moveXYBy");
    return xStatus.isOk() ? yStatus : xStatus;
}

// The sign chooses the limit to run to and the absolute value is the speed. The motion ends at
// that limit by itself if nothing stops it earlier.
ZuAppStatus SimStage::jog(SimAxis axis, double velocityUmPerS)
{
    // Must come before the lock is taken, as stop() locks the same mutex.
    if (velocityUmPerS == 0.0) {
        stop(axis);
        return ZuAppStatus();
    }
    if (!isSpeedInBounds(std::abs(velocityUmPerS)))
        return errorStatus(QStringLiteral("Jog speed %1 um/s out of range").arg(velocityUmPerS), "SimStage::jog");
    std::lock_guard<std::mutex> lock(d->mutex);
    AxisData& data = d->axis(axis);
    const qint64 nowNs = d->clock->nowNs();
    data.motion.moveTo(velocityUmPerS > 0.0 ? data.limits.maxUm : data.limits.minUm, std::abs(velocityUmPerS), nowNs);
    data.jogging = true;
    ++data.commandCount;
    return ZuAppStatus();
}

// Counts as a command even when the axis already stands, so a wait that compares command counts
// ends too.
void SimStage::stop(SimAxis axis)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    AxisData& data = d->axis(axis);
    data.motion.stop(d->clock->nowNs());
    data.jogging = false;
    ++data.commandCount;
}

void SimStage::stopAll()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // Read once so that the axes stop at the same instant.
    const qint64 nowNs = d->clock->nowNs();
    for (AxisData& data : d->axes) {
        data.motion.stop(nowNs);
        data.jogging = false;
        ++data.commandCount;
    }
}

// Sets the position without travel and ends a running motion. Unlike moveTo(), it clamps to the
// limits without a warning.
ZuAppStatus SimStage::placeAt(SimAxis axis, double positionUm)
{
    if (!std::isfinite(positionUm))
        return errorStatus(QStringLiteral("Invalid %1 position").arg(axisName(axis)), "SimStage::placeAt");
    std::lock_guard<std::mutex> lock(d->mutex);
    AxisData& data = d->axis(axis);
    data.motion.placeAt(std::clamp(positionUm, data.limits.minUm, data.limits.maxUm), d->clock->nowNs());
    data.jogging = false;
    ++data.commandCount;
    return ZuAppStatus();
}

double SimStage::position(SimAxis axis) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->axis(axis).motion.positionAt(d->clock->nowNs());
}

SimAxisState SimStage::axisState(SimAxis axis) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->stateOf(axis, d->clock->nowNs());
}

bool SimStage::isBusy(SimAxis axis) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->axis(axis).motion.isBusyAt(d->clock->nowNs());
}

bool SimStage::isBusy() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    const qint64 nowNs = d->clock->nowNs();
    return std::any_of(d->axes.begin(), d->axes.end(),
                       [nowNs](const AxisData& data) { return data.motion.isBusyAt(nowNs); });
}

// Keeps the first LEDs with their settings and adds or removes at the end. Going from 3 to 1 and
// back to 3 yields two fresh LEDs, not the earlier ones.
ZuAppStatus SimStage::setLedCount(int count)
{
    if (count < 1 || count > kMaxLedCount)
        return errorStatus(QStringLiteral("LED count %1 out of range 1 to %2").arg(count).arg(kMaxLedCount),
                           "SimStage::setLedCount");
    std::lock_guard<std::mutex> lock(d->mutex);
    QVector<SimLed>& leds = d->illumination.leds;
    while (leds.size() > count)
        leds.removeLast();
    while (leds.size() < count) {
        SimLed led;
        // Added LEDs start dark, so raising the count does not change the light by itself.
        led.on = false;
        leds.append(led);
    }
    return ZuAppStatus();
}

int SimStage::ledCount() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->illumination.leds.size();
}

// NaN must be refused beforehand because clamping would let it through. Other values are limited
// silently: 1.5 is stored as 1.
ZuAppStatus SimStage::setLedIntensity(int led, double intensity)
{
    if (!std::isfinite(intensity))
        return errorStatus(QStringLiteral("Invalid LED intensity"), "SimStage::setLedIntensity");
    std::lock_guard<std::mutex> lock(d->mutex);
    const ZuAppStatus status = d->checkLed(led, "SimStage::setLedIntensity");
    if (status.isOk())
        d->illumination.leds[led].intensity = std::clamp(intensity, 0.0, 1.0);
    return status;
}

ZuAppStatus SimStage::setLedColor(int led, const QColor& color)
{
    if (!color.isValid())
        return errorStatus(QStringLiteral("Invalid LED colour"), "SimStage::setLedColor");
    std::lock_guard<std::mutex> lock(d->mutex);
    const ZuAppStatus status = d->checkLed(led, "SimStage::setLedColor");
    if (status.isOk())
        d->illumination.leds[led].color = color;
    return status;
}

// Changes just the switch; intensity and colour are kept while the LED is off.
ZuAppStatus SimStage::setLedOn(int led, bool on)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    const ZuAppStatus status = d->checkLed(led, "SimStage::setLedOn");
    if (status.isOk())
        d->illumination.leds[led].on = on;
    return status;
}

SimIllumination SimStage::illumination() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->illumination;
}

// One clock reading under one lock makes positions, busy flag and light belong to the same
// instant. Separate calls to position() and illumination() could straddle a command.
SimStageSnapshot SimStage::snapshot() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    SimStageSnapshot snapshot;
    snapshot.timeNs = d->clock->nowNs();
    snapshot.xUm = d->axis(SimAxis::X).motion.positionAt(snapshot.timeNs);
    snapshot.yUm = d->axis(SimAxis::Y).motion.positionAt(snapshot.timeNs);
    snapshot.zUm = d->axis(SimAxis::Z).motion.positionAt(snapshot.timeNs);
    snapshot.busy = std::any_of(d->axes.begin(), d->axes.end(),
                                [&snapshot](const AxisData& data) { return data.motion.isBusyAt(snapshot.timeNs); });
    snapshot.illumination = d->illumination;
    return snapshot;
}
