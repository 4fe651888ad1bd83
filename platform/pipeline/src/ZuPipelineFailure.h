#pragma once

#include "ZuAppStatus.h"

// The error statuses the pipeline's nodes and pipelines return: one with a ZuPipelineError code,
// and the same logged at once where the failure is first seen.
inline ZuAppStatus zuFailure(int code, const QString& message, const QString& source)
{
    return ZuAppStatus(ZuAppStatus::Error, code, message, source);
}

inline ZuAppStatus zuLoggedFailure(int code, const QString& message, const QString& source)
{
    ZuAppStatus status;
    status.setAndLogStatus(ZuAppStatus::Error, code, message, source);
    return status;
}
