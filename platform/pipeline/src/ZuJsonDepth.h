#pragma once

#include <QtGlobal>

// Finds the deepest nesting of objects and arrays in JSON text without parsing it, so that a
// message nested deeper than we allow never reaches the recursive JSON parser. Brackets inside
// strings do not count. Stops early and returns false once the depth exceeds maxDepth.
bool zuJsonDepthWithin(const char* text, qsizetype size, int maxDepth);
