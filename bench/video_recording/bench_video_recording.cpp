// Video recording of the simulated camera at 1280 x 720 and 1920 x 1080, 30 frames per second:
//  - frames in the file per frame the recording took (goal 1.0), and frames the camera delivered
//    meanwhile;
//  - GUI-thread CPU time per frame with the recording, beside live view alone in the same run;
//  - the writer encoding the same raw frames beside the ffmpeg program with the same encoder and
//    settings (H.264, preset veryfast, 4 Mbit/s, key frame every 60): ffmpeg's time / ours
//    (goal >= 0.9).
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "SimCameraDriver.h"
#include "SimDevicePlugin.h"
#include "TaDeviceSetManager.h"
#include "ZuAppSettings.h"
#include "ZuDeviceDirector.h"
#include "ZuImage.h"
#include "ZuPhotoDevice.h"
#include "ZuSignalCenter.h"
#include "iZuVideoWriter.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

constexpr int kFramesPerSecond = 30;
constexpr int kLiveMs = 3000;
constexpr int kRecordMs = 4000;
// At 30 frames per second this is three seconds of video; at 1920 x 1080 and three bytes a pixel
// the raw file takes about 560 MB.
constexpr int kRawFrames = 90;
constexpr quint64 kBitRate = 4000000;
constexpr int kRuns = 3;

TaDeviceSetManager* manager()
{
    return TaDeviceSetManager::getInstance();
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Runs the event loop, idle between events, so that the thread's CPU time is its work alone.
void runEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts by demuxing without decoding, over all streams, so the count equals the frames only for a
// file with one video stream and one packet per frame. Gives -1 when the file cannot be opened.
int packetsIn(const QString& path)
{
    AVFormatContext* demuxer = nullptr;
    if (avformat_open_input(&demuxer, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return -1;
    int packets = 0;
    AVPacket* packet = av_packet_alloc();
    while (av_read_frame(demuxer, packet) >= 0) {
        ++packets;
        // Each read hands over a new reference to the packet's data; without this the buffers
        // would leak.
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&demuxer);
    return packets;
}

// Shared between the frame handler in main(), which fills it, and the measurements, which read the
// counter before and after a stretch.
struct Delivered
{
    quint64 frames = 0;
    // Not owned. Null means that frames are only counted, which keeps the cost of copying out of
    // the CPU figures.
    std::vector<std::unique_ptr<ZuImage>>* keep = nullptr;
};

// GUI-thread CPU ms per delivered frame over a stretch of live view.
double guiMsPerFrame(int ms, Delivered& delivered, quint64& frames)
{
    const quint64 before = delivered.frames;
    const double cpu = threadCpuMs();
    runEvents(ms);
    frames = delivered.frames - before;
    // 180 ms of CPU time over 90 frames gives 2.0; a stretch without frames gives 0.0 instead of a
    // division by zero.
    return frames ? (threadCpuMs() - cpu) / frames : 0.0;
}

void benchSize(int resolution, const QSize& size, const QString& folder, Delivered& delivered)
{
    manager()->startLiveVideo(false);
    manager()->setCameraParam(ZuPhotoDeviceDriver::CamParamLiveResolution, resolution);
    manager()->setCameraParam(ZuPhotoDeviceDriver::CamParamFpsLimit, kFramesPerSecond);
    manager()->startLiveVideo(true);
    // The first second is not measured, so that starting the camera does not count towards the
    // live view figure.
    runEvents(1000);

    quint64 liveFrames = 0;
    const double liveMs = guiMsPerFrame(kLiveMs, delivered, liveFrames);

    const QString file = QStringLiteral("%1/%2x%3.mp4").arg(folder).arg(size.width()).arg(size.height());
    if (!manager()->setRenderFile(file, kFramesPerSecond, "0"_4cc).isOk() || !manager()->startVideoRecording(false).isOk()) {
        std::printf("%dx%d: the recording did not start\n", size.width(), size.height());
        return;
    }
    quint64 recordedFrames = 0;
    const double recordingMs = guiMsPerFrame(kRecordMs, delivered, recordedFrames);
    QElapsedTimer stopping;
    stopping.start();
    // No separate call ends the recording: the counts and the file are read only after this
    // returns, and its duration is printed as the stopping time.
    manager()->startLiveVideo(false);
    const qint64 stopMs = stopping.elapsed();

    auto* camera = qobject_cast<SimCameraDriver*>(manager()->getActiveCamera()->getDriver());
    const SimCameraDriver::RecordingCounts counts = camera->lastRecording();
    const int inFile = packetsIn(file);
    // With 120 frames taken, a single one missing gives 119 / 120 = 0.992, below the 0.999 that
    // counts as met. Nothing taken gives 0, and an unreadable file a negative ratio.
    const double ratio = counts.taken ? double(inFile) / counts.taken : 0.0;
    std::printf("%dx%d at %d fps: %d frames in the file of %llu taken (%llu dropped), camera delivered %llu: "
                "file/taken %.3f (goal 1.0: %s)\n",
                size.width(), size.height(), kFramesPerSecond, inFile, qulonglong(counts.taken),
                qulonglong(counts.dropped), qulonglong(recordedFrames), ratio, ratio >= 0.999 ? "met" : "not met");
    std::printf("    GUI thread per frame: %.3f ms recording, %.3f ms live view alone (x%.2f); stopping took %lld ms\n",
                recordingMs, liveMs, liveMs > 0 ? recordingMs / liveMs : 0.0, stopMs);
}

// The same raw frames through the writer and through the ffmpeg program.
void benchEncoding(const QSize& size, const QString& folder, std::vector<std::unique_ptr<ZuImage>>& frames)
{
    if (frames.empty()) {
        std::printf("no frames for the encoding comparison\n");
        return;
    }
    const QString raw = QStringLiteral("%1/raw_%2x%3.rgb").arg(folder).arg(size.width()).arg(size.height());
    {
        // Written row by row, width * 3 bytes each (3840 at 1280 pixels), so that no row padding
        // gets in. The scope closes the file, and so flushes it, before ffmpeg reads it.
        QFile file(raw);
        file.open(QIODevice::WriteOnly);
        for (const auto& frame : frames)
            for (int y = 0; y < frame->getHeight(); ++y)
                file.write(reinterpret_cast<const char*>(frame->getScanLine(y)), frame->getWidth() * 3);
    }
    // The best of three runs each: other work on the computer only ever makes a run slower.
    double oursMs = 1e12;
    double ffmpegMs = 1e12;
    bool ok = true;
    bool ran = true;
    // Ends at the first failure; the two flags then tell which side failed.
    for (int run = 0; run < kRuns && ok && ran; ++run) {
        const QString ours = folder + QStringLiteral("/ours.mp4");
        QList<std::shared_ptr<iZuVideoWriter>> writers;
        // Receivers add their writers to the list during the emit, so they must be connected
        // directly. An empty list yields a null writer below, which counts as a failure of the
        // writer.
        emit ZuSignalCenter::getInstance()->signalVideoWriterRequest(ours, writers);
        QElapsedTimer timer;
        timer.start();
        std::shared_ptr<iZuVideoWriter> writer = writers.value(0);
        ok = writer
             && writer->open(ours, size, qMakePair(kFramesPerSecond, 1), kBitRate, FourCC("avc1"), 0, QString()).isOk()
             && writer->start().isOk();
        // Whole microseconds: 1000000 / 30 = 33333, so frame 89 starts at 2966637.
        const qint64 frameUs = 1000000 / kFramesPerSecond;
        for (size_t k = 0; ok && k < frames.size(); ++k)
            ok = writer->addFrame(frames[k].get(), qint64(k) * frameUs, frameUs).isOk();
        // Finishing is inside the measured time, as ffmpeg's figure also runs until its file is
        // complete.
        ok = ok && writer->finish(0).isOk();
        oursMs = qMin(oursMs, timer.nsecsElapsed() / 1e6);

        QProcess ffmpeg;
        timer.restart();
        // Raw video has no header, so size, pixel format and rate must be given ahead of the
        // input. The key frame distance is 2 * 30 = 60, and -y lets each run overwrite the last
        // one's file.
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {"-y", "-v", "error", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s",
                      QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), "-r",
                      QString::number(kFramesPerSecond), "-i", raw, "-c:v", "libx264", "-preset", "veryfast", "-b:v",
                      QString::number(kBitRate), "-g", QString::number(2 * kFramesPerSecond), "-pix_fmt", "yuv420p",
                      folder + "/ffmpeg.mp4"});
        // Also false when the program cannot be started or takes longer than two minutes.
        ran = ffmpeg.waitForFinished(120000) && ffmpeg.exitCode() == 0;
        ffmpegMs = qMin(ffmpegMs, timer.nsecsElapsed() / 1e6);
    }
    if (!ok || !ran) {
        std::printf("%dx%d encoding: %s failed\n", size.width(), size.height(), ok ? "ffmpeg" : "the writer");
        return;
    }
    // Above 1 the writer is the faster: 900 ms for ffmpeg against 1000 ms for the writer gives
    // 0.90, just met.
    const double ratio = ffmpegMs / oursMs;
    std::printf("%dx%d encoding of %zu frames: writer %.0f ms, ffmpeg program %.0f ms: ffmpeg/writer %.2f (goal >= 0.9: %s)\n",
                size.width(), size.height(), frames.size(), oursMs, ffmpegMs, ratio, ratio >= 0.9 ? "met" : "not met");
}

} // namespace

int main(int argc, char** argv)
{
    // Qt reads this when the application object is built, so it must be set before.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir data;
    qputenv("ORVANTA_DATA_DIR", data.path().toUtf8());
    ZuAppSettings::initialize("Marvedel", "ORVANTA", 2, 3, 0, 455, "PELMORA ORVANTA", false);
    ZuAppSettings::setProfile(new QSettings(data.filePath("current.ini"), QSettings::IniFormat));
    SimDevicePlugin plugin;
    ZuDeviceDirector::registerPlugin(&plugin);
    ZuDeviceDirector::getInstance()->createPhotoDevices();
    if (!manager()->activateDeviceSet(SimCameraDriver::kDeviceName).isOk()) {
        std::printf("the simulated camera did not start\n");
        return 1;
    }

    std::vector<std::unique_ptr<ZuImage>> kept;
    Delivered delivered;
    // Without a context object the handler runs on whichever thread emits the signal. It refers to
    // locals of main().
    QObject::connect(manager(), &TaDeviceSetManager::signalLiveFrameReady, [&](ZuImage* frame, qulonglong) {
        ++delivered.frames;
        if (delivered.keep && delivered.keep->size() < size_t(kRawFrames)) {
            auto copy = std::make_unique<ZuImage>(*frame);
            delivered.keep->push_back(std::move(copy));
        }
    });

    // The camera's resolution setting with the picture size it must deliver, since the raw file
    // and both encoders rely on that size.
    const QList<QPair<int, QSize>> sizes{{2, QSize(1280, 720)}, {1, QSize(1920, 1080)}};
    for (const auto& entry : sizes) {
        benchSize(entry.first, entry.second, data.path(), delivered);
        kept.clear();
        delivered.keep = &kept;
        manager()->startLiveVideo(true);
        // 90 frames need about three seconds; after 20 the comparison goes on with those that
        // came, or reports that there are none.
        QDeadlineTimer deadline(20000);
        while (kept.size() < size_t(kRawFrames) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        delivered.keep = nullptr;
        manager()->startLiveVideo(false);
        benchEncoding(entry.second, data.path(), kept);
        // Frees the raw frames before the next size is measured.
        kept.clear();
    }
    // The plug-in lives on this stack, so the devices are released and it is unregistered before
    // it goes out of scope.
    TaDeviceSetManager::release();
    ZuDeviceDirector::release();
    ZuDeviceDirector::unregisterPlugin(&plugin);
    // Missed goals are only printed; they do not change the exit code.
    return 0;
}
