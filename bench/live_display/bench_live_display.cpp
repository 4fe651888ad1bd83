// Live display in the main window: the simulated camera sends 1920 x 1080 frames, the device
// library makes each the kernel's live medium and the editor shows it. Measured at a frame-rate
// limit of 30 and at the camera's highest rate:
//  - frames shown per frame delivered by the camera (the camera numbers every frame it forms, so
//    frames it dropped for a full hand-over queue count as delivered and not shown);
//  - repaints of the view per frame delivered (several frames may meet one repaint);
//  - GUI-thread CPU time per shown frame, beside a memcpy of one frame measured in the same run
//    (goal: at most 5 memcpys, every delivered frame still shown).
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

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kWarmUpMs = 1500;
constexpr int kRunMs = 4000;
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

void measure(const char* label, TaGuiMainWindow& window, PaintCounter& painter, double copyMs)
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
    QObject::disconnect(delivered);
    QObject::disconnect(shown);
    Q_UNUSED(window);

    const double deliveredFrames = counts.seen ? double(counts.lastFrame - counts.firstFrame + 1) : 0.0;
    const double ratio = deliveredFrames > 0 ? counts.shown / deliveredFrames : 0.0;
    const double paintRatio = deliveredFrames > 0 ? (painter.paints - paintsBefore) / deliveredFrames : 0.0;
    const double cpuPerFrame = counts.shown > 0 ? cpuMs / counts.shown : 0.0;
    std::printf("  %-22s camera %6.1f frames/s, shown %6.1f frames/s, shown/delivered %.3f (goal 0.95: %s), "
                "repaints/delivered %.3f\n",
                label, deliveredFrames / seconds, counts.shown / seconds, ratio, ratio >= 0.95 ? "met" : "NOT met",
                paintRatio);
    const double copies = copyMs > 0 ? cpuPerFrame / copyMs : 0.0;
    std::printf("  %-22s GUI thread %.2f ms CPU per shown frame = %.1f x a memcpy of the frame (%.3f ms; goal 5: %s), "
                "%.0f %% of the GUI thread\n",
                "", cpuPerFrame, copies, copyMs, counts.shown > 0 && copies <= 5.0 ? "met" : "not met",
                cpuMs / (seconds * 10.0));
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

    const double copyMs = BenchReference::memcpyMs(size_t(kWidth) * kHeight * 3);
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
        measure("limit 30 frames/s", window, painter, copyMs);
        devices->setCameraParam(45, highestFps);
        const QByteArray label = QStringLiteral("limit %1 frames/s").arg(highestFps).toUtf8();
        measure(label.constData(), window, painter, copyMs);
        window.close();
    }
    return 0;
}
