#pragma once

#include "ZuAppSettings.h"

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

    // "ST_GridMode" as stored: 0, grid or cross.
    static quint8 storedMode()
    {
        return quint8(ZuAppSettings::choiceValue(QStringLiteral("ST_GridMode"), 0, 0, kCross));
    }
};
