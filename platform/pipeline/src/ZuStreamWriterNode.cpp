/*
 * Sends the frames it is given to the attached stream readers over TCP. A frame is checked against
 * the settings, possibly scaled, encoded and passed to the sender; for JPEG its encoded size then
 * steers the quality of the next frame. Frames may come on any thread while parameters change on
 * the GUI thread, so both sides share their settings under one mutex. That mutex is not recursive
 * and is released before the listening state changes, since those steps take it again. A failed
 * listen turns the writer off and reports that as a parameter change.
 */
#include "ZuStreamWriterNode.h"

#include "DeviceParamDescr.h"
#include "ZuFrameScaler.h"
#include "ZuImage.h"
#include "ZuMediaInfo.h"
#include "ZuPipelineError.h"
#include "ZuPipelinePorts.h"
#include "ZuStreamNodes.h"

#include <QMutexLocker>
#include <QPoint>

namespace {

const QString kStreamWriterNodeSource = QStringLiteral("ZuStreamWriterNode::setNodeParamInternal");
const QString kRaw = QStringLiteral("raw");
const QString kJpeg = QStringLiteral("jpeg");
// Live frames per second assumed for the JPEG budget when no limit is set.
constexpr int kAssumedFps = 30;
// Limits and step for adaptJpegQuality(). From the default of 80, three steps up reach 95 and
// fourteen steps down reach 10.
constexpr int kMinJpegQuality = 10;
constexpr int kMaxJpegQuality = 95;
constexpr int kJpegQualityStep = 5;

// A missing record counts as live, as does one of kind MediaNone. The empty pair would therefore
// pass too, which is why setImageDataInternal() tests for it separately.
bool isLive(const std::shared_ptr<ZuMediaInfo>& info)
{
    return !info || info->getMediaKind() == ZuMediaInfo::MediaLiveFrame || info->getMediaKind() == ZuMediaInfo::MediaNone;
}

ZuAppStatus refuseWriter(const QString& message)
{
    return ZuAppStatus(ZuAppStatus::Error, ZuPipelineError::Refused, message, kStreamWriterNodeSource);
}

} // namespace

ZuStreamWriterNode::ZuStreamWriterNode(const QHostAddress& address, ZuFrameStreamSender::PeerFilter admit)
    : ZuPipelineNode(StreamNode, StreamWriter, true, ZuStreamNodes::WriterClassId, QStringLiteral("Stream writer")),
      m_address(address)
{
    using namespace ZuStreamNodes;
    setName(QStringLiteral("Stream writer"));
    addParam(std::make_shared<DeviceParamDescr>(WriterTcpPort, QStringLiteral("tcp_port"), int(QMetaType::Int),
                                                int(ZuPipelinePorts::Stream), DeviceParamDescr::MinMax(1, 65535), 0));
    addParam(std::make_shared<DeviceParamDescr>(WriterMaxSize, QStringLiteral("max size"), int(QMetaType::QPoint),
                                                QPoint(16384, 16384), 0));
    addParam(std::make_shared<DeviceParamDescr>(
        WriterCodec, QStringLiteral("codec"), int(QMetaType::QString), kRaw,
        DeviceParamDescr::NamedValues{{QStringLiteral("Uncompressed"), kRaw}, {QStringLiteral("JPEG"), kJpeg}}, 0));
    addParam(std::make_shared<DeviceParamDescr>(WriterBitrate, QStringLiteral("bitrate"), int(QMetaType::Int),
                                                DefaultBitrate, DeviceParamDescr::MinMax(10000, 1000000000), 0));
    addParam(std::make_shared<DeviceParamDescr>(WriterFps, QStringLiteral("fps"), int(QMetaType::Int), 0,
                                                DeviceParamDescr::MinMax(0, 1000), 0));
    addParam(std::make_shared<DeviceParamDescr>(WriterStart, QStringLiteral("start"), int(QMetaType::Bool), true, 0));
    addParam(std::make_shared<DeviceParamDescr>(WriterReaders, QStringLiteral("readers"), int(QMetaType::Int), 0, 0));
    for (const std::shared_ptr<DeviceParamDescr>& parameter : paramTable())
        parameter->setValueDirect(parameter->getDefault());

    // The filter is in place before the first listen, as the constructor itself does not open the
    // port.
    m_sender.setPeerFilter(std::move(admit));
    connect(&m_sender, &ZuFrameStreamSender::signalPeerAccepted, this, [this] {
        // Makes the next live frame that comes without a record carry the last known one.
        m_peerAdded = true;
        peersChanged();
    });
    connect(&m_sender, &ZuFrameStreamSender::signalPeerDisconnected, this, &ZuStreamWriterNode::peersChanged);
}

// Signals are cut before closing, so peers that drop out meanwhile do not call peersChanged() on a
// node that is being destroyed.
ZuStreamWriterNode::~ZuStreamWriterNode()
{
    m_sender.disconnect(this);
    m_sender.close();
}

ZuAppStatus ZuStreamWriterNode::startServing()
{
    // Set before listening, because serve() clears it again when the port cannot be opened.
    setStarted(true);
    return serve(quint16(paramTable().value(ZuStreamNodes::WriterTcpPort)->getValue().toInt()));
}

int ZuStreamWriterNode::getMaxConnectedNodes()
{
    return 0;
}

// Checks the value, applies its effect and stores it in the descriptor last, so a value that was
// refused or could not be applied is not stored.
ZuAppStatus ZuStreamWriterNode::setNodeParamInternal(std::weak_ptr<DeviceParamDescr> parameter, const QVariant& value)
{
    using namespace ZuStreamNodes;
    const std::shared_ptr<DeviceParamDescr> descriptor = parameter.lock();
    if (!descriptor)
        return refuseWriter(QStringLiteral("No such parameter"));
    ZuAppStatus status = descriptor->checkValue(value);
    if (status.isError())
        return status;
    QMutexLocker lock(&m_mutex);
    switch (descriptor->getId()) {
    case WriterTcpPort: {
        const quint16 port = quint16(value.toInt());
        const bool started = m_settings.started;
        // Released because serve() takes the mutex again through setStarted() when it fails;
        // holding it here would deadlock.
        lock.unlock();
        // A stopped writer only stores the port, for its next start. One already listening on this
        // port is left alone, which keeps its readers.
        if (started && (!m_sender.isListening() || m_sender.serverPort() != port)) {
            status = serve(port);
            if (status.isError())
                return status;
        }
        // Taken again so that the value is stored under the lock, as in the other cases.
        lock.relock();
        break;
    }
    case WriterMaxSize: {
        const QPoint size = value.toPoint();
        // The descriptor was given no range for this parameter, so the limit is tested here: 0 by
        // 600 is refused, 1 by 1 is accepted.
        if (size.x() < 1 || size.y() < 1)
            return refuseWriter(QStringLiteral("\"max size\" needs a width and a height of at least 1"));
        m_settings.maxSize = QSize(size.x(), size.y());
        break;
    }
    case WriterCodec:
        m_settings.codec = value.toString() == kJpeg ? ZuImageFrameCodec::Codec::Jpeg : ZuImageFrameCodec::Codec::Raw;
        // The quality reached so far was fitted to earlier frames, so a codec change starts again
        // from the default.
        m_jpegQuality = DefaultJpegQuality;
        break;
    case WriterBitrate:
        m_settings.bitrate = value.toInt();
        break;
    case WriterFps:
        m_settings.fps = value.toInt();
        break;
    case WriterStart: {
        const bool start = value.toBool();
        lock.unlock();
        if (!start) {
            // Cleared before the sender closes, so that producer threads stop handing it new
            // frames first.
            setStarted(false);
            stopServing();
        } else if (!m_sender.isListening()) {
            status = startServing();
            if (status.isError())
                return status;
        }
        lock.relock();
        break;
    }
    default:
        return refuseWriter(QStringLiteral("'%1' is reported by the stream writer").arg(descriptor->getName()));
    }
    return descriptor->setValue(value);
}

// Decides under the lock whether and how to send, then scales, encodes and sends without it, so a
// slow frame does not hold up parameter changes. The lock is taken again at the end for the log
// and the quality.
ZuAppStatus ZuStreamWriterNode::setImageDataInternal(std::shared_ptr<ZuImage> image, std::shared_ptr<ZuMediaInfo> info)
{
    // The empty pair is not live, so neither the frame-rate limit nor the live codec applies to
    // it.
    const bool live = isLive(info) && (image || info);
    Settings settings;
    std::shared_ptr<ZuMediaInfo> record = info;
    ZuImageFrameCodec::Encoding encoding;
    {
        QMutexLocker lock(&m_mutex);
        settings = m_settings;
        // Tested before the frame-rate limit, so no frame slot is used up while nobody is reading.
        if (!settings.started || m_sender.peerCount() == 0)
            return ZuAppStatus();
        if (live && !liveFrameDue(settings.fps))
            return ZuAppStatus();
        if (live && info)
            m_lastLiveRecord = info;
        // A reader that has just attached learns from the last live record what the frames are.
        if (info) {
            m_peerAdded = false;
        } else if (live && m_lastLiveRecord && m_peerAdded.exchange(false)) {
            record = m_lastLiveRecord;
        }
        // Stills keep the default codec of the encoding, whatever "codec" says.
        if (live)
            encoding.codec = settings.codec;
        encoding.jpegQuality = m_jpegQuality;
    }

    std::shared_ptr<ZuImage> sent = image;
    // "max size" bounds the live stream; a still goes whole.
    if (live && image && !image->isNull() && settings.maxSize.isValid()) {
        const ZuAppStatus scaled = ZuFrameScaler::fitInto(image, settings.maxSize, sent);
        if (scaled.isError())
            return scaled;
        // A different pointer means the image was scaled. The record is copied before its size is
        // changed, because the source and m_lastLiveRecord may share the original.
        if (sent != image && record) {
            record = std::make_shared<ZuMediaInfo>(*record);
            record->setParameter(ZuMediaInfo::ParamImageSize, sent->getSize());
        }
    }
    ZuStreamFrame frame;
    ZuAppStatus status = ZuImageFrameCodec::encode(sent, record.get(), encoding, frame);
    if (status.isOk())
        status = m_sender.sendFrame(frame, live);
    QMutexLocker lock(&m_mutex);
    if (status.isError())
        m_sendLog.log(status);
    else if (frame.header.codec == ZuFrameHeader::Codec::Jpeg)
        adaptJpegQuality(frame.pixels.size(), settings);
    return status.isError() ? status : ZuAppStatus();
}

// Opens the port and refreshes the reader count whatever the result. On failure it clears the
// started flag and keeps the sender's error code in the returned status.
ZuAppStatus ZuStreamWriterNode::serve(quint16 port)
{
    const ZuAppStatus listening = m_sender.listen(m_address, port);
    peersChanged();
    if (listening.isOk())
        return listening;
    setStarted(false);
    const std::shared_ptr<DeviceParamDescr> start = paramTable().value(ZuStreamNodes::WriterStart);
    // Reported only if it still reads true, so a writer already shown as stopped sends no second
    // change.
    if (start && start->getValue().toBool())
        reportParam(ZuStreamNodes::WriterStart, false);
    return ZuAppStatus(ZuAppStatus::Error, listening.getCode(),
                       QStringLiteral("The stream writer cannot serve on port %1").arg(port),
                       QStringLiteral("ZuStreamWriterNode::serve"), listening);
}

void ZuStreamWriterNode::setStarted(bool started)
{
    QMutexLocker lock(&m_mutex);
    m_settings.started = started;
}

void ZuStreamWriterNode::stopServing()
{
    m_sender.close();
    peersChanged();
}

// Compares with the last reported count, so an accept or disconnect that leaves the number
// unchanged is not reported.
void ZuStreamWriterNode::peersChanged()
{
    const int readers = m_sender.peerCount();
    const std::shared_ptr<DeviceParamDescr> parameter = paramTable().value(ZuStreamNodes::WriterReaders);
    if (parameter && parameter->getValue().toInt() != readers)
        reportParam(ZuStreamNodes::WriterReaders, readers);
}

// The caller must hold m_mutex, which guards the clock and the pacer. The clock starts with the
// first live frame, and its nanoseconds are passed on as microseconds.
bool ZuStreamWriterNode::liveFrameDue(int fps)
{
    if (!m_liveClock.isValid())
        m_liveClock.start();
    return m_livePacer.admit(m_liveClock.nsecsElapsed() / 1000, fps);
}

// The caller must hold m_mutex. At 6000000 bits per second and no fps limit the budget is 6000000
// / 8 / 30 = 25000 bytes a frame. Above 27500 bytes the quality drops by one step, say from 80 to
// 75; below 17500 it rises to 85. Sizes in between change nothing, which keeps the quality from
// swinging with every frame.
void ZuStreamWriterNode::adaptJpegQuality(qint64 frameBytes, const Settings& settings)
{
    // An fps of 0 means no limit and must not become the divisor, so the assumed rate stands in
    // for it.
    const qint64 budget = qint64(settings.bitrate) / 8 / (settings.fps > 0 ? settings.fps : kAssumedFps);
    if (frameBytes > budget + budget / 10)
        m_jpegQuality = std::max(kMinJpegQuality, m_jpegQuality - kJpegQualityStep);
    else if (frameBytes < budget * 7 / 10)
        m_jpegQuality = std::min(kMaxJpegQuality, m_jpegQuality + kJpegQualityStep);
}
