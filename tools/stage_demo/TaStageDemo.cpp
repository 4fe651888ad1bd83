/*
 * Drives one simulated stage through a fixed sequence and stops at the first step that fails.
 * run() chooses the controller, findDrivers() fills the two driver pointers that later steps use
 * without checking, and activate() must succeed before anything moves. Each move follows one
 * pattern: make a SignalWaiter, give the driver its command, then wait in a nested event loop
 * until the driver's finished signal arrives or the time runs out. Printing runs beside this,
 * through the connections made in follow(). The dialog answerer, installed for the object's whole
 * life, keeps a question from blocking the run.
 */
#include "TaStageDemo.h"

#include "TaQuestionBox.h"
#include "ZuAccessoryDriver.h"
#include "ZuDeviceDirector.h"
#include "ZuXYDriver.h"
#include "ZuZDriver.h"

#include <QDialog>
#include <QEventLoop>
#include <QTimer>

namespace {

// Every wait of the demo gives up after this long.
constexpr int kWaitMs = 30000;
const QString kSource = QStringLiteral("TaStageDemo::run");

struct ControllerName
{
    const char* name;
    SimStageChoice::Controller controller;
    // The X speed of the jog, in the unit of the driver's "X Speed".
    int jogSpeed;
    // Only printed, never used to convert: jogSpeed goes to the driver as it stands. The two rows
    // ask for the same speed, since 2000 um/s equals 2 mm/s, so a 500 ms jog covers about 1 mm at
    // full speed with either controller.
    const char* speedUnit;
};

// One row per vendor whose controller the simulated microscope can carry.
constexpr ControllerName kControllers[] = {
    {"prior", SimStageChoice::Controller::Prior, 2000, "um/s"},
    {"tango", SimStageChoice::Controller::Tango, 2, "mm/s"},
};

// Returns a reference into the constant table, so it stays valid. A controller without a row gets
// the first one, and with it that row's speed and unit; a new controller therefore needs a row of
// its own.
const ControllerName& rowOf(SimStageChoice::Controller controller)
{
    for (const ControllerName& entry : kControllers) {
        if (entry.controller == controller)
            return entry;
    }
    return kControllers[0];
}

// Waits for a signal, counting it from the moment the waiter is made: a driver may report the end of
// a move within the call that starts it.
class SignalWaiter
{
public:
    template <typename Sender, typename Signal>
    SignalWaiter(Sender* sender, Signal signal)
    {
        // The flag is needed beside quit(), because quitting a loop that is not running yet has no
        // effect. A signal that arrives before wait() is remembered here and wait() then returns
        // at once.
        m_connection = QObject::connect(sender, signal, &m_loop, [this] {
            m_arrived = true;
            m_loop.quit();
        });
    }
    // The connected lambda writes to this object, so the connection has to end before the members
    // go.
    ~SignalWaiter() { QObject::disconnect(m_connection); }
    SignalWaiter(const SignalWaiter&) = delete;
    SignalWaiter& operator=(const SignalWaiter&) = delete;

    // False when the wait runs out.
    bool wait()
    {
        if (!m_arrived) {
            // The loop is the timer's context object: when the waiter is destroyed after an early
            // signal, the pending timeout goes with it and cannot reach a later wait.
            QTimer::singleShot(kWaitMs, &m_loop, &QEventLoop::quit);
            m_loop.exec();
        }
        return m_arrived;
    }

private:
    QEventLoop m_loop;
    QMetaObject::Connection m_connection;
    bool m_arrived = false;
};

// The step is told by the message alone, since every failure built here carries the same source
// text.
ZuAppStatus failure(const QString& message)
{
    return ZuAppStatus(ZuAppStatus::Error, 0, message, kSource);
}

QString pointText(int x, int y)
{
    return QStringLiteral("(%1, %2)").arg(x).arg(y);
}

} // namespace

// The match is exact and case-sensitive: "tango" is found, "Tango" is not. On false the output
// argument keeps its earlier value.
bool TaStageDemo::controllerByName(const QString& name, SimStageChoice::Controller& controller)
{
    for (const ControllerName& entry : kControllers) {
        if (name == QLatin1String(entry.name)) {
            controller = entry.controller;
            return true;
        }
    }
    return false;
}

QStringList TaStageDemo::controllerNames()
{
    QStringList names;
    for (const ControllerName& entry : kControllers)
        names.append(QString::fromLatin1(entry.name));
    return names;
}

TaStageDemo::TaStageDemo(const TaStageDemoOptions& options, Printer print)
    : m_options(options), m_print(std::move(print))
{
    // The answerer captures this object, which is why the class cannot be copied and why the
    // destructor takes the answerer back.
    TaQuestionBox::setDialogAnswerer([this](QDialog& dialog) {
        m_print(QStringLiteral("Question \"%1\" answered with Ok").arg(dialog.windowTitle()));
        return int(QDialog::Accepted);
    });
}

TaStageDemo::~TaStageDemo()
{
    // Released first, so that a question asked during the release still finds the answerer in
    // place.
    ZuDeviceDirector::release();
    TaQuestionBox::setDialogAnswerer(nullptr);
}

ZuAppStatus TaStageDemo::run()
{
    // The choice comes before findDrivers(), which has the director create the devices.
    SimStageChoice::choose(m_options.controller);
    m_print(QStringLiteral("Stage controller: %1").arg(SimStageChoice::settingValue(m_options.controller)));
    ZuAppStatus status = findDrivers();
    if (status.isOk())
        status = activate();
    // Returning here matters after a failed findDrivers(): the driver pointers may still be null,
    // and everything below uses them.
    if (!status.isOk())
        return status;
    // Connected only after the activation, so positions reported during the home run are not
    // printed. A second call would print every report twice.
    follow();
    // With the default options the absolute move ends at (2000, 1500), and the relative step of
    // (-500, 250) then ends at (1500, 1750).
    status = moveXY(ZuAccessoryDriver::AccParamXYPos, m_options.targetUm, QStringLiteral("to"));
    if (status.isOk())
        status = moveXY(ZuAccessoryDriver::AccParamXYRel, m_options.stepUm, QStringLiteral("by"));
    if (status.isOk())
        status = jogAndStop();
    if (status.isOk())
        status = moveZ();
    // Reached after a failed move too: both drivers are deactivated and the status of the first
    // failed step is kept.
    m_xy->activateDevice(false);
    m_z->activateDevice(false);
    return status;
}

ZuAppStatus TaStageDemo::findDrivers()
{
    ZuDeviceDirector* director = ZuDeviceDirector::getInstance();
    director->createPhotoDevices();
    const QMap<int, ZuAccessoryDriver*>& drivers = director->getLocalAccessoryDrivers();
    // None of a type is as much a failure as several, because the steps that follow address
    // exactly one driver of each kind. The message adds the plug-in folders, where a missing
    // driver would be looked for.
    if (drivers.count(ZuAccessoryDriver::AccTypeXY) != 1 || drivers.count(ZuAccessoryDriver::AccTypeZ) != 1)
        return failure(QStringLiteral("Expected one XY and one Z driver, found %1 and %2 in %3")
                           .arg(drivers.count(ZuAccessoryDriver::AccTypeXY))
                           .arg(drivers.count(ZuAccessoryDriver::AccTypeZ))
                           .arg(ZuDeviceDirector::getPluginFolders().join(QStringLiteral(", "))));
    // The cast gives null when the driver registered under this type is not of the expected class.
    m_xy = qobject_cast<ZuXYDriver*>(drivers.value(ZuAccessoryDriver::AccTypeXY));
    m_z = qobject_cast<ZuZDriver*>(drivers.value(ZuAccessoryDriver::AccTypeZ));
    if (!m_xy || !m_z)
        return failure(QStringLiteral("The stage drivers are of the wrong kind"));
    // The casts give both list elements one common type, without which the loop's initializer list
    // could not be deduced.
    for (ZuAccessoryDriver* driver : {static_cast<ZuAccessoryDriver*>(m_xy), static_cast<ZuAccessoryDriver*>(m_z)})
        m_print(QStringLiteral("Driver %1: \"%2\", connected: %3")
                    .arg(QString::fromLatin1(driver->metaObject()->className()),
                         driver->getParamValue(ZuAccessoryDriver::AccParamName).toString(),
                         driver->isDeviceConnected() ? QStringLiteral("yes") : QStringLiteral("no")));
    return ZuAppStatus();
}

ZuAppStatus TaStageDemo::activate()
{
    ZuAppStatus result;
    // Connected before the waiter, so that the result is already stored when the waiter's slot
    // ends the loop: directly connected slots run in the order of their connection.
    const auto connection = QObject::connect(m_xy, &ZuAccessoryDriver::signalDeviceActivated,
                                             [&result](ZuAppStatus status) { result = status; });
    SignalWaiter activated(m_xy, &ZuAccessoryDriver::signalDeviceActivated);
    m_print(QStringLiteral("Activating XY"));
    const int xy = m_xy->activateDevice(true);
    // Only a pending activation needs the wait. Any value other than pending or failed goes
    // straight on to the check of the result, which also catches an error status that the signal
    // brought.
    if (xy == ZuAccessoryDriver::AccessoryActivationPending) {
        m_print(QStringLiteral("XY home run started"));
        if (!activated.wait())
            result = failure(QStringLiteral("The XY home run did not end in time"));
    } else if (xy == ZuAccessoryDriver::AccessoryActivationFailed) {
        result = failure(QStringLiteral("The XY stage did not activate"));
    }
    // The lambda writes to a local variable, so it must be disconnected before this method
    // returns; a later activation signal would otherwise write to a variable that no longer
    // exists.
    QObject::disconnect(connection);
    if (!result.isOk())
        return result;
    m_print(QStringLiteral("XY activated at %1 um")
                .arg(pointText(m_xy->getParamValue(ZuAccessoryDriver::AccParamXYPos).toList().value(0).toInt(),
                               m_xy->getParamValue(ZuAccessoryDriver::AccParamXYPos).toList().value(1).toInt())));
    // Z is given no wait: unlike XY, a pending activation counts as a failure here.
    if (m_z->activateDevice(true) != ZuAccessoryDriver::AccessoryActivationDone)
        return failure(QStringLiteral("The Z drive did not activate"));
    m_print(QStringLiteral("Z activated at %1 um").arg(m_z->getParamValue(ZuAccessoryDriver::AccParamZPos).toInt()));
    return ZuAppStatus();
}

void TaStageDemo::follow()
{
    QObject::connect(m_xy, &ZuXYDriver::signalXYPosition,
                     [this](int x, int y) { m_print(QStringLiteral("  XY at %1 um").arg(pointText(x, y))); });
    QObject::connect(m_xy, &ZuXYDriver::signalXYMoveFinished, [this](int x, int y, bool broken) {
        m_print(QStringLiteral("XY move finished at %1 um%2")
                    .arg(pointText(x, y), broken ? QStringLiteral(" (broken)") : QString()));
    });
    QObject::connect(m_z, &ZuZDriver::signalZPosition,
                     [this](int z) { m_print(QStringLiteral("  Z at %1 um").arg(z)); });
    QObject::connect(m_z, &ZuZDriver::signalZMoveFinished, [this](int z, bool broken) {
        m_print(QStringLiteral("Z move finished at %1 um%2").arg(z).arg(broken ? QStringLiteral(" (broken)") : QString()));
    });
}

// The id decides whether the value is an absolute target or a relative step; the waiting is the
// same for both. An error status returns at once, without waiting for a finished signal.
ZuAppStatus TaStageDemo::moveXY(int id, const QPoint& value, const QString& what)
{
    m_print(QStringLiteral("Move XY %1 %2 um").arg(what, pointText(value.x(), value.y())));
    SignalWaiter finished(m_xy, &ZuXYDriver::signalXYMoveFinished);
    const ZuAppStatus status = m_xy->setParamValue(id, QVariantList{value.x(), value.y()});
    if (status.isError())
        return status;
    if (!finished.wait())
        return failure(QStringLiteral("The XY move did not end in time"));
    return ZuAppStatus();
}

ZuAppStatus TaStageDemo::jogAndStop()
{
    const ControllerName& row = rowOf(m_options.controller);
    m_print(QStringLiteral("Jog X at %1 %2 for %3 ms").arg(row.jogSpeed).arg(QLatin1String(row.speedUnit)).arg(m_options.jogMs));
    const ZuAppStatus status = m_xy->setParamValue(ZuAccessoryDriver::AccParamXSpeed, row.jogSpeed);
    if (status.isError())
        return status;
    // A nested loop rather than a sleep, so that timers and driver signals are still served and
    // positions are printed while the stage jogs.
    QEventLoop loop;
    QTimer::singleShot(m_options.jogMs, &loop, &QEventLoop::quit);
    loop.exec();
    // The stop polls once at once; the next poll, with the stage standing, ends the motion.
    SignalWaiter finished(m_xy, &ZuXYDriver::signalXYMoveFinished);
    // The waiter is made after the jog loop, so a finish reported during the jog does not count,
    // while one reported inside stop() does.
    const bool accepted = m_xy->stop();
    m_print(QStringLiteral("Stop %1").arg(accepted ? QStringLiteral("accepted") : QStringLiteral("refused")));
    if (!accepted)
        return failure(QStringLiteral("The stop was refused"));
    if (!finished.wait())
        return failure(QStringLiteral("The jog was not reported as finished"));
    return ZuAppStatus();
}

ZuAppStatus TaStageDemo::moveZ()
{
    m_print(QStringLiteral("Move Z to %1 um").arg(m_options.focusUm));
    // Made before the command, as in moveXY(), so a Z move that ends within setParamValue() is not
    // missed.
    SignalWaiter finished(m_z, &ZuZDriver::signalZMoveFinished);
    const ZuAppStatus status = m_z->setParamValue(ZuAccessoryDriver::AccParamZPos, m_options.focusUm);
    if (status.isError())
        return status;
    if (!finished.wait())
        return failure(QStringLiteral("The Z move did not end in time"));
    return ZuAppStatus();
}
