/*
 * Holds one bitmap behind a shared pointer and lends it to readers without letting it change under
 * them. Pixel writes go through writableBitmap, which works in place while nobody else holds the
 * bitmap and otherwise switches to a second buffer. A shared frame can also be taken over whole,
 * without a copy. Readers get a scaled copy of a region or a pointer to the bitmap itself, and the
 * coordinates they pass count from the top left of m_imageArea.
 */
#include "ZUKernelImage.h"

#include "ZuGsEditor.h"
#include "ZuKernelData.h"
#include "ZuPixwright.h"
#include "ZuSignalCenter.h"

#include <QtMath>
#include <cmath>
#include <cstring>

namespace {

const char* const kSourceFragment = "ZUKernelImage::getImageFragment";

// The row step is compared too, because writableBitmap copies the pixels as one block: with equal
// sizes but different row padding the rows would land shifted.
bool sameGeometry(const ZuImage& a, const ZuImage& b)
{
    return a.getSize() == b.getSize() && a.getChannelNum() == b.getChannelNum() && a.getBitDepth() == b.getBitDepth()
        && a.getStep() == b.getStep();
}

} // namespace

ZUKernelImage::ZUKernelImage(int width, int height, int channels, ZuImage::BitDepth bitDepth)
    : iZUKernelImage(width, height, channels, bitDepth),
      m_image(std::make_shared<ZuImage>(width, height, channels, bitDepth))
{
}

ZUKernelImage::ZUKernelImage(std::unique_ptr<ZuImage> image)
{
    // The base class is default constructed here, so its geometry is filled from the image below;
    // a missing or null image is refused before anything is read from it.
    if (!image || image->isNull())
        throw ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("A kernel image needs an image"),
                          QStringLiteral("ZUKernelImage::ZUKernelImage"));
    m_image = std::move(image);
    m_imageSize = m_image->getSize();
    m_imageArea = QRect(QPoint(0, 0), m_imageSize);
    m_channels = m_image->getChannelNum();
    m_bitDepth = m_image->getBitDepth();
}

ZUKernelImage::ZUKernelImage() = default;

ZUKernelImage::~ZUKernelImage() = default;

iZUKernelImage* ZUKernelImage::clone() const
{
    auto* copy = new ZUKernelImage();
    copy->copyFrom(*this);
    // The clone gets pixels of its own, not a share in the bitmap, so a later write to either
    // image leaves the other alone.
    if (m_image)
        copy->m_image = std::make_shared<ZuImage>(*m_image);
    return copy;
}

void ZUKernelImage::initialize(const QColor& colour, bool refresh)
{
    if (!m_image)
        return;
    writableBitmap(false).fillColor(float(colour.redF()), float(colour.greenF()), float(colour.blueF()), false);
    if (refresh)
        refreshEditor();
}

void ZUKernelImage::update(ZuImage* image, const QPoint& pos, bool refresh)
{
    if (!image || !m_image)
        return;
    // The pasted image may cover only a part, so the remaining pixels have to survive a change of
    // buffer; hence true.
    if (!ZuPixwright::getInstance()->paste(*image, writableBitmap(true), pos + m_imageArea.topLeft()).isOk())
        return;
    if (refresh)
        refreshEditor();
}

void ZUKernelImage::updateWithFrame(ZuImage* frame, qint64 frameNumber, bool refresh, bool)
{
    if (!frame || frame->isNull())
        return;
    // A frame of another shape replaces the bitmap as a copy instead of being pasted over it, and
    // the spare goes because its geometry no longer fits.
    if (!hasShapeOf(*frame)) {
        m_image = std::make_shared<ZuImage>(*frame);
        m_spare.reset();
        takeGeometry();
    } else {
        ZuPixwright::getInstance()->paste(*frame, writableBitmap(false), QPoint(0, 0));
    }
    if (refresh)
        refreshEditor();
    emit ZuSignalCenter::getInstance()->signalFrameReadyPlayout(frameNumber);
}

void ZUKernelImage::updateWithSharedFrame(const std::shared_ptr<const ZuImage>& frame, qint64 frameNumber, bool refresh)
{
    if (!frame || frame->isNull())
        return;
    const bool sameShape = hasShapeOf(*frame);
    // Nobody writes a shared frame; this kernel image does so only once it holds the frame alone
    // (writableBitmap).
    m_image = std::const_pointer_cast<ZuImage>(frame);
    m_spare.reset();
    if (sameShape)
        markChanged();
    else
        takeGeometry();
    if (refresh)
        refreshEditor();
    emit ZuSignalCenter::getInstance()->signalFrameReadyPlayout(frameNumber);
}

bool ZUKernelImage::hasShapeOf(const ZuImage& image) const
{
    return m_image && m_image->getSize() == image.getSize() && m_image->getChannelNum() == image.getChannelNum()
        && m_image->getBitDepth() == image.getBitDepth();
}

void ZUKernelImage::takeGeometry()
{
    m_imageSize = m_image->getSize();
    m_imageArea = QRect(QPoint(0, 0), m_imageSize);
    m_channels = m_image->getChannelNum();
    m_bitDepth = m_image->getBitDepth();
    markChanged();
}

iZUKernelImage::ProxyData ZUKernelImage::getImageFragment(const QRect& region, double scale, bool)
{
    ProxyData answer;
    const QRect source = areaRegion(region);
    if (!m_image || source.isEmpty())
        return answer;
    // Written as a negation so that NaN is refused along with zero and negative scales.
    if (!(scale > 0.0) || scale > kMaxFragmentScale) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Warning, -1,
                               QStringLiteral("Fragment scale %1 is outside (0, %2]").arg(scale).arg(kMaxFragmentScale),
                               QString::fromLatin1(kSourceFragment));
        return answer;
    }
    // A thin region never shrinks to nothing: 4 pixels at scale 0.1 give 0.4, which rounds to 0
    // and is raised to 1.
    const int width = qMax(1, int(std::lround(source.width() * scale)));
    const int height = qMax(1, int(std::lround(source.height() * scale)));
    try {
        auto fragment = std::make_unique<ZuImage>(width, height, m_image->getChannelNum(), m_image->getBitDepth());
        // A view of the bitmap carries the region of interest: the bitmap itself may be lent to
        // a thread that reads it, and is not to change meanwhile.
        ZuImage view = ZuImage::wrap(m_image->getWidth(), m_image->getHeight(), m_image->getChannelNum(),
                                     m_image->getBitDepth(), m_image->getData(), m_image->getStep());
        view.setQRoi(source);
        if (!ZuPixwright::getInstance()->resize(view, *fragment).isOk())
            return answer;
        // The answer carries a new image that this object does not keep, whereas getCurrentImage
        // and createActiveArea answer with the bitmap it still holds.
        answer.image = fragment.release();
    } catch (const ZuAppStatus& failure) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, -1, QStringLiteral("No memory for the image fragment"),
                               QString::fromLatin1(kSourceFragment), failure);
        return answer;
    }
    answer.rect = QRect(0, 0, width, height);
    answer.offset = source.topLeft() - m_imageArea.topLeft();
    answer.scale = scale;
    return answer;
}

iZUKernelImage::ProxyData ZUKernelImage::getCurrentImage(bool)
{
    ProxyData answer;
    if (!m_image)
        return answer;
    // Borrowed, not copied: the pointer does not keep the bitmap alive once a new frame or reset
    // replaces it. lendBitmap returns a share that does.
    answer.image = m_image.get();
    answer.rect = QRect(QPoint(0, 0), m_image->getSize());
    answer.offset = -m_imageArea.topLeft();
    return answer;
}

const ZuImage* ZUKernelImage::getThumbnail(bool)
{
    return m_image.get();
}

bool ZUKernelImage::isNull() const
{
    return !m_image || m_image->isNull();
}

void ZUKernelImage::getDataAt(int x, int y, float& red, float& green, float& blue, bool, unsigned windowPx)
{
    red = green = blue = 0.0f;
    if (!m_image)
        return;
    const QPoint full = QPoint(x, y) + m_imageArea.topLeft();
    if (!m_imageArea.contains(full))
        return;
    if (!m_image->getDataAt(full.x(), full.y(), red, green, blue, qMax(1u, windowPx)))
        red = green = blue = 0.0f;
}

void ZUKernelImage::reset()
{
    iZUKernelImage::reset();
    m_image.reset();
    m_spare.reset();
}

iZUKernelImage::ProxyData ZUKernelImage::createActiveArea(const QRect& region, double, bool)
{
    ProxyData answer;
    if (!m_image)
        return answer;
    answer.image = m_image.get();
    answer.rect = areaRegion(region);
    answer.offset = -m_imageArea.topLeft();
    return answer;
}

std::shared_ptr<const ZuImage> ZUKernelImage::lendBitmap()
{
    return m_image;
}

// Marks the image as changed and returns the bitmap to write to. With keepPixels false the buffer
// may hold old or uninitialized pixels, so the caller has to overwrite them. The buffers
// alternate: while a reader holds A, a write goes to B and A becomes the spare. If B is lent at
// the next write, A is used again once its reader has let go; otherwise a new buffer is allocated.
ZuImage& ZUKernelImage::writableBitmap(bool keepPixels)
{
    markChanged();
    if (m_image.use_count() == 1)
        return *m_image;
    // Only this thread hands out the bitmaps, so a count of one cannot grow behind our back.
    std::shared_ptr<ZuImage> next;
    if (m_spare && m_spare.use_count() == 1 && sameGeometry(*m_spare, *m_image))
        next = std::move(m_spare);
    else
        next = std::make_shared<ZuImage>(ZuImage::uninitialized(m_image->getWidth(), m_image->getHeight(),
                                                                m_image->getChannelNum(), m_image->getBitDepth(),
                                                                m_image->getRowAlignment()));
    if (keepPixels)
        std::memcpy(next->getData(), m_image->getData(), size_t(m_image->getByteSize()));
    // A reused spare may still carry an older region of interest, so it is set or cleared here.
    if (m_image->hasRoi())
        next->setQRoi(m_image->getQRoi());
    else
        next->resetRoi();
    m_spare = std::move(m_image);
    m_image = std::move(next);
    return *m_image;
}

QRect ZUKernelImage::areaRegion(const QRect& region) const
{
    // A null region stands for the whole area. Others are clipped: in an area of 100 x 80, a
    // region of 20 x 20 at (90, 70) becomes 10 x 10, and one wholly outside becomes empty.
    if (region.isNull())
        return m_imageArea;
    return region.normalized().translated(m_imageArea.topLeft()) & m_imageArea;
}

void ZUKernelImage::refreshEditor() const
{
    // Only the image that is current in the kernel data repaints the editor; others change
    // silently.
    if (ZuKernelData::getInstance()->getImage() == this && ZuGsEditor::hasInstance())
        ZuGsEditor::getInstance()->refreshImage(0, true);
}
