/*
 * Offers COM-style activation in plain C++: CoCreateInstance() picks a class by its id, has the
 * process-wide SimPriorController admit the object and returns it as an IUnknown. A caller then
 * asks QueryInterface() for the interface it needs. The objects keep no device state of their own;
 * their methods forward to the controller, so two objects of one kind act on the same state.
 * Failures found here leave a text in a per-thread slot, which GetErrorInfo() reads on the same
 * thread.
 */
#include "PriorAutomation.h"

#include "SimPriorController.h"
#include "SimPriorErrorInfo.h"

namespace {

// The standard COM id of IUnknown, which an object answers to besides the id of its own interface.
const QUuid kUnknownInterface(QStringLiteral("{00000000-0000-0000-C000-000000000046}"));

// Each object of the simulated server answers through the process's controller and counts itself
// there while it lives.
template <typename Interface>
class SimObject : public Interface, public std::enable_shared_from_this<SimObject<Interface>>
{
public:
    // Does no counting itself: make() has had the kind admitted just before, and the destructor
    // hands that back.
    SimObject(SimPriorController& controller, const QString& kind, const QUuid& interfaceId)
        : m_controller(controller), m_kind(kind), m_interfaceId(interfaceId)
    {
    }
    ~SimObject() override { m_controller.objectGone(m_kind); }

    prior::HRESULT QueryInterface(const QUuid& interfaceId, std::shared_ptr<prior::IUnknown>& object) override
    {
        // Both accepted ids lead to the same pointer, typed as IUnknown, so the caller still has
        // to cast it to the interface it asked for. On a refusal the caller's pointer keeps what
        // it held.
        if (interfaceId != m_interfaceId && interfaceId != kUnknownInterface) {
            prior::detail::setErrorInfo(QStringLiteral("The %1 object offers no interface %2")
                                            .arg(m_kind, interfaceId.toString()));
            return prior::E_NOINTERFACE;
        }
        // Shares ownership with the existing references. This needs an object that a shared_ptr
        // already owns, as make_shared() in make() ensures; otherwise std::bad_weak_ptr is thrown.
        object = this->shared_from_this();
        return prior::S_OK;
    }

protected:
    // The destructor still calls the controller, so the controller has to outlive every object
    // that refers to it.
    SimPriorController& m_controller;

private:
    QString m_kind;
    QUuid m_interfaceId;
};

// The HRESULT and the result argument are separate outcomes; both are passed on from the
// controller without being interpreted here.
class SimScan : public SimObject<prior::Scan>
{
public:
    using SimObject::SimObject;
    prior::HRESULT Connect(int& port, int& result) override { return m_controller.connect(port, result); }
    prior::HRESULT MotionStatus(int& status, int& result) override { return m_controller.motionStatus(status, result); }
    prior::HRESULT Halt(int& result) override { return m_controller.halt(result); }
    prior::HRESULT InterruptAllMotion(int& result) override { return m_controller.interruptAllMotion(result); }
    prior::HRESULT FocusDrive(QVariant& value, QString& name, int& result) override
    {
        // The controller supplies only the name. Clearing the variant keeps a value from an
        // earlier call out of the caller's hands.
        value = QVariant();
        return m_controller.focusDrive(name, result);
    }
    prior::HRESULT Disconnect(int& result) override { return m_controller.disconnect(result); }
    prior::HRESULT ZConnected(int& value) override { return m_controller.zConnected(value); }
};

// Single-axis calls share controller functions and differ only in the SimAxis they pass, while
// moves hand over both axes in one call.
class SimStageObject : public SimObject<prior::Stage>
{
public:
    using SimObject::SimObject;
    prior::HRESULT MaxSpeed(double& speed) override { return m_controller.stageMaxSpeed(speed); }
    prior::HRESULT SetXDirection(short direction) override { return m_controller.setDirection(SimAxis::X, direction); }
    prior::HRESULT SetYDirection(short direction) override { return m_controller.setDirection(SimAxis::Y, direction); }
    prior::HRESULT XPosition(double& position) override { return m_controller.position(SimAxis::X, position); }
    prior::HRESULT YPosition(double& position) override { return m_controller.position(SimAxis::Y, position); }
    prior::HRESULT GetParams(QVariant& first, QString& name, int& xSizeMm, int& ySizeMm, int& resolution,
                             QVariant& last, int& result) override
    {
        // Neither variant carries data from the controller; both are emptied so that reused
        // arguments do not keep old contents.
        first = QVariant();
        last = QVariant();
        return m_controller.getParams(name, xSizeMm, ySizeMm, resolution, result);
    }
    prior::HRESULT GetPosition(double& x, double& y, int& result) override
    {
        return m_controller.getPosition(x, y, result);
    }
    prior::HRESULT MoveAtVelocity(double xSpeed, double ySpeed, int& result) override
    {
        return m_controller.moveAtVelocity(xSpeed, ySpeed, result);
    }
    prior::HRESULT MoveRelative(double dx, double dy, int& result) override
    {
        return m_controller.moveRelative(dx, dy, result);
    }
    prior::HRESULT MoveToAbsolute(double x, double y, int& result) override
    {
        return m_controller.moveToAbsolute(x, y, result);
    }
    prior::HRESULT SetReference(int& result) override { return m_controller.setReference(result); }
    prior::HRESULT SetHomePreset(int value) override { return m_controller.setHomePreset(value); }
};

class SimEncoders : public SimObject<prior::Encoders>
{
public:
    using SimObject::SimObject;
    prior::HRESULT XPresent(int& value) override { return m_controller.encoderPresent(SimAxis::X, value); }
    prior::HRESULT YPresent(int& value) override { return m_controller.encoderPresent(SimAxis::Y, value); }
    prior::HRESULT ZPresent(int& value) override { return m_controller.encoderPresent(SimAxis::Z, value); }
    prior::HRESULT SetXInUse(int value) override { return m_controller.setEncoderInUse(SimAxis::X, value); }
    prior::HRESULT SetYInUse(int value) override { return m_controller.setEncoderInUse(SimAxis::Y, value); }
    prior::HRESULT SetZInUse(int value) override { return m_controller.setEncoderInUse(SimAxis::Z, value); }
};

// Focus motion has controller functions of its own, whereas the encoder object addresses the same
// axis as SimAxis::Z.
class SimFocus : public SimObject<prior::Z>
{
public:
    using SimObject::SimObject;
    prior::HRESULT SetEnabled(bool enabled) override { return m_controller.setZEnabled(enabled); }
    prior::HRESULT MaxSpeed(double& speed) override { return m_controller.zMaxSpeed(speed); }
    prior::HRESULT SetMicrometresPerRevolution(double value) override
    {
        return m_controller.setMicrometresPerRevolution(value);
    }
    prior::HRESULT Position(double& position) override { return m_controller.zPosition(position); }
    prior::HRESULT SetPosition(double position) override { return m_controller.setZPosition(position); }
    prior::HRESULT MoveAtVelocity(double speed, int& result) override
    {
        return m_controller.zMoveAtVelocity(speed, result);
    }
    prior::HRESULT MoveToAbsolute(double z, int& result) override { return m_controller.zMoveToAbsolute(z, result); }
    prior::HRESULT ReferenceMark(int& found, double& position, int& result) override
    {
        return m_controller.referenceMark(found, position, result);
    }
};

// Admission has to precede construction, because the destructor reports the object gone: a refused
// object is never built, so no unmatched objectGone() is sent. The refusal reaches the caller as
// null, which CoCreateInstance() turns into REGDB_E_CLASSNOTREG.
template <typename Object>
std::shared_ptr<prior::IUnknown> make(const QString& kind, const prior::ObjectIds& ids)
{
    SimPriorController& controller = SimPriorController::instance();
    if (!controller.admitObject(kind))
        return nullptr;
    return std::make_shared<Object>(controller, kind, ids.interfaceId);
}

// One slot per thread, so a failure on one thread does not replace the text another is about to
// read. Successful calls in this code leave it alone, so it describes the latest failure, not the
// latest call.
thread_local QString t_errorInfo;

} // namespace

namespace prior {

void detail::setErrorInfo(const QString& description)
{
    t_errorInfo = description;
}

QString detail::errorInfo()
{
    return t_errorInfo;
}

IUnknown::~IUnknown() = default;

// The local static is built on first use, once even if threads race for it, and lives until the
// process ends, so the returned reference stays valid. The other id functions work the same way.
const ObjectIds& scanIds()
{
    static const ObjectIds ids{QUuid(QStringLiteral("{44420EC1-BBCC-11D5-BC62-00C0F0527D82}")),
                               QUuid(QStringLiteral("{44420EC0-BBCC-11D5-BC62-00C0F0527D82}"))};
    return ids;
}

const ObjectIds& stageIds()
{
    static const ObjectIds ids{QUuid(QStringLiteral("{68E26092-4FA8-4DE7-BD9C-DD7A7353E377}")),
                               QUuid(QStringLiteral("{7C484416-A3D0-4231-8795-692BB3372990}"))};
    return ids;
}

const ObjectIds& encodersIds()
{
    static const ObjectIds ids{QUuid(QStringLiteral("{0D6F4D39-619F-4DFE-874D-8DFCE6BA99C2}")),
                               QUuid(QStringLiteral("{722ADAF8-DAB0-463F-8004-91F15F188607}"))};
    return ids;
}

const ObjectIds& zIds()
{
    static const ObjectIds ids{QUuid(QStringLiteral("{C33A23AD-B45E-43D8-A31F-9B76070D566E}")),
                               QUuid(QStringLiteral("{14A5E454-5289-46C0-BC94-DA7BC30C3077}"))};
    return ids;
}

HRESULT CoCreateInstance(const QUuid& classId, quint32 context, std::shared_ptr<IUnknown>& object)
{
    // Every failure path relies on this null, and the return value is decided by it alone. If the
    // pointer held the last reference to an earlier object, that object is counted out here,
    // before the new one asks for admission.
    object.reset();
    // One bit in common with CLSCTX_SERVER_ANY is enough, and which one makes no difference later
    // on. A context of 0 is refused.
    if ((context & CLSCTX_SERVER_ANY) == 0) {
        detail::setErrorInfo(QStringLiteral("No server runs in the class context %1").arg(context));
        return REGDB_E_CLASSNOTREG;
    }
    // The same record gives the class id to match and, through make(), the interface id the new
    // object will answer to.
    if (classId == scanIds().classId)
        object = make<SimScan>(QStringLiteral("Scan"), scanIds());
    else if (classId == stageIds().classId)
        object = make<SimStageObject>(QStringLiteral("Stage"), stageIds());
    else if (classId == encodersIds().classId)
        object = make<SimEncoders>(QStringLiteral("Encoders"), encodersIds());
    else if (classId == zIds().classId)
        object = make<SimFocus>(QStringLiteral("Z"), zIds());
    else
        detail::setErrorInfo(QStringLiteral("No server offers the class %1").arg(classId.toString()));
    // An unknown class and a refused admission give the same code.
    return object ? S_OK : REGDB_E_CLASSNOTREG;
}

// An object is ready as soon as it is created, so nothing is started here and only null fails.
HRESULT OleRun(const std::shared_ptr<IUnknown>& object)
{
    if (!object) {
        detail::setErrorInfo(QStringLiteral("No object to run"));
        return E_FAIL;
    }
    return S_OK;
}

// Succeeds even if nothing has failed on this thread, giving an empty description. Reading does
// not clear the text, so a second call returns it again.
HRESULT GetErrorInfo(QString& description)
{
    description = detail::errorInfo();
    return S_OK;
}

} // namespace prior
