#pragma once

#include "ZuAppStatus.h"

#include <QSizeF>

#include <memory>

class ZuImage;
struct FIBITMAP;

// Releases a FreeImage bitmap with FreeImage_Unload.
struct TaBitmapUnloader
{
    void operator()(FIBITMAP* bitmap) const;
};
using TaBitmapPtr = std::unique_ptr<FIBITMAP, TaBitmapUnloader>;

// Turns a still into the FreeImage bitmap its file is written from: bit depth and channel count
// as the file needs them, 8-bit colour in FreeImage's blue, green, red order, 16-bit colour in
// FreeImage's red, green, blue order with its row pitch, rows bottom-up as FreeImage keeps them.
// GUI thread or any thread; works only on its arguments.
class TaStillBitmap
{
public:
    // Resolution of uncalibrated stills: 96 dots per inch.
    static constexpr int kDefaultDotsPerMeter = 3779;

    // FreeImage save flags of the format and quality (1 to 3): JPEG (format 2) gets 4:4:4
    // subsampling and quality 80, 90 or 100 (the encoder's default for another quality); every
    // other format gets 0.
    static int saveFlags(int formatCode, int quality);
    // Dots per metre of a pixel size in micrometres; the default for an uncalibrated size.
    static int dotsPerMeter(double umPerPixel);

    // Brings the image to the bits per channel (8 or 16), drops an alpha channel (stills are
    // opaque and JPEG holds none) and, for a monochrome still, reduces it to one channel.
    static ZuAppStatus prepare(ZuImage& image, int bitsPerChannel, bool monochrome);
    // The channels of a prepared image.
    static int preparedChannels(int channels, bool monochrome);
    // The bitmap of a prepared image; null with the status saying why for a depth other than 8
    // or 16 or a bitmap FreeImage cannot allocate. 8-bit colour images are swapped to blue,
    // green, red in place on the way.
    static TaBitmapPtr build(ZuImage& image, ZuAppStatus& status);
    // Sets the bitmap's resolution from the pixel size in micrometres per pixel.
    static void setResolution(FIBITMAP* bitmap, const QSizeF& umPerPixel);
};
