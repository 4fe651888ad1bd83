/*
 * Wraps the calls to the Prior automation server so that a failed HRESULT becomes a ZuAppStatus.
 * failure() builds the status without logging it, succeeded() adds the log line, and require()
 * turns it into an exception for constructors. A call can fail in two layers: the HRESULT tells
 * whether the server carried it out, and the controller's own result, handled by resultStatus(),
 * tells what came of it.
 */
#include "TaPriorAutomation.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::shared_ptr<prior::IUnknown> TaPriorAutomation::createObject(const prior::ObjectIds& ids)
{
    std::shared_ptr<prior::IUnknown> unknown;
    if (prior::FAILED(prior::CoCreateInstance(ids.classId, prior::CLSCTX_SERVER_ANY, unknown)))
        return nullptr;
    if (prior::FAILED(prior::OleRun(unknown)))
        return nullptr;
    std::shared_ptr<prior::IUnknown> object;
    if (prior::FAILED(unknown->QueryInterface(ids.interfaceId, object)))
        return nullptr;
    return object;
}

ZuAppStatus TaPriorAutomation::failure(prior::HRESULT result, const QString& message, const QString& source)
{
    if (!prior::FAILED(result))
        return ZuAppStatus();
    // The description is fetched right after the failed call, before another automation call can
    // replace it.
    QString description;
    prior::GetErrorInfo(description);
    const ZuAppStatus cause(ZuAppStatus::Error, result,
                            description.isEmpty() ? QStringLiteral("The automation server gave no details")
                                                  : description,
                            QStringLiteral("Prior automation server"));
    return ZuAppStatus(ZuAppStatus::Error, result, message, source, cause);
}

bool TaPriorAutomation::succeeded(prior::HRESULT result, const QString& message, const QString& source,
                                  ZuAppStatus* status)
{
    if (!prior::FAILED(result))
        return true;
    const ZuAppStatus failed = failure(result, message, source);
    failed.logStatus();
    if (status)
        *status = failed;
    return false;
}

int TaPriorAutomation::truncated(double value)
{
    // NaN would pass through the comparisons below unpredictably, so it becomes 0 here.
    if (std::isnan(value))
        return 0;
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    // The clamp comes before the cast because converting a double outside the range of int is
    // undefined. So -3.7 gives -3, and 1e12 gives 2147483647.
    return int(std::trunc(std::max(kLowest, std::min(kHighest, value))));
}

void TaPriorAutomation::throwFailure(const QString& message, const QString& source, const ZuAppStatus& cause)
{
    ZuAppStatus status;
    if (cause.isError())
        status.setAndLogStatus(ZuAppStatus::Error, 0, message, source, cause);
    else
        status.setAndLogStatus(ZuAppStatus::Error, 0, message, source);
    throw status;
}

void TaPriorAutomation::require(prior::HRESULT result, const QString& call, const QString& source)
{
    ZuAppStatus failed;
    // succeeded() has already logged the failure, so it is thrown without a second log line.
    if (!succeeded(result, call + QStringLiteral(" failed"), source, &failed))
        throw failed;
}

ZuAppStatus TaPriorAutomation::resultStatus(int result, const QString& message, const QString& source)
{
    ZuAppStatus status;
    if (result != 0)
        status.setAndLogStatus(ZuAppStatus::Error, result, message, source);
    return status;
}

bool TaPriorAutomation::interruptAllMotion(prior::Scan& scan, const QString& source)
{
    const QString message = QStringLiteral("InterruptAllMotion() failed");
    int result = 0;
    if (!succeeded(scan.InterruptAllMotion(result), message, source))
        return false;
    if (result != 0) {
        resultStatus(result, message, source);
        return false;
    }
    return true;
}
