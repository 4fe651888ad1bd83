// What loads of image files made to cost a reader much take of this thread's processor time,
// beside an ordinary read measured in the same run: a PNG of 1000 x 700 pixels of 16-bit colour
// and alpha, as encoders write it (the fastest of five runs each). Goal: each hostile file within
// its multiple of the ordinary read, a small one for files refused or passed over from their
// headers and tables, a larger one for those whose text or segments are walked. Before their
// bounds these files took seconds each (0.8 s to 118 s).

#include "BenchReference.h"
#include "HostileImageFiles.h"
#include "ZuImage.h"
#include "ZuImageFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>

using namespace HostileImageFiles;

namespace {

constexpr int kRuns = 5;

double fastestLoadCpuMs(const QString& path)
{
    double fastest = std::numeric_limits<double>::max();
    for (int run = 0; run < kRuns; ++run) {
        ZuImage image;
        const double start = BenchReference::threadCpuMs();
        ZuImageFile::load(path, image);
        fastest = std::min(fastest, BenchReference::threadCpuMs() - start);
    }
    return fastest;
}

struct Hostile
{
    const char* name;
    // Multiples of the ordinary read that the load may take.
    double goal;
    // Writes the file to the path; false when it could not.
    std::function<bool(const QString& path, const QTemporaryDir& scratch)> write;
};

bool written(const QString& path, const QByteArray& bytes)
{
    return !bytes.isEmpty() && !writtenFile(path, bytes).isEmpty();
}

QList<Hostile> hostileFiles()
{
    const qint64 slack = ZuImageFile::kPngDataSlackBytes;
    const auto textChunks = [](int longComments, const char* type, int chunks, ChunkLayout layout) {
        return [=](const QString& path, const QTemporaryDir&) {
            return written(path, pngWithTextChunks(longComments, type, chunks, kSmallPacket, layout));
        };
    };
    const auto comments = [](int count, CommentPlace place) {
        return [=](const QString& path, const QTemporaryDir& scratch) {
            return written(path, jpegWithComments(scratch.filePath(QStringLiteral("plain.jpg")), count, place, {}));
        };
    };
    return {
        {"PNG 1 x 1, 256 MiB of zeros beyond its row", 3,
         [](const QString& path, const QTemporaryDir&) { return written(path, zeroPng(1, 1, 0, 8, qint64(256) << 20)); }},
        {"PNG 1000 x 700, one byte beyond the slack", 3,
         [slack](const QString& path, const QTemporaryDir&) { return written(path, zeroPng(1000, 700, 6, 16, slack + 1)); }},
        {"PNG, 1,000 compressed comments of 2 MB", 14,
         [](const QString& path, const QTemporaryDir&) { return written(path, pngWithLongComments(1000)); }},
        {"PNG, 100,000 empty zTXt after 4 of 1 MiB", 8, textChunks(4, "zTXt", 100000, ChunkLayout::Together)},
        {"PNG, 1,000,000 tEXt of one byte", 8, textChunks(0, "tEXt", 1000000, ChunkLayout::Together)},
        {"PNG, 1,000,000 tEXt after a comment of 1 MiB", 8, textChunks(1, "tEXt", 1000000, ChunkLayout::Together)},
        {"PNG, 4,256 tEXt cut out apart", 8,
         textChunks(0, "tEXt", 4000 + ZuImageFile::kMaxOtherTextChunks, ChunkLayout::Apart)},
        {"PNG, 2,000,000 empty XMP packets", 8, textChunks(0, "iTXt", 2000000, ChunkLayout::Together)},
        {"TIFF, an XMP packet of 64 MiB", 3,
         [](const QString& path, const QTemporaryDir&) { return writeTiffWithLongEntry(path, 700, 7, qint64(64) << 20); }},
        {"TIFF, a description of 64 MiB", 3,
         [](const QString& path, const QTemporaryDir&) { return writeTiffWithLongEntry(path, 270, 2, qint64(64) << 20); }},
        {"TIFF 1 x 2,000,000, a strip per row", 3,
         [](const QString& path, const QTemporaryDir&) {
             return writeTiffWithTables(path, {{256, 4, 1, 1}, {257, 4, 1, 2000000}, {277, 3, 1, 1}, {278, 4, 1, 1}},
                                        2000000, false);
         }},
        {"JPEG, 100,000 comments at the start", 8, comments(100000, CommentPlace::AtTheStart)},
        {"JPEG, 100,000 comments after the scan", 8, comments(100000, CommentPlace::AfterTheScan)},
        {"JPEG, 100,001 progressive scans", 3,
         [](const QString& path, const QTemporaryDir& scratch) {
             return written(path, jpegOfScans(scratch.filePath(QStringLiteral("progressive.jpg")), 100001));
         }},
    };
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir scratch;
    const QString ordinary = scratch.filePath(QStringLiteral("ordinary.png"));
    if (!scratch.isValid() || !written(ordinary, zeroPng(1000, 700, 6, 16))) {
        std::fprintf(stderr, "cannot write the files to a temporary folder\n");
        return 2;
    }
    const double referenceMs = fastestLoadCpuMs(ordinary);
    std::printf("ordinary read (PNG 1000 x 700, 16-bit colour and alpha): %.1f ms\n", referenceMs);
    std::printf("%-48s %9s %7s %6s\n", "file", "load ms", "ratio", "goal");
    bool met = true;
    for (const Hostile& hostile : hostileFiles()) {
        const QString path = scratch.filePath(QStringLiteral("hostile"));
        if (!hostile.write(path, scratch)) {
            std::fprintf(stderr, "cannot write %s\n", hostile.name);
            return 2;
        }
        const double loadMs = fastestLoadCpuMs(path);
        QFile::remove(path);
        const double ratio = loadMs / referenceMs;
        const bool within = ratio <= hostile.goal;
        met = met && within;
        std::printf("%-48s %9.1f %7.2f %6.0f%s\n", hostile.name, loadMs, ratio, hostile.goal,
                    within ? "" : "  beyond the goal");
    }
    std::printf("goal (each file within its multiple of the ordinary read): %s\n", met ? "met" : "NOT met");
    return met ? 0 : 1;
}
