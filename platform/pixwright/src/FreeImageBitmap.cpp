/*
 * Moves pixels between FreeImage bitmaps and images, and refuses files whose size or memory need
 * passes the caller's limits. Before a read, checkHeader() and footprintOf() work from a
 * header-only bitmap, and checkFootprint() compares the result with the limits. After the decode,
 * toImage() hands the bitmap's memory over to the image; for saving, fromImage() fills a new
 * bitmap instead. The size estimates depend on the same layout rules as toImage(), so a change to
 * its conversions has to be made in checkHeader() and footprintOf() too.
 */
#include "FreeImageBitmap.h"

#include "PixelRows.h"
#include "ZuImage.h"
#include "ZuPixwright.h"

#include <QCoreApplication>
#include <QLocale>

#include <climits>
#include <utility>

namespace {

// FI_RGBA_RED is the index of the red byte within a pixel, so 2 means that blue comes first and
// 8-bit colour needs its first and third bytes swapped.
constexpr bool kBitmapIsBgr = FI_RGBA_RED == 2;

// "300,017,041": digits grouped in threes, whatever the user's language.
QString groupedCount(quint64 count)
{
    QLocale locale = QLocale::c();
    // The C locale leaves group separators out unless its number options are reset.
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale.toString(count);
}

QString unsupportedSampleType(FREE_IMAGE_TYPE type)
{
    return QCoreApplication::translate("ZuImageFile", "Unsupported sample type %1 in image file").arg(int(type));
}

FREE_IMAGE_TYPE sixteenBitType(int channelNum)
{
    switch (channelNum) {
    case 1: return FIT_UINT16;
    case 3: return FIT_RGB16;
    case 4: return FIT_RGBA16;
    default: return FIT_UNKNOWN;
    }
}

// Channel count of a 16-bit bitmap type, 0 for types images do not hold.
int channelsOfSixteenBitType(FREE_IMAGE_TYPE type)
{
    switch (type) {
    case FIT_UINT16: return 1;
    case FIT_RGB16: return 3;
    case FIT_RGBA16: return 4;
    default: return 0;
    }
}

// An 8-bit bitmap also counts as something else when its palette holds colours or runs from white
// to black; only one whose values rise from black to white can be used as grey without conversion.
bool isPlainGrey(FIBITMAP* bitmap)
{
    return FreeImage_GetBPP(bitmap) == 8 && FreeImage_GetColorType(bitmap) == FIC_MINISBLACK;
}

ZuAppStatus failure(const QString& message, const char* source)
{
    return ZuAppStatus(ZuAppStatus::Error, -1, message, QLatin1String(source));
}

} // namespace

FreeImageBitmap::~FreeImageBitmap()
{
    if (m_bitmap)
        FreeImage_Unload(m_bitmap);
}

FreeImageBitmap::FreeImageBitmap(FreeImageBitmap&& other) noexcept
    : m_bitmap(std::exchange(other.m_bitmap, nullptr))
{
}

// The bitmap held until now goes to the other object and is freed when that one is destroyed, not
// here.
FreeImageBitmap& FreeImageBitmap::operator=(FreeImageBitmap&& other) noexcept
{
    std::swap(m_bitmap, other.m_bitmap);
    return *this;
}

ZuAppStatus FreeImageBitmap::fromImage(const ZuImage& source, FREE_IMAGE_FORMAT format, FreeImageBitmap& bitmap)
{
    const char* where = "ZuImageFile::save";
    const int width = source.getWidth();
    const int height = source.getHeight();
    const FREE_IMAGE_TYPE wideType = sixteenBitType(source.getChannelNum());

    // The 16-bit path needs no channel swap, as FreeImage keeps these types in red, green, blue
    // order already. An image of 16 bits whose type the format cannot export goes on to the 8-bit
    // path below.
    if (source.getBitDepth() == ZuImage::Depth16 && FreeImage_FIFSupportsExportType(format, wideType)) {
        FreeImageBitmap wide(FreeImage_AllocateT(wideType, width, height, source.getChannelNum() * 16));
        if (!wide)
            return failure(QStringLiteral("Out of memory for a bitmap of %1 x %2").arg(width).arg(height), where);
        source.fillBuffer16(FreeImage_GetBits(wide.get()), int(FreeImage_GetPitch(wide.get())), ZuImage::BottomUp);
        bitmap = std::move(wide);
        return ZuAppStatus();
    }

    // JPEG's 32-bit bitmaps are CMYK, not colour with alpha.
    int channels = source.getChannelNum();
    if (channels == 4 && (format == FIF_JPEG || !FreeImage_FIFSupportsExportBPP(format, 32)))
        channels = 3;
    // Checked after alpha may have been given up, so four channels are refused only if the format
    // cannot take three either.
    if (!FreeImage_FIFSupportsExportBPP(format, channels * 8))
        return failure(QStringLiteral("The format %1 cannot hold images of %2 channels")
                           .arg(QLatin1String(FreeImage_GetFormatFromFIF(format)))
                           .arg(source.getChannelNum()),
                       where);

    // A reduced copy only where the format asks for fewer channels; the depth is reduced while
    // filling the bitmap.
    const ZuImage* image = &source;
    ZuImage reduced;
    if (channels != source.getChannelNum()) {
        // convertChannels() changes the image it is given, so it works on a copy and the caller's
        // image stays as it is.
        reduced = source;
        const ZuAppStatus status = ZuPixwright::getInstance()->convertChannels(reduced, channels);
        if (status.isError())
            return status;
        image = &reduced;
    }

    FreeImageBitmap narrow(FreeImage_Allocate(width, height, channels * 8, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK,
                                              FI_RGBA_BLUE_MASK));
    if (!narrow)
        return failure(QStringLiteral("Out of memory for a bitmap of %1 x %2").arg(width).arg(height), where);
    // An 8-bit bitmap holds palette indices, so grey needs a palette that maps each value to
    // itself: index 100 becomes the colour 100, 100, 100.
    if (channels == 1) {
        RGBQUAD* palette = FreeImage_GetPalette(narrow.get());
        for (int i = 0; i < 256; ++i)
            palette[i] = RGBQUAD{BYTE(i), BYTE(i), BYTE(i), 0};
    }
    image->fillBuffer(FreeImage_GetBits(narrow.get()), int(FreeImage_GetPitch(narrow.get())), ZuImage::BottomUp);
    if (kBitmapIsBgr && channels >= 3) {
        for (int y = 0; y < height; ++y)
            PixelRows::swapFirstAndThird(FreeImage_GetScanLine(narrow.get(), y), width, channels, 8);
    }
    bitmap = std::move(narrow);
    return ZuAppStatus();
}

ZuAppStatus FreeImageBitmap::checkSize(quint32 width, quint32 height, qint64 maxPixels)
{
    // Widened before multiplying: 65536 x 65536 would wrap to 0 in 32 bits and pass the check.
    const quint64 pixels = quint64(width) * height;
    if (pixels > quint64(maxPixels))
        // The count in full: rounded to MPix, one pixel over the budget reads as none.
        return failure(QCoreApplication::translate("ZuImageFile",
                                                   "its %1 x %2\u00A0pixels (%3\u00A0pixels) exceed the %4\u00A0pixels an image "
                                                   "file may have")
                           .arg(width)
                           .arg(height)
                           .arg(groupedCount(pixels), groupedCount(quint64(maxPixels))),
                       "ZuImageFile::load");
    // The sides as those of the smallest pixels: the pixels' own size is checked with the header.
    const ZuAppStatus status = ZuImage::checkGeometry(int(qMin<quint32>(width, INT_MAX)),
                                                      int(qMin<quint32>(height, INT_MAX)), 1, ZuImage::Depth8);
    // The geometry check's message is kept, but the status is issued anew so that it names the
    // load as its source.
    if (status.isError())
        return ZuAppStatus(ZuAppStatus::Error, -1, status.getMessage(), QStringLiteral("ZuImageFile::load"));
    return ZuAppStatus();
}

ZuAppStatus FreeImageBitmap::checkHeader(FIBITMAP* header, qint64 maxPixels)
{
    // The size comes before the sample type, so an oversized file of an unsupported type is
    // refused for its size.
    const ZuAppStatus size = checkSize(FreeImage_GetWidth(header), FreeImage_GetHeight(header), maxPixels);
    if (size.isError())
        return size;
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(header);
    // Palette and packed images may become colour with alpha.
    int channels = isPlainGrey(header) ? 1 : (FreeImage_GetBPP(header) == 24 ? 3 : 4);
    int bitDepth = 8;
    // The guess from the bits per pixel holds for standard bitmaps only: FIT_RGB16 has 48 bits per
    // pixel and would be counted as four channels, so other types set both values afresh.
    if (type != FIT_BITMAP) {
        channels = channelsOfSixteenBitType(type);
        bitDepth = 16;
        if (channels == 0)
            return failure(unsupportedSampleType(type), "ZuImageFile::load");
    }
    return checkImage(FreeImage_GetWidth(header), FreeImage_GetHeight(header), channels, bitDepth, maxPixels);
}

ZuAppStatus FreeImageBitmap::checkImage(quint32 width, quint32 height, int channels, int bitDepth, qint64 maxPixels)
{
    const ZuAppStatus size = checkSize(width, height, maxPixels);
    if (size.isError())
        return size;
    // The sides are capped at INT_MAX before the cast, since a width such as 3000000000 would
    // otherwise turn negative and might slip past an upper limit.
    const ZuAppStatus status = ZuImage::checkGeometry(int(qMin<quint32>(width, INT_MAX)),
                                                      int(qMin<quint32>(height, INT_MAX)), channels, bitDepth);
    if (status.isError())
        return ZuAppStatus(ZuAppStatus::Error, -1, status.getMessage(), QStringLiteral("ZuImageFile::load"));
    return ZuAppStatus();
}

// Estimates the memory from the header alone. Decoder buffers and the converted copy are not held
// at the same time, so only the larger of the two is added to the bitmap. An opaque palette image
// of 1000 x 1000 at 8 bits has a bitmap of 1000000 bytes and becomes 3000000 bytes of colour; with
// decoder buffers smaller than that, the read peaks at 4000000 bytes.
FreeImageBitmap::Footprint FreeImageBitmap::footprintOf(FIBITMAP* header, quint64 decoderBufferBytes)
{
    const quint64 pixels = quint64(FreeImage_GetWidth(header)) * FreeImage_GetHeight(header);
    // Rounded up to whole bytes for packed pixels: 10 pixels of 1 bit take 17 / 8 = 2 bytes.
    const quint64 bitmapBytes = (pixels * FreeImage_GetBPP(header) + 7) / 8;
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(header);
    const unsigned bpp = FreeImage_GetBPP(header);
    Footprint footprint;
    // These types are taken over without conversion, so the image takes as much as the bitmap and
    // only the decoder's buffers come on top.
    if (type != FIT_BITMAP) {
        footprint.imageBytes = bitmapBytes;
        footprint.readBytes = bitmapBytes + decoderBufferBytes;
        return footprint;
    }
    const bool converted = !isPlainGrey(header) && bpp != 24 && bpp != 32;
    // The same choice as in toImage(): 32 bits always keep four channels, while palette and packed
    // bitmaps get a fourth only if they are transparent.
    const int channels = isPlainGrey(header) ? 1 : (bpp == 24 || (bpp != 32 && !FreeImage_IsTransparent(header)) ? 3 : 4);
    footprint.imageBytes = pixels * quint64(channels);
    footprint.readBytes = bitmapBytes + qMax(decoderBufferBytes, converted ? footprint.imageBytes : 0);
    return footprint;
}

ZuAppStatus FreeImageBitmap::checkFootprint(quint32 width, quint32 height, const Footprint& footprint,
                                            qint64 maxImageBytes, qint64 maxReadBytes)
{
    // A no-break space before "bytes" ends its literal: the translation tool would read the hex
    // digit after it as part of the escape.
    if (footprint.imageBytes > quint64(maxImageBytes))
        return failure(QCoreApplication::translate("ZuImageFile",
                                                   "its %1 x %2\u00A0pixels take %3\u00A0" "bytes, more than the "
                                                   "%4\u00A0" "bytes an image file may take")
                           .arg(width)
                           .arg(height)
                           .arg(groupedCount(footprint.imageBytes), groupedCount(quint64(maxImageBytes))),
                       "ZuImageFile::load");
    // Reached only when the image itself fits, so a file over both limits is refused for its image
    // bytes. A value equal to its limit passes.
    if (footprint.readBytes > quint64(maxReadBytes))
        return failure(QCoreApplication::translate("ZuImageFile",
                                                   "reading its %1 x %2\u00A0pixels takes %3\u00A0" "bytes of memory at "
                                                   "once, more than the %4\u00A0" "bytes a read of an image file "
                                                   "may take")
                           .arg(width)
                           .arg(height)
                           .arg(groupedCount(footprint.readBytes), groupedCount(quint64(maxReadBytes))),
                       "ZuImageFile::load");
    return ZuAppStatus();
}

FIBITMAP* FreeImageBitmap::release()
{
    // The member is cleared so that the destructor does not free what the caller now owns.
    return std::exchange(m_bitmap, nullptr);
}

ZuAppStatus FreeImageBitmap::toImage(FreeImageBitmap&& source, ZuImage& image)
{
    const char* where = "ZuImageFile::load";
    // Taken into a local first, so that each early return frees the bitmap; the caller's object is
    // empty from here on, even on failure.
    FreeImageBitmap bitmap(std::move(source));
    int channels = 0;
    int bitDepth = 8;
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap.get());
    if (type == FIT_BITMAP) {
        const unsigned bpp = FreeImage_GetBPP(bitmap.get());
        if (isPlainGrey(bitmap.get())) {
            channels = 1;
        } else if (bpp == 24 || bpp == 32) {
            channels = int(bpp / 8);
        } else {
            // Palettes, bilevel, inverted grey and 16-bit packed colour become plain colour; the
            // original goes as soon as the converted bitmap exists.
            const bool alpha = FreeImage_IsTransparent(bitmap.get());
            FreeImageBitmap converted(alpha ? FreeImage_ConvertTo32Bits(bitmap.get())
                                            : FreeImage_ConvertTo24Bits(bitmap.get()));
            if (!converted)
                return failure(QCoreApplication::translate("ZuImageFile", "Cannot convert a %1-bit image").arg(bpp),
                               where);
            // The assignment swaps, so the original is now in converted and is freed at the end of
            // this block, before the pixels are worked on.
            bitmap = std::move(converted);
            channels = alpha ? 4 : 3;
        }
    } else {
        // The bits per pixel are not consulted here: the type alone gives the channel count, and a
        // type without one is refused.
        channels = channelsOfSixteenBitType(type);
        bitDepth = 16;
        if (channels == 0)
            return failure(unsupportedSampleType(type), where);
    }

    // The image takes the bitmap's own pixel memory over, turned top-down and into red, green,
    // blue where it lies: a file is never held twice, however large.
    FIBITMAP* pixels = bitmap.get();
    const int width = int(FreeImage_GetWidth(pixels));
    const int height = int(FreeImage_GetHeight(pixels));
    const int pitch = int(FreeImage_GetPitch(pixels));
    // A null key deletes all tags of a model. The bitmap lives as long as the image uses its
    // pixels, and these tags would stay in memory with it.
    for (int model = FIMD_COMMENTS; model <= FIMD_CUSTOM; ++model)
        FreeImage_SetMetadata(FREE_IMAGE_MDMODEL(model), pixels, nullptr, nullptr);
    try {
        // The image's deleter unloads the whole bitmap, because the pixels are part of its
        // allocation and cannot be freed separately.
        ZuImage adopted = ZuImage::adopt(width, height, channels, ZuImage::BitDepth(bitDepth), FreeImage_GetBits(pixels),
                                         pitch, [pixels] { FreeImage_Unload(pixels); });
        // Only after adopt() has succeeded: if it throws, the local object still owns the bitmap
        // and frees it. Without the release, the bitmap would be unloaded twice.
        bitmap.release();
        // Swaps red and blue only for 8-bit colour; grey has nothing to swap and 16-bit colour is
        // in the right order.
        PixelRows::flipRowsInPlace(adopted.getData(), adopted.getStep(), width, channels, bitDepth, height,
                                   kBitmapIsBgr && bitDepth == 8 && channels >= 3);
        // The last step, so the caller's image changes only once everything has worked; its former
        // data leaves with adopted.
        image.swapData(adopted);
    } catch (const ZuAppStatus& status) {
        return ZuAppStatus(ZuAppStatus::Error, -1, status.getMessage(), QLatin1String(where));
    }
    return ZuAppStatus();
}
