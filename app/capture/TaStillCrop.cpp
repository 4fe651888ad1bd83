/*
 * Copies the clamped rectangle into a new image and swaps that into the still only once the copy
 * has succeeded.
 */
#include "TaStillCrop.h"

#include "ZuImage.h"
#include "ZuPixwright.h"

bool TaStillCrop::crop(ZuImage& still, const QRect& rect)
{
    const QRect clamped = rect.intersected(QRect(QPoint(0, 0), still.getSize()));
    if (clamped.isEmpty())
        return false;
    still.setQRoi(clamped);
    ZuImage cut(clamped.width(), clamped.height(), still.getChannelNum(), still.getBitDepth(), nullptr, 4);
    const bool copied = ZuPixwright::getInstance()->copyRoi(still, cut).isOk();
    // Reset before the result is looked at, so a failed copy leaves no region set either.
    still.resetRoi();
    if (!copied)
        return false;
    cut.setTimestampUs(still.getTimestampUs());
    still.swapData(cut);
    return true;
}
