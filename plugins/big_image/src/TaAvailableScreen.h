#pragma once

#include <QSize>

// The size that the primary screen offers to windows, which sets how large a big image's tiles
// and views are. Tests and tools put a size of their own in its place.
class TaAvailableScreen
{
public:
    // The override when one is set, else the primary screen's available geometry, else (no
    // screen at all) 1920 x 1080.
    static QSize size();
    // An empty size removes the override.
    static void setOverride(const QSize& size);
};
