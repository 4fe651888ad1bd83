#pragma once

#include "BasaltExport.h"

#include <QString>

// Texts set into a sentence or a cell of a right-to-left language. A file path or a number with its
// unit reads left to right in every language; put into a right-to-left line without a marker, the
// bidirectional algorithm tears it apart ("µm 40.000", "report.pdf/home/"). Each helper wraps the
// text in a directional isolate, which keeps it whole without changing the order around it.
namespace ZuDisplayText {

// The text isolated left to right.
BASALT_EXPORT QString leftToRight(const QString& text);

// A file or folder path as the operator reads it: native separators, a byte of the name that is no
// text as U+FFFD (ZuFileName), isolated left to right.
BASALT_EXPORT QString path(const QString& path);

// A value, a name or a message of a lower layer: isolated in the direction of its first letter,
// left to right without letters ("12.500 %").
BASALT_EXPORT QString isolated(const QString& text);

// The text without the isolates, for the log file and the console.
BASALT_EXPORT QString plain(QString text);

} // namespace ZuDisplayText
