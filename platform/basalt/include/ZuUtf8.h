#pragma once

#include "BasaltExport.h"

#include <QtGlobal>

namespace ZuUtf8 {

// The length of the well-formed UTF-8 character at the start of bytes, of which `available` are
// there (at least one); 0 when there is none (a stray continuation byte, an overlong form, a
// surrogate, beyond U+10FFFF, cut short).
BASALT_EXPORT int characterLength(const uchar* bytes, int available);

} // namespace ZuUtf8
