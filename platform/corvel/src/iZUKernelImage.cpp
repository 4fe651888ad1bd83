/*
 * Keeps an image's size, limited area, channel count and bit depth, and converts coordinates
 * between the full image and that area. Frames passed in with a number end up in one update call
 * at the origin. Several other operations do nothing here or return an empty value. Change stamps
 * come from one counter shared by all images.
 */
#include "iZUKernelImage.h"

#include <atomic>

namespace {

// Stamps are drawn by pre-increment, so the first is 1 and no two draws give the same value, even
// from different threads.
std::atomic<quint64> s_lastChangeStamp{0};

} // namespace

iZUKernelImage::iZUKernelImage() : m_changeStamp(++s_lastChangeStamp) {}

// Negative sides become 0. The area is built from m_imageSize, which must therefore be declared
// before it in the class.
iZUKernelImage::iZUKernelImage(int width, int height, int channels, ZuImage::BitDepth bitDepth)
    : m_imageSize(qMax(0, width), qMax(0, height)),
      m_imageArea(QPoint(0, 0), m_imageSize),
      m_channels(channels),
      m_bitDepth(bitDepth),
      m_changeStamp(++s_lastChangeStamp)
{
}

iZUKernelImage::~iZUKernelImage() = default;

void iZUKernelImage::finalize(bool) {}

void iZUKernelImage::enableConnections(bool enable, int)
{
    m_connectionsEnabled = enable;
}

void iZUKernelImage::update(const QString&, bool, bool) {}

void iZUKernelImage::updateWithFrame(ZuImage* frame, qint64, bool refresh, bool)
{
    if (frame)
        update(frame, QPoint(0, 0), refresh);
}

void iZUKernelImage::updateWithSharedFrame(const std::shared_ptr<const ZuImage>& frame, qint64 frameNumber,
                                           bool refresh)
{
    // The frame is only read: the copy goes into this kernel image's own pixels.
    if (frame)
        updateWithFrame(const_cast<ZuImage*>(frame.get()), frameNumber, refresh, false);
}

// Gives only the area's size, placed at the origin: an area of 30 x 40 at (10, 20) comes back as
// 30 x 40 at (0, 0).
QRect iZUKernelImage::getImageArea() const
{
    return QRect(QPoint(0, 0), m_imageArea.size());
}

const ZuImage* iZUKernelImage::getThumbnail(bool)
{
    return nullptr;
}

bool iZUKernelImage::isValid() const
{
    return m_imageSize.isValid() && !m_imageSize.isEmpty();
}

// Clips to the image: in one of 100 x 80, a 20 x 20 area at (90, 70) is cut to 10 x 10.
void iZUKernelImage::setLimit(const QRect& area)
{
    m_imageArea = area.normalized() & QRect(QPoint(0, 0), m_imageSize);
}

void iZUKernelImage::resetLimit()
{
    m_imageArea = QRect(QPoint(0, 0), m_imageSize);
}

QPoint iZUKernelImage::translate(const QPoint& point, Coords from, Coords to) const
{
    // Without a composed view the view and picture systems coincide with the full image.
    if (from == to)
        return point;
    // Goes by way of full-image coordinates: with the area at (10, 20), area point (5, 5) is (15,
    // 25) in the image.
    const QPoint full = from == CoordsArea ? point + m_imageArea.topLeft() : point;
    return to == CoordsArea ? full - m_imageArea.topLeft() : full;
}

QRect iZUKernelImage::translate(const QRect& rect, Coords from, Coords to) const
{
    return QRect(translate(rect.topLeft(), from, to), rect.size());
}

void iZUKernelImage::processImage(qint64, bool, bool, bool, bool) {}

ZuAppStatus iZUKernelImage::showFrame(qint64, bool)
{
    return ZuAppStatus();
}

std::shared_ptr<const ZuImage> iZUKernelImage::lendBitmap()
{
    return nullptr;
}

void iZUKernelImage::markChanged()
{
    m_changeStamp = ++s_lastChangeStamp;
}

void iZUKernelImage::reset()
{
    m_imageSize = QSize();
    m_imageArea = QRect();
    m_channels = 0;
    markChanged();
}

iZUKernelImage::ProxyData iZUKernelImage::createActiveMask(const QRect&, double)
{
    return ProxyData();
}

// The change stamp is not copied, and this image's own stays as it was.
void iZUKernelImage::copyFrom(const iZUKernelImage& other)
{
    m_imageSize = other.m_imageSize;
    m_imageArea = other.m_imageArea;
    m_channels = other.m_channels;
    m_bitDepth = other.m_bitDepth;
    m_connectionsEnabled = other.m_connectionsEnabled;
}

// A receiver that sets handled takes ownership of the image; otherwise it is deleted here.
// Receivers must be connected directly, since the flag is read as soon as the emit returns.
void iZUKernelImage::deliverFragment(const FrameData& data)
{
    bool handled = false;
    emit signalImageCompleted(data, handled);
    if (!handled)
        delete data.image;
}
