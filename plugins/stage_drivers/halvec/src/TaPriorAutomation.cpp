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
    if (std::isnan(value))
        return 0;
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    return int(std::trunc(std::max(kLowest, std::min(kHighest, value))));
}
