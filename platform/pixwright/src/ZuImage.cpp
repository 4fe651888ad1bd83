/*
 * Holds a picture of 1, 3 or 4 channels at 8 or 16 bits per sample and exchanges its pixels with
 * QImage, caller buffers and files. m_buffer holds the pixel memory, m_data points at its first
 * row and m_geometry says how the rows lie, so the three must change together. Sizes pass through
 * makeGeometry before memory is allocated, wrapped or adopted. Copies are deep, while moves,
 * assignments and loading end in swapData, and 8-bit QImage wrappers share the pixels by holding a
 * reference to m_buffer.
 */
#include "ZuImage.h"

#include "PixelRows.h"
#include "ZuImageBuffer.h"
#include "ZuImageFile.h"
#include "ZuImageMemPool.h"

#include <QCoreApplication>

#include <atomic>
#include <cstring>
#include <utility>

namespace {

constexpr int kProcessorImplementation = 1;
constexpr int kAcceleratorImplementation = 3;
constexpr unsigned kMaxRowAlignment = 4096;

std::atomic<int> implementationType{kProcessorImplementation};

// Clearing the lowest set bit of a power of two leaves 0: 4096 & 4095 is 0, but 12 & 11 is 8.
bool isPowerOfTwo(unsigned value)
{
    return value != 0 && (value & (value - 1)) == 0;
}

QImage::Format qImageFormat(int channelNum)
{
    switch (channelNum) {
    case 1: return QImage::Format_Grayscale8;
    case 3: return QImage::Format_RGB888;
    case 4: return QImage::Format_RGBA8888;
    default: return QImage::Format_Invalid;
    }
}

// The wrapper QImage holds a reference to the pixel memory until Qt drops the image.
void releaseWrappedBuffer(void* info)
{
    // Deletes the heap copy of the shared_ptr made in makeWrapper, which gives up that wrapper's
    // one reference to the buffer.
    delete static_cast<std::shared_ptr<ZuImageBuffer>*>(info);
}

} // namespace

ZuImage::ZuImage(BitDepth bitDepth)
{
    m_geometry.bitDepth = bitDepth;
}

// Copies data as one block of getByteSize() bytes, so its rows must already carry the padding
// rowAlignment asks for: 5 RGB pixels of 8 bits at an alignment of 4 take 16 bytes, not 15.
// Without data the pixels start as zeros.
ZuImage::ZuImage(int width, int height, int channelNum, BitDepth bitDepth, const void* data, unsigned rowAlignment)
{
    allocate(makeGeometry(width, height, channelNum, bitDepth, rowAlignment, "ZuImage::ZuImage"), "ZuImage::ZuImage");
    if (!m_data)
        return;
    if (data)
        std::memcpy(m_data, data, size_t(getByteSize()));
    else
        std::memset(m_data, 0, size_t(getByteSize()));
}

// Neither copies nor clears anything, so the caller must write every pixel before reading it.
ZuImage ZuImage::uninitialized(int width, int height, int channelNum, BitDepth bitDepth, unsigned rowAlignment)
{
    ZuImage image(bitDepth);
    image.allocate(makeGeometry(width, height, channelNum, bitDepth, rowAlignment, "ZuImage::uninitialized"),
                   "ZuImage::uninitialized");
    return image;
}

ZuImage::ZuImage(const ZuImage& other)
    : m_hasRoi(other.m_hasRoi), m_roi(other.m_roi), m_timestampUs(other.m_timestampUs)
{
    const Geometry& from = other.m_geometry;
    // A wrapper may view part of a larger picture: its copy gets rows of its own width, and
    // nothing past its last row is read.
    allocate(other.isWrapper() ? makeGeometry(from.width, from.height, from.channelNum, from.bitDepth, 4, "ZuImage::ZuImage")
                               : from,
             "ZuImage::ZuImage");
    if (!m_data)
        return;
    // With equal steps the padding lies the same on both sides and one copy does. Otherwise only
    // the pixels of each row are taken: a view 100 RGB pixels wide at 8 bits into rows of 4000
    // bytes copies 300 bytes per row.
    if (m_geometry.stepBytes == from.stepBytes) {
        std::memcpy(m_data, other.m_data, size_t(getByteSize()));
        return;
    }
    const size_t rowBytes = size_t(from.width) * size_t(getBytesPerPixel());
    for (int y = 0; y < from.height; ++y)
        std::memcpy(getScanLine(y), other.getScanLine(y), rowBytes);
}

// Begins as an image of the same depth without pixels and swaps with other, which is left in that
// state.
ZuImage::ZuImage(ZuImage&& other) noexcept
    : ZuImage(other.m_geometry.bitDepth)
{
    swapData(other);
}

// The copy is made before anything here changes, so an exception while allocating leaves this
// image as it was.
ZuImage& ZuImage::operator=(const ZuImage& other)
{
    if (this != &other) {
        ZuImage copy(other);
        swapData(copy);
    }
    return *this;
}

// Going through taken releases the old pixels at the end of the block; a direct swap would leave
// them alive in other.
ZuImage& ZuImage::operator=(ZuImage&& other) noexcept
{
    if (this != &other) {
        ZuImage taken(std::move(other));
        swapData(taken);
    }
    return *this;
}

ZuImage::~ZuImage() = default;

// Views the caller's memory without copying it, so that memory must outlive the image and any
// QImage wrapper made from it. The alignment of 1 yields the bare row width as the smallest step
// allowed, and the step must be a multiple of the sample size so that 16-bit samples stay aligned
// in every row.
ZuImage ZuImage::wrap(int width, int height, int channelNum, BitDepth bitDepth, void* data, int stepBytes)
{
    const char* source = "ZuImage::wrap";
    Geometry geometry = makeGeometry(width, height, channelNum, bitDepth, 1, source);
    const int sampleBytes = bitDepth / 8;
    if (!data || stepBytes < geometry.stepBytes || stepBytes % sampleBytes != 0
        || reinterpret_cast<quintptr>(data) % quintptr(sampleBytes) != 0)
        throw ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Foreign pixel memory is missing or misaligned"),
                          source);
    geometry.stepBytes = stepBytes;
    ZuImage image(bitDepth);
    image.m_geometry = geometry;
    image.m_buffer = ZuImageBuffer::wrapForeign(static_cast<uchar*>(data));
    image.m_data = static_cast<uchar*>(data);
    return image;
}

// Takes over memory only if its rows are padded to exactly 4 bytes: 5 RGB pixels of 8 bits need a
// step of 16, and 15 or 20 is refused. When the checks throw, release has not been called and the
// memory still belongs to the caller.
ZuImage ZuImage::adopt(int width, int height, int channelNum, BitDepth bitDepth, uchar* data, int stepBytes,
                       std::function<void()> release)
{
    const char* source = "ZuImage::adopt";
    const Geometry geometry = makeGeometry(width, height, channelNum, bitDepth, 4, source);
    if (!data || stepBytes != geometry.stepBytes)
        throw ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Adopted pixel memory is missing or laid out otherwise"),
                          QLatin1String(source));
    ZuImage image(bitDepth);
    image.m_geometry = geometry;
    image.m_buffer = ZuImageBuffer::adopt(data, std::move(release));
    image.m_data = data;
    return image;
}

// Channels, depth and alignment are settled before the sizes are computed from them. A side of 0
// passes and gives an image without pixels; an alignment of 0 means the same as 1, no padding.
ZuAppStatus ZuImage::checkGeometry(int width, int height, int channelNum, int bitDepth, unsigned rowAlignment)
{
    const QString source = QStringLiteral("ZuImage::checkGeometry");
    if (channelNum != 1 && channelNum != 3 && channelNum != 4)
        return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Unsupported channel count %1").arg(channelNum),
                           source);
    if (bitDepth != Depth8 && bitDepth != Depth16)
        return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Unsupported bit depth %1").arg(bitDepth), source);
    if (rowAlignment > kMaxRowAlignment || (rowAlignment > 1 && !isPowerOfTwo(rowAlignment)))
        return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Unsupported row alignment %1").arg(rowAlignment),
                           source);
    if (width < 0 || height < 0 || width > kMaxSidePx || height > kMaxSidePx)
        return ZuAppStatus(ZuAppStatus::Error, -1,
                           QCoreApplication::translate("ZuImage",
                                                       "Image size %1 x %2 is outside 0 to %3\u00A0pixels per side")
                               .arg(width).arg(height).arg(kMaxSidePx),
                           source);
    const qint64 rowBytes = qint64(width) * channelNum * (bitDepth / 8);
    const qint64 alignment = rowAlignment > 1 ? rowAlignment : 1;
    // Rounds up to the alignment: 101 RGB pixels of 8 bits take 303 bytes, and (303 + 3) / 4 * 4
    // gives 304. The sum is done in 64 bits so that the limit is tested on the true size.
    const qint64 stepBytes = (rowBytes + alignment - 1) / alignment * alignment;
    // The no-break space ends its literal: the translation tool would read the hex digit after it as
    // part of the escape.
    if (stepBytes * height > kMaxByteSize)
        return ZuAppStatus(ZuAppStatus::Error, -1,
                           QCoreApplication::translate("ZuImage",
                                                       "Image of %1 x %2\u00A0pixels would need %3\u00A0" "bytes, more than the "
                                                       "limit of %4")
                               .arg(width).arg(height).arg(stepBytes * height).arg(kMaxByteSize),
                           source);
    return ZuAppStatus();
}

ZuImage::Geometry ZuImage::makeGeometry(int width, int height, int channelNum, int bitDepth, unsigned rowAlignment,
                                        const char* source)
{
    const ZuAppStatus status = checkGeometry(width, height, channelNum, bitDepth, rowAlignment);
    if (status.isError())
        throw ZuAppStatus(ZuAppStatus::Error, status.getCode(), status.getMessage(), QLatin1String(source));
    Geometry geometry;
    geometry.width = width;
    geometry.height = height;
    geometry.channelNum = channelNum;
    geometry.bitDepth = BitDepth(bitDepth);
    geometry.rowAlignment = rowAlignment > 1 ? rowAlignment : 1;
    const int rowBytes = width * channelNum * (bitDepth / 8);
    const int alignment = int(geometry.rowAlignment);
    // Must round as checkGeometry does, since the size limit was tested on that step.
    geometry.stepBytes = (rowBytes + alignment - 1) / alignment * alignment;
    return geometry;
}

// Called only on images that hold no pixels yet. A size of 0 bytes keeps the geometry but gets no
// buffer, so callers test m_data before they touch pixels.
void ZuImage::allocate(const Geometry& geometry, const char* source)
{
    m_geometry = geometry;
    const qint64 bytes = getByteSize();
    if (bytes == 0)
        return;
    m_buffer = ZuImageBuffer::allocate(size_t(bytes));
    if (!m_buffer)
        throw ZuAppStatus(ZuAppStatus::Error, -1,
                          QStringLiteral("Out of memory for an image of %1 bytes").arg(bytes), QLatin1String(source));
    m_data = m_buffer->data();
}

bool ZuImage::isNull() const
{
    return !m_data || m_geometry.width == 0 || m_geometry.height == 0;
}

bool ZuImage::isWrapper() const
{
    return m_buffer && m_buffer->isForeign();
}

// Gives null for a row outside the image or an image without pixels. The row offset is computed in
// 64 bits because the product of two ints could overflow.
uchar* ZuImage::getScanLine(int y)
{
    return (m_data && y >= 0 && y < m_geometry.height) ? m_data + qint64(y) * m_geometry.stepBytes : nullptr;
}

const uchar* ZuImage::getScanLine(int y) const
{
    return const_cast<ZuImage*>(this)->getScanLine(y);
}

// Keeps only the part inside the image: in one of 100 x 50, a region of 30 x 30 at (90, 40)
// becomes 10 x 10. A region wholly outside becomes empty but still counts as set, so getQRoi
// returns the empty rectangle and not the whole image.
void ZuImage::setQRoi(const QRect& roi)
{
    m_roi = roi.normalized() & QRect(0, 0, m_geometry.width, m_geometry.height);
    m_hasRoi = true;
}

// A plain cast would usually turn 4000000000 into -294967296, a position left of the image; held
// at one past the largest side, it stays beyond the right edge.
void ZuImage::setInnerRoi(unsigned x, unsigned y, unsigned width, unsigned height)
{
    // Values beyond int range lie outside any image; the clipping in setQRoi takes care of them.
    auto toInt = [](unsigned value) { return int(qMin<unsigned>(value, unsigned(kMaxSidePx) + 1)); };
    setQRoi(QRect(toInt(x), toInt(y), toInt(width), toInt(height)));
}

void ZuImage::resetRoi()
{
    m_hasRoi = false;
    m_roi = QRect();
}

QRect ZuImage::getQRoi() const
{
    return m_hasRoi ? m_roi : QRect(0, 0, m_geometry.width, m_geometry.height);
}

// The one place where images exchange their state, so a field added to the class must be swapped
// here too or moves, assignments and loading would lose it. It cannot throw, which the noexcept
// move operations rely on.
void ZuImage::swapData(ZuImage& other) noexcept
{
    std::swap(m_geometry, other.m_geometry);
    std::swap(m_hasRoi, other.m_hasRoi);
    std::swap(m_roi, other.m_roi);
    std::swap(m_timestampUs, other.m_timestampUs);
    std::swap(m_buffer, other.m_buffer);
    std::swap(m_data, other.m_data);
}

void ZuImage::fillColor(float red, float green, float blue, bool roiOnly)
{
    const QRect area = roiOnly ? getQRoi() : QRect(0, 0, m_geometry.width, m_geometry.height);
    if (isNull() || area.isEmpty())
        return;
    const int depth = m_geometry.bitDepth;
    const int channels = m_geometry.channelNum;
    const quint32 r = PixelRows::fromUnit(red, depth);
    const quint32 g = PixelRows::fromUnit(green, depth);
    const quint32 b = PixelRows::fromUnit(blue, depth);
    // A single channel takes the luma of the colour; the fourth value, full opacity, is reached
    // only with 4 channels.
    const quint32 pixel[4] = {channels == 1 ? PixelRows::luma(r, g, b) : r, g, b, PixelRows::fromUnit(1.0f, depth)};

    // The first row of the area is built sample by sample, the others are copies of it.
    uchar* first = getScanLine(area.top()) + area.left() * getBytesPerPixel();
    for (int x = 0; x < area.width(); ++x)
        for (int c = 0; c < channels; ++c)
            PixelRows::setSample(first, x * channels + c, depth, pixel[c]);
    const size_t rowBytes = size_t(area.width()) * size_t(getBytesPerPixel());
    for (int y = area.top() + 1; y <= area.bottom(); ++y)
        std::memcpy(getScanLine(y) + area.left() * getBytesPerPixel(), first, rowBytes);
}

bool ZuImage::getDataAt(int x, int y, float& red, float& green, float& blue, unsigned windowPx) const
{
    if (isNull() || x < 0 || y < 0 || x >= m_geometry.width || y >= m_geometry.height)
        return false;
    const int window = int(qBound<unsigned>(1, windowPx, unsigned(kMaxSidePx)));
    // An even window reaches one pixel further right and down: 4 pixels at x = 10 cover 9 to 12.
    // Clipping drops what lies outside, so a window of 3 at the corner (0, 0) averages just 2 x 2
    // pixels.
    const QRect area = QRect(x - (window - 1) / 2, y - (window - 1) / 2, window, window)
                       & QRect(0, 0, m_geometry.width, m_geometry.height);
    const int channels = m_geometry.channelNum;
    const int depth = m_geometry.bitDepth;
    double sums[3] = {0.0, 0.0, 0.0};
    for (int row = area.top(); row <= area.bottom(); ++row) {
        const uchar* line = getScanLine(row);
        for (int column = area.left(); column <= area.right(); ++column)
            for (int c = 0; c < 3; ++c)
                sums[c] += PixelRows::sampleAt(line, column * channels + (channels == 1 ? 0 : c), depth);
    }
    // Divides by the pixels actually summed and the largest sample value: an 8-bit sum of 510 over
    // 4 pixels gives 510 / 1020 = 0.5. Starting from a double keeps the product from overflowing
    // an int.
    const double scale = double(area.width()) * area.height() * (depth == 16 ? 65535.0 : 255.0);
    red = float(sums[0] / scale);
    green = float(sums[1] / scale);
    blue = float(sums[2] / scale);
    return true;
}

void ZuImage::swapRB()
{
    // Grey images have nothing to swap. The change is made in place, so it shows in wrapped
    // foreign memory too.
    if (isNull() || m_geometry.channelNum < 3)
        return;
    for (int y = 0; y < m_geometry.height; ++y)
        PixelRows::swapFirstAndThird(getScanLine(y), m_geometry.width, m_geometry.channelNum, m_geometry.bitDepth);
}

bool ZuImage::fillBuffer(void* target, int targetPitchBytes, RowOrder order) const
{
    return fillTarget(target, targetPitchBytes, order, Depth8);
}

bool ZuImage::fillBuffer16(void* target, int targetPitchBytes, RowOrder order) const
{
    return fillTarget(target, targetPitchBytes, order, Depth16);
}

bool ZuImage::fillTarget(void* target, int targetPitchBytes, RowOrder order, int targetBitDepth) const
{
    if (isNull() || !target)
        return false;
    const int samplesPerRow = m_geometry.width * m_geometry.channelNum;
    const int rowBytes = samplesPerRow * (targetBitDepth / 8);
    // A pitch of 0 or less asks for rows padded to 4 bytes: 5 grey samples of 16 bits take 10
    // bytes and get a pitch of 12. The target needs room for the image's height in rows of this
    // pitch.
    const int pitch = targetPitchBytes > 0 ? targetPitchBytes : (rowBytes + 3) / 4 * 4;
    if (pitch < rowBytes)
        return false;
    PixelRows::convertRows(m_data, m_geometry.stepBytes, m_geometry.bitDepth, static_cast<uchar*>(target), pitch,
                           targetBitDepth, samplesPerRow, m_geometry.height, order == BottomUp);
    return true;
}

// A null rectangle, such as the default QRect(), stands for the whole image; a region outside the
// image comes back empty, which callers must test.
QRect ZuImage::clipRegion(const QRect& region) const
{
    const QRect whole(0, 0, m_geometry.width, m_geometry.height);
    return region.isNull() ? whole : (region.normalized() & whole);
}

QImage ZuImage::getQImage(const QRect& region) const
{
    const QRect area = clipRegion(region);
    if (isNull() || area.isEmpty())
        return QImage();
    QImage image(area.size(), qImageFormat(m_geometry.channelNum));
    if (image.isNull())
        return QImage();
    const int channels = m_geometry.channelNum;
    const int sourceOffset = area.left() * getBytesPerPixel();
    // The width is passed in samples, not pixels, and QImage's own bytesPerLine is used because
    // its rows may be padded differently from these.
    PixelRows::convertRows(getScanLine(area.top()) + sourceOffset, m_geometry.stepBytes, m_geometry.bitDepth,
                           image.bits(), int(image.bytesPerLine()), Depth8, area.width() * channels, area.height(),
                           false);
    return image;
}

QImage ZuImage::makeWrapper(const QRect& region, bool writable) const
{
    const QRect area = clipRegion(region);
    if (isNull() || area.isEmpty())
        return QImage();
    // The QImage formats used here hold 8 bits per sample, so a 16-bit image yields a converted
    // copy, and drawing on it does not reach this image even when writable is set.
    if (m_geometry.bitDepth != Depth8)
        return getQImage(area);
    uchar* start = m_data + qint64(area.top()) * m_geometry.stepBytes + area.left() * getBytesPerPixel();
    auto* keepAlive = new std::shared_ptr<ZuImageBuffer>(m_buffer);
    const QImage::Format format = qImageFormat(m_geometry.channelNum);
    // The pointer type decides what Qt does on a change: given a plain uchar*, QImage writes into
    // this image's pixels, while for a const uchar* it first makes a copy of its own.
    if (writable)
        return QImage(start, area.width(), area.height(), m_geometry.stepBytes, format, releaseWrappedBuffer,
                      keepAlive);
    return QImage(static_cast<const uchar*>(start), area.width(), area.height(), m_geometry.stepBytes, format,
                  releaseWrappedBuffer, keepAlive);
}

QImage ZuImage::getQImageWrapper(const QRect& region) const
{
    return makeWrapper(region, false);
}

// Overload resolution picks this one for any image that is not const, so such callers get a
// wrapper that can alter the pixels.
QImage ZuImage::getQImageWrapper(const QRect& region)
{
    return makeWrapper(region, true);
}

int ZuImage::findImageFormat(const QString& path)
{
    return ZuImageFile::findImageFormat(path);
}

bool ZuImage::saveImage(const QString& path) const
{
    ZuAppStatus status = ZuImageFile::save(*this, path);
    if (status.isError()) {
        status.logStatus();
        return false;
    }
    return true;
}

ZuAppStatus ZuImage::loadImage(const QString& path)
{
    // Loading into a separate image of the same depth leaves this one untouched on failure. On
    // success the swap replaces the region of interest and the timestamp along with the pixels.
    ZuImage loaded(m_geometry.bitDepth);
    const ZuAppStatus status = ZuImageFile::load(path, loaded);
    if (status.isOk())
        swapData(loaded);
    return status;
}

// Stores only the processor type; any other value returns an error and leaves the current setting
// in place.
ZuAppStatus ZuImage::setImplementationType(int type)
{
    if (type == kProcessorImplementation) {
        implementationType.store(type);
        return ZuAppStatus();
    }
    const QString reason = type == kAcceleratorImplementation
                               ? QStringLiteral("No accelerator is available; the processor implementation stays")
                               : QStringLiteral("Unknown image implementation type %1").arg(type);
    return ZuAppStatus(ZuAppStatus::Error, -1, reason, QStringLiteral("ZuImage::setImplementationType"));
}

int ZuImage::getImplementationType()
{
    return implementationType.load();
}

bool ZuImage::isCudaSupported()
{
    return false;
}

void ZuImage::setUseMemPool(bool use, qint64 budgetBytes)
{
    ZuImageMemPool::getInstance().setUseMemPool(use, budgetBytes);
}
