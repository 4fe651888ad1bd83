/*
 * Takes an image's buffer, data pointer and row step for direct pixel access; a missing or null
 * image gives none.
 */
#include "ZuPixelLocker.h"

#include "ZuImage.h"
#include "ZuImageBuffer.h"

ZuPixelLocker::ZuPixelLocker(ZuImage* image)
{
    if (!image || image->isNull())
        return;
    m_buffer = image->m_buffer;
    m_data = image->m_data;
    m_stepBytes = image->getStep();
}

ZuPixelLocker::ZuPixelLocker(ZuImage& image)
    : ZuPixelLocker(&image)
{
}

ZuPixelLocker::~ZuPixelLocker() = default;
