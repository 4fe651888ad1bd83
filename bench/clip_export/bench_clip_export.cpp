// Clip export of 300 frames at 1280 x 720 from a video medium: frames per second of the export
// (the medium stepped frame by frame, each frame taken from the kernel image and written by the
// mp4 writer) beside the ffmpeg program transcoding the same clip with the same encoder, bit
// rate, size, key-frame distance and thread count (H.264, preset veryfast, the bit rate the
// export dialog gives "Medium", a key frame every 50, threads chosen by the encoder). Goal:
// export rate / ffmpeg's rate >= 1.0. Best of three runs each, alternating, since other work on
// the computer only ever makes a run slower.
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "TaClipExportRules.h"
#include "TaClipExporter.h"
#include "ZuAppSettings.h"
#include "ZuImage.h"
#include "ZuSignalCenter.h"
#include "iZuVideoWriter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QUndoStack>
#include <cstdio>
#include <sys/resource.h>

namespace {

const QSize kSize(1280, 720);
constexpr int kFrames = 300;
constexpr int kFramesPerSecond = 25;
constexpr int kRuns = 3;

// A clip whose content moves in every frame, so that the encoder has real work to do.
bool writeSource(const QString& path)
{
    QList<std::shared_ptr<iZuVideoWriter>> writers;
    emit ZuSignalCenter::getInstance()->signalVideoWriterRequest(path, writers);
    if (writers.isEmpty())
        return false;
    const std::shared_ptr<iZuVideoWriter> writer = writers.first();
    bool ok = writer->open(path, kSize, qMakePair(kFramesPerSecond, 1), 8000000, FourCC("avc1"), 0, QString()).isOk()
              && writer->start().isOk();
    ZuImage frame(kSize.width(), kSize.height(), 3, ZuImage::Depth8);
    for (int k = 0; k < kFrames && ok; ++k) {
        for (int y = 0; y < kSize.height(); ++y) {
            uchar* row = frame.getScanLine(y);
            for (int x = 0; x < kSize.width(); ++x) {
                const int wave = ((x * 7 + y * 3 + k * 11) ^ (x * y / 97 + k)) & 0xFF;
                row[3 * x] = uchar(wave);
                row[3 * x + 1] = uchar((y + 2 * k) & 0xFF);
                row[3 * x + 2] = uchar((x / 5 + wave / 2) & 0xFF);
            }
        }
        ok = writer->addFrame(&frame, qint64(k) * 1000000 / kFramesPerSecond, 1000000 / kFramesPerSecond).isOk();
    }
    return writer->finish(0).isOk() && ok;
}

// CPU time of this process (self) or of its finished children, in milliseconds.
double cpuMs(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    qputenv("ORVANTA_DATA_DIR", folder.path().toUtf8());
    ZuAppSettings::initialize("Marvedel", "ORVANTA", 2, 3, 0, 455, "PELMORA ORVANTA", false);
    ZuAppSettings::setProfile(new QSettings(folder.filePath("current.ini"), QSettings::IniFormat));
    // As the program keeps them: a frame's pictures reuse the last frame's buffers.
    ZuImage::setUseMemPool(true, qint64(1) << 30);

    const QString source = folder.filePath("source.mp4");
    bool handled = false;
    ZuAppStatus status;
    if (writeSource(source))
        emit ZuSignalCenter::getInstance()->signalMediaLoadRequest(source, true, handled, status);
    if (!handled || !status.isOk()) {
        std::printf("clip export: no source clip (%s)\n", qPrintable(status.getMessage()));
        return 1;
    }
    const QList<TaClipExporter::Compressor> compressors = TaClipExporter::listCompressors(folder.filePath("out.mp4"));
    const FourCC h264("avc1");
    bool hasH264 = false;
    for (const TaClipExporter::Compressor& compressor : compressors)
        hasH264 = hasH264 || compressor.fourCC == h264.value();
    if (!hasH264) {
        std::printf("clip export: FFmpeg offers no H.264 encoder\n");
        return 1;
    }
    const quint64 bitRate = TaClipExportRules::bitRate(kSize.width(), kSize.height(), kFramesPerSecond, 1.0);

    QUndoStack undoStack;
    double exportMs = 1e12;
    double ffmpegMs = 1e12;
    double exportCpuMs = 1e12;
    double ffmpegCpuMs = 1e12;
    for (int run = 0; run < kRuns; ++run) {
        const QString ours = folder.filePath("ours.mp4");
        TaClipExporter exporter(&undoStack);
        QElapsedTimer timer;
        timer.start();
        const double cpuBefore = cpuMs(RUSAGE_SELF);
        const ZuAppStatus opened = exporter.setExportData(QStringLiteral("H.264"), ours, 0, kFrames - 1, kSize.width(),
                                                          kSize.height(), kFramesPerSecond, bitRate, h264);
        if (!opened.isOk() || !exporter.run(false) || exporter.writtenFrames() != kFrames) {
            std::printf("clip export: the export failed (%s, %d frames)\n", qPrintable(opened.getMessage()),
                        exporter.writtenFrames());
            return 1;
        }
        exportMs = qMin(exportMs, timer.nsecsElapsed() / 1e6);
        exportCpuMs = qMin(exportCpuMs, cpuMs(RUSAGE_SELF) - cpuBefore);
        undoStack.clear();

        QProcess ffmpeg;
        const double childrenBefore = cpuMs(RUSAGE_CHILDREN);
        timer.restart();
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {"-y", "-v", "error", "-i", source, "-an", "-c:v", "libx264", "-preset", "veryfast", "-b:v",
                      QString::number(bitRate), "-g", QString::number(2 * kFramesPerSecond), "-threads", "0", "-s",
                      QStringLiteral("%1x%2").arg(kSize.width()).arg(kSize.height()), "-pix_fmt", "yuv420p",
                      folder.filePath("ffmpeg.mp4")});
        if (!ffmpeg.waitForFinished(300000) || ffmpeg.exitCode() != 0) {
            std::printf("clip export: the ffmpeg program failed\n");
            return 1;
        }
        ffmpegMs = qMin(ffmpegMs, timer.nsecsElapsed() / 1e6);
        ffmpegCpuMs = qMin(ffmpegCpuMs, cpuMs(RUSAGE_CHILDREN) - childrenBefore);
    }
    const double exportFps = kFrames * 1000.0 / exportMs;
    const double ffmpegFps = kFrames * 1000.0 / ffmpegMs;
    const double ratio = exportFps / ffmpegFps;
    std::printf("clip export of %d frames at %dx%d, H.264 at %llu bit/s: export %.1f frames/s, ffmpeg program %.1f "
                "frames/s: export/ffmpeg %.2f (goal >= 1.0: %s)\n",
                kFrames, kSize.width(), kSize.height(), static_cast<unsigned long long>(bitRate), exportFps, ffmpegFps,
                ratio, ratio >= 1.0 ? "met" : "not met");
    std::printf("    CPU time per frame: export %.1f ms, ffmpeg program %.1f ms\n", exportCpuMs / kFrames,
                ffmpegCpuMs / kFrames);
    return 0;
}
