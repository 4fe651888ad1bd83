#pragma once

#include "DeviceParamDescr.h"

#include <QList>
#include <QPair>
#include <QSize>
#include <QString>

// The resolution names and sizes that the network camera offers, put together from the
// descriptions it holds and those of the server's camera node. Mode bits as in
// ZuPhotoDevice::DeviceResolutionMode: 1 still, 2 live, 4 video, 8 full still.
namespace DvResolutionLists {

using Names = QList<QPair<QString, int>>;
using Sizes = QList<QPair<QSize, int>>;

// Live names (the named values of the device's own live resolution, null when it has none)
// first, then still names (the node's description of the still resolution, null when none).
// Asking for live names without a live description gives nothing at all.
Names names(const DeviceParamDescr* liveResolution, const DeviceParamDescr* stillResolution, int modes);

// Live sizes (the driver's list) first, then still sizes ("S_sizes") and full-still sizes
// ("FS_sizes"), each named value read as (size, index from the name in decimal). Video sizes
// add nothing.
Sizes sizes(const Sizes& liveSizes, const DeviceParamDescr* stillSizes, const DeviceParamDescr* fullStillSizes,
            int modes);

// The live resolutions a stream offers: every entry of the server's live sizes ("L_sizes": the
// name is the resolution index in decimal, the value the frame size, a QSize for value type 21
// or a QPoint of width and height for type 25, else no valid size) that is no larger than
// maxSize and whose index one of the server's live resolution names ("Live res": display text
// and index) carries. In "L_sizes" order; entries without a name are left out.
struct LiveOffer
{
    // Display text and index, as the network camera registers its live resolution.
    DeviceParamDescr::NamedValues names;
    Sizes sizes;
};
LiveOffer liveOffer(const DeviceParamDescr& liveSizes, const DeviceParamDescr* liveResolution, const QSize& maxSize);

} // namespace DvResolutionLists
