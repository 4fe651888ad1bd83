// ZuPixwright::resize of a 2592 x 1944 RGB image to half and to double size, beside
// QImage::scaled with smooth transformation of the same picture in the same run. Goal: at most
// 1.5 times QImage's time for each size.
#include "ZuImage.h"
#include "ZuPixwright.h"

#include <QElapsedTimer>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 2592;
constexpr int kHeight = 1944;
constexpr int kRuns = 5;
constexpr double kGoalRatio = 1.5;

// Sorts the wall-clock times of kRuns calls and takes the middle one: with five runs the third
// smallest, so up to two slow outliers cannot raise it above the other times.
template <typename Work>
double medianMs(Work work)
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The target size comes from kWidth and kHeight, not from the images, so both must have that size:
// factor 0.5 gives 1296 x 972.
bool measure(const char* label, const ZuImage& source, const QImage& reference, double factor)
{
    const int width = int(kWidth * factor);
    const int height = int(kHeight * factor);
    ZuImage target(width, height, 3, ZuImage::Depth8);
    bool ok = true;
    // After a failure, ok stops further resize calls; the nearly empty runs that follow would look
    // fast, which is why met also requires ok.
    const double ours = medianMs([&] { ok = ok && ZuPixwright::getInstance()->resize(source, target).isOk(); });
    const double theirs = medianMs([&] {
        const QImage scaled = reference.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        ok = ok && !scaled.isNull();
    });
    const double ratio = ours / theirs;
    const bool met = ok && ratio <= kGoalRatio;
    std::printf("  %-8s resize %7.2f ms, QImage::scaled %7.2f ms: %.2f x its time; goal (<= %.1f x): %s\n", label,
                ours, theirs, ratio, kGoalRatio, met ? "met" : "not met");
    return met;
}

} // namespace

int main()
{
    ZuImage source(kWidth, kHeight, 3, ZuImage::Depth8);
    for (int y = 0; y < kHeight; ++y) {
        uchar* line = source.getScanLine(y);
        for (int x = 0; x < kWidth; ++x) {
            // The cast keeps the low eight bits: x = 40, y = 0 gives 280, stored as 24.
            line[3 * x] = uchar(x * 7 + y);
            line[3 * x + 1] = uchar(x ^ y);
            line[3 * x + 2] = uchar(y * 3);
        }
    }
    // Taken after the fill, so that both scalers get the same picture.
    const QImage reference = source.getQImage();
    std::printf("image_resize: %d x %d RGB, median of %d runs\n", kWidth, kHeight, kRuns);
    // Both results are stored before they are combined, so a missed goal at half size does not
    // skip the double one.
    const bool half = measure("half", source, reference, 0.5);
    const bool twice = measure("double", source, reference, 2.0);
    std::printf("  overall: %s\n", half && twice ? "met" : "not met");
    return 0;
}
