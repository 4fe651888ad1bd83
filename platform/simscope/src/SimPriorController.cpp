/*
 * Simulates a Prior stage controller as its automation server would answer, on top of a SimStage
 * that does the moving. Each server call takes the mutex, is counted and can be made to fail
 * before it reads or changes anything. Private::answer() serves calls with a result argument and
 * reports a missing connection as a result code; Private::perform() serves those without one and
 * fails the call instead. Setters script faults and fitted hardware, getters show what a client
 * did, and a client must connect() before motion calls reach the stage.
 */
#include "SimPriorController.h"

#include "PriorAutomation.h"
#include "SimPriorErrorInfo.h"
#include "SimStageChoice.h"

#include <QHash>
#include <QSet>
#include <array>
#include <cmath>
#include <mutex>

namespace {

// The controller's answers.
constexpr int kCannotOpenPort = -1;
// The answer to a connection attempt while another stage is chosen or the controller is unplugged.
constexpr int kPriorNoController = -2;
// Also the answer for a stage that is not fitted and a focus drive that does not answer.
constexpr int kPriorNotConnected = -4;
// Connecting again to the controller's port gives this and leaves the open connection as it is.
constexpr int kAlreadyConnected = -5;
// A request the controller refuses (a speed or target it cannot take).
constexpr int kRefused = -10;

const QString kDefaultFocusDrive = QStringLiteral("Simulated focus drive");

// What a connection attempt on one port yields, either scripted by setPortAnswer() or worked out
// in connectOn().
struct PortAnswer
{
    int result = 0;
    // Copied back to the caller just for an attempt on port 0.
    int writtenPort = 0;
};

} // namespace

// State and shared steps behind the public class. One mutex guards all of the state; answer() and
// perform() lock it themselves and hold it while the action runs, so an action must not call a
// public method that locks, such as isConnected(): the mutex is not recursive.
class SimPriorController::Private
{
public:
    // The plain fields have no initialisers, so resetAll() gives them their first values; a new
    // one must be added there.
    explicit Private(SimStage& stageIn) : stage(stageIn) { resetAll(); }

    // Restores the scripted hardware first, then the session a client has built up. The stage
    // itself is not touched: it keeps its position and any motion.
    void resetAll()
    {
        controllerPort = kDefaultPort;
        portAnswers.clear();
        unplugged = false;
        homeRunStuck = false;
        failingCalls.clear();
        callResults.clear();
        failingCreations.clear();
        encoderFitted = {true, true, false};
        stageFitted = true;
        focusDriveName = kDefaultFocusDrive;
        focusDriveAnswers = true;
        markPresent = true;
        markStageZUm = 0.0;

        connected = false;
        port = 0;
        homing = false;
        directions = {-1, -1, -1};
        encoderInUse = {false, false, false};
        // homePreset() reads -1 until a client sets a preset.
        homePreset = -1;
        zEnabled = false;
        micrometresPerRevolution = 0.0;
        zZeroUm = 0.0;
        lastXSpeed = 0.0;
        lastYSpeed = 0.0;
        calls.clear();
        created.clear();
    }

    // Records the description as error information and hands the code back, so a caller can fail
    // in one return statement.
    prior::HRESULT fail(prior::HRESULT code, const QString& description) const
    {
        prior::detail::setErrorInfo(description);
        return code;
    }

    // Counts the call and tells whether the server fails it. The caller holds the mutex.
    prior::HRESULT enter(const QString& call)
    {
        // Counted before any check, so calls that fail are in callCount() as well.
        ++calls[call];
        // Being unplugged outranks a scripted failure, so the client sees a lost server and not
        // E_FAIL.
        if (unplugged)
            return fail(prior::RPC_E_DISCONNECTED, call + QStringLiteral(": the Prior controller does not answer"));
        if (failingCalls.contains(call))
            return fail(prior::E_FAIL, call + QStringLiteral(" failed in the automation server"));
        return prior::S_OK;
    }

    // A call that answers with a result argument: the server's failure, a result forced by a test,
    // -4 while no connection is open, or the action's own answer.
    template <typename Action>
    prior::HRESULT answer(const char* call, int& result, Action&& action)
    {
        std::lock_guard<std::mutex> lock(mutex);
        const QString name = QString::fromLatin1(call);
        const prior::HRESULT hr = enter(name);
        if (prior::FAILED(hr))
            return hr;
        // A forced result of 0 means none is forced. Any other value is given even without a
        // connection, and the action is skipped, so the stage does not move and other output
        // arguments keep their values.
        if (const int forced = callResults.value(name, 0)) {
            result = forced;
            return prior::S_OK;
        }
        result = connected ? action() : kPriorNotConnected;
        return prior::S_OK;
    }

    // A call without a result argument: without a connection the server fails it.
    template <typename Action>
    prior::HRESULT perform(const char* call, Action&& action)
    {
        std::lock_guard<std::mutex> lock(mutex);
        const QString name = QString::fromLatin1(call);
        const prior::HRESULT hr = enter(name);
        if (prior::FAILED(hr))
            return hr;
        // There is no result argument to carry -4, so the missing connection becomes a failed call
        // with a description.
        if (!connected)
            return fail(prior::E_FAIL, name + QStringLiteral(": no controller is connected"));
        action();
        return prior::S_OK;
    }

    // The sense of an axis: -1 (not reversed) runs with the virtual stage.
    double sense(SimAxis axis) const { return directions[axisIndex(axis)] == 1 ? -1.0 : 1.0; }

    // The drive's own height: with the stage at 120 and the zero at 100 it reads 20.
    double zHeight() const { return stage.position(SimAxis::Z) - zZeroUm; }

    // Every stage error becomes the one refusal code; the reason in the status is dropped.
    static int answerOf(const ZuAppStatus& stageStatus) { return stageStatus.isError() ? kRefused : 0; }

    // The speed is already in the stage's sense. Zero is a stop, not a jog, and is answered as
    // success.
    int jog(SimAxis axis, double speed)
    {
        if (speed == 0.0) {
            stage.stop(axis);
            return 0;
        }
        return answerOf(stage.jog(axis, speed));
    }

    // A Prior stage counts from its home corner: the XY travel starts at 0 and keeps its length.
    void startTravelAtHome()
    {
        stage.startTravelAtZero(SimAxis::X);
        stage.startTravelAtZero(SimAxis::Y);
    }

    // Decides a connection attempt; the caller holds the mutex. Scripted answers come before the
    // built-in rules, so they can replace the search on port 0 and even the answer of the
    // controller's own port.
    int connectOn(int& portInOut)
    {
        if (SimStageChoice::current() != SimStageChoice::Controller::Prior || unplugged)
            return kPriorNoController;
        PortAnswer answer;
        if (portAnswers.contains(portInOut)) {
            answer = portAnswers.value(portInOut);
        } else if (portInOut == 0) {
            // Port 0 is no port: the server searches and tells where it found the controller.
            answer = {kCannotOpenPort, -controllerPort};
        } else if (portInOut == controllerPort) {
            answer.result = connected ? kAlreadyConnected : 0;
        } else {
            answer.result = kCannotOpenPort;
        }
        const int tried = portInOut;
        // With the controller on port 4, an attempt on port 0 fails with -1 and leaves -4 in the
        // argument; the client then connects to port 4. Other attempts leave the argument alone.
        if (tried == 0)
            portInOut = answer.writtenPort;
        // Only a result of 0 changes the session, so a refused attempt cannot drop an open
        // connection.
        if (answer.result == 0) {
            connected = true;
            // A scripted search may succeed at once and report a negative port; the sign is
            // removed for connectedPort().
            port = tried == 0 ? std::abs(portInOut) : tried;
            startTravelAtHome();
        }
        return answer.result;
    }

    // Not owned: the stage must outlive the controller.
    SimStage& stage;
    mutable std::mutex mutex;

    int controllerPort;
    QHash<int, PortAnswer> portAnswers;
    bool unplugged;
    bool homeRunStuck;
    QSet<QString> failingCalls;
    // Looked up by answer() alone.
    QHash<QString, int> callResults;
    QSet<QString> failingCreations;
    std::array<bool, 3> encoderFitted;
    bool stageFitted;
    QString focusDriveName;
    bool focusDriveAnswers;
    bool markPresent;
    // In the virtual stage's coordinates, so it stays put when the drive's height is set anew.
    double markStageZUm;

    bool connected;
    int port;
    // Set by a home run that is stuck; a normal one shows through the stage's busy axes.
    bool homing;
    // By axisIndex(): 1 is reversed, -1 is not.
    std::array<int, 3> directions;
    std::array<bool, 3> encoderInUse;
    int homePreset;
    bool zEnabled;
    double micrometresPerRevolution;
    // The virtual stage's Z where the drive's height reads 0.
    double zZeroUm;
    // As the client asked for it, before the axis sense is applied.
    double lastXSpeed;
    double lastYSpeed;
    QHash<QString, int> calls;
    // Objects admitted and not yet gone; kept across reset().
    QHash<QString, int> live;
    // Objects admitted since the last reset, whether or not they still exist.
    QHash<QString, int> created;
};

// The local static is made on first use, and just once even if threads race for it.
SimPriorController& SimPriorController::instance()
{
    static SimPriorController controller;
    return controller;
}

// Without a stage of its own the controller drives the shared instance, so other users of that
// instance see its moves.
SimPriorController::SimPriorController(SimStage* stage)
    : d(std::make_unique<Private>(stage ? *stage : SimStage::instance()))
{
}

// Defaulted here, where Private is complete; unique_ptr needs the full type to delete it.
SimPriorController::~SimPriorController() = default;

SimStage& SimPriorController::stage() const
{
    return d->stage;
}

void SimPriorController::reset()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // Objects alive stay counted: they are still held by someone.
    const QHash<QString, int> live = d->live;
    d->resetAll();
    d->live = live;
}

// Takes effect at the next attempt to connect; an open connection keeps its port.
void SimPriorController::setControllerPort(int port)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->controllerPort = port;
}

// A later answer for the same port replaces the earlier one. A result of 0 makes that port
// connect, whatever the controller's real port.
void SimPriorController::setPortAnswer(int port, int result, int writtenPort)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->portAnswers.insert(port, {result, writtenPort});
}

// Pulling the plug ends the session at once. Plugging in again does not restore it: the client has
// to connect anew.
void SimPriorController::setUnplugged(bool unplugged)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->unplugged = unplugged;
    if (unplugged) {
        d->connected = false;
        d->homing = false;
    }
}

// Affects home runs started later. One already stuck goes on until a halt, an interrupt, a
// disconnect, an unplugging or a reset.
void SimPriorController::setHomeRunStuck(bool stuck)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->homeRunStuck = stuck;
}

// The name must match the one the call counts itself under, such as "Stage.MoveRelative".
void SimPriorController::setCallFailing(const QString& call, bool failing)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (failing)
        d->failingCalls.insert(call);
    else
        d->failingCalls.remove(call);
}

// Set 0 to get the normal answer back. Scan.Connect, Scan.Disconnect and the calls without a
// result argument do not consult it.
void SimPriorController::setCallResult(const QString& call, int result)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->callResults.insert(call, result);
}

// Refuses new objects of that name in admitObject(); those already alive are unaffected.
void SimPriorController::setCreationFailing(const QString& object, bool failing)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (failing)
        d->failingCreations.insert(object);
    else
        d->failingCreations.remove(object);
}

void SimPriorController::setEncodersFitted(bool x, bool y, bool z)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->encoderFitted = {x, y, z};
}

void SimPriorController::setStageFitted(bool fitted)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->stageFitted = fitted;
}

// The name "none", in any case, makes zConnected() report no drive even if the drive answers.
void SimPriorController::setFocusDrive(const QString& name, bool answers)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->focusDriveName = name;
    d->focusDriveAnswers = answers;
}

void SimPriorController::setReferenceMark(bool present, double stageZUm)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->markPresent = present;
    d->markStageZUm = stageZUm;
}

bool SimPriorController::isConnected() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->connected;
}

// Reads 0 without a connection, although the last port is still stored.
int SimPriorController::connectedPort() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->connected ? d->port : 0;
}

int SimPriorController::callCount(const QString& call) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->calls.value(call, 0);
}

int SimPriorController::liveObjects(const QString& object) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->live.value(object, 0);
}

int SimPriorController::createdObjects(const QString& object) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->created.value(object, 0);
}

int SimPriorController::direction(SimAxis axis) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->directions[axisIndex(axis)];
}

bool SimPriorController::encoderInUse(SimAxis axis) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->encoderInUse[axisIndex(axis)];
}

int SimPriorController::homePreset() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->homePreset;
}

bool SimPriorController::isZEnabled() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->zEnabled;
}

double SimPriorController::micrometresPerRevolution() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->micrometresPerRevolution;
}

double SimPriorController::lastXSpeed() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->lastXSpeed;
}

double SimPriorController::lastYSpeed() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->lastYSpeed;
}

// Does not go through enter(): an unplugged controller must answer with the result -2 in a call
// that succeeds, not with a lost server. The count and the scripted failure are therefore repeated
// here.
qint32 SimPriorController::connect(int& port, int& result)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    ++d->calls[QStringLiteral("Scan.Connect")];
    if (d->failingCalls.contains(QStringLiteral("Scan.Connect")))
        return d->fail(prior::E_FAIL, QStringLiteral("Scan.Connect failed in the automation server"));
    result = d->connectOn(port);
    return prior::S_OK;
}

// Ends the session but does not stop the stage, so a motion under way goes on.
qint32 SimPriorController::disconnect(int& result)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    const prior::HRESULT hr = d->enter(QStringLiteral("Scan.Disconnect"));
    if (prior::FAILED(hr))
        return hr;
    result = d->connected ? 0 : kPriorNotConnected;
    d->connected = false;
    d->homing = false;
    return prior::S_OK;
}

// The status has one bit per moving axis, 1 for X, 2 for Y and 4 for Z: X and Z together give 5, a
// stuck home run gives 3. The result stays 0 either way.
qint32 SimPriorController::motionStatus(int& status, int& result)
{
    return d->answer("Scan.MotionStatus", result, [&] {
        status = 0;
        if (d->stage.isBusy(SimAxis::X) || d->homing)
            status |= 1;
        if (d->stage.isBusy(SimAxis::Y) || d->homing)
            status |= 2;
        if (d->stage.isBusy(SimAxis::Z))
            status |= 4;
        return 0;
    });
}

// Also the way out of a stuck home run, which has no stage motion to stop.
qint32 SimPriorController::halt(int& result)
{
    return d->answer("Scan.Halt", result, [&] {
        d->homing = false;
        d->stage.stopAll();
        return 0;
    });
}

// Acts as halt() does, but is counted, failed and forced under its own name.
qint32 SimPriorController::interruptAllMotion(int& result)
{
    return d->answer("Scan.InterruptAllMotion", result, [&] {
        d->homing = false;
        d->stage.stopAll();
        return 0;
    });
}

qint32 SimPriorController::focusDrive(QString& name, int& result)
{
    return d->answer("Scan.FocusDrive", result, [&] {
        if (!d->focusDriveAnswers) {
            name = QStringLiteral("none");
            return kPriorNotConnected;
        }
        name = d->focusDriveName;
        return 0;
    });
}

// Answers 0 without a connection where perform() would fail the call, so it takes the lock and
// calls enter() itself.
qint32 SimPriorController::zConnected(int& value)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    const prior::HRESULT hr = d->enter(QStringLiteral("Scan.ZConnected"));
    if (prior::FAILED(hr))
        return hr;
    value = d->connected && d->focusDriveAnswers && d->focusDriveName.toLower() != QLatin1String("none") ? 1 : 0;
    return prior::S_OK;
}

// The speed of X stands for both axes.
qint32 SimPriorController::stageMaxSpeed(double& speed)
{
    return d->perform("Stage.MaxSpeed", [&] { speed = d->stage.speed(SimAxis::X); });
}

// Any value but 1 counts as not reversed. The stage stays where it is, but the reported positions
// and later moves change sign.
qint32 SimPriorController::setDirection(SimAxis axis, short direction)
{
    const char* call = axis == SimAxis::X ? "Stage.SetXDirection" : "Stage.SetYDirection";
    return d->perform(call, [&] { d->directions[axisIndex(axis)] = direction == 1 ? 1 : -1; });
}

qint32 SimPriorController::position(SimAxis axis, double& position)
{
    const char* call = axis == SimAxis::X ? "Stage.XPosition" : "Stage.YPosition";
    // A reversed axis at 500 on the stage reads -500.
    return d->perform(call, [&] { position = d->sense(axis) * d->stage.position(axis); });
}

// Without a fitted stage the answer is -4 and the other arguments are left as they were.
qint32 SimPriorController::getParams(QString& name, int& xSizeMm, int& ySizeMm, int& resolution, int& result)
{
    return d->answer("Stage.GetParams", result, [&] {
        if (!d->stageFitted)
            return kPriorNotConnected;
        const SimAxisRange x = d->stage.travelLimits(SimAxis::X);
        const SimAxisRange y = d->stage.travelLimits(SimAxis::Y);
        name = QStringLiteral("Simulated XY stage");
        // Cut to whole millimetres: a travel of 114500 um gives 114.
        xSizeMm = int((x.maxUm - x.minUm) / 1000.0);
        ySizeMm = int((y.maxUm - y.minUm) / 1000.0);
        resolution = kResolution;
        return 0;
    });
}

qint32 SimPriorController::getPosition(double& x, double& y, int& result)
{
    return d->answer("Stage.GetPosition", result, [&] {
        x = d->sense(SimAxis::X) * d->stage.position(SimAxis::X);
        y = d->sense(SimAxis::Y) * d->stage.position(SimAxis::Y);
        return 0;
    });
}

qint32 SimPriorController::moveAtVelocity(double xSpeed, double ySpeed, int& result)
{
    return d->answer("Stage.MoveAtVelocity", result, [&] {
        d->lastXSpeed = xSpeed;
        d->lastYSpeed = ySpeed;
        // Both axes are commanded even if X is refused, so Y may run although the call reports a
        // refusal. The answer of X comes first.
        const int xAnswer = d->jog(SimAxis::X, d->sense(SimAxis::X) * xSpeed);
        const int yAnswer = d->jog(SimAxis::Y, d->sense(SimAxis::Y) * ySpeed);
        return xAnswer != 0 ? xAnswer : yAnswer;
    });
}

qint32 SimPriorController::moveRelative(double dx, double dy, int& result)
{
    return d->answer("Stage.MoveRelative", result, [&] {
        return Private::answerOf(d->stage.moveXYBy(d->sense(SimAxis::X) * dx, d->sense(SimAxis::Y) * dy));
    });
}

qint32 SimPriorController::moveToAbsolute(double x, double y, int& result)
{
    return d->answer("Stage.MoveToAbsolute", result, [&] {
        // The sense is its own inverse, so the factor that turns stage positions into client
        // positions also turns them back.
        return Private::answerOf(d->stage.moveXYTo(d->sense(SimAxis::X) * x, d->sense(SimAxis::Y) * y));
    });
}

// A home run goes to the lower corner of the travel, which connecting has set to 0. A stuck one
// moves nothing and just keeps X and Y reported as moving.
qint32 SimPriorController::setReference(int& result)
{
    return d->answer("Stage.SetReference", result, [&] {
        if (d->homeRunStuck) {
            d->homing = true;
            return 0;
        }
        const SimAxisRange x = d->stage.travelLimits(SimAxis::X);
        const SimAxisRange y = d->stage.travelLimits(SimAxis::Y);
        return Private::answerOf(d->stage.moveXYTo(x.minUm, y.minUm));
    });
}

qint32 SimPriorController::setHomePreset(int value)
{
    return d->perform("Stage.SetHomePreset", [&] { d->homePreset = value; });
}

// The names follow the order of axisIndex(), as do the arrays they go with.
qint32 SimPriorController::encoderPresent(SimAxis axis, int& value)
{
    static const char* const calls[] = {"Encoders.XPresent", "Encoders.YPresent", "Encoders.ZPresent"};
    return d->perform(calls[axisIndex(axis)], [&] { value = d->encoderFitted[axisIndex(axis)] ? 1 : 0; });
}

// Any value but 0 turns the encoder on; whether one is fitted is not checked.
qint32 SimPriorController::setEncoderInUse(SimAxis axis, int value)
{
    static const char* const calls[] = {"Encoders.SetXInUse", "Encoders.SetYInUse", "Encoders.SetZInUse"};
    return d->perform(calls[axisIndex(axis)], [&] { d->encoderInUse[axisIndex(axis)] = value != 0; });
}

qint32 SimPriorController::setZEnabled(bool enabled)
{
    return d->perform("Z.SetEnabled", [&] { d->zEnabled = enabled; });
}

qint32 SimPriorController::zMaxSpeed(double& speed)
{
    return d->perform("Z.MaxSpeed", [&] { speed = d->stage.speed(SimAxis::Z); });
}

qint32 SimPriorController::zPosition(double& position)
{
    return d->perform("Z.Position", [&] { position = d->zHeight(); });
}

// Recorded for the getter; speeds and heights here do not depend on it.
qint32 SimPriorController::setMicrometresPerRevolution(double value)
{
    return d->perform("Z.SetMicrometresPerRevolution", [&] { d->micrometresPerRevolution = value; });
}

// Renames the present height without moving: with the stage at 120, setting 0 puts the zero at
// 120, and a later move to 5 takes the stage to 125. A value that is not finite changes nothing,
// yet the call succeeds.
qint32 SimPriorController::setZPosition(double position)
{
    return d->perform("Z.SetPosition", [&] {
        if (std::isfinite(position))
            d->zZeroUm = d->stage.position(SimAxis::Z) - position;
    });
}

// Z has no reversal here, so the speed goes to the stage unchanged.
qint32 SimPriorController::zMoveAtVelocity(double speed, int& result)
{
    return d->answer("Z.MoveAtVelocity", result, [&] { return d->jog(SimAxis::Z, speed); });
}

qint32 SimPriorController::zMoveToAbsolute(double z, int& result)
{
    return d->answer("Z.MoveToAbsolute", result,
                      [&] { return Private::answerOf(d->stage.moveTo(SimAxis::Z, z + d->zZeroUm)); });
}

// Reports the mark without moving to it, in the drive's own height: a mark at stage height 300
// with the zero at 120 reads 180.
qint32 SimPriorController::referenceMark(int& found, double& position, int& result)
{
    return d->answer("Z.ReferenceMark", result, [&] {
        found = d->markPresent ? 1 : 0;
        position = d->markPresent ? d->markStageZUm - d->zZeroUm : 0.0;
        return 0;
    });
}

// Call before making an object. On false the error information is set and nothing is counted, so
// objectGone() must not follow.
bool SimPriorController::admitObject(const QString& object)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (d->failingCreations.contains(object)) {
        d->fail(prior::REGDB_E_CLASSNOTREG, QStringLiteral("No %1 object can be made").arg(object));
        return false;
    }
    ++d->live[object];
    ++d->created[object];
    return true;
}

// Call once for each admitted object. The live count outlasts a reset, so a late release still
// brings it back to 0.
void SimPriorController::objectGone(const QString& object)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    --d->live[object];
}
