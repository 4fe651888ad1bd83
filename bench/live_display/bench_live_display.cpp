// Live display in the main window: the simulated camera sends 1920 x 1080 frames, the device
// library makes each the kernel's live medium and the editor shows it. Measured at a frame-rate
// limit of 30 and at the camera's highest rate:
//  - frames shown per frame delivered by the camera (the camera numbers every frame it forms, so
//    frames it dropped for a full hand-over queue count as delivered and not shown);
//  - repaints of the view per frame delivered (several frames may meet one repaint);
//  - GUI-thread CPU time per shown frame, beside a memcpy of the frame on the GUI thread as it
//    arrives (goal: at most 5 memcpys, every delivered frame still shown). At 30 frames/s most of
//    the GUI thread's work is moving a screenful of pixels that another thread has just drawn
//    into memory it last wrote a frame ago; a memcpy in a tight loop, hot in the caches, costs a
//    fraction of what the same copy costs there, and swings apart from it with the computer's
//    state. So the reference is a memcpy of the very frames shown, taken on the GUI thread in the
//    same run at the same rate, right after the GUI thread's figure; the ratio to a hot memcpy is
//    printed beside it.
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "BenchReference.h"
#include "SimProgramEnvironment.h"
#include "TaCameraHandler.h"
#include "TaDeviceSetManager.h"
#include "TaGuiMainWindow.h"
#include "TaQuestionBox.h"
#include "TaZuGsView.h"
#include "ZuImage.h"
#include "ZuPhotoDevice.h"
#include "ZuSignalCenter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kWarmUpMs = 1500;
constexpr int kRunMs = 4000;
constexpr int kReferenceMs = 2000;
constexpr int kLiveResolution = 1; // 1920 x 1080 on the simulated camera

// Counts repaints of the view's viewport.
class PaintCounter : public QObject
{
public:
    long paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Copies every second delivered frame on the GUI thread into a buffer of the bench's own, which
// each copy finds as the copy two frames before left it, and times the copies.
class ArrivingFrameCopy
{
public:
    void take(const ZuImage& frame)
    {
        if (++m_frames % 2 != 0)
            return;
        const size_t bytes = size_t(frame.getByteSize());
        if (m_target.size() != bytes)
            m_target.assign(bytes, 0); // pages mapped before the first timed copy
        const double before = BenchReference::threadCpuMs();
        std::memcpy(m_target.data(), frame.getData(), bytes);
        m_cpuMs += BenchReference::threadCpuMs() - before;
        ++m_copies;
    }
    double perCopyMs() const { return m_copies > 0 ? m_cpuMs / m_copies : 0.0; }

private:
    std::vector<unsigned char> m_target;
    long m_frames = 0;
    long m_copies = 0;
    double m_cpuMs = 0;
};

struct Counts
{
    qulonglong firstFrame = 0;
    qulonglong lastFrame = 0;
    bool seen = false;
    long shown = 0;
};

void runFor(int ms)
{
    QTimer::singleShot(ms, qApp, &QCoreApplication::quit);
    QApplication::exec();
}

// The reference: while live view runs at the rate under test, right after the GUI thread's own
// figure was taken (the copies would disturb that), copies of the frames as they arrive.
double arrivingFrameCopyMs()
{
    ArrivingFrameCopy copies;
    const QMetaObject::Connection delivered =
        QObject::connect(TaDeviceSetManager::getInstance(), &TaDeviceSetManager::signalLiveFrameReady,
                         [&copies](ZuImage* frame, qulonglong) {
                             if (frame)
                                 copies.take(*frame);
                         });
    runFor(kReferenceMs);
    QObject::disconnect(delivered);
    return copies.perCopyMs();
}

void measure(const char* label, TaGuiMainWindow& window, PaintCounter& painter, double hotCopyMs)
{
    Counts counts;
    runFor(kWarmUpMs);
    const QMetaObject::Connection delivered =
        QObject::connect(TaDeviceSetManager::getInstance(), &TaDeviceSetManager::signalLiveFrameReady,
                         [&counts](ZuImage*, qulonglong frameNumber) {
                             if (!counts.seen)
                                 counts.firstFrame = frameNumber;
                             counts.seen = true;
                             counts.lastFrame = frameNumber;
                         });
    const QMetaObject::Connection shown = QObject::connect(
        ZuSignalCenter::getInstance(), &ZuSignalCenter::signalFrameReadyPlayout, [&counts](qint64) { ++counts.shown; });
    const long paintsBefore = painter.paints;
    const double cpuBefore = BenchReference::threadCpuMs();
    QElapsedTimer timer;
    timer.start();
    runFor(kRunMs);
    const double seconds = timer.nsecsElapsed() / 1e9;
    const double cpuMs = BenchReference::threadCpuMs() - cpuBefore;
    const long paints = painter.paints - paintsBefore;
    QObject::disconnect(delivered);
    QObject::disconnect(shown);
    Q_UNUSED(window);
    const double copyMs = arrivingFrameCopyMs();

    const double deliveredFrames = counts.seen ? double(counts.lastFrame - counts.firstFrame + 1) : 0.0;
    const double ratio = deliveredFrames > 0 ? counts.shown / deliveredFrames : 0.0;
    const double paintRatio = deliveredFrames > 0 ? paints / deliveredFrames : 0.0;
    const double cpuPerFrame = counts.shown > 0 ? cpuMs / counts.shown : 0.0;
    std::printf("  %-22s camera %6.1f frames/s, shown %6.1f frames/s, shown/delivered %.3f (goal 0.95: %s), "
                "repaints/delivered %.3f\n",
                label, deliveredFrames / seconds, counts.shown / seconds, ratio, ratio >= 0.95 ? "met" : "NOT met",
                paintRatio);
    const double copies = copyMs > 0 ? cpuPerFrame / copyMs : 0.0;
    std::printf("  %-22s GUI thread %.2f ms CPU per shown frame = %.1f x a memcpy of the arriving frame on the GUI "
                "thread (%.3f ms; goal 5: %s); %.1f x a hot memcpy (%.3f ms); %.0f %% of the GUI thread\n",
                "", cpuPerFrame, copies, copyMs, counts.shown > 0 && copyMs > 0 && copies <= 5.0 ? "met" : "not met",
                hotCopyMs > 0 ? cpuPerFrame / hotCopyMs : 0.0, hotCopyMs, cpuMs / (seconds * 10.0));
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dataDir;
    QTemporaryDir noTools;
    QApplication app(argc, argv);
    setUpSimProgramEnvironment(dataDir.path(), noTools.path());
    TaQuestionBox::setAnswerer([](const TaQuestionBox::Question&) { return QMessageBox::No; });

    const double hotCopyMs = BenchReference::memcpyMs(size_t(kWidth) * kHeight * 3);
    PaintCounter painter;
    int highestFps = 0;
    {
        TaGuiMainWindow window(nullptr, nullptr, Qt::Window);
        window.resize(1600, 1000);
        window.show();
        TaDeviceSetManager* devices = TaDeviceSetManager::getInstance();
        if (!devices->getActiveCamera()) {
            std::fprintf(stderr, "live_display: no simulated camera\n");
            return 1;
        }
        window.getGsView()->viewport()->installEventFilter(&painter);
        devices->setCameraParam(19, kLiveResolution);
        highestFps = devices->getActiveCamera()->getParamMinMax(45).second.toInt();

        std::printf("live_display: main window (%s), simulated camera at %d x %d, %d s per rate\n",
                    qPrintable(QApplication::platformName()), kWidth, kHeight, kRunMs / 1000);
        devices->setCameraParam(45, 30);
        measure("limit 30 frames/s", window, painter, hotCopyMs);
        devices->setCameraParam(45, highestFps);
        const QByteArray label = QStringLiteral("limit %1 frames/s").arg(highestFps).toUtf8();
        measure(label.constData(), window, painter, hotCopyMs);
        window.close();
    }
    return 0;
}
