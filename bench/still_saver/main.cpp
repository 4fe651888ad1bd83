// The media saver on a 2592 x 1944 still, RGB8 and RGB16, TIFF and JPEG:
// - worker time per file: what the saver's thread does with a queued bitmap (write to a temporary
//   beside the target, flush it to the disk, rename into place, flush the folder), as a ratio to
//   FreeImage_Save of the identical bitmap flushed the same way, measured in the same run (goal:
//   at most 1.1). The flushes are what makes a still survive a power cut; a save without them is
//   printed beside (no goal);
// - GUI-thread time per request: naming, copying the still, coding its metadata and queueing it,
//   inside the emission of the bus's save request, as a ratio to a memcpy of the still measured
//   in the same run (goal: at most 3). Requests and reference copies take turns, each after the
//   same pause, so that both meet the caches and memory as an operator's still request does; the
//   copy goes into a buffer written before, as the saver's copy goes into a recycled one. A memcpy
//   repeated back to back, source and target hot in the caches, is printed beside it with the
//   ratio to it (no goal: a request's still has left the caches since it was last touched);
// - a burst of 25 stills: the GUI time of each request, with the queue's fill before it. While
//   fewer than 20 are queued a request must not wait for the writer, nor hold the GUI thread
//   longer than a frame interval at 30 frames/s (goal: 33.3 ms).
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise, so it needs no display.

#include "TaSnapshotMediaSaver.h"
#include "TaStillBitmap.h"
#include "ZuAppSettings.h"
#include "ZuImage.h"
#include "ZuImageTools.h"
#include "ZuMediaInfo.h"
#include "ZuSignalCenter.h"

#include <FreeImage.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QUndoStack>
#include <QWidget>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 2592;
constexpr int kHeight = 1944;
constexpr int kRepeats = 7;
// Between two measured requests or copies: the writer finishes and the file system settles, so
// that each figure is its own and not the tail of the work before it.
constexpr int kSettleMs = 300;
// After the pause the core is kept busy this long, so that neither a request nor a copy pays
// for waking it.
constexpr int kWakeMs = 20;
constexpr int kBurst = 25;

ZuImage makeStill(int bits)
{
    ZuImage image(kWidth, kHeight, 3, bits == 16 ? ZuImage::Depth16 : ZuImage::Depth8);
    quint32 noise = 12345;
    for (int y = 0; y < kHeight; ++y) {
        uchar* row = image.getScanLine(y);
        for (int x = 0; x < kWidth * 3; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int value = ((x / 3 + y) & 0xff) ^ int((noise >> 28) & 0x7);
            if (bits == 16)
                reinterpret_cast<quint16*>(row)[x] = quint16(value * 257);
            else
                row[x] = uchar(value);
        }
    }
    return image;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One memcpy of a still of that many bytes repeated back to back, the median of a few.
double hotMemcpyMs(size_t bytes)
{
    std::vector<uchar> source(bytes, 7);
    std::vector<uchar> target(bytes);
    std::vector<double> times;
    for (int run = 0; run < 15; ++run) {
        source[size_t(run) % bytes] = uchar(run);
        QElapsedTimer clock;
        clock.start();
        std::memcpy(target.data(), source.data(), bytes);
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    volatile uchar sink = target[bytes / 2];
    (void)sink;
    return median(times);
}

double elapsedMs(const QElapsedTimer& clock)
{
    return clock.nsecsElapsed() / 1e6;
}

void flushToDisk(const QString& path, int extraFlags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | extraFlags);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The reference of the worker: the same bitmap saved by the image library alone, then flushed to
// the disk with its folder as the worker's atomic write flushes them.
double durablePlainSaveMs(int code, FIBITMAP* bitmap, const QString& path, int flags, double& bareMs)
{
    QElapsedTimer clock;
    clock.start();
    FreeImage_Save(FREE_IMAGE_FORMAT(code), bitmap, QFile::encodeName(path).constData(), flags);
    bareMs = elapsedMs(clock);
    flushToDisk(path, 0);
    flushToDisk(QFileInfo(path).absolutePath(), O_DIRECTORY);
    return elapsedMs(clock);
}

void settle()
{
    QThread::msleep(kSettleMs);
    QElapsedTimer busy;
    busy.start();
    while (busy.elapsed() < kWakeMs) {
    }
}

// The reference of a request: one memcpy of the still into a buffer of its size that was
// written before.
class StillCopy
{
public:
    explicit StillCopy(const ZuImage& still) : m_still(still), m_target(size_t(still.getByteSize()), 1) {}
    double copyMs()
    {
        QElapsedTimer clock;
        clock.start();
        std::memcpy(m_target.data(), m_still.getData(), m_target.size());
        const double ms = elapsedMs(clock);
        volatile uchar sink = m_target[m_target.size() / 2];
        (void)sink;
        return ms;
    }

private:
    const ZuImage& m_still;
    std::vector<uchar> m_target;
};

void waitDrained(TaSnapshotMediaSaver* saver, int written)
{
    while (saver->writtenCount() < written) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
}

bool request(const ZuImage& image, const QString& name)
{
    ZuMediaInfo info = ZuMediaInfo::createImageInfo(image.getSize(), 1.0, QString());
    info.setParameter(ZuMediaInfo::ParamMediaKind, int(ZuMediaInfo::MediaImageSequence));
    bool handled = false;
    ZuAppStatus status;
    emit ZuSignalCenter::getInstance()->signalImageSaveRequest(&image, info, name, handled, status,
                                                               ZuMediaInfo::QualityHigh);
    return handled && status.isOk();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the desktop program does: image buffers, the saver's copies of stills among them, are
    // recycled rather than taken anew from the system.
    ZuImage::setUseMemPool(true, qint64(1) << 30);
    QTemporaryDir dataDir;
    QTemporaryDir media;
    qputenv("ORVANTA_DATA_DIR", dataDir.path().toUtf8());
    ZuAppSettings::initialize("Marvedel", "ORVANTA", 2, 3, 0, 455, "PELMORA ORVANTA", false);
    ZuAppSettings::setProfile(new QSettings(dataDir.filePath("bench.ini"), QSettings::IniFormat));
    ZuAppSettings::setValue("MediaPath", media.path());
    QUndoStack undoStack;
    auto* mainWindow = new QWidget;
    TaSnapshotMediaSaver::createInstance(&undoStack, mainWindow);
    emit ZuSignalCenter::getInstance()->signalAppAboutToStart();
    TaSnapshotMediaSaver* saver = TaSnapshotMediaSaver::instance();

    std::printf("still %d x %d, median of %d runs\n", kWidth, kHeight, kRepeats);
    std::printf("%-10s %10s %14s %7s %10s %11s %10s %11s %14s %8s\n", "case", "worker ms", "FreeImage ms", "ratio",
                "unflushed", "GUI ms/req", "memcpy ms", "GUI/memcpy", "hot memcpy ms", "GUI/hot");
    bool workerGoalMet = true;
    bool guiGoalMet = true;
    int written = 0;
    for (int bits : {8, 16}) {
        const ZuImage still = makeStill(bits);
        for (const char* format : {"tif", "jpg"}) {
            const bool jpeg = QByteArray(format) == "jpg";
            // JPEG holds 8 bits: a 16-bit still goes into it at 8 bits, as the saver does.
            const int fileBits = jpeg ? 8 : bits;
            ZuImage prepared(still);
            TaStillBitmap::prepare(prepared, fileBits, false);
            ZuAppStatus status;
            TaBitmapPtr bitmap = TaStillBitmap::build(prepared, status);
            const QString workerPath = media.filePath(QStringLiteral("worker.") + format);
            const QString plainPath = media.filePath(QStringLiteral("plain.") + format);
            const int code = ZuImage::findImageFormat(workerPath);
            const int flags = TaStillBitmap::saveFlags(code, 3);
            std::vector<double> worker, plain, unflushed, gui, copies;
            for (int run = 0; run < kRepeats; ++run) {
                QElapsedTimer clock;
                clock.start();
                ZuImageTools::genericSaver(workerPath, bitmap.get(), flags, code);
                worker.push_back(elapsedMs(clock));
                double bareMs = 0;
                plain.push_back(durablePlainSaveMs(code, bitmap.get(), plainPath, flags, bareMs));
                unflushed.push_back(bareMs);
            }
            ZuAppSettings::setValue("ST_ImgFormat", format);
            ZuAppSettings::setValue("ST_16BitColor", bits == 16);
            StillCopy reference(still);
            for (int run = 0; run < kRepeats; ++run) {
                // The request goes first in every other run, so that neither side always
                // follows the other.
                for (int turn = 0; turn < 2; ++turn) {
                    settle();
                    if ((turn == 0) != (run % 2 == 0)) {
                        copies.push_back(reference.copyMs());
                        continue;
                    }
                    QElapsedTimer clock;
                    clock.start();
                    request(still, QStringLiteral("gui%1%2/%3").arg(bits).arg(format).arg(run));
                    gui.push_back(elapsedMs(clock));
                    // The burst below shows requests beside a busy writer.
                    waitDrained(saver, ++written);
                }
            }
            const QString name = QStringLiteral("RGB%1 %2").arg(bits).arg(format);
            const double ratio = median(gui) / median(copies);
            guiGoalMet = guiGoalMet && ratio <= 3.0;
            const double workerRatio = median(worker) / median(plain);
            workerGoalMet = workerGoalMet && workerRatio <= 1.1;
            const double hotMs = hotMemcpyMs(size_t(still.getByteSize()));
            std::printf("%-10s %10.1f %14.1f %7.2f %10.1f %11.1f %10.2f %11.1f %14.2f %8.1f\n", qPrintable(name),
                        median(worker), median(plain), workerRatio, median(unflushed), median(gui), median(copies),
                        ratio, hotMs, median(gui) / hotMs);
        }
    }

    std::printf("worker at most 1.1 x the image library's save flushed to the disk as the worker flushes: %s\n",
                workerGoalMet ? "met" : "not met");
    std::printf("GUI time per request at most 3 x a memcpy of the still: %s\n", guiGoalMet ? "met" : "not met");

    // Burst: 25 RGB8 TIFF stills as fast as the GUI can request them.
    ZuAppSettings::setValue("ST_ImgFormat", "tif");
    ZuAppSettings::setValue("ST_16BitColor", false);
    const ZuImage still = makeStill(8);
    double maxBelowFull = 0;
    double maxAtFull = 0;
    int atFull = 0;
    QElapsedTimer total;
    total.start();
    for (int shot = 0; shot < kBurst; ++shot) {
        const int queued = saver->queuedCount();
        QElapsedTimer clock;
        clock.start();
        const bool ok = request(still, QStringLiteral("burst/%1").arg(shot));
        const double ms = elapsedMs(clock);
        if (!ok)
            std::printf("burst still %d was refused\n", shot);
        if (queued < TaSnapshotMediaSaver::kQueueCapacity) {
            maxBelowFull = std::max(maxBelowFull, ms);
        } else {
            maxAtFull = std::max(maxAtFull, ms);
            ++atFull;
        }
    }
    const double requestMs = elapsedMs(total);
    waitDrained(saver, written + kBurst);
    std::printf("burst of %d RGB8 TIFF: requests took %.0f ms, all written after %.0f ms\n", kBurst, requestMs,
                elapsedMs(total));
    std::printf("  longest GUI time with fewer than %d queued: %.1f ms (goal 33.3 ms, a frame at 30 frames/s: %s); "
                "%d requests met a full queue, longest %.1f ms\n",
                TaSnapshotMediaSaver::kQueueCapacity, maxBelowFull, maxBelowFull <= 1000.0 / 30 ? "met" : "not met",
                atFull, maxAtFull);
    delete mainWindow;
    return 0;
}
