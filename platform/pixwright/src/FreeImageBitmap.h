#pragma once

#include "ZuAppStatus.h"

#include <FreeImage.h>

class ZuImage;

// Owns one FreeImage bitmap and converts between bitmaps and images. FreeImage keeps rows
// bottom-up and 8-bit colour as blue, green, red (FI_RGBA_RED tells); its 16-bit colour types
// are red, green, blue; images are top-down red, green, blue throughout.
class FreeImageBitmap
{
public:
    FreeImageBitmap() = default;
    explicit FreeImageBitmap(FIBITMAP* bitmap) : m_bitmap(bitmap) {}
    ~FreeImageBitmap();
    FreeImageBitmap(FreeImageBitmap&& other) noexcept;
    FreeImageBitmap& operator=(FreeImageBitmap&& other) noexcept;
    FreeImageBitmap(const FreeImageBitmap&) = delete;
    FreeImageBitmap& operator=(const FreeImageBitmap&) = delete;

    FIBITMAP* get() const { return m_bitmap; }
    explicit operator bool() const { return m_bitmap != nullptr; }
    // Lets go of the bitmap without freeing it.
    FIBITMAP* release();

    // A bitmap of the whole image in a layout the format can write: 16 bits kept where the
    // format exports the 16-bit type, else 8 bits; alpha dropped where the format has none.
    static ZuAppStatus fromImage(const ZuImage& image, FREE_IMAGE_FORMAT format, FreeImageBitmap& bitmap);
    // Checks an image's size: at most maxPixels pixels, and sides within ZuImage's limits.
    static ZuAppStatus checkSize(quint32 width, quint32 height, qint64 maxPixels);
    // Checks a header-only bitmap: at most maxPixels pixels, which must fit an image within
    // ZuImage's limits, counted as the widest image it may become.
    static ZuAppStatus checkHeader(FIBITMAP* header, qint64 maxPixels);
    // The same for an image of that size, channels and depth.
    static ZuAppStatus checkImage(quint32 width, quint32 height, int channels, int bitDepth, qint64 maxPixels);
    // What reading a file takes in memory, from its header-only bitmap: the image's pixels as the
    // program will hold them, and what is held at once at the peak of the read, the decoder's
    // bitmap and beside it the decoder's own buffers (decoderBufferBytes) while it decodes or,
    // afterwards, the image the bitmap is converted to.
    struct Footprint
    {
        quint64 imageBytes = 0;
        quint64 readBytes = 0;
    };
    static Footprint footprintOf(FIBITMAP* header, quint64 decoderBufferBytes);
    // Checks the footprint of an image of that size: its pixels at most maxImageBytes, the read at
    // most maxReadBytes.
    static ZuAppStatus checkFootprint(quint32 width, quint32 height, const Footprint& footprint, qint64 maxImageBytes,
                                      qint64 maxReadBytes);
    // The bitmap as an image that takes its pixel memory over (converted where it lies); a
    // palette bitmap is converted to colour first and freed at once. The bitmap's metadata is
    // dropped: read it before. On failure the image is left as it was.
    static ZuAppStatus toImage(FreeImageBitmap&& bitmap, ZuImage& image);

private:
    FIBITMAP* m_bitmap = nullptr;
};
