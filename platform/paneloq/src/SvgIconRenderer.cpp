/*
 * Rasterises SVG data in pixel units: it parses the data, works out and limits the pixel size,
 * then fits the drawing into the middle. Both failures set status and return a null pixmap;
 * success leaves status as it was.
 */
#include "SvgIconRenderer.h"

#include "QtAdvancedStylesheet.h"

#include <QPainter>
#include <QSvgRenderer>

namespace acss {

QPixmap SvgIconRenderer::render(const QByteArray& svg, const QSize& size, qreal devicePixelRatio, ZuAppStatus& status,
                                const QString& source)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        status.setStatus(ZuAppStatus::Error, IconInvalid, QStringLiteral("The icon is not a valid SVG"), source);
        return QPixmap();
    }
    // A size with either side at zero or below stands for the SVG's own default size.
    const QSize logicalSize = size.isEmpty() ? renderer.defaultSize() : size;
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // The limit applies to pixels after scaling: 2048 at ratio 2 gives 4096 and passes, 2049 gives
    // 4098 and is refused.
    const QSize pixelSize(qRound(logicalSize.width() * ratio), qRound(logicalSize.height() * ratio));
    if (pixelSize.isEmpty() || pixelSize.width() > kMaxSidePx || pixelSize.height() > kMaxSidePx) {
        status.setStatus(ZuAppStatus::Error, IconInvalid,
                         QStringLiteral("Icon size %1 x %2 pixels is outside 1 to %3")
                             .arg(pixelSize.width())
                             .arg(pixelSize.height())
                             .arg(kMaxSidePx),
                         source);
        return QPixmap();
    }

    QPixmap pixmap(pixelSize);
    pixmap.fill(Qt::transparent);
    QSizeF drawn = renderer.viewBoxF().size();
    if (drawn.isEmpty())
        drawn = renderer.defaultSize();
    // A 48 x 24 view box in 36 x 36 pixels becomes 36 x 18, drawn 9 pixels from the top.
    drawn.scale(pixelSize, Qt::KeepAspectRatio);
    const QRectF target((pixelSize.width() - drawn.width()) / 2.0, (pixelSize.height() - drawn.height()) / 2.0,
                        drawn.width(), drawn.height());
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, target);
    }
    // Set after painting, because a painter on a pixmap with a ratio works in logical units while
    // target is in pixels.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace acss
