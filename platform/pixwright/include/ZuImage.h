#pragma once

#include "PixwrightExport.h"

#include "ZuAppStatus.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

class ZuImageBuffer;

// An image buffer: width by height pixels of 1 (grey), 3 (red, green, blue) or 4 (red, green,
// blue, alpha) channels of 8 or 16 bits each, rows top to bottom, each row getStep() bytes.
// Colour samples are always red, green, blue in memory; writers that need another order
// (8-bit FreeImage bitmaps are blue, green, red) swap it themselves.
//
// Ownership: an image owns its pixel memory (from the buffer pool when that is switched on, or
// the decoder's own memory that a file was read into) and frees it when it is destroyed, except
// an image made by wrap(), which only views memory that its creator keeps alive and frees. Copies are deep and always own their pixels; moves
// hand the pixels over. Pixels are never shared between two images; a ZuPixelLocker or a
// wrapper QImage only keeps the memory alive after the image has let go of it.
//
// Not synchronised: one thread at a time changes an image.
class PIXWRIGHT_EXPORT ZuImage
{
public:
    enum BitDepth { Depth8 = 8, Depth16 = 16 };
    enum RowOrder { BottomUp, TopDown };

    // Images beyond these are refused before any memory is taken: no side longer than
    // kMaxSidePx and no buffer larger than kMaxByteSize.
    static constexpr int kMaxSidePx = 1 << 18;
    static constexpr qint64 kMaxByteSize = qint64(1) << 31;

    // A null image of the given depth, without pixels; swapData() fills it.
    explicit ZuImage(BitDepth bitDepth = Depth8);
    // A new image whose rows start on multiples of rowAlignment bytes (0 and 1 pack them).
    // data, when given, holds height rows of getStep() bytes, top row first, and is copied;
    // without data the pixels start at zero (black, transparent). Throws ZuAppStatus for a
    // channel count other than 1, 3, 4, a size beyond the limits or when memory runs out.
    ZuImage(int width, int height, int channelNum, BitDepth bitDepth, const void* data = nullptr,
            unsigned rowAlignment = 4);
    ZuImage(const ZuImage& other);
    ZuImage(ZuImage&& other) noexcept;
    ZuImage& operator=(const ZuImage& other);
    ZuImage& operator=(ZuImage&& other) noexcept;
    ~ZuImage();

    // A new image whose pixels are left as the memory held them, for a caller that writes every
    // pixel itself before anyone reads one. Throws as the constructor does.
    static ZuImage uninitialized(int width, int height, int channelNum, BitDepth bitDepth, unsigned rowAlignment = 4);
    // An image over foreign memory of height rows of stepBytes each; the caller keeps that
    // memory alive for as long as the image (and any locker or wrapper of it) exists, and frees
    // it. Throws ZuAppStatus for bad geometry or a step shorter than a row.
    static ZuImage wrap(int width, int height, int channelNum, BitDepth bitDepth, void* data, int stepBytes);

    // Ok when an image of that geometry may be created, else an Error naming the limit.
    static ZuAppStatus checkGeometry(int width, int height, int channelNum, int bitDepth,
                                     unsigned rowAlignment = 4);

    bool isNull() const;
    int getWidth() const { return m_geometry.width; }
    int getHeight() const { return m_geometry.height; }
    QSize getSize() const { return QSize(m_geometry.width, m_geometry.height); }
    int getChannelNum() const { return m_geometry.channelNum; }
    BitDepth getBitDepth() const { return m_geometry.bitDepth; }
    int getBytesPerPixel() const { return m_geometry.channelNum * (m_geometry.bitDepth / 8); }
    // Bytes from the start of one row to the next.
    int getStep() const { return m_geometry.stepBytes; }
    unsigned getRowAlignment() const { return m_geometry.rowAlignment; }
    qint64 getByteSize() const { return qint64(m_geometry.stepBytes) * m_geometry.height; }
    // True when the image views foreign memory (made by wrap()).
    bool isWrapper() const;

    uchar* getData() { return m_data; }
    const uchar* getData() const { return m_data; }
    // Null for a row outside the image.
    uchar* getScanLine(int y);
    const uchar* getScanLine(int y) const;

    // Capture time of the pixels in microseconds; 0 when unknown. It travels with the pixels.
    qint64 getTimestampUs() const { return m_timestampUs; }
    void setTimestampUs(qint64 timestampUs) { m_timestampUs = timestampUs; }

    // The region of interest: the part of the image that image operations read or fill.
    // It is clipped to the image; without one set, the whole image.
    void setQRoi(const QRect& roi);
    void setInnerRoi(unsigned x, unsigned y, unsigned width, unsigned height);
    void resetRoi();
    bool hasRoi() const { return m_hasRoi; }
    QRect getQRoi() const;

    // Exchanges pixels and everything that describes them (size, channels, depth, step, region
    // of interest, time stamp) with another image. Never allocates.
    void swapData(ZuImage& other) noexcept;

    // Sets every pixel (of the region of interest when roiOnly) to the colour, each component
    // 0..1 and clipped. Grey images take the colour's luma, alpha is set opaque.
    void fillColor(float red, float green, float blue, bool roiOnly = false);
    // Mean of the pixels in the windowPx by windowPx square centred on (x, y), clipped to the
    // image, as 0..1. A grey image gives the same value three times. False when (x, y) lies
    // outside the image.
    bool getDataAt(int x, int y, float& red, float& green, float& blue, unsigned windowPx = 1) const;
    // Exchanges the first and third channel of colour images.
    void swapRB();

    // Copy the whole image into a caller's buffer with 8 (fillBuffer) or 16 (fillBuffer16) bits
    // per sample, channels in memory order, converting the depth when it differs. A pitch of 0
    // means FreeImage's pitch (row bytes rounded up to 4); bottom-up puts the top row last, as
    // FreeImage_GetBits expects. False for a null image or target.
    bool fillBuffer(void* target, int targetPitchBytes = 0, RowOrder order = BottomUp) const;
    bool fillBuffer16(void* target, int targetPitchBytes = 0, RowOrder order = BottomUp) const;

    // A QImage copy of the region (a null region means the whole image), reduced to 8 bits per
    // channel: grey 8-bit, RGB888 or RGBA8888. A null QImage when the region misses the image.
    QImage getQImage(const QRect& region = QRect()) const;
    // The same without copying for 8-bit images; 16-bit images still give a reduced copy. The
    // wrapper keeps the pixel memory alive, sees later changes of the pixels and copies itself
    // before it is painted on.
    QImage getQImageWrapper(const QRect& region = QRect()) const;
    // Like the const wrapper, but painting on the QImage of an 8-bit image writes into this
    // image's pixels.
    QImage getQImageWrapper(const QRect& region = QRect());

    // FreeImage's format number for the suffix of the path: -1 none, 0 BMP, 2 JPEG, 13 PNG,
    // 18 TIFF and the others as FreeImage numbers them.
    static int findImageFormat(const QString& path);
    // Saves the whole image in the format of the path's suffix (ZuImageFile::save); the failure
    // is logged. True on success.
    bool saveImage(const QString& path) const;
    // Replaces this image by the one in the file; the image is left as it was on failure.
    ZuAppStatus loadImage(const QString& path);

    // 1 is the processor implementation; 3 (accelerator) is refused here, as isCudaSupported()
    // is false, and the type stays as it was.
    static ZuAppStatus setImplementationType(int type);
    static int getImplementationType();
    static bool isCudaSupported();
    // Switches the recycling of pixel buffers on, keeping at most budgetBytes of unused
    // buffers for reuse, or off (the kept buffers are freed). See ZuImageMemPool.
    static void setUseMemPool(bool use, qint64 budgetBytes);

private:
    struct Geometry
    {
        int width = 0;
        int height = 0;
        int channelNum = 0;
        BitDepth bitDepth = Depth8;
        int stepBytes = 0;
        unsigned rowAlignment = 4;
    };

    // An image that takes over memory of another allocator, rows top-down and stepBytes apart
    // as an image with 4-byte row alignment has them; release frees the memory when the last
    // holder lets go. Throws ZuAppStatus for bad geometry or another step, before taking the
    // memory over (the caller still owns it then).
    static ZuImage adopt(int width, int height, int channelNum, BitDepth bitDepth, uchar* data, int stepBytes,
                         std::function<void()> release);
    // Throws the failure of checkGeometry with the caller's source.
    static Geometry makeGeometry(int width, int height, int channelNum, int bitDepth, unsigned rowAlignment,
                                 const char* source);
    void allocate(const Geometry& geometry, const char* source);
    QRect clipRegion(const QRect& region) const;
    QImage makeWrapper(const QRect& region, bool writable) const;
    bool fillTarget(void* target, int targetPitchBytes, RowOrder order, int targetBitDepth) const;

    Geometry m_geometry;
    bool m_hasRoi = false;
    QRect m_roi;
    qint64 m_timestampUs = 0;
    std::shared_ptr<ZuImageBuffer> m_buffer;
    uchar* m_data = nullptr;

    friend class ZuPixelLocker;
    // Adopts the pixels that the file decoder read into its bitmap.
    friend class FreeImageBitmap;
};
