// A tiled big image built from camera pictures, by us and by `vips dzsave`, each in a child
// process of its own, wall time and peak memory (resident set) side by side:
// - the same camera-sized JPEG pictures (2048 x 2048, a few distinct ones repeated) cover
//   16k x 16k and 64k x 64k pixels;
// - ours: the pictures stitched into a new big image at their places (the scan's path: create,
//   initialize, one update per picture, finalize), tiles of 512 x 512 as JPEG of quality 75. As a
//   camera hands over decoded pictures, the pictures are read as the raw pixels their files decode
//   to (decoded once beforehand, not timed), the next one while one is stitched;
// - vips: `vips dzsave` of the same pixels as one picture, the tool a user would pick for a picture
//   too large for one bitmap: the pictures are first joined (`vips arrayjoin`, not timed) into
//   vips's own uncompressed format, which dzsave reads without decoding; tiles of the same size,
//   no overlap, a pyramid down to one tile, JPEG quality 75.
// Image buffers are recycled as in the program (memory pool on). Goals at each size: wall time and
// peak memory at most vips's; and ours at 64k no higher than ours at 16k (memory bounded however
// large the image), within 2 %: the same build's peak differs by about 1 % from run to run, and
// the C library's heaps creep by well under a megabyte over a thousand pictures.
//
// The joined picture takes 13 GB of disk at 64k and the outputs about 1 GB each; all are removed
// after each size. The folder is the first argument (default: the system's temporary folder).
// Sizes: "16k", "64k" or both.
//   QT_QPA_PLATFORM=offscreen bench/bench_big_image_build [FOLDER] [16k|64k]
// One side by hand: bench_big_image_build --pictures FOLDER (JPEG and raw pictures), then
//   bench_big_image_build --ours SIDE OUTPUT_FOLDER RAW_PICTURE...

#include "SpecimenPicture.h"
#include "TaAvailableScreen.h"
#include "TaMosvaneKernelImage.h"
#include "ZuAtomicFile.h"
#include "ZuImageFile.h"
#include "ZuKernelData.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

const QSize kPicture(2048, 2048);
constexpr int kDistinctPictures = 8;
constexpr int kTileSide = 512;
const QSize kScreen(1920, 1080); // gives tiles of 512 x 512 for both sizes
// Ours at 64k against ours at 16k: the same peak, up to the spread between runs (see above).
constexpr double kBoundedGrowth = 1.02;

struct Run
{
    bool ok = false;
    double seconds = 0.0;
    double peakMB = 0.0;
};

// The high-water mark of a running process's resident set in kB (VmHWM), 0 once it has gone.
// The kernel's own figure for a finished child (ru_maxrss) will not do: a child inherits the
// mark of the process it was spawned from when it executes its program, so every child of this
// bench, which holds its pictures, would show at least the bench's own peak.
qint64 highWaterKB(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// Runs a program in a child process and measures it: wall time and the child's peak resident set,
// read every 2 ms while it runs (the mark never falls, so only growth in its last 2 ms escapes).
Run runChild(const QStringList& arguments)
{
    constexpr int kPollMs = 2;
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
    qint64 peakKB = 0;
    for (;;) {
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid)
            break;
        if (ended < 0)
            return run;
        peakKB = std::max(peakKB, highWaterKB(pid));
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    }
    run.seconds = clock.nsecsElapsed() / 1e9;
    run.peakMB = peakKB / 1024.0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// A picture's raw pixels beside its JPEG file: RGB, 8 bits, rows top first, nothing else.
QString rawPath(const QString& jpegPath)
{
    return QFileInfo(jpegPath).path() + QLatin1Char('/') + QFileInfo(jpegPath).completeBaseName() + QStringLiteral(".rgb");
}

// Distinct pictures of the simulated specimen as JPEG files of quality 75, each also as the raw
// pixels that its file decodes to (what our side reads, as a camera hands over its pictures).
QStringList writePictures(const QString& folder)
{
    SimCameraRenderer camera(SimVirtualSpecimen::shared());
    QStringList files;
    for (int i = 0; i < kDistinctPictures; ++i) {
        const ZuImage picture =
            SpecimenPicture::cameraPicture(camera, kPicture, QPointF(1200.0 * i, -800.0 * i), 0.5, 0.004, quint64(i));
        const QString path = folder + QStringLiteral("/picture%1.jpg").arg(i);
        ZuImage decoded;
        if (!ZuImageFile::save(picture, path).isOk() || !ZuImageFile::load(path, decoded).isOk()
            || decoded.getSize() != kPicture || decoded.getChannelNum() != 3 || decoded.getBitDepth() != ZuImage::Depth8)
            return {};
        QByteArray pixels;
        for (int y = 0; y < decoded.getHeight(); ++y)
            pixels.append(reinterpret_cast<const char*>(decoded.getScanLine(y)), decoded.getWidth() * 3);
        if (!ZuAtomicFile::writeAtomically(rawPath(path), pixels, QStringLiteral("bench_big_image_build")).isOk())
            return {};
        files << path;
    }
    return files;
}

// A raw picture of kPicture's size as written by writePictures; null when it cannot be read.
std::unique_ptr<ZuImage> readRawPicture(const QString& path)
{
    auto picture = std::make_unique<ZuImage>(ZuImage::uninitialized(kPicture.width(), kPicture.height(), 3, ZuImage::Depth8));
    const qint64 rowBytes = qint64(kPicture.width()) * 3;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != rowBytes * kPicture.height())
        return std::make_unique<ZuImage>();
    for (int y = 0; y < kPicture.height(); ++y) {
        if (file.read(reinterpret_cast<char*>(picture->getScanLine(y)), rowBytes) != rowBytes)
            return std::make_unique<ZuImage>();
    }
    return picture;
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

// The pictures of a scan in its order, each read on a thread of its own while the one before it
// is stitched: at most two are held, the one being stitched and the next.
class PictureFeed
{
public:
    PictureFeed(const QStringList& files, int count) : m_files(files), m_count(count), m_reader([this] { read(); }) {}
    ~PictureFeed()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        m_reader.join();
    }
    PictureFeed(const PictureFeed&) = delete;
    PictureFeed& operator=(const PictureFeed&) = delete;

    // The next picture (null when it could not be read).
    std::unique_ptr<ZuImage> next()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_ready != nullptr; });
        std::unique_ptr<ZuImage> picture = std::move(m_ready);
        m_changed.notify_all();
        return picture;
    }

private:
    // Reads a picture once the one before it has been taken.
    void read()
    {
        for (int index = 0; index < m_count; ++index) {
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_changed.wait(lock, [this] { return m_ready == nullptr || m_stop; });
                if (m_stop)
                    return;
            }
            std::unique_ptr<ZuImage> picture = readRawPicture(m_files[index % m_files.size()]);
            std::lock_guard<std::mutex> lock(m_mutex);
            m_ready = std::move(picture);
            m_changed.notify_all();
        }
    }

    const QStringList m_files;
    const int m_count;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::unique_ptr<ZuImage> m_ready; // guarded by m_mutex
    bool m_stop = false;              // guarded by m_mutex
    std::thread m_reader;             // last: it starts reading at once
};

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
    PictureFeed feed(pictures, count);
    QElapsedTimer phase;
    phase.start();
    for (int index = 0; index < count; ++index) {
        const std::unique_ptr<ZuImage> picture = feed.next();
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

// Prints ours beside theirs and whether the ratio meets the goal; returns that.
bool report(const char* what, double ours, double theirs, const char* unit, double goal)
{
    const double ratio = theirs > 0 ? ours / theirs : 0.0;
    const bool met = theirs > 0 && ratio <= goal;
    std::printf("  %-28s ours %9.1f %s   vips %9.1f %s   ratio %.2f (goal <= %.2f: %s)\n", what, ours, unit, theirs,
                unit, ratio, goal, met ? "met" : "not met");
    return met;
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
        QStringList raw;
        for (const QString& file : distinct)
            raw << rawPath(file);
        const Run oursRun =
            runChild(QStringList{QCoreApplication::applicationFilePath(), QStringLiteral("--ours"), QString::number(side), ours}
                     + raw);
        int oursFiles = 0;
        const qint64 oursBytes = folderBytes(ours, &oursFiles);
        QDir(ours).removeRecursively();

        // The same pixels as one picture for dzsave, joined beforehand.
        const QString joined = work.filePath(QStringLiteral("joined%1.v").arg(size));
        const Run joinRun = runChild({QStringLiteral("vips"), QStringLiteral("arrayjoin"), pictures.join(QLatin1Char(' ')),
                                      joined, QStringLiteral("--across"), QString::number(across)});
        const QString theirs = work.filePath(QStringLiteral("vips%1").arg(size));
        Run vipsRun;
        if (joinRun.ok)
            vipsRun = runChild({QStringLiteral("vips"), QStringLiteral("dzsave"), joined, theirs,
                                QStringLiteral("--tile-size"), QString::number(kTileSide), QStringLiteral("--overlap"),
                                QStringLiteral("0"), QStringLiteral("--depth"), QStringLiteral("onetile"),
                                QStringLiteral("--suffix"), QStringLiteral(".jpg[Q=75]")});
        QFile::remove(joined);
        int vipsFiles = 0;
        const qint64 vipsBytes = folderBytes(theirs + QStringLiteral("_files"), &vipsFiles)
                               + QFileInfo(theirs + QStringLiteral(".dzi")).size();
        QDir(theirs + QStringLiteral("_files")).removeRecursively();
        QFile::remove(theirs + QStringLiteral(".dzi"));

        std::printf("%s x %s (%d pictures): ours %s, %d files, %.0f MB; vips %s, %d files, %.0f MB (joining the "
                    "pictures for it: %.1f s, not counted)\n",
                    qPrintable(size), qPrintable(size), across * across, oursRun.ok ? "complete" : "FAILED", oursFiles,
                    oursBytes / 1e6, vipsRun.ok ? "complete" : "FAILED", vipsFiles, vipsBytes / 1e6, joinRun.seconds);
        if (!oursRun.ok || !vipsRun.ok) {
            allMet = false;
            continue;
        }
        allMet = report("wall time", oursRun.seconds, vipsRun.seconds, "s ", 1.0) && allMet;
        allMet = report("peak memory", oursRun.peakMB, vipsRun.peakMB, "MB", 1.0) && allMet;
        if (side == 16384) {
            oursPeak16 = oursRun.peakMB;
        } else if (oursPeak16 > 0.0) {
            const double growth = oursRun.peakMB / oursPeak16;
            std::printf("  %-28s %.3f times ours at 16k, for 16 times the pixels (goal <= %.2f: %s)\n",
                        "peak memory at 64k", growth, kBoundedGrowth, growth <= kBoundedGrowth ? "met" : "not met");
            allMet = allMet && growth <= kBoundedGrowth;
        }
    }
    std::printf("All goals %s\n", allMet ? "met" : "not met");
    return 0;
}
