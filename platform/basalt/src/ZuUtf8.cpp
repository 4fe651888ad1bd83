/*
 * Measures the UTF-8 character at the start of a buffer: 1 to 4 bytes, or 0 when it is malformed
 * or cut short.
 */
#include "ZuUtf8.h"

int ZuUtf8::characterLength(const uchar* bytes, int available)
{
    // Read before `available` is looked at, so the caller must have at least one byte.
    const uchar lead = bytes[0];
    if (lead < 0x80)
        return 1;
    int length = 0;
    uchar secondLow = 0x80;
    uchar secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            secondLow = 0xA0; // overlong below
        else if (lead == 0xED)
            secondHigh = 0x9F; // the surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            secondLow = 0x90; // overlong below
        else if (lead == 0xF4)
            secondHigh = 0x8F; // beyond U+10FFFF
    } else {
        return 0;
    }
    // Length goes first, so no byte past `available` is read. E0 80 80 fails here: 80 is below A0.
    if (available < length || bytes[1] < secondLow || bytes[1] > secondHigh)
        return 0;
    for (int i = 2; i < length; ++i) {
        if (bytes[i] < 0x80 || bytes[i] > 0xBF)
            return 0;
    }
    return length;
}
