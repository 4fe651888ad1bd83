/*
 * Converts between full-resolution pixels, tile numbers and tile files, and chooses the tile size
 * and level to use. Level 1 is full resolution and each further level doubles the side of the
 * square of level 1 tiles that one tile covers, which is why shifts by level - 1 appear
 * throughout. Pixel arithmetic is done in 64 bits and narrowed to int at the end. tilesOfRect and
 * rectOfTiles are counterparts, and tilePath builds on tileFileName and tileIndex.
 */
#include "TaTilePyramid.h"

#include <QtGlobal>
#include <cmath>
#include <limits>

namespace {

constexpr qint64 kIntMax = std::numeric_limits<int>::max();
constexpr qint64 kIntMin = std::numeric_limits<int>::min();

// Floor division, so that pixels left of or above the image fall into tiles -1, -2, ...
qint64 floorDiv(qint64 value, qint64 divisor)
{
    // Integer division cuts towards zero: pixel -1 with tiles of 256 would give tile 0, and the
    // correction makes it -1. Pixel -256 divides evenly and stays at -1.
    const qint64 quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// Shift amounts beyond 62 would overflow any coordinate; no pyramid has that many levels.
int levelShift(int level)
{
    return qBound(0, level - 1, 62);
}

qint64 roundUpTo64(qint64 value)
{
    // 64 stays 64 and 65 becomes 128.
    return (value + 63) / 64 * 64;
}

} // namespace

QRect TaTilePyramid::tilesOfRect(const QRect& rect, int level) const
{
    if (!hasTiles() || rect.isEmpty())
        return QRect();
    const int shift = levelShift(level);
    // The level 1 tile is found first and then shifted to the coarser level. With tiles of 256 at
    // level 3, pixel 1500 is in tile 5, and 5 >> 2 gives tile 1, which covers pixels 1024 to 2047.
    // The shift rounds negative tiles down as well, so -1 stays -1.
    const qint64 left = floorDiv(rect.left(), tileSize.width()) >> shift;
    const qint64 right = floorDiv(rect.right(), tileSize.width()) >> shift;
    const qint64 top = floorDiv(rect.top(), tileSize.height()) >> shift;
    const qint64 bottom = floorDiv(rect.bottom(), tileSize.height()) >> shift;
    return QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom)));
}

QRect TaTilePyramid::rectOfTiles(const QRect& tiles, int level) const
{
    if (!hasTiles() || tiles.isEmpty())
        return QRect();
    const int shift = levelShift(level);
    auto edges = [shift](qint64 first, qint64 last, qint64 size, qint64& from, qint64& to) {
        // Multiplied, not shifted: tiles left of or above the origin have negative indices.
        const qint64 scale = qint64(1) << shift;
        from = qBound(kIntMin / 2, size * first * scale, kIntMax);
        // The last pixel is one before the next tile's first. The upper bounds keep both the
        // coordinate and the width, to - from + 1, within an int.
        to = qBound(from, size * (last + 1) * scale - 1, qMin(kIntMax - 1, from + kIntMax - 1));
    };
    qint64 left = 0, right = 0, top = 0, bottom = 0;
    edges(tiles.left(), tiles.right(), tileSize.width(), left, right);
    edges(tiles.top(), tiles.bottom(), tileSize.height(), top, bottom);
    return QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom)));
}

qint64 TaTilePyramid::tileIndex(int column, int row, int level) const
{
    // At this level the full grid has 2^n tiles on a side, the top level having one.
    const int n = qBound(0, levels - level, 62);
    // Files are numbered row by row, from the bottom row up for BottomLeft. With 3 levels, tile
    // (1, 0) of level 1 is in a grid of 4 x 4: its number is 1 counted from the top, and 1 + 3 * 4
    // = 13 counted from the bottom. A column outside the grid runs into another row: (4, 0) gets
    // the number of (0, 1) when counted from the top.
    const qint64 fileRow = orientation == BottomLeft ? (qint64(1) << n) - row - 1 : qint64(row);
    return qint64(column) + fileRow * (qint64(1) << n);
}

QString TaTilePyramid::paddedIndex(qint64 index)
{
    const QString digits = QString::number(index);
    // 7 becomes "0007" and 1234 stays as it is. From five digits on the padding is negative, so
    // 12345 becomes "0000000012345".
    const int padding = 4 - digits.size();
    // "00000000".left(n) with a negative n is the whole string.
    return QStringLiteral("00000000").left(padding) + digits;
}

QString TaTilePyramid::tileFileName(int column, int row, int level) const
{
    return tileName + paddedIndex(tileIndex(column, row, level)) + QLatin1Char('.') + tileExtension;
}

QString TaTilePyramid::tilePath(int column, int row, int level) const
{
    return tileFolder + QStringLiteral("/L") + QString::number(level) + QLatin1Char('/')
           + tileFileName(column, row, level);
}

ZuAppStatus TaTilePyramid::forRequestedSize(const QSize& requested, const QSize& availableScreen,
                                            TaTilePyramid& pyramid)
{
    pyramid.levels = 1;
    // An empty request is no error: it gives one level with an empty tile size.
    if (requested.width() <= 0 || requested.height() <= 0) {
        pyramid.tileSize = QSize(0, 0);
        pyramid.imageSize = QSize(qMax(0, requested.width()), qMax(0, requested.height()));
        return ZuAppStatus();
    }
    qint64 tileWidth = roundUpTo64(requested.width());
    qint64 tileHeight = roundUpTo64(requested.height());
    // At least 1, so that halving stops before it reaches one pixel whatever the screen.
    const qint64 halfWidth = qMax(1, availableScreen.width() / 2);
    const qint64 halfHeight = qMax(1, availableScreen.height() / 2);
    int levels = 1;
    // Stops as soon as one side is within half the screen. A request of 10000 x 8000 on a screen
    // of 1920 x 1080 starts as 10048 x 8000 and is halved four times to 628 x 500, giving 5 levels
    // and an image of 10048 x 8000 again.
    while (tileWidth > halfWidth && tileHeight > halfHeight) {
        // Rounding up keeps tileSize * 2^(levels - 1) at least the requested size.
        tileWidth = (tileWidth + 1) / 2;
        tileHeight = (tileHeight + 1) / 2;
        ++levels;
    }
    const qint64 width = tileWidth << (levels - 1);
    const qint64 height = tileHeight << (levels - 1);
    // Checked before narrowing to int. On this error levels is already 1, but the tile and image
    // sizes are as the caller passed them.
    if (width > kIntMax || height > kIntMax)
        return ZuAppStatus(ZuAppStatus::Error, -1,
                           QStringLiteral("A tiled image of %1 x %2 pixels is too large")
                               .arg(requested.width())
                               .arg(requested.height()),
                           QStringLiteral("TaTilePyramid::forRequestedSize"));
    pyramid.tileSize = QSize(int(tileWidth), int(tileHeight));
    pyramid.levels = levels;
    pyramid.imageSize = QSize(int(width), int(height));
    return ZuAppStatus();
}

QRect TaTilePyramid::levelForScale(const QRect& rect, double& scale, int& level, const QSize& viewSize,
                                   const QRect& area) const
{
    level = 1;
    const bool canFit = !rect.isEmpty() && !viewSize.isEmpty();
    const double fitScale = canFit ? qMin(double(viewSize.width()) / rect.width(),
                                          double(viewSize.height()) / rect.height())
                                   : 1.0;
    // A scale that is zero, negative or not finite asks for the largest one at which the rectangle
    // fits the view.
    if (!std::isfinite(scale) || scale <= 0.0)
        scale = fitScale;
    if (canFit) {
        // A scale is only ever lowered here. The height is tested with the scale the width may
        // just have reduced, so both sides fit afterwards.
        if (rect.width() * scale > viewSize.width())
            scale = double(viewSize.width()) / rect.width();
        if (rect.height() * scale > viewSize.height())
            scale = double(viewSize.height()) / rect.height();
    }
    if (!(scale > 0.0)) {
        // An empty view asks for nothing; show the coarsest level.
        scale = 1.0;
        level = qMax(1, levels);
        return QRect();
    }
    // The level is the coarsest whose tiles need not be enlarged. At scale 0.3 the value is 3, so
    // level 2 is taken and shown at 0.6; at 0.25 it is 4, which gives level 3. A scale above 0.5
    // stays at level 1.
    const double coarseness = qMax(1.0, std::floor(1.0 / scale));
    double doubled = 2.0;
    while (doubled <= coarseness && level < levels) {
        ++level;
        doubled *= 2.0;
    }
    // The view in image pixels, never larger than the area. Because of that limit, the moves below
    // can push it inside at one edge without pushing it out at the opposite one.
    const double width = qMin(std::floor(viewSize.width() / scale + 0.5), double(area.width()));
    const double height = qMin(std::floor(viewSize.height() / scale + 0.5), double(area.height()));
    QRect view(0, 0, int(width), int(height));
    view.moveCenter(rect.center());
    if (view.left() < area.left())
        view.moveLeft(area.left());
    if (view.top() < area.top())
        view.moveTop(area.top());
    if (view.right() > area.right())
        view.moveRight(area.right());
    if (view.bottom() > area.bottom())
        view.moveBottom(area.bottom());
    return view;
}
