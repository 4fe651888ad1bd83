// The tiled big image's view at 1920 x 1080, on a pyramid of JPEG tiles (640 x 480, 4 levels) of the
// simulated specimen, each figure beside a reference measured in the same run (medians):
// - createActiveArea on a view change (GUI thread): panning to new tiles, zooming out and in a level,
//   beside a memcpy of the view picture; goal: at most 5 ms;
// - a cold compose (no tile cached: every tile read from its file, through the decoder process, as
//   the program reads a big image's tiles) beside FreeImage loading the same tile files in-process
//   with the same decoder setting (JPEG_ACCURATE, as the image library reads them); goal: at most
//   1.3 times; both on the clock, since the decoder process does the work;
// - a warm compose (every tile cached) beside a memcpy of the composed picture; goal: at most 3 times.
// Image buffers are recycled as in the program (memory pool on). Other times are the processor time
// of the measuring thread (everything else measured runs on it), so that other work on the machine
// does not count.
// Run it offscreen: QT_QPA_PLATFORM=offscreen bench/bench_big_image_view

#include "SpecimenPicture.h"
#include "TaAvailableScreen.h"
#include "TaComposeThread.h"
#include "ZuOutsideImageSession.h"
#include "TaMosvaneKernelImage.h"
#include "TaTileCaches.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr int kRepeats = 15;
const QSize kScreen(1920, 1080);
const QSize kImageSize(5120, 3840);

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double threadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The clock's time, for work that another process does for the measuring thread.
double wallMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Median milliseconds of run(i) over kRepeats calls, on the clock given; prepare(i) runs untimed
// before each.
double timeMs(const std::function<void(int)>& run, const std::function<void(int)>& prepare = {},
              double (*clock)() = threadMs)
{
    std::vector<double> times;
    for (int i = 0; i < kRepeats; ++i) {
        if (prepare)
            prepare(i);
        const double start = clock();
        run(i);
        times.push_back(clock() - start);
    }
    return median(times);
}

double memcpyMs(qint64 bytes)
{
    std::vector<char> from(size_t(bytes), 1);
    std::vector<char> to(size_t(bytes), 2);
    return timeMs([&](int i) {
        from[size_t(i)] = char(i);
        std::memcpy(to.data(), from.data(), size_t(bytes));
    });
}

const char* verdict(bool met)
{
    return met ? "met" : "not met";
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    TaAvailableScreen::setOverride(kScreen);
    ZuImage::setUseMemPool(true, 0x40000000);
    QTemporaryDir folder;

    TaTilePyramid pyramid;
    TaTilePyramid::forRequestedSize(kImageSize, kScreen, pyramid);
    pyramid.tileFolder = folder.filePath(QStringLiteral("view"));
    pyramid.tileName = QStringLiteral("bi");
    pyramid.imageName = QStringLiteral("view");
    pyramid.tileExtension = QStringLiteral("jpg");
    const QString description = pyramid.tileFolder + QStringLiteral("/view.msvi");
    if (!SpecimenPicture::writeTiles(SpecimenPicture::render(kImageSize), pyramid)
        || !SpecimenPicture::writeDescription(pyramid, QString(), description)) {
        std::fprintf(stderr, "cannot write the tiles\n");
        return 1;
    }
    std::printf("image %d x %d, tiles %d x %d, %d levels, view %d x %d, medians of %d\n", kImageSize.width(),
                kImageSize.height(), pyramid.tileSize.width(), pyramid.tileSize.height(), pyramid.levels,
                kScreen.width(), kScreen.height(), kRepeats);

    TaMosvaneKernelImage image(kImageSize.width(), kImageSize.height(), 3, 8);
    image.initialize(Qt::white, false);
    image.enableConnections(true, 0);
    image.update(description, true, false);

    // View changes: every call below moves the view to tiles the picture does not show yet.
    bool viewsMet = true;
    const struct {
        const char* name;
        std::function<void(int)> change;
        std::function<void(int)> before;
    } changes[] = {
        // From the view at the left edge to one whose tiles overlap it, and back.
        {"pan", [&](int i) { image.createActiveArea(QRect(i % 2 ? 100 : 1950, 1500, 100, 100), 1.0, false); },
         [&](int i) { image.createActiveArea(QRect(i % 2 ? 1950 : 100, 1500, 100, 100), 1.0, false); }},
        {"zoom out a level", [&](int) { image.createActiveArea(QRect(2000, 1500, 100, 100), 0.5, false); },
         [&](int) { image.createActiveArea(QRect(2000, 1500, 100, 100), 1.0, false); }},
        {"zoom in a level", [&](int) { image.createActiveArea(QRect(2000, 1500, 100, 100), 1.0, false); },
         [&](int) { image.createActiveArea(QRect(2000, 1500, 100, 100), 0.5, false); }},
    };
    std::printf("%-28s %10s %12s %7s\n", "createActiveArea", "ms", "memcpy ms", "ratio");
    for (const auto& change : changes) {
        const double ms = timeMs(change.change, change.before);
        const double reference = memcpyMs(image.getCurrentImage(false).image->getByteSize());
        std::printf("%-28s %10.2f %12.2f %7.2f\n", change.name, ms, reference, ms / reference);
        viewsMet = viewsMet && ms <= 5.0;
    }
    std::printf("  goal: at most 5 ms per view change -> %s\n", verdict(viewsMet));

    // Composing the level-1 view around the image's centre: 4 x 3 tiles.
    TaComposeThread::Queue queue(10);
    TaTileCaches caches;
    QObject receiver;
    TaComposeThread composer(&receiver, &queue, &caches);
    // The thread keeps one decoder process for its life; so does the benchmark.
    ZuOutsideImageSession session{ZuImageDecodeBudget()};
    composer.useSession(&session);
    TaComposeRequest request;
    request.sourceRect = QRect(1600, 1400, 1920, 1080);
    request.targetRect = request.sourceRect;
    request.pyramid = image.pyramid();
    request.generation = caches.generation();
    const QRect tiles = pyramid.tilesOfRect(request.sourceRect, 1);
    QStringList paths;
    for (int row = tiles.top(); row <= tiles.bottom(); ++row)
        for (int column = tiles.left(); column <= tiles.right(); ++column)
            paths << pyramid.tilePath(column, row, 1);
    qint64 pictureBytes = 0;
    auto compose = [&](int) {
        bool complete = false;
        const std::unique_ptr<ZuImage> picture = composer.compose(request, complete);
        pictureBytes = picture ? picture->getByteSize() : 0;
    };
    auto emptyCaches = [&](int) {
        QMutexLocker lock(caches.mutex());
        caches.clear();
    };
    const double freeImageMs = timeMs(
        [&](int) {
            for (const QString& path : qAsConst(paths))
                FreeImage_Unload(FreeImage_Load(FIF_JPEG, QFile::encodeName(path).constData(), JPEG_ACCURATE));
        },
        {}, wallMs);
    const double coldMs = timeMs(compose, emptyCaches, wallMs);
    const double warmMs = timeMs(compose);
    const double pictureMemcpyMs = memcpyMs(pictureBytes);
    std::printf("%-28s %10s %12s %7s\n", QString::number(paths.size()).append(" tiles composed").toUtf8().constData(),
                "ms", "reference", "ratio");
    std::printf("%-28s %10.2f %12.2f %7.2f  (reference: FreeImage loads the tiles)\n", "cold", coldMs, freeImageMs,
                coldMs / freeImageMs);
    std::printf("%-28s %10.2f %12.2f %7.2f  (reference: memcpy of the picture)\n", "warm", warmMs, pictureMemcpyMs,
                warmMs / pictureMemcpyMs);
    std::printf("  goal: cold at most 1.3 x FreeImage -> %s\n", verdict(coldMs <= 1.3 * freeImageMs));
    std::printf("  goal: warm at most 3 x memcpy -> %s\n", verdict(warmMs <= 3.0 * pictureMemcpyMs));
    return 0;
}
