// The network camera's video recording.
#include "DvPlineCamera.h"

#include "DvImgDispatcher.h"
#include "DvRecordingFile.h"
#include "DvRecordingRate.h"
#include "ZuAppSettings.h"
#include "ZuMediaInfo.h"
#include "ZuNestedWait.h"
#include "ZuSignalCenter.h"
#include "iZuVideoWriter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QtConcurrent>

namespace {

constexpr int kDefaultBitRate = 4000000;
// A bit rate read from the profile is kept within what a recording can sensibly use.
constexpr int kMinBitRate = 100000;
constexpr int kMaxBitRate = 1000000000;

ZuAppStatus failure(const QString& message, const char* source, const ZuAppStatus& cause = ZuAppStatus())
{
    return ZuAppStatus(ZuAppStatus::Error, -1, message, QString::fromLatin1(source), cause);
}

} // namespace

ZuAppStatus DvPlineCamera::setRenderFile(const QString& file, double fps, FourCC codec)
{
    const char* source = "DvPlineCamera::setRenderFile";
    if (stateOf(m_activeDevice) & CamStateTransfer)
        return failure(QStringLiteral("The camera is busy with a still or a recording"), source);
    if (m_writerBusy.load())
        return failure(QStringLiteral("The last recording is still being finished"), source);
    if (file.isEmpty())
        return failure(QStringLiteral("No file to record into"), source);

    m_recordingMode = 0;
    const int format = ZuMediaInfo::findMediaFileFormat(file);
    // Still formats would need stills taken in turn, which this camera does not do.
    if (ZuMediaInfo::findMediaType(format) != ZuMediaInfo::MediaVideo)
        return failure(QStringLiteral("%1 is not a video file").arg(file), source);

    m_videoWriter.reset();
    QList<std::shared_ptr<iZuVideoWriter>> writers;
    emit ZuSignalCenter::getInstance()->signalVideoWriterRequest(file, writers);
    const QString suffix = QFileInfo(file).suffix();
    for (const std::shared_ptr<iZuVideoWriter>& writer : qAsConst(writers)) {
        if (writer && (codec.isNull() || writer->isFormatSupported(suffix, codec))) {
            m_videoWriter = writer;
            break;
        }
    }
    if (!m_videoWriter)
        return failure(QStringLiteral("No video writer for %1 with the compressor %2").arg(file, codec.toString()),
                       source);
    m_recordingMode = 1;
    m_requestedFrameRate = fps;
    m_renderFile = file;
    m_requestedCodec = codec;
    return ZuAppStatus();
}

bool DvPlineCamera::startVideoRecording(int device)
{
    const char* source = "DvPlineCamera::startVideoRecording";
    const int state = stateOf(device);
    // Every refusal notes its reason for the caller (takeRefusal).
    if (m_recordingMode != 1) {
        noteRefusal(failure(tr("No file was set for the recording"), source));
        return false;
    }
    if (state != CamStateLive) {
        noteRefusal(failure(tr("Live video is not running"), source));
        return false;
    }
    ZuAppStatus status = initializeVideoWriter(m_renderFile, m_requestedFrameRate);
    if (status.isOk() && !m_dispatcher)
        status = failure(QStringLiteral("No image dispatcher"), source);
    if (status.isOk())
        status = m_videoWriter->start();
    if (!status.isOk()) {
        failure(QStringLiteral("Cannot start recording"), source, status).logStatus();
        // The writer's own words (a full disk, a folder that cannot be written) are the reason.
        noteRefusal(status);
        m_recordingMode = 0;
        return false;
    }
    m_recordingFile = std::make_shared<DvRecordingFile>(m_videoWriter, m_renderFile);
    m_pendingRecording = std::make_unique<ZuPendingWrite>(
        m_renderFile, DvRecordingFile::completion(m_recordingFile, m_dispatcher));
    // The feed runs from the first frame that sees the transfer bit.
    m_dispatcher->setRecordingFeed({1, m_videoWriter, m_recordingFrameRate});
    setState(device, state | CamStateTransfer);
    return true;
}

ZuAppStatus DvPlineCamera::initializeVideoWriter(const QString& file, double fps)
{
    const char* source = "DvPlineCamera::initializeVideoWriter";
    if (!m_videoWriter)
        return failure(QStringLiteral("No video writer"), source);
    FourCC chosen;
    const QList<iZuVideoWriter::Compressor> compressors =
        m_videoWriter->getFormats().value(QFileInfo(file).suffix().toLower());
    for (const iZuVideoWriter::Compressor& compressor : compressors) {
        if (m_requestedCodec.isNull() || compressor.second == m_requestedCodec) {
            chosen = compressor.second;
            break;
        }
    }
    if (chosen.isNull())
        return failure(QStringLiteral("Invalid video encoder proposed by the writer"), source);

    const std::shared_ptr<const ZuMediaInfo> record = m_dispatcher ? m_dispatcher->getMediaRecord() : nullptr;
    const double mediaFps = record ? record->getParameter(ZuMediaInfo::ParamFrameRate).toDouble() : 0.0;
    m_recordingFrameRate = DvRecordingRate::choose(
        ZuPhotoDeviceDriver::getCameraParam(m_activeDevice, CamParamExposureTime).toDouble(), fps, mediaFps);
    const quint64 bitRate =
        quint64(ZuAppSettings::boundedValue(QStringLiteral("ST_VidBitrate"), kDefaultBitRate, kMinBitRate, kMaxBitRate));
    const ZuAppStatus opened = m_videoWriter->open(
        file, ZuPhotoDeviceDriver::getCameraParam(m_activeDevice, CamParamImageSize).toSize(),
        qMakePair(DvRecordingRate::wholeRate(m_recordingFrameRate), 1), bitRate, chosen, 0, QString());
    if (!opened.isOk())
        return failure(QStringLiteral("Video writer initialization failed"), source, opened);
    return opened;
}

bool DvPlineCamera::finishRecording()
{
    if (m_recordingMode != 1 || !m_videoWriter || !(stateOf(m_activeDevice) & CamStateTransfer) || m_writerBusy)
        return false;
    // No frame reaches a writer that is finishing: the feed ends first, after a frame on its way.
    if (m_dispatcher)
        m_dispatcher->setRecordingFeed({});
    // A call that comes while the file is finished finds no recording to end.
    m_recordingMode = 0;
    if (!m_writerWatcher)
        m_writerWatcher = new QFutureWatcher<ZuAppStatus>();
    connect(m_writerWatcher, &QFutureWatcherBase::finished, this, &DvPlineCamera::slotVideoWriterInThreadPoolFinished);
    m_writerBusy.exchange(true);
    m_writerWatcher->setFuture(QtConcurrent::run([this] { return finishVideoWriterInThreadPool(); }));
    // Timers and frames go on meanwhile; the operator waits. There is no time limit: a file
    // being finished cannot be abandoned safely. Not a QEventLoop, which a close of the program
    // (QCoreApplication::exit) would end at once with the writer still at work; and the
    // destructor waits for the writer, should the driver go meanwhile.
    const QPointer<DvPlineCamera> self(this);
    const QPointer<QFutureWatcher<ZuAppStatus>> watcher(m_writerWatcher);
    ZuNestedWait nested;
    while (self && watcher && !watcher->isFinished())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    return true;
}

void DvPlineCamera::endRecordingOnFullDisk(const ZuAppStatus& why)
{
    const int device = m_activeDevice;
    const QPointer<DvPlineCamera> self(this);
    if (!finishRecording() || !self)
        return;
    why.logStatus();
    if (device == m_activeDevice)
        setState(device, stateOf(device) & ~CamStateTransfer);
    emit signalPhotoDeviceBckgrRecStatus(100, 0, why);
}

ZuAppStatus DvPlineCamera::finishVideoWriterInThreadPool()
{
    ZuAppStatus status;
    if (m_recordingFile)
        status = m_recordingFile->finish();
    else if (m_videoWriter)
        status = m_videoWriter->finish(0);
    m_writerBusy.exchange(false);
    return status;
}

void DvPlineCamera::slotVideoWriterInThreadPoolFinished()
{
    QFutureWatcher<ZuAppStatus>* watcher = m_writerWatcher;
    if (!watcher)
        return;
    disconnect(watcher, &QFutureWatcherBase::finished, this, &DvPlineCamera::slotVideoWriterInThreadPoolFinished);
    const ZuAppStatus status = watcher->result();
    // A file that the end of the program finished is told in the end's last line.
    if (!status.isOk() && !(m_recordingFile && m_recordingFile->toldByTheEnd()))
        status.logStatus();
    m_pendingRecording.reset();
    m_recordingFile.reset();
    m_videoWriter.reset();
    m_writerWatcher = nullptr;
    // Its finished signal is still being delivered.
    watcher->deleteLater();
}
