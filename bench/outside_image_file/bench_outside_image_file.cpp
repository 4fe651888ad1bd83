// bench_outside_image_file [folder]: makes the slowest files within the bounds of image files that
// this system's own writer makes (a progressive colour JPEG whose working bytes come near
// ZuImageFile::kMaxReadBytes, the same sent in 32 scans, a baseline JPEG and a grey PNG of
// ZuImageFile::kMaxPixels, a PNG of 16-bit colour and alpha at ZuImageFile::kMaxImageBytes) and
// reads each through ZuOutsideImageFile, printing the decoder process's CPU time beside its budget,
// the largest peak memory of any decoder so far beside the file's memory budget, and the wall
// time. A file the budget refuses is printed as such: the budget must let every one of them
// through with a margin (goal: each within half its budget). Takes a few minutes and about 5 GB of memory.

#include "ZuImage.h"
#include "ZuImageDecodeBudget.h"
#include "ZuImageFile.h"
#include "ZuOutsideImageFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <sys/resource.h>

namespace {

constexpr int kJpegProgressive = 0x2000;
constexpr int kJpegQuality = 90;

// Texture that compresses like a photograph's: detail at every scale, no long runs.
void fillTextured(ZuImage& image)
{
    quint32 state = 12345;
    const int rowBytes = image.getWidth() * image.getBytesPerPixel();
    for (int y = 0; y < image.getHeight(); ++y) {
        uchar* row = image.getScanLine(y);
        for (int x = 0; x < rowBytes; ++x) {
            state = state * 1664525u + 1013904223u;
            row[x] = uchar(((x / 7 + y / 5) & 0x7F) + (state >> 27));
        }
    }
}

struct Usage
{
    double cpuMs = 0;
    long maxRssKb = 0;
};

Usage childrenUsage()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return {usage.ru_utime.tv_sec * 1e3 + usage.ru_utime.tv_usec / 1e3 + usage.ru_stime.tv_sec * 1e3
                + usage.ru_stime.tv_usec / 1e3,
            usage.ru_maxrss};
}

// The declared image, as the decoder judges it, read in-process.
ZuImageFileDeclared declaredOf(const QString& path)
{
    ZuImageFileDeclared found;
    ZuImage image;
    ZuImageFile::load(path, image, nullptr, [&found](const ZuImageFileDeclared& declared) {
        found = declared;
        return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("header only"), QString());
    });
    return found;
}

// Every file read within half its budget: the margin the budget is meant to keep.
bool goalMet = true;

void measure(const QString& name, const QString& path)
{
    const ZuImageFileDeclared declared = declaredOf(path);
    const ZuImageDecodeBudget budget;
    const Usage before = childrenUsage();
    QElapsedTimer wall;
    wall.start();
    ZuImage image;
    const ZuAppStatus status = ZuOutsideImageFile::load(path, image);
    const qint64 wallMs = wall.elapsed();
    const Usage after = childrenUsage();
    std::printf("%-44s %7.1f MB file, %7.1f MB working: CPU %8.0f ms of %8lld ms budget (%4.1f %%), "
                "peak so far %6.0f MB, budget %6.0f MB, wall %7lld ms  %s\n",
                qPrintable(name), QFile(path).size() / 1e6, declared.readBytes / 1e6, after.cpuMs - before.cpuMs,
                budget.cpuMilliseconds(declared), 100.0 * (after.cpuMs - before.cpuMs) / budget.cpuMilliseconds(declared),
                after.maxRssKb / 1024.0, budget.memoryBytes(declared) / 1048576.0, wallMs,
                status.isOk() ? "read" : qPrintable(status.getMessage()));
    std::fflush(stdout);
    goalMet = goalMet && status.isOk() && 2 * (after.cpuMs - before.cpuMs) <= budget.cpuMilliseconds(declared);
}

void make(const QString& name, const QString& path, int width, int height, int channels, ZuImage::BitDepth depth,
          int flags, const std::function<QByteArray(const QByteArray&)>& rewrite = nullptr)
{
    {
        ZuImage image(width, height, channels, depth);
        fillTextured(image);
        ZuImageSaveOptions options;
        options.saveFlags = flags;
        if (ZuImageFile::save(image, path, options).isError()) {
            std::printf("%s: cannot be written\n", qPrintable(name));
            return;
        }
    }
    if (rewrite) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = rewrite(file.readAll());
        file.close();
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    measure(name, path);
    QFile::remove(path);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir scratch(argc > 1 ? QString::fromLocal8Bit(argv[1]) + QStringLiteral("/outside-XXXXXX")
                                   : QString());
    const QString dir = scratch.path();
    // The first-pass scan of most bytes sent again until the file has 32 scans: each copy is
    // decoded over the whole image, as an encoder's script of many scans would have it.
    const auto in32Scans = [](const QByteArray& jpeg) {
        const QByteArray startOfScan("\xFF\xDA", 2);
        int largest = -1;
        int largestBytes = 0;
        for (int at = jpeg.indexOf(startOfScan); at >= 0;) {
            const int next = jpeg.indexOf(startOfScan, at + 2);
            const int components = uchar(jpeg[at + 4]);
            const int successive = uchar(jpeg[at + 5 + 2 * components + 2]);
            // Up to the next scan or the tables before it: a progressive file's tables are
            // written for each scan.
            const int tables = jpeg.indexOf(QByteArray("\xFF\xC4", 2), at + 2);
            const int end = next < 0 ? jpeg.size() - 2 : (tables >= 0 && tables < next ? tables : next);
            const int bytes = end - at;
            if ((successive >> 4) == 0 && bytes > largestBytes) {
                largest = at;
                largestBytes = bytes;
            }
            at = next;
        }
        const QByteArray scan = jpeg.mid(largest, largestBytes);
        return jpeg.left(largest + largestBytes) + scan.repeated(ZuImageFile::kMaxJpegScans - jpeg.count(startOfScan))
               + jpeg.mid(largest + largestBytes);
    };
    // 6 working bytes per pixel of 4:2:0 colour (3 of pixels, 3 of coefficients) up to 1e9 bytes,
    // 3 of grey.
    make(QStringLiteral("progressive colour JPEG, 12,800 x 12,800"), dir + "/p.jpg", 12800, 12800, 3,
         ZuImage::Depth8, kJpegProgressive | kJpegQuality);
    make(QStringLiteral("the same in 32 scans"), dir + "/p32.jpg", 12800, 12800, 3, ZuImage::Depth8,
         kJpegProgressive | kJpegQuality, in32Scans);
    make(QStringLiteral("progressive grey JPEG, 17,320 x 17,320, 32 scans"), dir + "/g32.jpg", 17320, 17320, 1,
         ZuImage::Depth8, kJpegProgressive | kJpegQuality, in32Scans);
    make(QStringLiteral("baseline grey JPEG, 17,320 x 17,320"), dir + "/b.jpg", 17320, 17320, 1, ZuImage::Depth8,
         kJpegQuality);
    make(QStringLiteral("baseline colour JPEG, 10,000 x 10,000"), dir + "/c.jpg", 10000, 10000, 3, ZuImage::Depth8,
         kJpegQuality);
    make(QStringLiteral("grey PNG, 17,320 x 17,320"), dir + "/g.png", 17320, 17320, 1, ZuImage::Depth8, 0);
    make(QStringLiteral("16-bit colour and alpha PNG, 10,600 x 10,600"), dir + "/a.png", 10600, 10600, 4,
         ZuImage::Depth16, 0);
    std::printf("  goal: every file read within half its processor-time budget -> %s\n", goalMet ? "met" : "not met");
    return 0;
}
