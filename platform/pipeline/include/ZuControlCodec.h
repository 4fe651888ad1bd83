#pragma once

#include "PipelineExport.h"
#include "ZuAppStatus.h"
#include "ZuControlMessage.h"

#include <QByteArray>

// Framing of the control connection: a 4-byte big-endian body length, then the body, one JSON
// object in UTF-8. Pure, no sockets.
namespace ZuControlCodec {
constexpr int LengthBytes = 4;
constexpr int MaxMessageBytes = 1 << 20;
// Objects and arrays nested in one message, the outer object included, counted before the
// JSON parser sees it.
constexpr int MaxJsonDepth = 32;

// The framed bytes of one message; fails when it cannot be carried or exceeds MaxMessageBytes.
PIPELINE_EXPORT ZuAppStatus encode(const ZuControlMessage& message, QByteArray& frame);
} // namespace ZuControlCodec
