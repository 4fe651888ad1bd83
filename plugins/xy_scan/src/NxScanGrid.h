#pragma once

// The arithmetic of the scan panel's grid: how many tiles fit, and how many the corner buttons
// ask for. Pure functions over stage units; every count is 1 .. kMaxCount.
namespace NxScanGrid
{
constexpr int kMaxCount = 60;
constexpr int kMinTileUm = 1;

// The distance between neighbouring tiles, never below 1 unit.
double step(int tileSize, double overlap);
// The most tiles from start to the stage's upper limit (1 .. 60).
int maxCount(int limit, int start, int tileSize, double overlap);
// Whether the stage would hold more than 60 tiles from start, so that kMaxCount, not the
// stage, ends the range.
bool isCappedByCount(int limit, int start, int tileSize, double overlap);
// The count that reaches the bottom-right corner at position (the nearest count, 1 when the
// corner lies at or before the start).
int countToCorner(int position, int start, int tileSize, double overlap);
// The count after the top-left corner moved to start: the previous count from there, cut where
// its last tile would pass the stage's upper limit.
int countAfterNewStart(int previousCount, int start, int tileSize, double overlap, int limit);
// Clamps a count read from settings or a spin box into 1 .. 60.
int boundedCount(double count);
} // namespace NxScanGrid
