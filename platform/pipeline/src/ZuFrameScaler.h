#pragma once

#include "ZuAppStatus.h"

#include <QSize>
#include <memory>

class ZuImage;

// Shrinks images that are larger than a limit, keeping their aspect ratio: each new pixel is
// the mean of the source pixels it covers, so fine detail averages out rather than aliasing.
class ZuFrameScaler
{
public:
    // The size an image of `size` takes to fit into `limit` (never larger than it was).
    static QSize fittedSize(const QSize& size, const QSize& limit);
    // A new, smaller image when the source exceeds the limit; otherwise `result` is the source.
    static ZuAppStatus fitInto(const std::shared_ptr<ZuImage>& source, const QSize& limit,
                               std::shared_ptr<ZuImage>& result);
};
