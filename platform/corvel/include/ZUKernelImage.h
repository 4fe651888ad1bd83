#pragma once

#include "CorvelExport.h"
#include "iZUKernelImage.h"

#include <memory>

// The standard kernel image: one bitmap of the full image, held in memory. Every answer is ready
// at once, so getImageFragment never announces a later fragment (its tag is always 0). The bitmap
// may be lent to another thread (lendBitmap); a change then goes into a second bitmap, and the
// two take turns as long as the borrower gives each back before the next change but one.
class CORVEL_EXPORT ZUKernelImage : public iZUKernelImage
{
    Q_OBJECT

public:
    // A black bitmap of that geometry. Throws ZuAppStatus when the image library refuses the
    // geometry (channel count, size limits, memory).
    ZUKernelImage(int width, int height, int channels, ZuImage::BitDepth bitDepth);
    // Adopts the image as its bitmap, without copying it. Throws ZuAppStatus for a null image.
    explicit ZUKernelImage(std::unique_ptr<ZuImage> image);
    ~ZUKernelImage() override;

    iZUKernelImage* clone() const override;
    void initialize(const QColor& colour, bool refresh) override;
    void update(ZuImage* image, const QPoint& pos, bool refresh) override;
    // Copies the frame into the bitmap (taking its geometry when it differs) and announces it on
    // the signal bus as the frame being played out (ZuSignalCenter::signalFrameReadyPlayout).
    void updateWithFrame(ZuImage* frame, qint64 frameNumber, bool refresh, bool processed) override;
    // Keeps the frame as its bitmap, without a copy; a later change of the pixels goes into a
    // bitmap of its own while anybody else still holds the frame.
    void updateWithSharedFrame(const std::shared_ptr<const ZuImage>& frame, qint64 frameNumber, bool refresh) override;
    ProxyData getImageFragment(const QRect& region, double scale, bool processed) override;
    ProxyData getCurrentImage(bool processed) override;
    const ZuImage* getThumbnail(bool processed) override;
    bool isNull() const override;
    void getDataAt(int x, int y, float& red, float& green, float& blue, bool processed,
                   unsigned windowPx) override;
    void reset() override;
    ProxyData createActiveArea(const QRect& region, double scale, bool processed) override;
    std::shared_ptr<const ZuImage> lendBitmap() override;

    // The bitmap itself; null after reset().
    const ZuImage* getImage() const { return m_image.get(); }

    // Largest fragment scale accepted; a larger one could ask for unbounded memory.
    static constexpr double kMaxFragmentScale = 16.0;

private:
    // An empty image, filled in by clone().
    ZUKernelImage();

    // The region of the image area in full-image coordinates, clipped; a null region is the
    // whole area.
    QRect areaRegion(const QRect& region) const;
    // Repaints the editor when this is the image it shows.
    void refreshEditor() const;
    // The bitmap has the size, channels and depth of the image.
    bool hasShapeOf(const ZuImage& image) const;
    // Takes the geometry of a new bitmap.
    void takeGeometry();
    // The bitmap, ready to be written: when it is lent, the spare one or a new one of the same
    // geometry takes its place (with its pixels when keepPixels is set). Marks the change.
    ZuImage& writableBitmap(bool keepPixels);

    std::shared_ptr<ZuImage> m_image;
    // The bitmap lent before the current one, written again once nobody holds it any more.
    std::shared_ptr<ZuImage> m_spare;
};
