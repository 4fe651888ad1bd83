#pragma once

#include <QByteArray>
#include <QtGlobal>

// What every reader of a PNG's chunks relies on.
namespace PngFormat {

// The bytes a PNG begins with.
constexpr int kSignatureBytes = 8;
inline QByteArray signature()
{
    return QByteArray("\x89PNG\r\n\x1a\n", kSignatureBytes);
}

// PNG caps a chunk's length at 2^31 - 1.
constexpr quint32 kMaxChunkLength = 0x7FFFFFFF;

} // namespace PngFormat
