/*
 * Receives frames from a remote stream writer, decodes them and passes them to the output nodes.
 * Frames and progress arrive as callbacks on the receiving thread, while the parameters are
 * changed on the GUI thread, so the callbacks post their reports there as queued calls. Attaching
 * first leaves any earlier stream and can wait in a nested event loop for the outcome. A frame
 * that does not decode sets a flag shared by both threads, which holds back further frames until
 * the stream is closed.
 */
#include "ZuStreamReaderNode.h"

#include "DeviceParamDescr.h"
#include "ZuImage.h"
#include "ZuImageFrameCodec.h"
#include "ZuMediaInfo.h"
#include "ZuNestedWait.h"
#include "ZuPipelineError.h"
#include "ZuStreamNodes.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

namespace {
// Progress is posted in steps of this many percent, so that a large still costs a handful of
// notifications rather than one for every read.
constexpr int kProgressStepPercent = 10;
} // namespace

ZuStreamReaderNode::ZuStreamReaderNode()
    : ZuPipelineNode(StreamNode, StreamReader, true, ZuStreamNodes::ReaderClassId, QStringLiteral("Stream reader"))
{
    using namespace ZuStreamNodes;
    setName(QStringLiteral("Stream reader"));
    addParam(std::make_shared<DeviceParamDescr>(ReaderHost, QStringLiteral("host"), int(QMetaType::QString), QString(), 0));
    addParam(std::make_shared<DeviceParamDescr>(ReaderTcpPort, QStringLiteral("tcp_port"), int(QMetaType::Int), 0, 0));
    addParam(std::make_shared<DeviceParamDescr>(ReaderConnected, QStringLiteral("connected"), int(QMetaType::Bool), false, 0));
    addParam(std::make_shared<DeviceParamDescr>(ReaderProgress, QStringLiteral("progress"), int(QMetaType::Int), 0,
                                                DeviceParamDescr::MinMax(0, 100), 0));
    // Each parameter starts with its default as its value, so "connected" reads false before the
    // first attach.
    for (const std::shared_ptr<DeviceParamDescr>& parameter : paramTable())
        parameter->setValueDirect(parameter->getDefault());

    m_receiver.setFrameCallback([this](ZuStreamFrame& frame) { receiveFrame(frame); });
    m_receiver.setProgressCallback(
        [this](const ZuFrameHeader& header, qint64 bytesReceived) { receiveProgress(header, bytesReceived); });
    // With this node as the receiver, a signal emitted on another thread is queued to the node's
    // own thread.
    connect(&m_receiver, &ZuFrameStreamReceiver::signalConnected, this,
            [this] { reportParam(ZuStreamNodes::ReaderConnected, true); });
    connect(&m_receiver, &ZuFrameStreamReceiver::signalDisconnected, this, &ZuStreamReaderNode::streamEnded);
}

ZuStreamReaderNode::~ZuStreamReaderNode()
{
    // The receiving thread calls into this node: it ends before anything of the node goes.
    m_receiver.disconnect(this);
    // The signals were cut first, so the end of the stream cannot call streamEnded() on a node
    // that is being destroyed.
    m_receiver.disconnectFromSender();
}

// Refuses every write, as the parameters here only report state; the node changes them itself
// through reportParam(). A descriptor that has expired gives an empty name in the message.
ZuAppStatus ZuStreamReaderNode::setNodeParamInternal(std::weak_ptr<DeviceParamDescr> parameter, const QVariant&)
{
    const std::shared_ptr<DeviceParamDescr> descriptor = parameter.lock();
    return ZuAppStatus(ZuAppStatus::Error, ZuPipelineError::Refused,
                       QStringLiteral("'%1' is reported by the stream reader").arg(descriptor ? descriptor->getName() : QString()),
                       QStringLiteral("ZuStreamReaderNode::setNodeParamInternal"));
}

// Without waitConnected, success only means that the attempt has begun; its outcome shows later in
// "connected". With it, the result comes from whichever receiver signal arrives first.
ZuAppStatus ZuStreamReaderNode::attach(const QHostAddress& host, quint16 port, bool waitConnected, int timeoutMs)
{
    detach();
    // Cleared after detach() has returned, when no frame of the old stream is being handled that
    // could set it again.
    m_failed = false;
    reportParam(ZuStreamNodes::ReaderHost, host.toString());
    reportParam(ZuStreamNodes::ReaderTcpPort, int(port));
    if (!waitConnected) {
        m_receiver.connectToSender(host, port, timeoutMs);
        return ZuAppStatus();
    }
    // The receiver's own connect time-out ends the wait at the latest, with signalDisconnected.
    QEventLoop loop;
    ZuAppStatus result(ZuAppStatus::Error, ZuPipelineError::Timeout,
                       QStringLiteral("No frame stream from %1:%2").arg(host.toString()).arg(port),
                       QStringLiteral("ZuStreamReaderNode::attach"));
    bool done = false;
    // Both handlers are connected before the attempt starts, so an outcome signalled during
    // connectToSender() is not missed.
    connect(&m_receiver, &ZuFrameStreamReceiver::signalConnected, &loop, [&] {
        result = ZuAppStatus();
        done = true;
        loop.quit();
    });
    connect(&m_receiver, &ZuFrameStreamReceiver::signalDisconnected, &loop, [&](const ZuAppStatus& reason) {
        result = ZuAppStatus(ZuAppStatus::Error, reason.getCode(),
                             QStringLiteral("Cannot attach to the stream writer at %1:%2").arg(host.toString()).arg(port),
                             QStringLiteral("ZuStreamReaderNode::attach"), reason);
        done = true;
        loop.quit();
    });
    // If the node is destroyed during the wait, the loop ends with done still false.
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    // The handlers above go with the loop, so none outlives this frame.
    QPointer<ZuStreamReaderNode> self(this);
    m_receiver.connectToSender(host, port, timeoutMs);
    // The outcome may already be known here. A quit() before exec() has no effect, so entering the
    // loop then could wait for a signal that has already passed.
    if (!done) {
        ZuNestedWait nested;
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!done) {
        // The wait ended first (the program is closing, or this node was destroyed meanwhile):
        // the attempt ends with it.
        if (self)
            detach();
        // Built from the arguments and locals only, because the node may no longer exist at this
        // point.
        result = ZuAppStatus(ZuAppStatus::Error, ZuPipelineError::Interrupted,
                             QStringLiteral("The wait for the frame stream from %1:%2 ended first")
                                 .arg(host.toString())
                                 .arg(port),
                             QStringLiteral("ZuStreamReaderNode::attach"));
    }
    return result;
}

// The receiver is stopped first, then the state is reported. The test avoids a second report when
// the stream was never up or streamEnded() has already reported its end.
void ZuStreamReaderNode::detach()
{
    m_receiver.disconnectFromSender();
    if (paramTable().value(ZuStreamNodes::ReaderConnected)->getValue().toBool())
        reportParam(ZuStreamNodes::ReaderConnected, false);
}

// Runs on the receiving thread: decodes the frame, finishes its progress and hands the result on
// within the same call.
void ZuStreamReaderNode::receiveFrame(ZuStreamFrame& frame)
{
    if (m_failed)
        return;
    std::shared_ptr<ZuImage> image;
    std::shared_ptr<ZuMediaInfo> info;
    const ZuAppStatus decoded = ZuImageFrameCodec::decode(frame, image, info);
    if (decoded.isError()) {
        // The stream cannot be trusted any more; it is closed from the GUI thread, as the
        // receiving thread may not close its own receiver.
        m_failed = true;
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, decoded.getCode(), QStringLiteral("Closing a frame stream that sent a bad frame"),
                               QStringLiteral("ZuStreamReaderNode::receiveFrame"), decoded);
        // Queued, so this callback returns before the receiver is asked to stop; m_failed discards
        // the frames that arrive in between.
        QMetaObject::invokeMethod(this, [this] { detach(); }, Qt::QueuedConnection);
        return;
    }
    // Only frames flagged Kept end at 100. Resetting the step lets the next frame report from its
    // first step again.
    if (frame.header.flags & ZuFrameHeader::Kept) {
        m_progressStep = -1;
        postProgress(100);
    }
    const ZuAppStatus delivered = deliverToOutputs(image, info);
    // A failing output node is logged and does not end the stream.
    if (delivered.isError())
        m_deliveryLog.log(delivered);
}

// Turns the byte count into steps and posts only when the step changes. With 500000 of 2000000
// bytes the percentage is 25, the step 2 and the posted value 20; at 580000 bytes it is 29, still
// step 2, and nothing is posted.
void ZuStreamReaderNode::receiveProgress(const ZuFrameHeader& header, qint64 bytesReceived)
{
    const qint64 total = qint64(header.payloadBytes) + header.metadataBytes;
    // A frame without any bytes has no progress, and the division below needs a total above zero.
    if (total <= 0)
        return;
    // A new sequence number means another frame, whose first step must be posted even if it equals
    // the last one of the frame before.
    if (header.sequence != m_progressSequence) {
        m_progressSequence = header.sequence;
        m_progressStep = -1;
    }
    // Below 100: the whole frame is reported once it has been handed on.
    const int percent = int(std::min<qint64>(99, bytesReceived * 100 / total));
    const int step = percent / kProgressStepPercent;
    if (step == m_progressStep)
        return;
    m_progressStep = step;
    postProgress(step * kProgressStepPercent);
}

// The queued call moves the report to the node's thread, and Qt drops it if the node is destroyed
// before it runs.
void ZuStreamReaderNode::postProgress(int percent)
{
    QMetaObject::invokeMethod(this, [this, percent] { reportParam(ZuStreamNodes::ReaderProgress, percent); },
                              Qt::QueuedConnection);
}

// Also runs when an attempt fails before the stream was ever up; the reason is not used here.
void ZuStreamReaderNode::streamEnded(const ZuAppStatus&)
{
    reportParam(ZuStreamNodes::ReaderConnected, false);
}
