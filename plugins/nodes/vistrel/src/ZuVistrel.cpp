/*
 * Puts the pipeline's frames on the screen and applies the client's window and zoom settings. A
 * frame enters through setImageDataInternal(), passes the slot, and showWaiting() hands it to
 * showFrame(), which updates the kernel image, the zoom and the two labels, or turns to
 * showBlack() when there is no picture. Parameters take a separate path through
 * setNodeParamInternal(). Both paths drive the same manipulator, so a new medium or a new frame
 * size replaces a zoom that a client has set.
 */
#include "ZuVistrel.h"

#include "DeviceParamDescr.h"
#include "ZUKernelImage.h"
#include "ZuFrameLimits.h"
#include "ZuGsEditor.h"
#include "ZuGsEditorWindow.h"
#include "ZuImage.h"
#include "ZuKernelData.h"
#include "ZuMediaInfo.h"
#include "ZuSignalCenter.h"
#include "ZuVistrelOverlay.h"
#include "ZurGsManipMain.h"
#include "ZurGsView.h"

#include <QApplication>
#include <QFrame>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QScreen>
#include <QThread>
#include <chrono>

namespace {

const QSize kBlackFrameSize(640, 480);
const QString kZero = QStringLiteral("0");

const QList<Qt::GestureType> kGestures{Qt::TapGesture, Qt::TapAndHoldGesture, Qt::PanGesture, Qt::PinchGesture,
                                       Qt::SwipeGesture};

// The size of the black picture shown in place of a missing frame: the size of the pending
// record's image when it is one a frame of the stream could have, else 640 x 480.
QSize blackFrameSize(const std::shared_ptr<ZuMediaInfo>& record)
{
    // A size is used only if both sides are at least 1 and within the limits. A variant that holds
    // no size reads as -1 x -1 and so falls back as well. The byte count takes 3 bytes per pixel,
    // 1920 x 1080 giving 6,220,800, and is worked out in 64 bits so that large sides cannot
    // overflow it.
    if (!record)
        return kBlackFrameSize;
    const QSize size = record->getParameter(ZuMediaInfo::ParamImageSize).toSize();
    const ZuFrameLimits limits;
    if (size.width() < 1 || size.height() < 1 || quint32(size.width()) > limits.maxWidth
        || quint32(size.height()) > limits.maxHeight || qint64(size.width()) * size.height() * 3 > limits.maxPayloadBytes)
        return kBlackFrameSize;
    return size;
}

} // namespace

// A steady clock does not jump when the system time is set, so differences between two readings
// stay meaningful.
qint64 ZuVistrel::monotonicUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

ZuVistrel::ZuVistrel()
    : ZuVistrelNode(QStringLiteral("ZuVistrel::ZuVistrel")), m_clock(&ZuVistrel::monotonicUs)
{
    ZuGsEditor* editor = ZuGsEditor::getInstance();
    // A throw from here on skips this class's destructor but still runs the base class's, which
    // gives up the claim to be the process's display node. A later attempt can therefore succeed.
    if (editor->scene() || editor->getEditorWindow())
        throw ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("The image editor of this process belongs to a window already"),
                          QStringLiteral("ZuVistrel::ZuVistrel"));
    // The one step that may fail comes first, before anything has been taken.
    auto kernelImage = std::make_unique<ZUKernelImage>(kBlackFrameSize.width(), kBlackFrameSize.height(), 3,
                                                       ZuImage::Depth8);

    m_window = new QFrame(nullptr, Qt::WindowFlags());
    m_scene = new QGraphicsScene(this);
    m_scene->addItem(editor);
    ZUKernelImage* image = kernelImage.release();
    ZuKernelData::getInstance()->setImage(image);
    image->enableConnections(true, 0);
    image->initialize(QColor(QStringLiteral("red")), true);
    editor->addEditorWindow();

    // The view is created as a child of the window, so deleting the window deletes the view too.
    m_window->setGeometry(kInitialGeometry);
    m_view = new ZurGsView(m_scene, m_window);
    m_manipulator = new ZurGsManipMain(m_view, this, nullptr);
    editor->setManipulator(m_manipulator);
    emit ZuSignalCenter::getInstance()->signalMediaLoaded();

    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(1);
    m_view->setSizePolicy(policy);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_window->show();
    for (Qt::GestureType gesture : kGestures) {
        m_view->grabGesture(gesture);
        m_view->viewport()->grabGesture(gesture);
    }

    // The labels hang on the editor window, so they can be made only after addEditorWindow()
    // above.
    m_frameRateLabel = makeVistrelOverlay(editor->getEditorWindow(), QPointF(10, 30));
    m_latencyLabel = makeVistrelOverlay(editor->getEditorWindow(), QPointF(10, 45));
    addParameters(WindowShown);
}

ZuVistrel::~ZuVistrel()
{
    delete m_frameRateLabel;
    delete m_latencyLabel;
    delete m_window;
    // The scene is a child of this node and is destroyed in the QObject destructor, after this
    // body, together with every item it still holds. The editor therefore has to leave the scene
    // here.
    if (ZuGsEditor::hasInstance()) {
        ZuGsEditor* editor = ZuGsEditor::getInstance();
        // Clears the manipulator only while it is still this node's own.
        if (editor->getManipulator() == m_manipulator)
            editor->setManipulator(nullptr);
        editor->removeEditorWindow();
        // The editor is the process's: it outlives this node's scene, for the next display node.
        if (editor->scene() == m_scene)
            m_scene->removeItem(editor);
    }
    m_pendingRecord.reset();
}

QString ZuVistrel::frameRateText() const
{
    return m_frameRateLabel->text();
}

QString ZuVistrel::latencyText() const
{
    return m_latencyLabel->text();
}

// Without any screen the result is an empty rectangle, which fittedValue() takes as "leave the
// value as it is".
QRect ZuVistrel::screenGeometry() const
{
    const QScreen* screen = m_window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

// Works in three steps: check the value, fit it to the screen and apply it, then store it. The
// fitted value is what gets stored, so a client reads back where the window was really put. An id
// without a case returns before anything is stored.
ZuAppStatus ZuVistrel::setNodeParamInternal(std::weak_ptr<DeviceParamDescr> parameter, const QVariant& value)
{
    const QString source = QStringLiteral("ZuVistrel::setNodeParamInternal");
    ZuAppStatus status;
    const std::shared_ptr<DeviceParamDescr> descriptor = checkedParameter(parameter, value, source, status);
    if (!descriptor)
        return status;
    const QVariant taken = fittedValue(descriptor->getId(), value, m_window->size(), screenGeometry());
    switch (descriptor->getId()) {
    case ParamPosition:
        m_window->move(taken.toPoint());
        break;
    case ParamSize:
        // Size travels as a point, x being the width and y the height.
        m_window->resize(taken.toPoint().x(), taken.toPoint().y());
        break;
    case ParamFullscreen:
        if (value.toBool())
            m_window->showFullScreen();
        else
            m_window->showNormal();
        break;
    case ParamZoom: {
        // Zero is not a factor but the choice of fit-to-window; 1.5 would be a free zoom of 1.5.
        const double zoom = value.toDouble();
        if (zoom != 0.0)
            m_manipulator->setZoomMode(ZurGsManipMain::FreeZoom, zoom, true);
        else
            m_manipulator->setZoomMode(ZurGsManipMain::FitToWindow, 0.0, true);
        break;
    }
    default:
        return notTaken(*descriptor, source);
    }
    return descriptor->setValue(taken);
}

ZuAppStatus ZuVistrel::setImageDataInternal(std::shared_ptr<ZuImage> image, std::shared_ptr<ZuMediaInfo> media)
{
    // Only the frame that finds the slot empty queues a call. If three frames arrive before the
    // GUI thread gets to it, one call is queued, it shows the third, and two count as dropped.
    const bool firstWaiting = m_slot.put(std::move(image), std::move(media));
    if (QThread::currentThread() == thread())
        showWaiting();
    else if (firstWaiting)
        QMetaObject::invokeMethod(this, &ZuVistrel::showWaiting, Qt::QueuedConnection);
    return ZuAppStatus();
}

void ZuVistrel::showWaiting()
{
    // A queued call can find the slot empty: a frame that came on the GUI thread in the meantime
    // has then already emptied it.
    const ZuVistrelFrameSlot::Waiting waiting = m_slot.take();
    if (waiting.hasFrame)
        showFrame(waiting.image, waiting.record);
}

void ZuVistrel::showFrame(const std::shared_ptr<ZuImage>& image, const std::shared_ptr<ZuMediaInfo>& media)
{
    // A new medium starts the rate measurement afresh, and its record is kept just long enough to
    // size a black picture or to trigger the refit below.
    if (ZuVistrelFrameSlot::keepsRecord(media)) {
        m_pendingRecord = media;
        m_rate.restart();
    }
    if (!image || image->isNull()) {
        showBlack();
        return;
    }
    // Read once, so latency and frame rate refer to the same moment.
    const qint64 nowUs = m_clock();
    // A stamp of 0 is no capture time; one from the future tells no latency either.
    const qint64 stampUs = image->getTimestampUs();
    // Microseconds become whole milliseconds, rounded down: a stamp of 1,000,000 shown at
    // 1,042,700 reads "lat:42". Otherwise the previous text stays.
    if (stampUs > 0 && nowUs >= stampUs)
        m_latencyLabel->setText(QStringLiteral("lat:%1").arg((nowUs - stampUs) / 1000));
    if (iZUKernelImage* kernelImage = ZuKernelData::getInstance()->getImage())
        kernelImage->updateWithFrame(image.get(), 0, true, true);
    // Refits for a new medium or a changed frame size only; between frames of one size the zoom
    // stays as set.
    if (m_pendingRecord || image->getSize() != m_lastFrameSize) {
        m_manipulator->setZoomMode(ZurGsManipMain::FitToWindow, 0.0, true);
        m_pendingRecord.reset();
        m_lastFrameSize = image->getSize();
    }
    // The meter takes milliseconds, and a negative answer means there is no new figure, so the
    // label keeps its text.
    const int rate = m_rate.frameShown(nowUs / 1000);
    if (rate >= 0)
        m_frameRateLabel->setText(QStringLiteral("fps:%1").arg(rate));
    ++m_framesShown;
}

void ZuVistrel::showBlack()
{
    // Shown, then freed: the kernel image keeps a copy of its own.
    std::unique_ptr<ZuImage> black;
    // Creating an image in the record's size may fail; the default size then stands in.
    try {
        const QSize size = blackFrameSize(m_pendingRecord);
        black = std::make_unique<ZuImage>(size.width(), size.height(), 3, ZuImage::Depth8);
    } catch (const ZuAppStatus&) {
        black = std::make_unique<ZuImage>(kBlackFrameSize.width(), kBlackFrameSize.height(), 3, ZuImage::Depth8);
    }
    if (iZUKernelImage* kernelImage = ZuKernelData::getInstance()->getImage())
        kernelImage->updateWithFrame(black.get(), 0, true, true);
    // Without a pending record the zoom is left alone here, even if the size changes. After 1920 x
    // 1080 frames, a 640 x 480 black picture keeps the zoom, and the next 1920 x 1080 frame
    // differs from this remembered size and refits.
    m_lastFrameSize = black->getSize();
    if (m_pendingRecord) {
        m_manipulator->setZoomMode(ZurGsManipMain::FitToWindow, 0.0, true);
        m_pendingRecord.reset();
    }
    m_frameRateLabel->setText(kZero);
    m_latencyLabel->setText(kZero);
    // Keeps the gap without pictures out of the next measured rate.
    m_rate.restart();
    ++m_framesShown;
}
