/*
 * Works out an image's size, its number of strips or tiles and its read buffer sizes from single
 * numbers looked up in the first directory. Each lookup goes through one lambda, take, which also
 * notes in withinDirectory when a value lay elsewhere in the directory; apart from width and
 * height, a number that is not found gets a default. Counts are multiplied with saturation, so
 * that huge claims stay huge instead of wrapping round to small ones.
 */
#include "TiffImageLayout.h"

#include "TiffFirstDirectory.h"

#include <algorithm>
#include <limits>

namespace {

constexpr quint64 kImageWidth = 256;
constexpr quint64 kImageLength = 257;
constexpr quint64 kSamplesPerPixel = 277;
constexpr quint64 kRowsPerStrip = 278;
constexpr quint64 kPlanarConfiguration = 284;
constexpr quint64 kTileWidth = 322;
constexpr quint64 kTileLength = 323;
constexpr quint64 kImageDepth = 32997;
constexpr quint64 kTileDepth = 32998;
constexpr quint64 kSeparatePlanes = 2;
constexpr quint64 kCompression = 259;
constexpr quint64 kPhotometric = 262;
constexpr quint64 kUncompressed = 1;
// YCbCr, CIE L*a*b*, ICC L*a*b*, ITU L*a*b*.
constexpr quint64 kColourRasterPhotometrics[] = {6, 8, 9, 10};
// The decoder's numbers of the image are 32 bits wide; a strip of the most rows holds the whole
// image.
constexpr quint64 kMost32 = 0xFFFFFFFF;
constexpr quint64 kMost = std::numeric_limits<quint64>::max();

// Rounds up without first adding pieceLength - 1, which could overflow: 1000 rows in strips of 64
// give 15 full strips and one more for the last 40 rows, 16 in all. Only the rows per strip can
// arrive here as 0, and then every row counts as a piece.
quint64 piecesAlong(quint64 length, quint64 pieceLength)
{
    return pieceLength == 0 ? length : length / pieceLength + (length % pieceLength != 0 ? 1 : 0);
}

quint64 saturatedProduct(quint64 first, quint64 second)
{
    return second != 0 && first > kMost / second ? kMost : first * second;
}

} // namespace

bool TiffImageLayout::find(QIODevice* device, const TiffFirstDirectory& directory, TiffImageLayout& layout)
{
    const auto take = [&](quint64 tag, quint64& value) {
        const TiffFirstDirectory::Lookup found = directory.unsignedNumber(device, tag, value);
        // Later lookups never lower the flag, so one doubtful number marks the whole result, even
        // when find returns false.
        layout.withinDirectory = layout.withinDirectory || found == TiffFirstDirectory::Lookup::WithinDirectory;
        return found == TiffFirstDirectory::Lookup::Found;
    };
    const auto number = [&](quint64 tag, quint64 absent) {
        quint64 value = 0;
        return take(tag, value) ? value : absent;
    };
    quint64 width = 0;
    quint64 height = 0;
    if (!take(kImageWidth, width) || !take(kImageLength, height) || width > kMost32 || height > kMost32)
        return false;
    layout.width = quint32(width);
    layout.height = quint32(height);
    // The samples multiply the pieces only when they are stored in separate planes: 3 samples in
    // 16 strips each make 48.
    const quint64 planes = number(kPlanarConfiguration, 1) == kSeparatePlanes ? number(kSamplesPerPixel, 1) : 1;
    // Any tile dimension makes the image tiled; one left out counts as the smallest tile, since no
    // more tiles than that can be meant.
    const quint64 tileWidth = number(kTileWidth, 0);
    const quint64 tileLength = number(kTileLength, 0);
    const quint64 tileDepth = number(kTileDepth, 0);
    quint64 perPlane = 0;
    if (tileWidth != 0 || tileLength != 0 || tileDepth != 0) {
        const quint64 across = piecesAlong(layout.width, qMax<quint64>(1, tileWidth));
        perPlane = saturatedProduct(saturatedProduct(across, piecesAlong(layout.height, qMax<quint64>(1, tileLength))),
                                    piecesAlong(number(kImageDepth, 1), qMax<quint64>(1, tileDepth)));
        layout.rowsReadAtOnce = qMax<quint64>(1, tileLength);
        // Tiles are counted at full width past the right edge too: a width of 1000 in tiles of 256
        // gives 4 across and rows of 1024 pixels.
        layout.rowWidth = saturatedProduct(across, qMax<quint64>(1, tileWidth));
    } else {
        const quint64 rowsPerStrip = number(kRowsPerStrip, kMost32);
        perPlane = rowsPerStrip >= kMost32 ? 1 : piecesAlong(layout.height, rowsPerStrip);
        const bool rowByRow = perPlane == 1 && number(kCompression, kUncompressed) == kUncompressed;
        layout.rowsReadAtOnce = rowByRow ? 0 : qMin<quint64>(rowsPerStrip, layout.height);
        layout.rowWidth = layout.width;
    }
    layout.pieces = saturatedProduct(perPlane, planes);
    const quint64 photometric = number(kPhotometric, 0);
    layout.throughColourRaster = std::find(std::begin(kColourRasterPhotometrics), std::end(kColourRasterPhotometrics),
                                           photometric)
                                 != std::end(kColourRasterPhotometrics);
    return true;
}
