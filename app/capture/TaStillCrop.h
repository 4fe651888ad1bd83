#pragma once

#include <QRect>

class ZuImage;

// Cuts a still down to the capture frame's rectangle (in still pixels). The rectangle is clamped
// to the image first, so a frame reaching past the image's edge never reads outside it.
class TaStillCrop
{
public:
    // True when the still was cut; false (and the still unchanged) when the clamped rectangle is
    // empty or the copy fails.
    static bool crop(ZuImage& still, const QRect& rect);
};
