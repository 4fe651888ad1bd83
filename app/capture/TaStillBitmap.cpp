/*
 * Makes the FreeImage bitmap of a still in two steps. prepare converts the depth and channels of
 * the ZuImage, then build copies its pixels into a bitmap that the caller owns through
 * TaBitmapPtr. build takes only 1 or 3 channels, so an image that skipped prepare and still has
 * its alpha channel is refused. Nothing is kept between calls, and failures come back in a
 * ZuAppStatus.
 */
#include "TaStillBitmap.h"

#include "ZuImage.h"
#include "ZuPixelLocker.h"
#include "ZuPixwright.h"

#include <FreeImage.h>

namespace {

const QString kSource = QStringLiteral("TaStillBitmap::build");

} // namespace

void TaBitmapUnloader::operator()(FIBITMAP* bitmap) const
{
    if (bitmap)
        FreeImage_Unload(bitmap);
}

int TaStillBitmap::saveFlags(int formatCode, int quality)
{
    if (formatCode != FIF_JPEG)
        return 0;
    // The quality sits in the low bits and the subsampling is a flag above them, so adding the two
    // works like OR-ing them.
    switch (quality) {
    case 1: return JPEG_SUBSAMPLING_444 + 80;
    case 2: return JPEG_SUBSAMPLING_444 + 90;
    case 3: return JPEG_SUBSAMPLING_444 + 100;
    default: return JPEG_SUBSAMPLING_444;
    }
}

int TaStillBitmap::dotsPerMeter(double umPerPixel)
{
    // Written as a negated comparison so that NaN also gets the default, along with zero and
    // negative sizes.
    if (!(umPerPixel >= 0.000001))
        return kDefaultDotsPerMeter;
    // Truncates: 3 micrometres per pixel give 333333.
    return int(1000000.0 / umPerPixel);
}

ZuAppStatus TaStillBitmap::prepare(ZuImage& image, int bitsPerChannel, bool monochrome)
{
    ZuPixwright* pixwright = ZuPixwright::getInstance();
    // Every value other than 16 means 8 bits.
    const auto depth = bitsPerChannel == 16 ? ZuImage::Depth16 : ZuImage::Depth8;
    if (image.getBitDepth() != depth) {
        const ZuAppStatus converted = pixwright->convertBitDepth(image, depth);
        if (converted.isError())
            return converted;
    }
    const int channels = preparedChannels(image.getChannelNum(), monochrome);
    if (channels != image.getChannelNum())
        return pixwright->convertChannels(image, channels);
    return ZuAppStatus();
}

int TaStillBitmap::preparedChannels(int channels, bool monochrome)
{
    // Four channels become three; two stay two, which build then refuses.
    return monochrome ? 1 : channels == 4 ? 3 : channels;
}

TaBitmapPtr TaStillBitmap::build(ZuImage& image, ZuAppStatus& status)
{
    const int channels = image.getChannelNum();
    if (channels < 1) {
        status.setStatus(ZuAppStatus::Error, -1, QStringLiteral("Image to save has no channels"), kSource);
        return nullptr;
    }
    const int width = image.getWidth();
    const int height = image.getHeight();
    TaBitmapPtr bitmap;
    if (image.getBitDepth() == ZuImage::Depth8 && (channels == 1 || channels == 3)) {
        // FreeImage keeps 8-bit colour as blue, green, red; the image is a copy owned by the
        // caller, so it is swapped in place instead of once more into a third buffer.
        if (channels == 3)
            image.swapRB();
        ZuPixelLocker locker(image);
        const bool colour = channels == 3;
        // Copies the pixels, so the bitmap stays valid after the locker is gone. TRUE says that
        // the source rows run top-down.
        bitmap.reset(FreeImage_ConvertFromRawBits(locker.getHostData(), width, height, image.getStep(), channels * 8,
                                                  colour ? FI_RGBA_RED_MASK : 0, colour ? FI_RGBA_GREEN_MASK : 0,
                                                  colour ? FI_RGBA_BLUE_MASK : 0, TRUE));
    } else if (image.getBitDepth() == ZuImage::Depth16 && (channels == 1 || channels == 3)) {
        // FIT_RGB16 keeps red, green, blue whatever the byte order of 8-bit bitmaps, so the
        // samples are copied in the image's own order, with FreeImage's pitch and bottom-up rows.
        bitmap.reset(FreeImage_AllocateT(channels == 1 ? FIT_UINT16 : FIT_RGB16, width, height, 8));
        // A bitmap with an incomplete copy is dropped, so the null check below reports it like a
        // failed allocation.
        if (bitmap
            && !image.fillBuffer16(FreeImage_GetBits(bitmap.get()), int(FreeImage_GetPitch(bitmap.get())),
                                   ZuImage::BottomUp))
            bitmap.reset();
    }
    if (!bitmap)
        status.setStatus(ZuAppStatus::Error, -1, QStringLiteral("Freetype conversion returned null image"), kSource);
    return bitmap;
}

void TaStillBitmap::setResolution(FIBITMAP* bitmap, const QSizeF& umPerPixel)
{
    FreeImage_SetDotsPerMeterX(bitmap, unsigned(dotsPerMeter(umPerPixel.width())));
    FreeImage_SetDotsPerMeterY(bitmap, unsigned(dotsPerMeter(umPerPixel.height())));
}
