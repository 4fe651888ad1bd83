#pragma once

#include "PriorAutomation.h"
#include "ZuAppStatus.h"

#include <QString>
#include <memory>

// The drivers' side of the Prior automation server: objects made the way the server expects, and
// calls that the server could not carry out turned into error statuses of the operation that made
// them (the server's own description becomes the cause), so that a vanished controller is
// reported instead of ending the program.
class TaPriorAutomation
{
public:
    // CoCreateInstance with the class identifier, OleRun, then QueryInterface for the object's
    // interface. Null when any step fails.
    template <typename Interface>
    static std::shared_ptr<Interface> create(const prior::ObjectIds& ids)
    {
        return std::dynamic_pointer_cast<Interface>(createObject(ids));
    }

    // Ok for a call the server carried out; otherwise an Error of the operation with the HRESULT
    // as code, the message given and the server's description as cause.
    static ZuAppStatus failure(prior::HRESULT result, const QString& message, const QString& source);
    // True for a call the server carried out; otherwise the failure is logged and, when asked
    // for, handed out.
    static bool succeeded(prior::HRESULT result, const QString& message, const QString& source,
                          ZuAppStatus* status = nullptr);

    // For constructors: a failure set, logged and thrown (with its cause, when it has one).
    [[noreturn]] static void throwFailure(const QString& message, const QString& source,
                                          const ZuAppStatus& cause = ZuAppStatus());
    // For constructors: a call the server must carry out, or the logged failure is thrown.
    static void require(prior::HRESULT result, const QString& call, const QString& source);
    // Ok for the controller's result 0; any other result is the logged Error of the operation, the
    // result as its code.
    static ZuAppStatus resultStatus(int result, const QString& message, const QString& source);
    // InterruptAllMotion, every failure logged; true when all motion was interrupted.
    static bool interruptAllMotion(prior::Scan& scan, const QString& source);

    // A reading of the controller as the whole micrometres the parameters carry: truncated towards
    // zero and kept within the range of an int.
    static int truncated(double value);

private:
    static std::shared_ptr<prior::IUnknown> createObject(const prior::ObjectIds& ids);
};
