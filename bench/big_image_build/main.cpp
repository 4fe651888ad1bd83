// A tiled big image built from camera pictures, by us and by `vips dzsave`, each in a child
// process of its own, wall time and peak memory (resident set) side by side:
// - the same camera-sized JPEG pictures (2048 x 2048, a few distinct ones repeated) cover
//   16k x 16k and 64k x 64k pixels;
// - ours: the pictures stitched into a new big image at their places (the scan's path: create,
//   initialize, one update per picture, finalize), tiles of 512 x 512 as JPEG of quality 75;
// - vips: `vips arrayjoin` of the same files into a ".dz" output with the same tile size, no
//   overlap, a pyramid down to one tile, JPEG quality 75.
// Image buffers are recycled as in the program (memory pool on). Goals: time at most 1.0 times vips's; peak memory at 64k at most vips's, and within 10 % of ours
// at 16k (memory bounded however large the image).
//
// The outputs take about 1 GB of disk at 64k each and are removed after each run; the folder is
// the first argument (default: the system's temporary folder). Sizes: "16k", "64k" or both.
//   QT_QPA_PLATFORM=offscreen bench/bench_big_image_build [FOLDER] [16k|64k]
// One side by hand: bench_big_image_build --pictures FOLDER, then
//   bench_big_image_build --ours SIDE OUTPUT_FOLDER PICTURE...

#include "SpecimenPicture.h"
#include "TaAvailableScreen.h"
#include "TaMosvaneKernelImage.h"
#include "ZuImageFile.h"
#include "ZuKernelData.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <deque>
#include <future>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

const QSize kPicture(2048, 2048);
constexpr int kDistinctPictures = 8;
constexpr int kTileSide = 512;
const QSize kScreen(1920, 1080); // gives tiles of 512 x 512 for both sizes
constexpr int kPrefetch = 3;     // pictures read ahead while one is stitched

struct Run
{
    bool ok = false;
    double seconds = 0.0;
    double peakMB = 0.0;
};

// Runs a program in a child process and measures it: wall time and the child's peak resident set.
Run runChild(const QStringList& arguments)
{
    std::vector<QByteArray> storage;
    for (const QString& argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& bytes : storage)
        argv.push_back(bytes.data());
    argv.push_back(nullptr);
    Run run;
    std::fflush(stdout); // the child writes to the same output
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        return run;
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.seconds = clock.nsecsElapsed() / 1e9;
    run.peakMB = usage.ru_maxrss / 1024.0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// Distinct pictures of the simulated specimen as JPEG files of quality 75.
QStringList writePictures(const QString& folder)
{
    SimCameraRenderer camera(SimVirtualSpecimen::shared());
    QStringList files;
    for (int i = 0; i < kDistinctPictures; ++i) {
        const ZuImage picture =
            SpecimenPicture::cameraPicture(camera, kPicture, QPointF(1200.0 * i, -800.0 * i), 0.5, 0.004, quint64(i));
        const QString path = folder + QStringLiteral("/picture%1.jpg").arg(i);
        if (!ZuImageFile::save(picture, path).isOk())
            return {};
        files << path;
    }
    return files;
}

qint64 folderBytes(const QString& path, int* files)
{
    qint64 bytes = 0;
    int count = 0;
    if (QFileInfo(path).isFile()) {
        bytes = QFileInfo(path).size();
        count = 1;
    }
    QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        bytes += it.fileInfo().size();
        ++count;
    }
    if (files)
        *files = count;
    return bytes;
}

// The child that builds our big image: arguments side, folder, picture files.
int buildOurs(int side, const QString& folder, const QStringList& pictures)
{
    TaAvailableScreen::setOverride(kScreen);
    // As in the program: image buffers are recycled.
    ZuImage::setUseMemPool(true, 0x40000000);
    auto* image = new TaMosvaneKernelImage(side, side, 3, 8);
    const QString name = QFileInfo(folder).fileName();
    image->setTileFiles(folder, QStringLiteral("bi"), name, QStringLiteral("jpg"));
    if (image->pyramid().tileSize != QSize(kTileSide, kTileSide)) {
        std::fprintf(stderr, "tiles of %d x %d\n", image->pyramid().tileSize.width(), image->pyramid().tileSize.height());
        return 2;
    }
    for (int level = 1; level <= image->pyramid().levels; ++level)
        QDir().mkpath(folder + QStringLiteral("/L") + QString::number(level));
    image->initialize(QColor(Qt::white), false);
    ZuKernelData::getInstance()->setImage(image);
    image->enableConnections(true, 0);

    const int across = side / kPicture.width();
    const int count = across * across;
    auto load = [&pictures](int index) {
        auto picture = std::make_unique<ZuImage>();
        ZuImageFile::load(pictures[index % pictures.size()], *picture);
        return picture;
    };
    std::deque<std::future<std::unique_ptr<ZuImage>>> ahead;
    int next = 0;
    QElapsedTimer phase;
    phase.start();
    for (int index = 0; index < count; ++index) {
        while (next < count && int(ahead.size()) <= kPrefetch)
            ahead.push_back(std::async(std::launch::async, load, next++));
        std::unique_ptr<ZuImage> picture = ahead.front().get();
        ahead.pop_front();
        if (picture->isNull())
            return 3;
        // Serpentine, as the scan takes them.
        const int row = index / across;
        const int column = row % 2 == 0 ? index % across : across - 1 - index % across;
        image->update(picture.get(), QPoint(column * kPicture.width(), row * kPicture.height()), false);
    }
    const double stitchingSeconds = phase.nsecsElapsed() / 1e9;
    phase.restart();
    image->finalize(false);
    std::printf("  ours: stitching %.1f s, finishing %.1f s\n", stitchingSeconds, phase.nsecsElapsed() / 1e9);
    std::fflush(stdout);
    const bool complete = image->missingTiles().isEmpty();
    ZuKernelData::getInstance()->setImage(nullptr);
    return complete ? 0 : 4;
}

void report(const char* what, double ours, double theirs, const char* unit, double goal)
{
    const double ratio = theirs > 0 ? ours / theirs : 0.0;
    std::printf("  %-28s ours %9.1f %s   vips %9.1f %s   ratio %.2f (goal <= %.2f: %s)\n", what, ours, unit, theirs,
                unit, ratio, goal, ratio <= goal ? "met" : "not met");
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() >= 4 && arguments.at(1) == QLatin1String("--ours"))
        return buildOurs(arguments.at(2).toInt(), arguments.at(3), arguments.mid(4));
    // The pictures alone, to run either side by hand.
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("--pictures"))
        return writePictures(arguments.at(2)).isEmpty() ? 1 : 0;

    const QString base = arguments.size() > 1 ? arguments.at(1) : QDir::tempPath();
    QStringList sizes{QStringLiteral("16k"), QStringLiteral("64k")};
    if (arguments.size() > 2)
        sizes = arguments.mid(2);
    QTemporaryDir work(base + QStringLiteral("/bench_big_image_build-XXXXXX"));
    if (!work.isValid()) {
        std::fprintf(stderr, "no work folder in %s\n", qPrintable(base));
        return 1;
    }
    const QStringList distinct = writePictures(work.path());
    if (distinct.isEmpty()) {
        std::fprintf(stderr, "the pictures could not be written\n");
        return 1;
    }
    std::printf("Tiled big image from %d x %d JPEG pictures, tiles of %d x %d, JPEG quality 75, %d threads\n",
                kPicture.width(), kPicture.height(), kTileSide, kTileSide, QThread::idealThreadCount());
    double oursPeak16 = 0.0;
    bool allMet = true;
    for (const QString& size : sizes) {
        const int side = size == QLatin1String("64k") ? 65536 : 16384;
        const int across = side / kPicture.width();
        QStringList pictures;
        for (int i = 0; i < across * across; ++i)
            pictures << distinct.at(i % distinct.size());
        const QString ours = work.filePath(QStringLiteral("ours%1").arg(size));
        const Run oursRun =
            runChild(QStringList{QCoreApplication::applicationFilePath(), QStringLiteral("--ours"), QString::number(side), ours}
                     + distinct);
        int oursFiles = 0;
        const qint64 oursBytes = folderBytes(ours, &oursFiles);
        QDir(ours).removeRecursively();

        const QString theirs = work.filePath(QStringLiteral("vips%1.dz").arg(size));
        const Run vipsRun = runChild({QStringLiteral("vips"), QStringLiteral("arrayjoin"), pictures.join(QLatin1Char(' ')),
                                      theirs + QStringLiteral("[tile_size=%1,overlap=0,depth=onetile,suffix=.jpg[Q=75]]")
                                                   .arg(kTileSide),
                                      QStringLiteral("--across"), QString::number(across)});
        int vipsFiles = 0;
        const qint64 vipsBytes = folderBytes(theirs, &vipsFiles);
        QFile::remove(theirs);

        std::printf("%s x %s (%d pictures): ours %s, %d files, %.0f MB; vips %s, %.0f MB\n", qPrintable(size),
                    qPrintable(size), across * across, oursRun.ok ? "complete" : "FAILED", oursFiles, oursBytes / 1e6,
                    vipsRun.ok ? "complete" : "FAILED", vipsBytes / 1e6);
        if (!oursRun.ok || !vipsRun.ok) {
            allMet = false;
            continue;
        }
        report("wall time", oursRun.seconds, vipsRun.seconds, "s ", 1.0);
        if (side == 16384) {
            oursPeak16 = oursRun.peakMB;
            std::printf("  %-28s ours %9.1f MB   vips %9.1f MB\n", "peak memory", oursRun.peakMB, vipsRun.peakMB);
        } else {
            report("peak memory", oursRun.peakMB, vipsRun.peakMB, "MB", 1.0);
            if (oursPeak16 > 0.0) {
                const double growth = oursRun.peakMB / oursPeak16;
                std::printf("  %-28s %.2f times ours at 16k (goal <= 1.10: %s)\n", "peak memory at 64k", growth,
                            growth <= 1.10 ? "met" : "not met");
                allMet = allMet && growth <= 1.10;
            }
            allMet = allMet && oursRun.peakMB <= vipsRun.peakMB;
        }
        allMet = allMet && oursRun.seconds <= vipsRun.seconds;
    }
    std::printf("All goals %s\n", allMet ? "met" : "not met");
    return 0;
}
