#pragma once

#include <QSize>
#include <QVariant>
#include <optional>

// The arithmetic of the export dialog, kept apart so that each rule is a row of a table:
// size limits and proportions against the image area, the bit rate of a quality, the starting
// frame rate. An image area without width or height has no proportions: the rules that need them
// answer nothing rather than divide by zero.
namespace TaClipExportRules {

// Largest width the dialog offers: 4096, or the image's own width when it is wider.
int widthMaximum(const QSize& area);
// Largest height: the height that 4096 columns have at the image's proportions, or the image's own
// height when that is more (truncated to whole pixels).
int heightMaximum(const QSize& area);

// The height that keeps the image's proportions at a width.
std::optional<int> heightForWidth(int width, const QSize& area);
// The width that keeps the image's proportions at a height, rounded down to a multiple of 4.
std::optional<int> widthForHeight(int height, const QSize& area);
// Width and height once "Keep Proportions" is switched on: the width within its maximum decides,
// unless the height it needs exceeds the height maximum, which then decides.
std::optional<QSize> proportionalSize(int width, const QSize& area);

// Bits per second for the size, the rate and a quality factor (0.5, 1.0, 1.5): width x height x
// rate x 0.15 x factor, each product truncated to a whole number as the file's writer takes it.
quint64 bitRate(int width, int height, int framesPerSecond, double qualityFactor);

// Encoders of 4:2:0 video need even sides; the export rounds its size down to them.
int evenBelow(int pixels);

// The frame rate the dialog starts with: the medium's own (media parameter 37) as whole frames,
// at least 1; 25 for a medium without one.
int initialFrameRate(const QVariant& mediumRate);

// The medium's frame count (media parameter 36); 0 when it has none.
qint64 frameCount(const QVariant& mediumCount);

} // namespace TaClipExportRules
