/*
 * Pure functions that turn the image area, the medium's properties and the operator's numbers into
 * sizes, rates and counts for an export. They share no state and can be called in any order.
 * Results are cut to whole numbers by conversion, not rounded.
 */
#include "TaClipExportRules.h"

#include <QtGlobal>

namespace TaClipExportRules {

namespace {

constexpr int kSideOffered = 4096;
constexpr int kRateOfAMediumWithoutOne = 25;

bool hasProportions(const QSize& area)
{
    return area.width() > 0 && area.height() > 0;
}

double ratioOf(const QSize& area)
{
    return double(area.width()) / double(area.height());
}

} // namespace

int widthMaximum(const QSize& area)
{
    return qMax(kSideOffered, area.width());
}

// An area of 1600 x 1200 gives 0.75 * 4096 = 3072. Without proportions the fixed limit stands in.
int heightMaximum(const QSize& area)
{
    if (!hasProportions(area))
        return qMax(kSideOffered, area.height());
    return qMax(int(double(area.height()) / double(area.width()) * kSideOffered), area.height());
}

std::optional<int> heightForWidth(int width, const QSize& area)
{
    if (!hasProportions(area))
        return std::nullopt;
    return int(width / ratioOf(area));
}

// At 1600 x 1200 a height of 601 gives 801 columns, cut to 800.
std::optional<int> widthForHeight(int height, const QSize& area)
{
    if (!hasProportions(area))
        return std::nullopt;
    const int width = int(ratioOf(area) * height);
    return width - width % 4;
}

std::optional<QSize> proportionalSize(int width, const QSize& area)
{
    if (!hasProportions(area))
        return std::nullopt;
    const double ratio = ratioOf(area);
    int w = qMin(width, widthMaximum(area));
    int h = int(w / ratio);
    if (h > heightMaximum(area)) {
        h = heightMaximum(area);
        w = int(h * ratio);
    }
    return QSize(w, h);
}

// Widened before multiplying, since 8192 x 8192 at 60 frames already exceeds an int. Negative
// input counts as 0 instead of wrapping. 1920 x 1080 at 25 frames and factor 1.5 gives 7776000,
// then 11664000.
quint64 bitRate(int width, int height, int framesPerSecond, double qualityFactor)
{
    const quint64 pixelsPerSecond = quint64(qMax(0, width)) * quint64(qMax(0, height)) * quint64(qMax(0, framesPerSecond));
    const quint64 base = quint64(double(pixelsPerSecond) * 0.15);
    return quint64(double(base) * qualityFactor);
}

int evenBelow(int pixels)
{
    return pixels - pixels % 2;
}

int initialFrameRate(const QVariant& mediumRate)
{
    bool ok = false;
    const double rate = mediumRate.toDouble(&ok);
    // Written as a negation so that NaN is refused too.
    if (!ok || !(rate > 0.0))
        return kRateOfAMediumWithoutOne;
    // The cap keeps the conversion to int in range. 29.97 becomes 29, and 0.5 becomes 1.
    return qMax(1, int(qMin(rate, 1000000.0)));
}

qint64 frameCount(const QVariant& mediumCount)
{
    bool ok = false;
    const qint64 count = mediumCount.toLongLong(&ok);
    return ok && count > 0 ? count : 0;
}

} // namespace TaClipExportRules
