#pragma once

#include <QtGlobal>

// The grid and cross overlay modes of the main editor: bit 0 grid, bit 1 cross, never both.
class TaGridOverlay
{
public:
    static constexpr int kGrid = 1;
    static constexpr int kCross = 2;

    // Grid toggled, cross off; and the other way round.
    static quint8 toggleGrid(quint8 mode) { return quint8((mode ^ kGrid) & kGrid); }
    static quint8 toggleCross(quint8 mode) { return quint8((mode ^ kCross) & kCross); }

    // The grid spacing in image pixels: the setting in micrometres over the pixel width in
    // micrometres per pixel. A width of 0 or less (an uncalibrated image) counts as 1.0, so the
    // setting is taken as pixels and nothing divides by zero.
    static double gridSizePx(int gridSizeSetting, double pixelWidthUm)
    {
        return gridSizeSetting / (pixelWidthUm > 0 ? pixelWidthUm : 1.0);
    }
};
