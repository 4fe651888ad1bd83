#pragma once

#include "SimscopeExport.h"

#include <QString>
#include <QUuid>
#include <QVariant>
#include <memory>

// The Prior stage controller's automation server as its clients see it: the objects Scan (the
// connection to the controller on a numbered port), Stage (the XY stage), Encoders and Z (the
// focus drive), created by class identifier, started, and asked for their interface.
//
// Every call returns an HRESULT: a failed one means the server could not carry the call out (it is
// gone, or the object is broken), and GetErrorInfo then describes why. A call that the server did
// carry out hands the controller's own answer back in its result argument (0: done; the negative
// codes are the controller's). "Out" arguments are written by the server.
//
// On this machine the server is the simulated controller of the simulated microscope
// (SimPriorController); the objects may be called from any thread.
namespace prior {

using HRESULT = qint32;

constexpr HRESULT S_OK = 0;
// The server answered but could not do what was asked.
constexpr HRESULT E_FAIL = HRESULT(0x80004005u);
// The object does not offer the interface asked for.
constexpr HRESULT E_NOINTERFACE = HRESULT(0x80004002u);
// No server is registered for the class identifier.
constexpr HRESULT REGDB_E_CLASSNOTREG = HRESULT(0x80040154u);
// The server stopped answering (the controller went away).
constexpr HRESULT RPC_E_DISCONNECTED = HRESULT(0x80010108u);

inline bool FAILED(HRESULT result)
{
    return result < 0;
}

// Where the server may run: in-process server or handler, local or remote server.
constexpr quint32 CLSCTX_SERVER_ANY = 0x17;

// Class and interface identifiers of the four objects.
struct ObjectIds
{
    QUuid classId;
    QUuid interfaceId;
};
SIMSCOPE_EXPORT const ObjectIds& scanIds();
SIMSCOPE_EXPORT const ObjectIds& stageIds();
SIMSCOPE_EXPORT const ObjectIds& encodersIds();
SIMSCOPE_EXPORT const ObjectIds& zIds();

// The reference-counted base of every object; shared pointers do the counting.
class SIMSCOPE_EXPORT IUnknown
{
public:
    virtual ~IUnknown();
    // The object itself under the interface asked for, or E_NOINTERFACE.
    virtual HRESULT QueryInterface(const QUuid& interfaceId, std::shared_ptr<IUnknown>& object) = 0;
};

// Connection to the controller. The comment of each call gives its slot in the interface's table.
class SIMSCOPE_EXPORT Scan : public IUnknown
{
public:
    // 7. Connects on the port; called with port 0 the server may write the port where it found a
    // controller (possibly negated). result 0: connected; -1 the port cannot be opened, -2 no
    // controller, -3 no PCI card, -4 not connected, -5 already connected, -8 adapter error.
    virtual HRESULT Connect(int& port, int& result) = 0;
    // 8. Bits of the axes that move: 1 X, 2 Y, 4 Z.
    virtual HRESULT MotionStatus(int& status, int& result) = 0;
    // 11. Stops all motion.
    virtual HRESULT Halt(int& result) = 0;
    // 12. Interrupts all motion; result 0 when done.
    virtual HRESULT InterruptAllMotion(int& result) = 0;
    // 23. The focus drive: its name ("none" when none is fitted); result -4 when none answers.
    virtual HRESULT FocusDrive(QVariant& value, QString& name, int& result) = 0;
    // 27. Releases the port.
    virtual HRESULT Disconnect(int& result) = 0;
    // 37. Non-zero while the focus drive is connected.
    virtual HRESULT ZConnected(int& value) = 0;
};

// The XY stage; positions in micrometres, sizes in millimetres.
class SIMSCOPE_EXPORT Stage : public IUnknown
{
public:
    // 23.
    virtual HRESULT MaxSpeed(double& speed) = 0;
    // 30 and 32: 1 or -1 gives the sense of the axis.
    virtual HRESULT SetXDirection(short direction) = 0;
    virtual HRESULT SetYDirection(short direction) = 0;
    // 37 and 39.
    virtual HRESULT XPosition(double& position) = 0;
    virtual HRESULT YPosition(double& position) = 0;
    // 41. result -4: the stage is not connected.
    virtual HRESULT GetParams(QVariant& first, QString& name, int& xSizeMm, int& ySizeMm, int& resolution,
                              QVariant& last, int& result) = 0;
    // 43.
    virtual HRESULT GetPosition(double& x, double& y, int& result) = 0;
    // 44. Continuous motion at the two speeds; 0 stops that axis.
    virtual HRESULT MoveAtVelocity(double xSpeed, double ySpeed, int& result) = 0;
    // 48.
    virtual HRESULT MoveRelative(double dx, double dy, int& result) = 0;
    // 50.
    virtual HRESULT MoveToAbsolute(double x, double y, int& result) = 0;
    // 59. Starts the home run.
    virtual HRESULT SetReference(int& result) = 0;
    // 64. Set before the home run.
    virtual HRESULT SetHomePreset(int value) = 0;
};

// Encoders of the three axes.
class SIMSCOPE_EXPORT Encoders : public IUnknown
{
public:
    // 13, 14, 15: non-zero when fitted.
    virtual HRESULT XPresent(int& value) = 0;
    virtual HRESULT YPresent(int& value) = 0;
    virtual HRESULT ZPresent(int& value) = 0;
    // 17, 19, 21: 1 uses the encoder, 0 does not.
    virtual HRESULT SetXInUse(int value) = 0;
    virtual HRESULT SetYInUse(int value) = 0;
    virtual HRESULT SetZInUse(int value) = 0;
};

// The focus drive; heights in micrometres.
class SIMSCOPE_EXPORT Z : public IUnknown
{
public:
    // 14.
    virtual HRESULT SetEnabled(bool enabled) = 0;
    // 25.
    virtual HRESULT MaxSpeed(double& speed) = 0;
    // 28.
    virtual HRESULT SetMicrometresPerRevolution(double value) = 0;
    // 29.
    virtual HRESULT Position(double& position) = 0;
    // 30. The present height takes this value without moving.
    virtual HRESULT SetPosition(double position) = 0;
    // 35.
    virtual HRESULT MoveAtVelocity(double speed, int& result) = 0;
    // 38.
    virtual HRESULT MoveToAbsolute(double z, int& result) = 0;
    // 56. found non-zero: the reference mark lies at position.
    virtual HRESULT ReferenceMark(int& found, double& position, int& result) = 0;
};

// Creates an object of the class; REGDB_E_CLASSNOTREG when no server offers it.
SIMSCOPE_EXPORT HRESULT CoCreateInstance(const QUuid& classId, quint32 context, std::shared_ptr<IUnknown>& object);
// Puts a created object into its running state.
SIMSCOPE_EXPORT HRESULT OleRun(const std::shared_ptr<IUnknown>& object);
// The description of the last failed call on the calling thread.
SIMSCOPE_EXPORT HRESULT GetErrorInfo(QString& description);

} // namespace prior
