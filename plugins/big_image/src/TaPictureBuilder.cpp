/*
 * Fills a new picture from two sources: first the older picture, then the overview for what that
 * leaves uncovered. build places the older picture by pasting or resampling, records the rectangle
 * it covered, splits the rest into strips and hands each strip to fillFromOverview. Image-pixel
 * positions are turned into picture pixels by subtracting the area's corner and multiplying by the
 * factor. Copies and fills are steered by regions of interest set on the images, so each one is
 * reset after use or the next operation would touch only part of its image.
 */
#include "TaPictureBuilder.h"

#include "TaViewCoordinates.h"
#include "ZuPixwright.h"

#include <QVector>
#include <cmath>

namespace {

// The parts of whole that hole does not cover: strips above, below, left and right of it.
QVector<QRect> outside(const QRect& whole, const QRect& hole)
{
    // Clipped to whole first, so a hole that hangs over an edge gives no strip beyond it. The
    // upper and lower strips span the full width and the side strips only the rows of the hole, so
    // no pixel is in two strips. With whole 0..99 both ways and a hole of columns 20..69 and rows
    // 30..69, the strips are rows 0..29, rows 70..99, and columns 0..19 and 70..99 of rows 30..69.
    const QRect inner = whole & hole;
    if (inner.isEmpty())
        return {whole};
    QVector<QRect> parts;
    parts << QRect(QPoint(whole.left(), whole.top()), QPoint(whole.right(), inner.top() - 1))
          << QRect(QPoint(whole.left(), inner.bottom() + 1), QPoint(whole.right(), whole.bottom()))
          << QRect(QPoint(whole.left(), inner.top()), QPoint(inner.left() - 1, inner.bottom()))
          << QRect(QPoint(inner.right() + 1, inner.top()), QPoint(whole.right(), inner.bottom()));
    QVector<QRect> nonEmpty;
    for (const QRect& part : qAsConst(parts)) {
        // A hole touching an edge of whole leaves a strip of zero width or height there, which is
        // dropped.
        if (!part.isEmpty())
            nonEmpty << part;
    }
    return nonEmpty;
}

void fillColour(ZuImage& image, const QRect& region, const QColor& colour)
{
    image.setQRoi(region);
    image.fillColor(float(colour.redF()), float(colour.greenF()), float(colour.blueF()), true);
    image.resetRoi();
}

} // namespace

namespace TaPictureBuilder {

QRect scaledRect(const QRect& rect, double factor)
{
    // The edge after the last pixel is scaled and 1 taken off afterwards, so neighbouring
    // rectangles still meet without gap or overlap. At factor 0.4, columns 0..2 become 0..0 and
    // columns 3..5 become 1..1, both sharing the rounded edge 1.2.
    return QRect(QPoint(nearestPixel(rect.left() * factor), nearestPixel(rect.top() * factor)),
                 QPoint(nearestPixel((rect.right() + 1) * factor) - 1, nearestPixel((rect.bottom() + 1) * factor) - 1));
}

void fillFromOverview(const Placement& picture, const QRect& region, ZuImage* overview, const QRect& imageArea,
                      const QColor& background)
{
    ZuImage& image = *picture.image;
    const QRect target = region & QRect(QPoint(0, 0), image.getSize());
    if (target.isEmpty() || !(picture.factor > 0.0))
        return;
    // The image pixels the region shows, kept as fractions until the last rounding.
    const double k = picture.factor;
    // Clamped to the image area, so that the overview is never asked for places it does not show.
    // With an area starting at -100, an image area starting at 0 and factor 0.5, left becomes 0
    // and the inside part starts at picture column 50; columns 0..49 are background.
    const double left = qMax(picture.area.left() + target.left() / k, double(imageArea.left()));
    const double top = qMax(picture.area.top() + target.top() / k, double(imageArea.top()));
    const double right = qMin(picture.area.left() + (target.right() + 1) / k, double(imageArea.right() + 1));
    const double bottom = qMin(picture.area.top() + (target.bottom() + 1) / k, double(imageArea.bottom() + 1));
    const QRect inside = QRect(QPoint(nearestPixel((left - picture.area.left()) * k), nearestPixel((top - picture.area.top()) * k)),
                               QPoint(nearestPixel((right - picture.area.left()) * k) - 1,
                                      nearestPixel((bottom - picture.area.top()) * k) - 1))
                         & target;
    const bool hasOverview = overview && !overview->isNull() && !imageArea.isEmpty();
    // The background goes over the whole target and the overview is then drawn on top of it. When
    // the overview covers the target completely the fill would be overwritten, so it is left out.
    if (inside != target || !hasOverview)
        fillColour(image, target, background);
    if (inside.isEmpty() || !hasOverview)
        return;
    const double fx = double(overview->getWidth()) / imageArea.width();
    const double fy = double(overview->getHeight()) / imageArea.height();
    // Near the far edge rounding can give the overview's width itself, one past its last pixel,
    // hence the limit.
    const int ox = qMin(nearestPixel((left - imageArea.left()) * fx), overview->getWidth() - 1);
    const int oy = qMin(nearestPixel((top - imageArea.top()) * fy), overview->getHeight() - 1);
    // At least one overview pixel is taken, however small the region. With an overview of 1000
    // pixels for an image of 100000, image columns 5010 to 5030 round to 50 at both ends, and the
    // qMax keeps column 50 instead of an empty source.
    const QRect source(QPoint(ox, oy), QPoint(qMax(ox, nearestPixel((right - imageArea.left()) * fx) - 1),
                                              qMax(oy, nearestPixel((bottom - imageArea.top()) * fy) - 1)));
    overview->setQRoi(source);
    image.setQRoi(inside);
    ZuPixwright::getInstance()->resize(*overview, image);
    overview->resetRoi();
    image.resetRoi();
}

std::unique_ptr<ZuImage> build(const QSize& size, int channels, ZuImage::BitDepth bitDepth, const Placement& target,
                               const Placement& older, ZuImage* overview, const QRect& imageArea,
                               const QColor& background, std::unique_ptr<ZuImage> recycled)
{
    // Size, channels and bit depth must all match, because the picture is filled in place and
    // never converted.
    const bool fits = recycled && recycled->getSize() == size && recycled->getChannelNum() == channels
                      && recycled->getBitDepth() == bitDepth && !recycled->isWrapper();
    auto image = fits ? std::move(recycled)
                      : std::make_unique<ZuImage>(ZuImage::uninitialized(size.width(), size.height(), channels, bitDepth));
    // A recycled picture may still carry a region of interest from its last use.
    image->resetRoi();
    Placement picture = target;
    picture.image = image.get();
    const QRect whole(QPoint(0, 0), size);
    QRect reused;
    if (older.image && !older.image->isNull() && older.factor > 0.0) {
        ZuPixwright* pixwright = ZuPixwright::getInstance();
        if (std::abs(older.factor - target.factor) < 1e-9) {
            // Where the older picture's corner falls in the new one. With factor 0.5 and areas
            // starting at 1000 and 1200 it is 500 - 600 = -100: the older picture's first 100
            // columns fall outside.
            const QPoint at(nearestPixel(older.area.left() * older.factor - target.area.left() * target.factor),
                            nearestPixel(older.area.top() * older.factor - target.area.top() * target.factor));
            if (pixwright->paste(*older.image, *image, at).isOk())
                reused = QRect(at, older.image->getSize()) & whole;
        } else {
            const QRect overlap = older.area & target.area;
            // The overlap is expressed in each picture's own pixels, then clipped, since rounding
            // may push an edge past the last pixel.
            const QRect from = scaledRect(overlap.translated(-older.area.topLeft()), older.factor)
                               & QRect(QPoint(0, 0), older.image->getSize());
            const QRect to = scaledRect(overlap.translated(-target.area.topLeft()), target.factor) & whole;
            if (!from.isEmpty() && !to.isEmpty()) {
                older.image->setQRoi(from);
                image->setQRoi(to);
                if (pixwright->resize(*older.image, *image).isOk())
                    reused = to;
                older.image->resetRoi();
                image->resetRoi();
            }
        }
    }
    // If nothing was reused, or the paste or resize failed, reused is still empty and the single
    // part is the whole picture.
    for (const QRect& part : outside(whole, reused))
        fillFromOverview(picture, part, overview, imageArea, background);
    return image;
}

} // namespace TaPictureBuilder
