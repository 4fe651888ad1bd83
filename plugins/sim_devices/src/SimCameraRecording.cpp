// The simulated camera's video and slow-motion recordings.
#include "SimCameraDriver.h"

#include "SimCameraOptics.h"
#include "SimCameraWorker.h"
#include "SimVideoRecorder.h"
#include "ZuAppSettings.h"
#include "ZuMediaInfo.h"
#include "ZuNestedWait.h"
#include "ZuSignalCenter.h"
#include "iZuVideoWriter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent>
#include <cmath>

namespace {

constexpr quint64 kDefaultBitRate = 4000000;
// A bit rate read from the profile is kept within what a recording can sensibly use.
constexpr quint64 kMinBitRate = 100000;
constexpr quint64 kMaxBitRate = 200000000;
// The highest frame rate of a camera that gives none.
constexpr int kFallbackHighestFps = 60;
constexpr int kMaxRecordingFps = 1000;

ZuAppStatus error(const QString& message, const char* source)
{
    return ZuAppStatus(ZuAppStatus::Error, -1, message, QString::fromLatin1(source));
}

} // namespace

ZuAppStatus SimCameraDriver::setRenderFile(const QString& file, double frameRate, FourCC codec)
{
    const char* source = "SimCameraDriver::setRenderFile";
    if (!isActiveDevice(kDeviceId))
        return error(QStringLiteral("The camera is not active"), source);
    if (getState(kDeviceId) & CamStateTransfer)
        return error(QStringLiteral("The camera is busy with a still or a recording"), source);
    if (file.isEmpty())
        return error(QStringLiteral("No file to record into"), source);
    m_recordingMode = 0;
    if (ZuMediaInfo::findMediaType(ZuMediaInfo::findMediaFileFormat(file)) != ZuMediaInfo::MediaVideo)
        return error(QStringLiteral("%1 is not a video file").arg(file), source);

    m_videoWriter.reset();
    QList<std::shared_ptr<iZuVideoWriter>> writers;
    emit ZuSignalCenter::getInstance()->signalVideoWriterRequest(file, writers);
    const QString suffix = QFileInfo(file).suffix();
    for (const std::shared_ptr<iZuVideoWriter>& writer : writers) {
        if (writer && (codec.isNull() || writer->isFormatSupported(suffix, codec))) {
            m_videoWriter = writer;
            break;
        }
    }
    if (!m_videoWriter)
        return error(QStringLiteral("No video writer for %1 with the compressor %2").arg(file, codec.toString()),
                     source);
    m_recordingMode = 1;
    m_requestedFrameRate = std::isfinite(frameRate) && frameRate > 0.0 ? frameRate : 0.0;
    m_renderFile = file;
    m_requestedCodec = codec;
    return ZuAppStatus();
}

ZuAppStatus SimCameraDriver::initializeVideoWriter(double framesPerSecond, bool slowMotion)
{
    const char* source = "SimCameraDriver::initializeVideoWriter";
    if (!m_videoWriter)
        return error(QStringLiteral("No video writer"), source);
    m_recordingCodec = FourCC();
    const auto compressors = m_videoWriter->getFormats().value(QFileInfo(m_renderFile).suffix().toLower());
    for (const iZuVideoWriter::Compressor& compressor : compressors) {
        if (m_requestedCodec.isNull() || compressor.second == m_requestedCodec) {
            m_recordingCodec = compressor.second;
            break;
        }
    }
    if (m_recordingCodec.isNull())
        return error(QStringLiteral("Invalid video encoder proposed by the writer"), source);

    // A live recording takes what the camera delivers: no faster than one frame per exposure,
    // the rate asked for or the camera's frame-rate limit (its nominal rate; the measured rate
    // jitters around it). A slow-motion file plays at the rate asked for.
    double rate = framesPerSecond;
    if (!slowMotion) {
        const double exposureMs = paramDouble(CamParamExposureTime);
        rate = exposureMs > 0.0 ? 1000.0 / exposureMs : framesPerSecond;
        if (framesPerSecond > 0.0 && rate > framesPerSecond)
            rate = framesPerSecond;
        const double nominal = paramDouble(CamParamFpsLimit);
        if (nominal > 0.0)
            rate = qMin(rate, nominal);
    }
    // The file has whole frames per second; each frame stands at its capture time, so a camera
    // slower or faster than that rate (its exposure changed, the computer busy) leaves gaps or
    // frames left out, never a film that plays faster or slower than life.
    m_recordingFrameRate = qBound(1, int(rate), kMaxRecordingFps);
    const quint64 bitRate =
        qBound(kMinBitRate, ZuAppSettings::value(QStringLiteral("ST_VidBitrate"), kDefaultBitRate).toULongLong(),
               kMaxBitRate);
    const ZuAppStatus opened =
        m_videoWriter->open(m_renderFile, getCameraParam(kDeviceId, CamParamImageSize).toSize(),
                            qMakePair(int(m_recordingFrameRate), 1), bitRate, m_recordingCodec, 0, QString());
    if (!opened.isOk())
        return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Video writer initialization failed"),
                           QString::fromLatin1(source), opened);
    return opened;
}

bool SimCameraDriver::startVideoRecording(int device)
{
    if (!canBeginRecording(device, CamStateLive))
        return false;
    return beginRecording(false);
}

bool SimCameraDriver::startSlowMotionRecording(int device)
{
    // Slow motion is taken with live video off.
    if (!canBeginRecording(device, 0))
        return false;
    return beginRecording(true);
}

bool SimCameraDriver::canBeginRecording(int device, int neededState)
{
    const char* source = "SimCameraDriver::startVideoRecording";
    QString reason;
    if (!isActiveDevice(device))
        reason = QStringLiteral("The camera is not active");
    else if (m_recordingMode != 1)
        reason = QStringLiteral("No file was set for the recording");
    else if (getState(device) != neededState)
        reason = neededState == CamStateLive ? QStringLiteral("Live video is not running")
                                             : QStringLiteral("The camera is busy with live video, a still or a recording");
    if (reason.isEmpty())
        return true;
    noteRefusal(error(reason, source));
    return false;
}

bool SimCameraDriver::beginRecording(bool slowMotion)
{
    ZuAppStatus status = initializeVideoWriter(m_requestedFrameRate, slowMotion);
    if (status.isOk())
        status = m_videoWriter->start();
    if (!status.isOk()) {
        ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Cannot start recording"),
                    QStringLiteral("SimCameraDriver::startVideoRecording"), status)
            .logStatus();
        // The writer's own words (a full disk, a folder that cannot be written) are the reason.
        noteRefusal(status);
        m_recordingMode = 0;
        return false;
    }
    const int highest = getParamMinMax(kDeviceId, CamParamFpsLimit).second.toInt();
    const double takenPerSecond = highest > 0 ? highest : kFallbackHighestFps;
    // Slow motion takes its frames at the camera's highest rate and shows them at the file's:
    // the film plays that many times slower than life, each frame at its capture time.
    m_recorder = std::make_shared<SimVideoRecorder>(m_videoWriter, m_renderFile, int(m_recordingFrameRate),
                                                    slowMotion ? takenPerSecond / m_recordingFrameRate : 1.0);
    if (slowMotion) {
        SimBackgroundRecording recording;
        recording.tag = ++m_backgroundTag;
        recording.request = frameRequest(getCameraParam(kDeviceId, CamParamLiveResolution).toInt(), ZuImage::Depth8);
        recording.frames = qMax(1, getCameraParam(kDeviceId, CamParamSlowMotionFrames).toInt());
        recording.framesPerSecond = takenPerSecond;
        recording.recorder = m_recorder;
        m_backgroundRecording = true;
        m_backgroundFrames = recording.frames;
        m_backgroundFramesPerSecond = recording.framesPerSecond;
        m_worker->startBackgroundRecording(recording);
    } else {
        m_worker->setRecorder(m_recorder);
    }
    changeState(kDeviceId, CamStateTransfer, CamStateTransfer);
    return true;
}

void SimCameraDriver::finishLiveRecording()
{
    m_worker->setRecorder(nullptr);
    finishRecorder(true);
}

void SimCameraDriver::endLiveRecordingOnFullDisk()
{
    if (!m_recorder || m_backgroundRecording)
        return;
    m_worker->setRecorder(nullptr);
    const ZuAppStatus status = finishRecorder(true);
    // A finish that failed besides has been told already (recordingFinished).
    emit signalPhotoDeviceBckgrRecStatus(100, 0,
                                         status.getCode() == iZuVideoWriter::kDiskFullCode ? status : ZuAppStatus());
}

void SimCameraDriver::finishBackgroundRecording(bool report)
{
    m_worker->stopBackgroundRecording(m_backgroundTag);
    // At its natural end the recording is finished while the program goes on and reports its
    // end; stopped early (live video off), it is finished before that returns.
    finishRecorder(!report);
}

SimCameraDriver::RecordingCounts SimCameraDriver::countsOf(const SimVideoRecorder& recorder) const
{
    return {recorder.framesTaken(), recorder.framesWritten(), recorder.framesDropped(), m_recordingFrameRate,
            recorder.framesInTakenSlots(), recorder.recordedUs() / 1e6};
}

SimCameraDriver::RecordingCounts SimCameraDriver::runningRecording() const
{
    if (!m_recorder)
        return RecordingCounts();
    return countsOf(*m_recorder);
}

ZuAppStatus SimCameraDriver::finishRecorder(bool waitHere)
{
    const std::shared_ptr<SimVideoRecorder> recorder = std::move(m_recorder);
    if (!recorder)
        return ZuAppStatus();
    const bool report = !waitHere;
    auto* watcher = new QFutureWatcher<ZuAppStatus>(this);
    m_writerWatcher = watcher;
    m_writerBusy = true;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, recorder, report] {
        m_lastRecording = countsOf(*recorder);
        m_lastRecordingStatus = watcher->result();
        m_writerBusy = false;
        recordingFinished(m_lastRecordingStatus, report, recorder->toldByTheEnd());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run([recorder] { return recorder->finish(); }));
    if (!waitHere)
        return ZuAppStatus();
    // The file is complete before live video counts as stopped. Events other than user input go
    // on meanwhile (the watcher's own signal among them); the wait ends with the pool task, which
    // only writes the frames already queued.
    ZuNestedWait nested;
    while (m_writerBusy)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    return m_lastRecordingStatus;
}

void SimCameraDriver::recordingFinished(const ZuAppStatus& status, bool report, bool toldByTheEnd)
{
    m_videoWriter.reset();
    m_recordingMode = 0;
    const bool background = m_backgroundRecording;
    m_backgroundRecording = false;
    changeState(kDeviceId, CamStateTransfer, 0);
    if (background && report) {
        // The panel learns of the end, and of a failure, through the background status.
        emit signalPhotoDeviceBckgrRecStatus(status.isOk() ? 100 : 99, 0, status);
        return;
    }
    // A full disk's end is told by the one who ended the recording for it; a recording that the
    // end of the program finished is told in the end's last line.
    if (!status.isOk() && status.getCode() != iZuVideoWriter::kDiskFullCode && !toldByTheEnd) {
        // A recording that failed or lost frames is never passed over in silence.
        ZuAppStatus shown = status;
        shown.setPreferredDestination(ZuAppStatus::DestDialog | ZuAppStatus::DestLogFile);
        shown.logStatus();
    }
}

void SimCameraDriver::handleRecordingReport(const SimCameraReportEvent& report)
{
    if (!m_backgroundRecording || report.tag() != m_backgroundTag)
        return;
    if (report.kind() == SimCameraReportEvent::RecordingFramesTaken) {
        finishBackgroundRecording(true);
        return;
    }
    const int taken = int(report.value());
    const int progress = qMin(99, taken * 100 / qMax(1, m_backgroundFrames));
    const int remainingSeconds = int(std::ceil((m_backgroundFrames - taken) / m_backgroundFramesPerSecond));
    emit signalPhotoDeviceBckgrRecStatus(progress, remainingSeconds, ZuAppStatus());
}
