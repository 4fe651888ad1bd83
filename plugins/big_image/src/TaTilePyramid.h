#pragma once

#include "ZuAppStatus.h"
#include "ZuImage.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

// The geometry and the files of a tiled big image: a pyramid of zoom levels, level 1 at full
// resolution and each further level halved, every level cut into tiles of one size that lie as
// image files in a tile folder, one subfolder "L<level>" per level.
//
// Tile coordinates: column x and row y of a level, from 0 at the image's top left; a tile of level
// L covers tileSize * 2^(L - 1) full-resolution pixels. A value type: the compose thread gets a copy
// with every request, so that it never reads the kernel image's members.
struct TaTilePyramid
{
    enum Orientation { TopLeft = 0, BottomLeft = 1 };

    // Levels a pyramid may have at most when it is read from a file (tile indices stay within
    // 32 bits).
    static constexpr int kMaxLevels = 16;

    QSize imageSize;  // full resolution
    QSize tileSize;
    int levels = 1;
    int orientation = TopLeft;
    int channels = 3;
    ZuImage::BitDepth bitDepth = ZuImage::Depth8;
    QColor background = QColor(128, 128, 128, 255);
    QString tileFolder;
    QString tileName;
    QString imageName;
    QString tileExtension;

    bool hasTiles() const { return tileSize.width() > 0 && tileSize.height() > 0; }
    // The tiles of a level that a rectangle of full-resolution pixels touches (columns as x,
    // rows as y). A rectangle outside the image gives tiles outside validTiles().
    QRect tilesOfRect(const QRect& rect, int level) const;
    // The full-resolution pixels that a block of tiles of a level covers, limited to int range.
    QRect rectOfTiles(const QRect& tiles, int level) const;
    // The tiles of a level that show some of the image.
    QRect validTiles(int level) const { return tilesOfRect(QRect(QPoint(0, 0), imageSize), level); }

    // The number in a tile's file name: the column plus the row (counted from the bottom for
    // BottomLeft) shifted by levels - level.
    qint64 tileIndex(int column, int row, int level) const;
    // Tile name + padded index + "." + extension.
    QString tileFileName(int column, int row, int level) const;
    // tileFolder + "/L" + level + "/" + tileFileName.
    QString tilePath(int column, int row, int level) const;
    // An index padded to four digits with "0"; five digits and more get "00000000" in front
    // instead (files on disk are named so).
    static QString paddedIndex(qint64 index);

    // The pyramid of an image the system creates: the size is rounded up to multiples of 64, then
    // halved (rounding up) while both halves of the available screen are exceeded, giving the
    // tile size and one more level per halving; the image size becomes tileSize * 2^(levels - 1)
    // and so holds the requested size. An error for a size whose padded form exceeds int range.
    static ZuAppStatus forRequestedSize(const QSize& requested, const QSize& availableScreen, TaTilePyramid& pyramid);

    // The view that a display scale asks for. rect: the full-resolution area to be shown;
    // scale: screen pixels per image pixel, lowered when rect would not fit viewSize; a scale
    // that is not a positive number becomes the one that fits rect. level: the coarsest level
    // with at least one image pixel per screen pixel, at most levels. Returns viewSize / scale
    // (at most area), centred on rect and moved into area.
    QRect levelForScale(const QRect& rect, double& scale, int& level, const QSize& viewSize, const QRect& area) const;
};
