#pragma once

#include "ZuAppStatus.h"

extern "C" {
#include <libavutil/error.h>
}

// Statuses of the kernel library's video code, with FFmpeg's own words for its error codes.
namespace FfmpegStatus {

inline QString text(int code)
{
    char message[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, message, sizeof message);
    return QString::fromLocal8Bit(message);
}

inline ZuAppStatus failure(const QString& message, const char* source)
{
    return ZuAppStatus(ZuAppStatus::Error, -1, message, QString::fromLatin1(source));
}

} // namespace FfmpegStatus
