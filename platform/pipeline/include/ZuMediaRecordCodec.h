#pragma once

#include "PipelineExport.h"
#include "ZuAppStatus.h"

#include <QByteArray>

class ZuMediaInfo;

// The media record that travels with a frame on the stream, as the frame's metadata block:
// one JSON object in UTF-8, {"ver": 1, "params": {"<number>": value}}, each value a typed value
// (see ZuTypedValue) or, for the two types that have no metatype id stable across processes,
// {"fourcc": code as a number} and {"transform": [m11, m12, m13, m21, m22, m23, m31, m32, m33]}.
// Pure, no sockets. Decoding trusts nothing: the size is bounded by the frame limits before
// this runs, the JSON is checked without recursion before Qt's parser sees it, and every
// number, type and count is checked.
namespace ZuMediaRecordCodec {
constexpr int Version = 1;
// Objects and arrays nested in one record, the outer object included.
constexpr int MaxJsonDepth = 24;

// Parameters whose values cannot travel are left out; `skipped` (when given) counts them.
PIPELINE_EXPORT QByteArray encode(const ZuMediaInfo& info, int* skipped = nullptr);
// The record's identity does not travel: a decoded record gets a new one, as it is a medium of
// its own on the receiving side. On failure `info` is left as it was.
PIPELINE_EXPORT ZuAppStatus decode(const char* data, qsizetype size, ZuMediaInfo& info);
} // namespace ZuMediaRecordCodec
