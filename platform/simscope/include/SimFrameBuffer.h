#pragma once

#include <QtGlobal>

// A caller's image memory that the renderer fills: width x height pixels, rows rowStepBytes apart
// (at least width x channels x bytes per channel), 1 channel (grey) or 3 (red, green, blue in that
// order in memory), 8 bits per channel or 16 (quint16 in the machine's byte order, full scale 65535).
// Bytes between the end of a row's pixels and the next row are left as they are.
struct SimFrameBuffer
{
    void* data = nullptr;
    int width = 0;
    int height = 0;
    qsizetype rowStepBytes = 0;
    int channels = 3;
    int bitsPerChannel = 8;
};
