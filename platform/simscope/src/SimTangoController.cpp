/*
 * Simulates the call interface of a Tango controller on top of a SimStage. A caller allocates an
 * id, connects it, and then moves or queries axes in controller units, which are converted to the
 * stage's micrometres. Calls count themselves, give way to a result forced by a test, and check id
 * and connection before their arguments. Moves can wait for arrival, and calibration blocks; both
 * release the mutex while they wait, so that another thread can stop, disconnect or unplug and
 * thereby end them.
 */
#include "SimTangoController.h"

#include "SimStageChoice.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>

using namespace tango;

namespace {

// The interface has four axes but the stage three. Loops that touch the stage run to
// kStageAxisCount, so the fourth axis has settings and moves nothing.
constexpr int kTangoAxisCount = 4;
constexpr int kStageAxisCount = 3;
// Bits 1 + 2 + 4 + 8, one per controller axis.
constexpr int kAllAxes = 15;
// Bits 1 + 2 + 4, the axes that exist on the stage.
constexpr int kStageAxes = 7;
// How often a wait looks at the stage while its axes move.
constexpr auto kWaitStep = std::chrono::milliseconds(2);
// The stage's upper bound in the controller's velocity unit, so an accepted velocity is not
// refused later by setSpeed().
constexpr double kMaxVelocityMmPerS = SimStage::kMaxSpeedUmPerS / 1000.0;

// Axes are numbered from 1; their bits in a mask from 1.
int bitOf(int axis)
{
    // Axis 3 gives 1 << 2 = 4. An axis below 1 would shift by a negative count, so callers check
    // the number first or loop from 1.
    return 1 << (axis - 1);
}

// Valid for axes 1 to 3 only, and relies on SimAxis counting X, Y, Z from 0.
SimAxis stageAxis(int axis)
{
    return SimAxis(axis - 1);
}

bool isDimension(int dimension)
{
    return dimension == 1 || dimension == 2;
}

// Dimension 1 is micrometres and 2 is millimetres. Other numbers would be taken as millimetres
// too, which is why setDimensions() refuses them.
double micrometresPerUnit(int dimension)
{
    return dimension == 1 ? 1.0 : 1000.0;
}

// 0 counts along the stage axis, 1 against it; see sense().
bool isDirection(int direction)
{
    return direction == 0 || direction == 1;
}

using Counters = std::array<quint64, kStageAxisCount>;

} // namespace

// State of the controller and the waits built on it. Its methods expect the mutex to be held,
// except runToEnds(), which locks for itself. The controller's mutex is taken before the stage's,
// and the stage does not call back, so the order stays the same.
class SimTangoController::Private
{
public:
    explicit Private(SimStage& stageIn) : stage(stageIn) { resetAll(); }

    // Sets back the test's settings and the controller's own state but does not touch the stage.
    // The interrupt counters are raised, not cleared, because waiting calls compare them with an
    // earlier copy. The number of running calibrations is left to those calls, which lower it as
    // they return.
    void resetAll()
    {
        callResults.clear();
        unplugged = false;
        activeAxes = kFittedAxes;
        calibrationDurationMs = -1;
        calibrationNeverEnds = false;

        ids.clear();
        nextId = 1;
        connected = -1;
        connectArguments = ConnectArguments();
        shownProtocol = -1;
        dimensions.fill(kStartDimension);
        directions.fill(0);
        resolution = 0;
        pitch.fill(0.0);
        velocities.fill(kStartVelocityMmPerS);
        lastMoveEx = MoveExArguments();
        lastMoveAbs = MoveAbsArguments();
        calls.clear();
        total = 0;
        interrupt(kStageAxes);
    }

    // Cuts short every wait of the axes in the mask.
    void interrupt(int mask)
    {
        // A counter per axis needs no clearing, unlike a flag, and lets several waits notice the
        // same interruption.
        for (int i = 0; i < kStageAxisCount; ++i) {
            if (mask & (1 << i))
                ++interrupts[i];
        }
        wake.notify_all();
    }

    // The counters only go up, so a difference from the copy taken at the start means an
    // interruption since then. One masked axis is enough.
    bool interruptedSince(int mask, const Counters& atStart) const
    {
        for (int i = 0; i < kStageAxisCount; ++i) {
            if ((mask & (1 << i)) && interrupts[i] != atStart[i])
                return true;
        }
        return false;
    }

    // Counts the call; the result a test forces on it, else 0. The caller holds the mutex.
    int enter(const char* call, int axis = 0)
    {
        const QString name = QString::fromLatin1(call);
        // Counted before anything can refuse the call, so failed calls show up in the counts too.
        ++calls[name];
        ++total;
        // A result forced on the plain name goes before one forced on a single axis.
        // "LSX_GetLimit/2", for example, affects that call for axis 2 only.
        if (const int forced = callResults.value(name, 0))
            return forced;
        if (axis > 0)
            return callResults.value(name + QLatin1Char('/') + QString::number(axis), 0);
        return 0;
    }

    // As enter, then whether the id may talk to the controller.
    int enterConnected(const char* call, int id, int axis = 0)
    {
        // The order decides which error is seen: forced result, unknown id, unplugged, not
        // connected. Unplugging also clears the connection, so the unplugged check must come first
        // for an allocated id to get kNoController.
        if (const int forced = enter(call, axis))
            return forced;
        if (!ids.contains(id))
            return kUnknownId;
        if (unplugged)
            return kNoController;
        return connected == id ? 0 : kNotConnected;
    }

    int checkAxis(int axis) const
    {
        // The range must be checked before bitOf() shifts by the axis number.
        if (axis < 1 || axis > kTangoAxisCount)
            return kInvalidArgument;
        return (activeAxes & bitOf(axis)) ? 0 : kAxisNotActive;
    }

    // A mask of fitted axes, at least one.
    int checkMask(int mask) const
    {
        // Bits beyond the four axes are invalid, as in mask 16. Valid bits must all be active:
        // mask 3 with only axis 1 active leaves bit 2 over and gives kAxisNotActive.
        if (mask <= 0 || (mask & ~kAllAxes))
            return kInvalidArgument;
        return (mask & ~activeAxes) ? kAxisNotActive : 0;
    }

    // -1 for an axis that counts against the stage, else 1.
    double sense(int axis) const { return directions[axis - 1] == 1 ? -1.0 : 1.0; }
    // Controller units of the axis to the virtual stage's micrometres, and back; distances alike.
    double toStage(int axis, double value) const { return sense(axis) * value * micrometresPerUnit(dimensions[axis - 1]); }
    // The sense is 1 or -1, so applying it twice cancels out. In millimetres with direction 1, 3.0
    // becomes -3000 um on the stage, and -3000 um reads as 3.0 again.
    double fromStage(int axis, double um) const { return sense(axis) * um / micrometresPerUnit(dimensions[axis - 1]); }

    // The stage position of the axis's lower or upper end as the controller counts.
    double endOf(int axis, bool upper) const
    {
        const SimAxisRange range = stage.travelLimits(stageAxis(axis));
        // A reversed axis swaps the ends: with a travel of 0 to 100 um, its upper end is at stage
        // position 0.
        return upper == (sense(axis) > 0.0) ? range.maxUm : range.minUm;
    }

    // Starts the axis towards a stage position at its velocity; the command count of the motion.
    quint64 startMotion(int axis, double stageUm)
    {
        // The velocity must be set before the move, which is planned with the stage's current
        // speed. It is stored in mm/s and the stage wants um/s: 5 mm/s becomes 5000.
        stage.setSpeed(stageAxis(axis), velocities[axis - 1] * 1000.0);
        // The stage's status is not passed on: a target beyond the travel is clamped to the limit
        // and the controller call goes on as usual.
        stage.moveTo(stageAxis(axis), stageUm);
        return stage.axisState(stageAxis(axis)).commandCount;
    }

    // Waits, the lock released between looks, until the masked axes stand (0) or their motion is
    // stopped or replaced (kStopped).
    int awaitMotion(std::unique_lock<std::mutex>& lock, int mask, const Counters& interruptsAtStart,
                    const Counters& commands)
    {
        for (;;) {
            // Looked at before arrival, because a stopped axis also stands and would otherwise be
            // taken as having arrived.
            if (interruptedSince(mask, interruptsAtStart))
                return kStopped;
            bool moving = false;
            for (int axis = 1; axis <= kStageAxisCount; ++axis) {
                if (!(mask & bitOf(axis)))
                    continue;
                const SimAxisState state = stage.axisState(stageAxis(axis));
                // The stage can be commanded from elsewhere, past this controller. A changed count
                // shows that the motion waited for has been stopped or replaced.
                if (state.commandCount != commands[axis - 1])
                    return kStopped;
                moving = moving || state.busy;
            }
            // Also true at once when the mask holds no stage axis, so such a wait returns 0
            // immediately.
            if (!moving)
                return 0;
            // Releases the lock, which lets other calls in. An interruption wakes it early, and a
            // spurious wakeup merely causes one more look.
            wake.wait_for(lock, kWaitStep);
        }
    }

    // Calibration (lower ends) and range measurement (upper ends).
    int runToEnds(const char* call, int id, int mask, bool upper)
    {
        // A unique_lock, since the waits below have to release it.
        std::unique_lock<std::mutex> lock(mutex);
        if (const int refused = enterConnected(call, id))
            return refused;
        if (const int refused = checkMask(mask))
            return refused;
        // The fourth axis has nothing to move on the stage, so its bit is dropped.
        const int axes = mask & kStageAxes;
        // Copied before the first wait so that a stop arriving during it is not missed.
        const Counters atStart = interrupts;
        // From here the paths meet again at the decrement below; an early return in between would
        // leave the call counted as running.
        ++running;
        // Sleeps until the setting is switched off or an axis is interrupted. Once switched off,
        // the calibration carries on normally.
        while (calibrationNeverEnds && !interruptedSince(axes, atStart))
            wake.wait(lock);
        int result = 0;
        if (interruptedSince(axes, atStart)) {
            result = kStopped;
        } else if (calibrationDurationMs >= 0) {
            // Uses real time, not the stage's clock. The axes stay where they are until the
            // deadline and are then placed on their ends at once; a duration of 0 does so without
            // delay.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(calibrationDurationMs);
            // With a condition, wait_until returns its last value: true for an interruption, false
            // when the time ran out.
            if (wake.wait_until(lock, deadline, [&] { return interruptedSince(axes, atStart); })) {
                result = kStopped;
            } else {
                for (int axis = 1; axis <= kStageAxisCount; ++axis) {
                    if (axes & bitOf(axis))
                        stage.placeAt(stageAxis(axis), endOf(axis, upper));
                }
            }
        } else {
            // Without a fixed duration the axes travel at their set velocities. They are all
            // started before the wait, so they run side by side; the slots of other axes stay 0
            // and are not compared.
            Counters commands{};
            for (int axis = 1; axis <= kStageAxisCount; ++axis) {
                if (axes & bitOf(axis))
                    commands[axis - 1] = startMotion(axis, endOf(axis, upper));
            }
            result = awaitMotion(lock, axes, atStart, commands);
        }
        --running;
        return result;
    }

    // Not owned; the stage must outlive the controller.
    SimStage& stage;
    mutable std::mutex mutex;
    std::condition_variable wake;

    // Keyed by call name, or by name, slash and axis number.
    QHash<QString, int> callResults;
    bool unplugged;
    int activeAxes;
    // Milliseconds, or -1 to let the axes travel to their ends.
    int calibrationDurationMs;
    bool calibrationNeverEnds;

    QSet<int> ids;
    int nextId;
    // The connected id, or -1 for none.
    int connected;
    ConnectArguments connectArguments;
    int shownProtocol;
    std::array<int, kTangoAxisCount> dimensions;
    std::array<int, kTangoAxisCount> directions;
    int resolution;
    std::array<double, kTangoAxisCount> pitch;
    // In mm/s whatever the dimension of the axis; passed to the stage when a motion starts.
    std::array<double, kTangoAxisCount> velocities;
    MoveExArguments lastMoveEx;
    MoveAbsArguments lastMoveAbs;
    QHash<QString, int> calls;
    int total;
    // Must start at zero here, since resetAll() only raises the counters.
    Counters interrupts{};
    int running = 0;
};

SimTangoController& SimTangoController::instance()
{
    static SimTangoController controller;
    return controller;
}

// Without a stage of its own, the controller drives the shared one.
SimTangoController::SimTangoController(SimStage* stage)
    : d(std::make_unique<Private>(stage ? *stage : SimStage::instance()))
{
}

SimTangoController::~SimTangoController() = default;

SimStage& SimTangoController::stage() const
{
    return d->stage;
}

void SimTangoController::reset()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->resetAll();
}

// A result of 0 removes the entry, as enter() takes 0 to mean that nothing is forced.
void SimTangoController::setCallResult(const QString& call, int result)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (result == 0)
        d->callResults.remove(call);
    else
        d->callResults.insert(call, result);
}

// Drops the connection and ends waiting calls but keeps the allocated ids. Plugging in again does
// not reconnect; connectSimple() has to be called.
void SimTangoController::setUnplugged(bool unplugged)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->unplugged = unplugged;
    if (unplugged) {
        d->connected = -1;
        d->interrupt(kStageAxes);
    }
}

// Bits of axes that are not fitted are dropped silently.
void SimTangoController::setActiveAxes(int mask)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->activeAxes = mask & kFittedAxes;
}

void SimTangoController::setCalibrationDurationMs(int durationMs)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // All negative durations become -1, the value for real travel.
    d->calibrationDurationMs = std::max(-1, durationMs);
}

void SimTangoController::setCalibrationNeverEnds(bool neverEnds)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->calibrationNeverEnds = neverEnds;
    // Without this a calibration asleep in runToEnds() would not notice that it may go on.
    d->wake.notify_all();
}

int SimTangoController::callCount(const QString& call) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->calls.value(call, 0);
}

int SimTangoController::totalCalls() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->total;
}

QList<int> SimTangoController::allocatedIds() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    QList<int> ids = d->ids.values();
    // QSet has no defined order; sorting gives callers a stable list.
    std::sort(ids.begin(), ids.end());
    return ids;
}

int SimTangoController::connectedId() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->connected;
}

SimTangoController::ConnectArguments SimTangoController::lastConnect() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->connectArguments;
}

int SimTangoController::showProtocol() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->shownProtocol;
}

std::array<int, 4> SimTangoController::dimensions() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->dimensions;
}

std::array<int, 4> SimTangoController::directions() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->directions;
}

int SimTangoController::resolution() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->resolution;
}

std::array<double, 4> SimTangoController::pitch() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->pitch;
}

// Returns the stored setting, which the stage may not have received yet, and 0 for an axis number
// outside 1 to 4.
double SimTangoController::velocityMmPerS(int axis) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return axis >= 1 && axis <= kTangoAxisCount ? d->velocities[axis - 1] : 0.0;
}

SimTangoController::MoveExArguments SimTangoController::lastMoveEx() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->lastMoveEx;
}

SimTangoController::MoveAbsArguments SimTangoController::lastMoveAbs() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->lastMoveAbs;
}

int SimTangoController::runningCalibrations() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->running;
}

int SimTangoController::createLSID(int* id)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (const int forced = d->enter("LSX_CreateLSID"))
        return forced;
    if (!id)
        return kInvalidArgument;
    // Tries each id from 1 to kMaxIds once, starting at nextId and wrapping round. If kMaxIds were
    // 4 and nextId 4, the order would be 4, 1, 2, 3. Starting after the last id given out keeps a
    // freed id from being reused while later ones are free.
    for (int tried = 0; tried < kMaxIds; ++tried) {
        const int candidate = (d->nextId - 1 + tried) % kMaxIds + 1;
        if (!d->ids.contains(candidate)) {
            d->ids.insert(candidate);
            d->nextId = candidate % kMaxIds + 1;
            *id = candidate;
            return 0;
        }
    }
    return kNoFreeId;
}

int SimTangoController::connectSimple(int id, int interfaceType, const char* portName, int baudRate, int showProtocol)
{
    // The choice lives in the working profile; it is read before the controller's lock is taken.
    const bool chosen = SimStageChoice::current() == SimStageChoice::Controller::Tango;
    std::lock_guard<std::mutex> lock(d->mutex);
    if (const int forced = d->enter("LSX_ConnectSimple"))
        return forced;
    if (!d->ids.contains(id))
        return kUnknownId;
    // Recorded before the remaining checks, so the arguments of a refused connection can be read
    // as well.
    d->connectArguments = {interfaceType, portName != nullptr, baudRate, showProtocol};
    if (!chosen || d->unplugged)
        return kNoController;
    // One connection at a time: the port is taken.
    if (d->connected != -1 && d->connected != id)
        return kNoController;
    // The id already connected may connect again, which just repeats the steps below.
    d->connected = id;
    // A Tango stage counts from the lower ends its calibration finds: the XY travel starts at 0.
    d->stage.startTravelAtZero(SimAxis::X);
    d->stage.startTravelAtZero(SimAxis::Y);
    return 0;
}

int SimTangoController::setShowProt(int id, int showProtocol)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (const int refused = d->enterConnected("LSX_SetShowProt", id))
        return refused;
    d->shownProtocol = showProtocol;
    return 0;
}

// Makes its own checks instead of using enterConnected(), so an allocated id gets kNotConnected
// after unplugging.
int SimTangoController::disconnect(int id)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (const int forced = d->enter("LSX_Disconnect"))
        return forced;
    if (!d->ids.contains(id))
        return kUnknownId;
    if (d->connected != id)
        return kNotConnected;
    d->connected = -1;
    // Waiting calls return kStopped, but the stage gets no stop command and its motion runs on.
    d->interrupt(kStageAxes);
    return 0;
}

int SimTangoController::freeLSID(int id)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (const int forced = d->enter("LSX_FreeLSID"))
        return forced;
    // remove() also tells whether the id was allocated, so freeing it twice gives kUnknownId.
    if (!d->ids.remove(id))
        return kUnknownId;
    // Freeing the connected id disconnects it too, or the connection would belong to an id that no
    // longer exists.
    if (d->connected == id) {
        d->connected = -1;
        d->interrupt(kStageAxes);
    }
    return 0;
}

int SimTangoController::getActiveAxes(int id, int* axes)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (const int refused = d->enterConnected("LSX_GetActiveAxes", id))
        return refused;
    if (!axes)
        return kInvalidArgument;
    *axes = d->activeAxes;
    return 0;
}

int SimTangoController::getDimensions(int id, int* x, int* y, int* z, int* a)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (const int refused = d->enterConnected("LSX_GetDimensions", id))
        return refused;
    if (!x || !y || !z || !a)
        return kInvalidArgument;
    *x = d->dimensions[0];
    *y = d->dimensions[1];
    *z = d->dimensions[2];
    *a = d->dimensions[3];
    return 0;
}

// All four values are checked before any is stored, so a refused call changes nothing. The stage
// does not move; its positions just read in the new units.
int SimTangoController::setDimensions(int id, int x, int y, int z, int a)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (const int refused = d->enterConnected("LSX_SetDimensions", id))
        return refused;
    if (!isDimension(x) || !isDimension(y) || !isDimension(z) || !isDimension(a))
        return kInvalidArgument;
    d->dimensions = {x, y, z, a};
    return 0;
}

int SimTangoController::setResolution(int id, int resolution)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (const int refused = d->enterConnected("LSX_SetResolution", id))
        return refused;
    // Only stored for resolution(); the unit conversion does not use it.
    d->resolution = resolution;
    return 0;
}

int SimTangoController::setPitch(int id, double x, double y, double z, double a)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (const int refused = d->enterConnected("LSX_SetPitch", id))
        return refused;
    // All four must be positive and finite before any is stored. The conversion to stage positions
    // does not use the pitch.
    for (double value : {x, y, z, a}) {
        if (!std::isfinite(value) || value <= 0.0)
            return kInvalidArgument;
    }
    d->pitch = {x, y, z, a};
    return 0;
}

// Takes effect at the next motion; one under way keeps its speed.
int SimTangoController::setVelSingleAxis(int id, int axis, double velocity)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (const int refused = d->enterConnected("LSX_SetVelSingleAxis", id, axis))
        return refused;
    if (const int refused = d->checkAxis(axis))
        return refused;
    // The lower bound is compared in um/s and the upper one in mm/s; the velocity itself is in
    // mm/s.
    if (!std::isfinite(velocity) || velocity * 1000.0 < SimStage::kMinSpeedUmPerS || velocity > kMaxVelocityMmPerS)
        return kInvalidArgument;
    d->velocities[axis - 1] = velocity;
    return 0;
}

int SimTangoController::getLimit(int id, int axis, double* minimum, double* maximum)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (const int refused = d->enterConnected("LSX_GetLimit", id, axis))
        return refused;
    if (const int refused = d->checkAxis(axis))
        return refused;
    if (!minimum || !maximum)
        return kInvalidArgument;
    // On a reversed axis a travel of 0 to 100 um converts to 0 and -100, so the two ends are
    // sorted to keep the minimum below the maximum.
    const SimAxisRange range = d->stage.travelLimits(stageAxis(axis));
    const double first = d->fromStage(axis, range.minUm);
    const double second = d->fromStage(axis, range.maxUm);
    *minimum = std::min(first, second);
    *maximum = std::max(first, second);
    return 0;
}

// Turns the counting direction about the stage's zero without moving anything; later positions,
// limits and targets change sign accordingly.
int SimTangoController::setAxisDirection(int id, int x, int y, int z, int a)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (const int refused = d->enterConnected("LSX_SetAxisDirection", id))
        return refused;
    if (!isDirection(x) || !isDirection(y) || !isDirection(z) || !isDirection(a))
        return kInvalidArgument;
    d->directions = {x, y, z, a};
    return 0;
}

int SimTangoController::getAxisDirection(int id, int* x, int* y, int* z, int* a)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (const int refused = d->enterConnected("LSX_GetAxisDirection", id))
        return refused;
    if (!x || !y || !z || !a)
        return kInvalidArgument;
    *x = d->directions[0];
    *y = d->directions[1];
    *z = d->directions[2];
    *a = d->directions[3];
    return 0;
}

// Blocks until the axes have reached their lower ends or are interrupted, so a stop has to come
// from another thread.
int SimTangoController::calibrateEx(int id, int axes)
{
    return d->runToEnds("LSX_CalibrateEx", id, axes, false);
}

int SimTangoController::rMeasureEx(int id, int axes)
{
    return d->runToEnds("LSX_RMeasureEx", id, axes, true);
}

int SimTangoController::moveEx(int id, double x, double y, double z, double a, int relative, int wait, int option)
{
    std::unique_lock<std::mutex> lock(d->mutex);
    if (const int refused = d->enterConnected("LSX_MoveEx", id))
        return refused;
    const std::array<double, kTangoAxisCount> values{x, y, z, a};
    // Recorded before the values are checked. The option is kept for lastMoveEx() and has no
    // effect on the move.
    d->lastMoveEx = {values, relative, wait, option};
    int mask = 0;
    // Checks all axes before any of them starts, so a refused move leaves the stage as it was.
    for (int axis = 1; axis <= kTangoAxisCount; ++axis) {
        const double value = values[axis - 1];
        if (!std::isfinite(value))
            return kInvalidArgument;
        // A relative move skips axes with distance 0 and refuses a distance for an inactive axis.
        // An absolute move takes each active axis, since 0 is a real target, and ignores inactive
        // ones. With X, Y and Z active, the values 5, 0, 0, 0 give mask 1 when relative and mask 7
        // when absolute.
        const bool fitted = (d->activeAxes & bitOf(axis)) != 0;
        if (relative != 0 && value != 0.0 && !fitted)
            return kAxisNotActive;
        if (fitted && (relative == 0 || value != 0.0))
            mask |= bitOf(axis);
    }
    // Taken under the same lock as the start, so any later interruption counts against this move.
    const Counters atStart = d->interrupts;
    Counters commands{};
    for (int axis = 1; axis <= kStageAxisCount; ++axis) {
        if (!(mask & bitOf(axis)))
            continue;
        // The conversion is a pure factor without an offset, so it serves for distances as well as
        // positions.
        const double target = relative != 0 ? d->stage.position(stageAxis(axis)) + d->toStage(axis, values[axis - 1])
                                            : d->toStage(axis, values[axis - 1]);
        commands[axis - 1] = d->startMotion(axis, target);
    }
    // Without waiting, 0 means that the motion was started, not that it has arrived.
    return wait != 0 ? d->awaitMotion(lock, mask, atStart, commands) : 0;
}

// Unlike an absolute moveEx(), it refuses an inactive axis instead of ignoring it.
int SimTangoController::moveAbsSingleAxis(int id, int axis, double position, int wait)
{
    std::unique_lock<std::mutex> lock(d->mutex);
    if (const int refused = d->enterConnected("LSX_MoveAbsSingleAxis", id, axis))
        return refused;
    d->lastMoveAbs = {axis, position, wait};
    if (const int refused = d->checkAxis(axis))
        return refused;
    if (!std::isfinite(position))
        return kInvalidArgument;
    const Counters atStart = d->interrupts;
    Counters commands{};
    commands[axis - 1] = d->startMotion(axis, d->toStage(axis, position));
    return wait != 0 ? d->awaitMotion(lock, bitOf(axis), atStart, commands) : 0;
}

// Can be called while another thread waits for a move, and then gives the position on the way.
int SimTangoController::getPosSingleAxis(int id, int axis, double* position)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (const int refused = d->enterConnected("LSX_GetPosSingleAxis", id, axis))
        return refused;
    if (const int refused = d->checkAxis(axis))
        return refused;
    if (!position)
        return kInvalidArgument;
    *position = d->fromStage(axis, d->stage.position(stageAxis(axis)));
    return 0;
}

int SimTangoController::stopAxes(int id)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (const int refused = d->enterConnected("LSX_StopAxes", id))
        return refused;
    for (int axis = 1; axis <= kStageAxisCount; ++axis) {
        if (d->activeAxes & bitOf(axis))
            d->stage.stop(stageAxis(axis));
    }
    // Stopping the stage already changes the command counts, but a calibration with a fixed
    // duration or without end does not look at them. The interruption reaches those too, and wakes
    // the others without waiting for their next look.
    d->interrupt(kStageAxes);
    return 0;
}

int SimTangoController::stopAxesEx(int id, int axes)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (const int refused = d->enterConnected("LSX_StopAxesEx", id))
        return refused;
    if (const int refused = d->checkMask(axes))
        return refused;
    for (int axis = 1; axis <= kStageAxisCount; ++axis) {
        if (axes & bitOf(axis))
            d->stage.stop(stageAxis(axis));
    }
    // Ends just the waits that involve a stopped axis. Stopping X leaves a wait for Y alone
    // running but ends one for X and Y together.
    d->interrupt(axes & kStageAxes);
    return 0;
}
