#pragma once

#include <QtGlobal>

class QIODevice;
class TiffFirstDirectory;

// The size of a TIFF's image and the strips or tiles it lies in, as its first directory gives them
// to the decoder. The decoder reads the strip or tile tables, one offset and one byte count for
// every strip or tile it counts, before anything of the image can be judged: a 1 x 10,000,000 TIFF
// of one row per strip (80 MB) took 4.6 s of CPU and 195 MB only to be refused for its height
// after that. Both are found here from the directory's entries, without the tables.
class TiffImageLayout
{
public:
    // False when the directory gives no size the decoder would take: the decoder refuses the file
    // before it reads any table.
    static bool find(QIODevice* device, const TiffFirstDirectory& directory, TiffImageLayout& layout);

    quint32 width = 0;
    quint32 height = 0;
    // The strips or tiles the decoder counts: across, down, through the image's depth (a third
    // dimension the decoder knows, which tiles may cut) and, with the samples stored in planes of
    // their own, in every plane. At least as many as the decoder counts, up to the largest quint64.
    quint64 pieces = 0;
    // Whether a number of them was to be read from within the directory, where the decoder may
    // find another: the file is then refused, whatever the result.
    bool withinDirectory = false;
    // The rows, each rowWidth pixels wide, that the decoder reads into a buffer of their own at
    // once beside the bitmap: a strip, or a row of tiles. 0 for a single uncompressed strip, which
    // the TIFF library reads a few rows at a time.
    quint64 rowsReadAtOnce = 0;
    quint64 rowWidth = 0;
    // Whether the decoder reads the image through a raster of 4 bytes per pixel beside the bitmap,
    // as it does for YCbCr and CIE L*a*b* samples.
    bool throughColourRaster = false;
};
