/*
 * Writes a range of a medium's frames to a video file by moving the medium itself from frame to
 * frame and catching each picture as the kernel announces it. setExportData() comes first: it
 * chooses and opens the writer that run() then starts, feeds through runFrames() and finishes.
 * stepTo() and slotFrameReadyInKernel() work as a pair: one names the awaited frame and waits, the
 * other accepts that frame alone and writes it. The slot has no caller to report to, so it leaves
 * a failure in m_writeStatus, which runFrames() and run() check.
 */
#include "TaClipExporter.h"

#include "CmdChangeFrame.h"
#include "ZuImage.h"
#include "ZuKernelData.h"
#include "ZuNestedWait.h"
#include "ZuPixwright.h"
#include "ZuSignalCenter.h"
#include "iZUKernelImage.h"
#include "iZuVideoWriter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTimer>
#include <QUndoStack>

namespace {

const QString kSourceSetExportData = QStringLiteral("TaClipExporter::setExportData");
const QString kSourceRun = QStringLiteral("TaClipExporter::run");
const QString kSourceFrame = QStringLiteral("TaClipExporter::slotFrameReadyInKernel");

// The list is an out parameter of the signal: receivers must fill it during the emit, so they have
// to be connected directly. It stays empty when nobody answers, and callers skip null entries.
QList<std::shared_ptr<iZuVideoWriter>> requestWriters(const QString& path)
{
    QList<std::shared_ptr<iZuVideoWriter>> writers;
    emit ZuSignalCenter::getInstance()->signalVideoWriterRequest(path, writers);
    return writers;
}

// Suffixes are compared in lower case on both sides: a writer's table and the operator's file
// name need not agree on the case of "mp4".
QString lowerSuffix(const QString& path)
{
    // Only the part after the last dot counts: "clip.final.MP4" gives "mp4".
    return QFileInfo(path).suffix().toLower();
}

// The copy of the returned picture that the file takes: only its region of interest, at the
// export's size. Throws ZuAppStatus when the picture cannot be made.
std::unique_ptr<ZuImage> framePicture(std::unique_ptr<ZuImage> picture, const QRect& rect, const QSize& size)
{
    ZuPixwright* operations = ZuPixwright::getInstance();
    // The region is cut out before scaling, so that only its pixels are stretched to the export
    // size. A picture without region that already has the size passes through uncopied.
    if (picture->hasRoi()) {
        auto region = std::make_unique<ZuImage>(rect.width(), rect.height(), picture->getChannelNum(),
                                                picture->getBitDepth());
        const ZuAppStatus copied = operations->copyRoi(*picture, *region);
        if (!copied.isOk())
            throw copied;
        picture = std::move(region);
    }
    if (picture->getSize() != size) {
        auto resized = std::make_unique<ZuImage>(size.width(), size.height(), picture->getChannelNum(),
                                                 picture->getBitDepth());
        const ZuAppStatus scaled = operations->resize(*picture, *resized);
        if (!scaled.isOk())
            throw scaled;
        picture = std::move(resized);
    }
    return picture;
}

} // namespace

TaClipExporter::TaClipExporter(QUndoStack* undoStack) : m_undoStack(undoStack)
{
}

// The dialog is created without a parent, so nothing else deletes it. run() clears the pointer
// after its own delete.
TaClipExporter::~TaClipExporter()
{
    delete m_progressDialog;
}

// Choices come in the order in which the writers answered, and equal entries from two writers are
// both kept. An unknown suffix gives an empty list.
QList<TaClipExporter::Compressor> TaClipExporter::listCompressors(const QString& path)
{
    QList<Compressor> choices;
    const QString suffix = lowerSuffix(path);
    for (const std::shared_ptr<iZuVideoWriter>& writer : requestWriters(path)) {
        if (!writer)
            continue;
        const iZuVideoWriter::FormatTable table = writer->getFormats();
        for (auto entry = table.constBegin(); entry != table.constEnd(); ++entry) {
            if (entry.key().toLower() != suffix)
                continue;
            for (const iZuVideoWriter::Compressor& compressor : entry.value())
                choices.append(Compressor{compressor.first, compressor.second.value()});
        }
    }
    return choices;
}

ZuAppStatus TaClipExporter::setExportData(const QString& compressorName, const QString& path, qint64 startFrame,
                                          qint64 endFrame, int width, int height, double framesPerSecond,
                                          quint64 bitRate, FourCC fourCC)
{
    m_path = path;
    m_startFrame = startFrame;
    m_endFrame = endFrame;
    m_width = width;
    m_height = height;
    // Time stamps divide by the rate, and the writer takes whole frames per second.
    m_framesPerSecond = qMax(1.0, framesPerSecond);

    const QList<std::shared_ptr<iZuVideoWriter>> writers = requestWriters(path);
    // The former writer is finished before the new one opens, since both may point at the same
    // path. From here until a match is found m_writer is null, and that is what ends the search
    // loops below.
    releaseWriter();
    const QString suffix = lowerSuffix(path);
    for (const std::shared_ptr<iZuVideoWriter>& writer : writers) {
        if (!writer)
            continue;
        const iZuVideoWriter::FormatTable table = writer->getFormats();
        for (auto entry = table.constBegin(); entry != table.constEnd() && !m_writer; ++entry) {
            if (entry.key().toLower() != suffix)
                continue;
            for (const iZuVideoWriter::Compressor& compressor : entry.value()) {
                // Name and code must both match, as listCompressors() paired them. The first
                // writer that offers the pair wins.
                if (compressor.first == compressorName && compressor.second == fourCC) {
                    m_writer = writer;
                    break;
                }
            }
        }
        if (m_writer)
            break;
    }
    if (!m_writer)
        return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Cannot find video writer for the selected format"),
                           kSourceSetExportData);
    return m_writer->open(path, QSize(width, height), qMakePair(int(m_framesPerSecond), 1), bitRate, fourCC, 0,
                          compressorName);
}

// Finishes the file before letting go of the writer. Without a writer there is nothing to finish
// and the answer is OK, so it can be called at any time.
ZuAppStatus TaClipExporter::releaseWriter()
{
    if (!m_writer)
        return ZuAppStatus();
    const ZuAppStatus finished = m_writer->finish(0);
    m_writer.reset();
    return finished;
}

// Counts from 1 in the direction of travel: with start 10, frame 12 is position 3 going forwards,
// and frame 8 is position 3 going backwards.
qint64 TaClipExporter::positionOf(qint64 frame) const
{
    return m_backwards ? m_startFrame - frame + 1 : frame - m_startFrame + 1;
}

void TaClipExporter::updateProgress(qint64 position, qint64 count)
{
    if (!m_progressDialog)
        return;
    m_progressDialog->setLabelText(tr("Frame ") + QString::number(position) + tr(" of ") + QString::number(count));
    m_progressDialog->setValue(int(position));
}

// Results of an earlier run are cleared before the first check, so that they never outlive a run
// that fails early. A cancelled run still finishes its file and isn't reported as a failure.
bool TaClipExporter::run(bool useProcessedFrames)
{
    m_cancelled = false;
    m_skippedFrames.clear();
    m_writtenFrames = 0;
    m_writeStatus = ZuAppStatus();
    if (!m_writer) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, -1, QStringLiteral("No video writer was chosen for %1").arg(m_path),
                               kSourceRun);
        return false;
    }
    if (!m_undoStack) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, -1, QStringLiteral("No undo stack to move the medium with"),
                               kSourceRun);
        return false;
    }
    const ZuAppStatus started = m_writer->start();
    if (!started.isOk()) {
        started.logStatus();
        // The writer was already opened by setExportData(), so it is finished even though it
        // didn't start.
        m_writer->finish(0);
        return false;
    }

    m_useProcessedFrames = useProcessedFrames;
    m_backwards = m_endFrame < m_startFrame;
    // Both ends belong to the range: 10 to 12 is three frames, and equal ends are one.
    const qint64 count = qAbs(m_endFrame - m_startFrame) + 1;
    if (!m_progressDialog) {
        m_progressDialog = new QProgressDialog(tr("Frame ") + QStringLiteral("1") + tr(" of ") + QString::number(count),
                                               tr("Cancel"), 0, int(qMin<qint64>(count, INT_MAX)));
        m_progressDialog->setWindowTitle(tr("Export"));
        // Only the dialog's Cancel may reach the program while the frames are stepped: anything
        // else could change the medium under the export.
        m_progressDialog->setWindowModality(Qt::ApplicationModal);
        m_progressDialog->setAutoClose(false);
        m_progressDialog->setAutoReset(false);
        m_progressDialog->setMinimumDuration(0);
    }
    m_progressDialog->setValue(0);
    connect(m_progressDialog, SIGNAL(canceled()), this, SLOT(slotCancelExport()));
    m_progressDialog->show();

    const bool written = runFrames(count);

    if (m_progressDialog) {
        m_progressDialog->setValue(m_progressDialog->maximum());
        delete m_progressDialog;
        m_progressDialog = nullptr;
    }
    // After a failed frame the writer reports that failure again and leaves no file.
    const ZuAppStatus finished = m_writer->finish(0);
    if (!m_writeStatus.isOk()) {
        m_writeStatus.logStatus();
        return false;
    }
    if (!finished.isOk()) {
        finished.logStatus();
        return false;
    }
    return written;
}

bool TaClipExporter::runFrames(qint64 count)
{
    // The frame signal is this export's only while it runs: a frame announced later (the
    // operator stepping through the medium) must not reach a finished writer.
    const char* frameSignal =
        m_useProcessedFrames ? SIGNAL(signalProcessedFrameReady(qint64)) : SIGNAL(signalFrameReadyStop(qint64));
    // Ends the connection on every way out of the function, including the early returns for a
    // failed write.
    struct Disconnector
    {
        QMetaObject::Connection connection;
        ~Disconnector() { QObject::disconnect(connection); }
    };

    qint64 frame = m_startFrame;
    const qint64 step = m_backwards ? -1 : 1;
    // A medium already standing on the start frame needs no step: the slot is called directly,
    // with the awaited number set because it refuses any other. For 10 to 12 with frame 10
    // showing, 10 is written here and the loop steps to 11 and 12.
    if (ZuKernelData::getInstance()->getCurrentFrameNumber() == m_startFrame) {
        m_frameDone = false;
        m_awaitedFrame = m_startFrame;
        slotFrameReadyInKernel(m_startFrame);
        m_awaitedFrame = -1;
        if (!m_writeStatus.isOk())
            return false;
        frame += step;
    }
    const Disconnector guard{connect(ZuSignalCenter::getInstance(), frameSignal, this, SLOT(slotFrameReadyInKernel(qlonglong)))};
    if (!guard.connection) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, -1, QStringLiteral("The kernel's frame signal cannot be followed"),
                               kSourceRun);
        return false;
    }
    for (; m_backwards ? frame >= m_endFrame : frame <= m_endFrame; frame += step) {
        if (m_cancelled)
            break;
        // A frame that doesn't arrive is noted and logged, but the export goes on. Cancelling also
        // makes stepTo() return false, and such a frame must not be listed as skipped.
        if (!stepTo(frame) && !m_cancelled) {
            m_skippedFrames.append(frame);
            ZuAppStatus status;
            status.setAndLogStatus(ZuAppStatus::Warning, -1,
                                   QStringLiteral("Frame %1 did not arrive within %2 ms and is missing from %3")
                                       .arg(frame)
                                       .arg(kFrameWaitMs)
                                       .arg(m_path),
                                   kSourceRun);
        }
        // A frame that arrived but couldn't be written counts as done for stepTo(), so its failure
        // shows only here.
        if (!m_writeStatus.isOk())
            return false;
        updateProgress(positionOf(frame), count);
    }
    return true;
}

// The awaited number has to be set before the push: QUndoStack runs the command at once, and the
// kernel may announce the frame before push() returns. In that case the wait is skipped. The stack
// owns the command afterwards.
bool TaClipExporter::stepTo(qint64 frame)
{
    m_frameDone = false;
    m_awaitedFrame = frame;
    m_undoStack->push(new CmdChangeFrame(frame));
    if (!m_frameDone) {
        // The wait keeps the event loop running so that a kernel image that composes its frame
        // elsewhere can deliver it; the timer wakes the loop when nothing else does.
        // The wait ends by the timer itself, not by a clock read beside it: a timer that fires
        // a little early would leave the loop waiting for an event that may never come.
        bool expired = false;
        QTimer wake;
        wake.setSingleShot(true);
        wake.setTimerType(Qt::PreciseTimer);
        connect(&wake, &QTimer::timeout, this, [&expired]() { expired = true; });
        wake.start(kFrameWaitMs);
        ZuNestedWait nested;
        while (!m_frameDone && !m_cancelled && !expired)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    // With no frame awaited, one that arrives after the time limit is ignored, rather than written
    // out of order while a later frame is being fetched or the progress dialog handles events.
    m_awaitedFrame = -1;
    return m_frameDone;
}

void TaClipExporter::slotFrameReadyInKernel(qlonglong aFrame)
{
    if (aFrame != m_awaitedFrame || m_frameDone || !m_writer)
        return;
    // Done before anything else: a signal that comes again while this one is written is the same
    // frame and must not be written twice.
    m_frameDone = true;
    iZUKernelImage* image = ZuKernelData::getInstance()->getImage();
    const iZUKernelImage::ProxyData answer =
        image ? image->getImageFragment(QRect(), 1.0, m_useProcessedFrames) : iZUKernelImage::ProxyData();
    // The picture handed back belongs to this function from here on, so each early return frees
    // it.
    std::unique_ptr<ZuImage> picture(answer.image);
    if (!picture) {
        m_writeStatus = ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Frame %1 has no picture to write").arg(aFrame),
                                    kSourceFrame);
        return;
    }
    // framePicture() reports by exception, which must not travel through Qt's signal delivery; it
    // is turned into a status here.
    try {
        picture = framePicture(std::move(picture), answer.rect, QSize(m_width, m_height));
    } catch (const ZuAppStatus& failure) {
        m_writeStatus = ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Frame %1 cannot be sized for the file").arg(aFrame),
                                    kSourceFrame, failure);
        return;
    }
    // The time comes from the frame's distance to the start, not from a running sum. A skipped
    // frame therefore leaves a gap instead of pulling later ones forward, and truncation doesn't
    // add up: at 30 frames per second, position 3 is at 100000 us, while three durations of 33333
    // give 99999.
    const qint64 position = qAbs(aFrame - m_startFrame);
    const qint64 timeUs = qint64(double(position) * 1000000.0 / m_framesPerSecond);
    const qint64 durationUs = qint64(1000000.0 / m_framesPerSecond);
    const ZuAppStatus added = m_writer->addFrame(picture.get(), timeUs, durationUs);
    if (!added.isOk()) {
        m_writeStatus = added;
        return;
    }
    ++m_writtenFrames;
}

// Only raises the flag. The click itself wakes the waiting loop in stepTo(), and runFrames() stops
// before the next frame.
void TaClipExporter::slotCancelExport()
{
    m_cancelled = true;
}
