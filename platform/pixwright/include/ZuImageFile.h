#pragma once

#include "PixwrightExport.h"

#include "ZuAppStatus.h"

#include <QByteArray>
#include <QString>

#include <functional>

class ZuImage;
struct FIBITMAP;

// How ZuImageFile::save writes a file.
struct ZuImageSaveOptions
{
    // FreeImage format number; -1 takes it from the path's suffix.
    int format = -1;
    // FreeImage save flags, passed through (JPEG quality and subsampling, TIFF compression).
    int saveFlags = 0;
    // An XMP packet stored as the file's XMP metadata where the format holds one (JPEG,
    // PNG, TIFF; BMP does not); empty stores none.
    QByteArray xmpPacket;
    // Resolution in dots per metre; 0 leaves FreeImage's default.
    int dotsPerMeterX = 0;
    int dotsPerMeterY = 0;
};

// What ZuImageFile::load found besides the pixels.
struct ZuImageFileInfo
{
    int format = -1;
    int dotsPerMeterX = 0;
    int dotsPerMeterY = 0;
    // The file's XMP packet; left empty when the file holds none or one of more than
    // ZuImageFile::kMaxXmpPacketBytes.
    QByteArray xmpPacket;
    // The length of the packet the file holds, also when it was left out (then at least as
    // far as it was counted, more than kMaxXmpPacketBytes).
    qint64 xmpPacketBytes = 0;
    // The packet was left out uncounted: the XMP packets of the PNG before it had used up
    // ZuImageFile::kMaxTextInflationBytes.
    bool xmpPacketUncounted = false;
};

// The image a file declares, as its header gives it and the checks judged it, before any pixel is
// decoded: what the work of decoding it may cost follows from it.
struct ZuImageFileDeclared
{
    quint32 width = 0;
    quint32 height = 0;
    // The bytes of the image read and of everything the decoder holds at once while it reads it
    // (its bitmap and working buffers); never more than ZuImageFile::kMaxImageBytes and
    // ZuImageFile::kMaxReadBytes.
    quint64 imageBytes = 0;
    quint64 readBytes = 0;
};

// Image files through FreeImage: JPEG, PNG and TIFF are read, BMP by a reader of its own
// (BmpFile); these and FreeImage's other formats are written where the format holds the image.
// Files are written to a temporary name beside the target and renamed into place only when
// complete, so a failed save leaves the target as it was and no temporary behind.
//
// Files come from anywhere, and a few megabytes of compressed zeros can claim gigabytes of
// pixels. A file is read with its size checked against kMaxPixels, kMaxImageBytes, kMaxReadBytes
// and ZuImage's limits before any pixel memory is taken, and the decoder's bitmap then becomes
// the image without a copy; a malformed or truncated file is an error, never a half image. The
// decoder sees only the picture itself: what a file holds besides (thumbnails, further directories,
// EXIF) is left out of what it reads, since it would decode it with none of these checks.
//
// Thread-safe: every call works on its own file and bitmap.
class PIXWRIGHT_EXPORT ZuImageFile
{
public:
    using SaveOptions = ZuImageSaveOptions;
    using Info = ZuImageFileInfo;

    // The most pixels a file may decode to. The scan keeps its mosaic as one image up to
    // 300,000,000 pixels and hands larger ones to tiled big images, so no image file of this
    // system is larger; one of 8-bit colour at this size takes 900 MB.
    static constexpr qint64 kMaxPixels = 300'000'000;
    // The most bytes the pixels of an image read from a file may take: those of an 8-bit colour
    // image at kMaxPixels. A 16000 x 16000 PNG of 16-bit colour and alpha, within the pixels, took
    // 2 GB from a file of 2 MB.
    static constexpr qint64 kMaxImageBytes = 3 * kMaxPixels;
    // The most memory a read may hold at once: the decoder's bitmap with, beside it, the decoder's
    // own buffers of the whole image (the coefficients of a JPEG in more than one scan, a TIFF's
    // strip or colour raster) or the image the bitmap is converted to (a palette or packed
    // bitmap). Room for the working buffers of a file at the bounds, not for a second copy of it:
    // a progressive colour JPEG holds 6 bytes per pixel of coefficients beside its bitmap's 3.
    static constexpr qint64 kMaxReadBytes = 1'000'000'000;
    // How far a PNG's compressed pixels may inflate beyond what its rows need (encoders write
    // exactly that); data beyond it refuses the file, and is never inflated. The decoder inflates
    // its pixels to the end of their stream, whatever its rows took of it: a 1 x 1 PNG whose
    // stream went on with 16 GB of zeros (16.7 MB in the file) cost 46 s.
    static constexpr int kPngDataSlackBytes = 1 << 16;
    // The longest XMP packet taken from a file. The record of a still, with the camera's
    // settings, is a few KB, so this leaves room for a few hundred times that. A still saved in
    // service mode also carries the camera's service files, which the program never reads back: a
    // packet that they make longer is left out like any other, and the still opens without its
    // record. A PNG's text chunks beyond the bound are not even inflated by the decoder.
    static constexpr int kMaxXmpPacketBytes = 1 << 20;
    // The most text other than the packet that a PNG's text chunks may hold in all, as inflated,
    // and in how many chunks. The packet is bounded apart: a long comment before it, as photo
    // editors write them, leaves it whole. The decoder itself keeps a thousand text chunks at
    // most, and silently drops a packet that comes after them.
    static constexpr int kMaxOtherTextBytes = 1 << 20;
    static constexpr int kMaxOtherTextChunks = 256;
    // The chunks of a PNG's XMP packet kept: a writer stores the packet in one. Each chunk beyond
    // them is cut out however short: 4,000,000 empty ones (136 MB) cost the decoder 3.0 s.
    static constexpr int kMaxXmpPacketChunks = 4;
    // The most a PNG's text chunks of each kind, the packet and the other text, are inflated in
    // all to count them, those cut out included: a few milliseconds of work. Four times the text
    // they may hold; a hostile file of a thousand compressed chunks, each inflating beyond the
    // text bound, took 2.6 s when only the text kept was bounded.
    static constexpr int kMaxTextInflationBytes = 4 * kMaxXmpPacketBytes;
    // The comment and application segments of a JPEG kept, and their bytes in all (the first
    // JFIF, Adobe and XMP segments aside). Files carry a few; the decoder's list of them costs
    // time in the square of their number (100,000 comments of five bytes took 42 s).
    static constexpr int kMaxJpegSegments = 1024;
    static constexpr int kMaxJpegSegmentBytes = 4 * kMaxXmpPacketBytes;
    // The most scans a JPEG's pixels may come in; a file of more is refused before it is decoded.
    // The decoder goes over the coefficients of the scan's components for every scan: an 8000 x
    // 8000 grey file that sent its fine detail 101 times took 5.2 s of CPU, 10,001 times 118 s.
    // Encoders write one scan per picture, or a progressive file in 6 (grey) or 10 (colour),
    // optimising encoders up to about 16, four-channel files 18.
    static constexpr int kMaxJpegScans = 32;
    // The longest value of an entry of a TIFF's first directory read, and their bytes in all (the
    // strip and tile tables, which the decoder sizes by the image, and the XMP packet, bounded as
    // above, aside). The decoder reads every
    // entry's value whole and copies it into the bitmap's metadata: a description of 64 MB cost
    // 4 s and 200 MB. Longer entries are left out of what the decoder reads.
    static constexpr int kMaxTiffEntryBytes = 1 << 20;
    static constexpr int kMaxTiffEntryBytesInAll = 4 * kMaxTiffEntryBytes;
    // The most strips or tiles a TIFF's image may lie in, as its first directory implies them: as
    // many as the tallest image (ZuImage's 262,144 pixels per side) has rows, so that any image
    // whose samples lie together fits in strips of one row. The decoder reads an offset and a byte
    // count for each before the image's size can be judged, and reads each strip apart (1.5 s for
    // this many), so a file of more, like one whose size is beyond the bounds, is refused from the
    // directory before the decoder sees it.
    static constexpr int kMaxTiffStrips = 1 << 18;
    // The separate stretches of a PNG or JPEG that may be cut out of what the decoder reads; a
    // file that needs more is refused. Files cut out one stretch, if any.
    static constexpr int kMaxHiddenStretches = 4096;
    // What the checks before the decoder walk of a PNG or JPEG is bounded by the image its header
    // declares, from its first byte: a file that goes on beyond what an image of that size can
    // need is refused where it passes the bound, however long it is (a 640 x 480 PNG whose image
    // data claimed 2 GB in a file made 100 GiB by a hole took 82 s of CPU, each 12 zero bytes
    // walked as an empty chunk). Besides the coded pixels, a file holds its header and metadata:
    // a PNG's other chunks as they are read (the text cut out unread is not counted, each chunk's
    // 12 bytes of framing are), a JPEG's segments and whatever lies between them and its scans;
    // before the header declares an image, the work is that of a header. A camera's EXIF, ICC
    // profile and XMP packet take a few hundred KB, a photo editor's metadata a few MB.
    static constexpr qint64 kMaxMetadataBytes = 64 << 20;
    // The coded pixels: a PNG's image data twice the bytes of its rows (stored blocks, which no
    // encoder beats, take a hundredth more), a JPEG's scan 1,024 bytes for each block of 8 x 8
    // samples of each component (a scan of every coefficient with the longest code and all its
    // bits, every byte stuffed, takes 512) and all its scans kMaxJpegScans times that; at least 1
    // MiB. Encoders write some 30 to 150 bytes per block of a JPEG.
    static constexpr int kMaxPngCodedBytesPerRowByte = 2;
    static constexpr int kMaxJpegCodedBytesPerBlock = 1024;
    static constexpr qint64 kLeastCodedBytes = 1 << 20;

    // The whole image. 16-bit images stay 16-bit where the format holds it (PNG, TIFF) and are
    // reduced to 8 bits elsewhere; formats without alpha (JPEG) drop the fourth channel.
    static ZuAppStatus save(const ZuImage& image, const QString& path, const SaveOptions& options = SaveOptions());
    // Replaces image by the file's pixels (grey, RGB or RGBA, 8 or 16 bits as stored; palette
    // images become RGB or RGBA), filling info when given. A file of more than kMaxPixels pixels,
    // or whose pixels or read take more than kMaxImageBytes or kMaxReadBytes, is refused before it
    // is decoded, with a message that names it and its size. A file whose decoder reports pixels
    // it could not decode (a JPEG's coded data cut short or corrupt, a TIFF strip its codec cannot
    // decode) is refused with the decoder's words. The file is opened once, without waiting, and
    // only a regular file is read; path may hold bytes that are no text (ZuFileName). On failure
    // image is left untouched.
    static ZuAppStatus load(const QString& path, ZuImage& image, Info* info = nullptr);
    // The same, telling beforeDecoding the declared image once the checks passed it and before the
    // decoder reads any pixel; an Error from it ends the load
    // with that status.
    using DeclaredHook = std::function<ZuAppStatus(const ZuImageFileDeclared&)>;
    static ZuAppStatus load(const QString& path, ZuImage& image, Info* info, const DeclaredHook& beforeDecoding);
    // The same, reduced while it is decoded where the format allows it (JPEG: to 1/2, 1/4 or 1/8,
    // the smallest whose longer side still holds minSide pixels); other formats come whole.
    static ZuAppStatus loadReduced(const QString& path, ZuImage& image, int minSide);

    // Writes a bitmap that the caller built and keeps owning, in the given FreeImage format,
    // to a temporary file that replaces path only on success.
    static ZuAppStatus writeBitmap(FIBITMAP* bitmap, const QString& path, int format, int saveFlags);
    // Sets or, with an empty packet, removes the bitmap's XMP packet (metadata model FIMD_XMP,
    // key "XMLPacket"). False when FreeImage refuses it.
    static bool setXmpPacket(FIBITMAP* bitmap, const QByteArray& xmpPacket);
    static QByteArray getXmpPacket(FIBITMAP* bitmap);

    // FreeImage's format number for the path's suffix, -1 when there is none.
    static int findImageFormat(const QString& path);

private:
    static ZuAppStatus loadWithReduction(const QString& path, ZuImage& image, Info* info, int reducedSide,
                                         const DeclaredHook& beforeDecoding);
};
