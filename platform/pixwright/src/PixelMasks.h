#pragma once

#include "ZuAppStatus.h"

class ZuImage;

// The per-pixel weights of mosaic assembly: ramps that fade a tile in along its seams, and the
// correction of a tile's vignetting.
namespace PixelMasks {

// Fills every channel of the image's region of interest with a ramp from startValue at the
// region's edge to endValue (0..1): mode 0 down from the top row, 1 rightwards from the left
// column, 2 from the top left corner (the product of both, so that it joins a left and a top
// ramp). reversed starts at the bottom or right edge (bottom right corner) instead. shape 1 is
// linear, 2 a smooth step (no kink where the ramp meets the untouched inside). The edge pixel
// gets startValue; the value reached one pixel past the region is endValue.
ZuAppStatus fillRamp(ZuImage& image, float startValue, float endValue, int mode, bool reversed, int shape);

// Divides out a smooth radial brightness fall-off: the logarithm of the luma of blocks of the
// image is fitted by a + b r^2 + c r^4 (r the distance from the centre, 1 at the corners; a
// Gaussian vignette fits exactly), and every colour sample is divided by the fitted gain relative
// to the centre, bounded to 0.2..1 (a tile is never darkened, nor lifted more than 5 times).
// Alpha is kept. An error, with the image untouched, for a null image or one too small or too
// dark to fit.
ZuAppStatus correctVignetting(ZuImage& image);

} // namespace PixelMasks
