#pragma once

#include "ZuAppStatus.h"

#include <QByteArray>
#include <QPixmap>
#include <QSize>

namespace acss {

// Draws SVG data into a transparent pixmap. The drawing keeps its proportions and is centred in
// the requested size; the pixmap has size × devicePixelRatio pixels and carries that ratio.
class SvgIconRenderer
{
public:
    // Larger requests are refused rather than allocated.
    static constexpr int kMaxSidePx = 4096;

    static QPixmap render(const QByteArray& svg, const QSize& size, qreal devicePixelRatio, ZuAppStatus& status,
                          const QString& source);
};

} // namespace acss
