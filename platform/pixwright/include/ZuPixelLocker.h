#pragma once

#include "PixwrightExport.h"

#include <QtGlobal>
#include <memory>

class ZuImage;
class ZuImageBuffer;

// Hands out an image's pixel memory for direct access and keeps that memory alive while the
// locker lives, even when the image is destroyed, reassigned or swaps its data meanwhile.
// It does not serialise access: threads sharing an image agree on who writes.
class PIXWRIGHT_EXPORT ZuPixelLocker
{
public:
    // A null image (or pointer) gives null host data.
    explicit ZuPixelLocker(ZuImage* image);
    explicit ZuPixelLocker(ZuImage& image);
    ~ZuPixelLocker();
    ZuPixelLocker(const ZuPixelLocker&) = delete;
    ZuPixelLocker& operator=(const ZuPixelLocker&) = delete;

    // The first byte of the top row; rows are getStep() bytes apart.
    uchar* getHostData() const { return m_data; }
    int getStep() const { return m_stepBytes; }

private:
    std::shared_ptr<ZuImageBuffer> m_buffer;
    uchar* m_data = nullptr;
    int m_stepBytes = 0;
};
