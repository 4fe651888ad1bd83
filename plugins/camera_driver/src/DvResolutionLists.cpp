/*
 * Builds the lists of resolution names and sizes from parameter descriptions, each item paired
 * with its resolution index. The mode bits select which sources are joined, and liveOffer matches
 * the server's live sizes with its names by that index.
 */
#include "DvResolutionLists.h"

#include <QPoint>

namespace DvResolutionLists {

namespace {

constexpr int kStill = 1;
constexpr int kLive = 2;
constexpr int kFullStill = 8;

// In the name descriptions the entry's key is the text and its value the index; the size
// descriptions have it the other way round.
void appendNames(Names& names, const DeviceParamDescr* descr)
{
    if (!descr)
        return;
    for (const auto& entry : descr->getRange())
        names.append({entry.first, entry.second.toInt()});
}

void appendSizes(Sizes& sizes, const DeviceParamDescr* descr)
{
    if (!descr)
        return;
    // A key that is not a decimal number gives index 0.
    for (const auto& entry : descr->getRange())
        sizes.append({entry.second.toSize(), entry.first.toInt(nullptr, 10)});
}

} // namespace

Names names(const DeviceParamDescr* liveResolution, const DeviceParamDescr* stillResolution, int modes)
{
    Names names;
    if (modes & kLive) {
        // Returns before the still names are looked at: modes 3 without a live description gives
        // an empty list even when still names exist.
        if (!liveResolution)
            return {};
        appendNames(names, liveResolution);
    }
    if (modes & kStill)
        appendNames(names, stillResolution);
    return names;
}

Sizes sizes(const Sizes& liveSizes, const DeviceParamDescr* stillSizes, const DeviceParamDescr* fullStillSizes,
            int modes)
{
    Sizes sizes;
    if (modes & kLive)
        sizes += liveSizes;
    if (modes & kStill)
        appendSizes(sizes, stillSizes);
    if (modes & kFullStill)
        appendSizes(sizes, fullStillSizes);
    return sizes;
}

LiveOffer liveOffer(const DeviceParamDescr& liveSizes, const DeviceParamDescr* liveResolution, const QSize& maxSize)
{
    LiveOffer offer;
    if (!liveResolution)
        return offer;
    for (const auto& entry : liveSizes.getRange()) {
        // Stays in place for other value types. Since -1 exceeds no limit of zero or more, such an
        // entry can still be offered, with an invalid size.
        QSize size(-1, -1);
        if (liveSizes.getValueType() == QVariant::Size) {
            size = entry.second.toSize();
        } else if (liveSizes.getValueType() == QVariant::Point) {
            const QPoint point = entry.second.toPoint();
            size = QSize(point.x(), point.y());
        }
        // One side too large is enough: with a maximum of 1920 x 1080, an entry of 1920 x 1200 is
        // left out.
        if (size.width() > maxSize.width() || size.height() > maxSize.height())
            continue;
        const int index = entry.first.toInt(nullptr, 10);
        for (const auto& name : liveResolution->getRange()) {
            if (name.second.toInt() != index)
                continue;
            offer.names.append({name.first, index});
            offer.sizes.append({size, index});
            // The first name with the index wins, so names and sizes stay equally long and in step
            // even if two names share an index.
            break;
        }
    }
    return offer;
}

} // namespace DvResolutionLists
