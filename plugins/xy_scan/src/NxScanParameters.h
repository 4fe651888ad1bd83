#pragma once

#include <QPointer>
#include <QSize>

class ZuXYDriver;

// The set-up of one XY scan, as the scan panel edits it and every scan handler copies it.
// Positions and sizes are stage units (micrometres); tileSizePx is the still size in pixels.
struct NxScanParameters
{
    double overlap = 0.2;      // fraction of a tile shared with each neighbour
    bool smoothSeams = false;
    bool devignetting = false;
    int minX = 0;
    int minY = 0;
    int maxX = 10000;
    int maxY = 10000;
    int tileWidth = 640;
    int tileHeight = 480;
    int startX = 0;            // stage position of the tile in row 0, column 0
    int startY = 0;
    int rows = 1;              // along the stage's Y axis
    int cols = 1;              // along the stage's X axis
    QSize tileSizePx{0, 0};
    // The device library owns the driver; a guarded pointer so that an unplugged stage is simply gone.
    QPointer<ZuXYDriver> xyDriver;
};
