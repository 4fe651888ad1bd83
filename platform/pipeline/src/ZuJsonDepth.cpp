/*
 * Scans the bytes once, counting open brackets and tracking string and escape state in two flags,
 * with no recursion and no allocation.
 */
#include "ZuJsonDepth.h"

bool zuJsonDepthWithin(const char* text, qsizetype size, int maxDepth)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '{':
        case '[':
            // The outermost bracket counts as one: with maxDepth 2, [[1]] passes, while [[[
            // returns false at its third bracket.
            if (++depth > maxDepth)
                return false;
            break;
        case '}':
        case ']':
            // Unbalanced closers are the parser's to refuse; they cannot deepen anything.
            if (depth > 0)
                --depth;
            break;
        default:
            break;
        }
    }
    return true;
}
