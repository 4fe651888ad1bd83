#pragma once

#include <QtGlobal>

// Checks untrusted JSON text before the Qt parser sees it: a single object, strict RFC 8259
// syntax, strict UTF-8 in strings, finite numbers, no key twice in one object, and no deeper
// nesting than allowed. It recurses nowhere and allocates only the keys of the objects open
// at one time, which the text's size bounds. Two reasons: a nesting depth must be refused
// before a recursive parser walks it, and Qt 5.15's QJsonDocument::fromJson leaks containers
// it had built when it meets a syntax error or a repeated key, so such text must never reach it.
enum class ZuJsonCheck { Ok, TooDeep, Invalid };

// maxDepth counts objects and arrays, the outer object included; at most 64.
ZuJsonCheck zuJsonPrecheck(const char* text, qsizetype size, int maxDepth);
