#include "ZuFrameReceiverWorker.h"

#include "ZuPipelineError.h"
#include "ZuSocketEnd.h"

#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <sys/socket.h>

namespace {
// Qt's buffer in front of our frame buffers; the kernel holds the rest until we read. Qt fills
// it before every readyRead(), so it is kept to a page: what Qt has not buffered is read from the
// kernel straight into the frame.
constexpr qint64 kFrameReceiverWorkerSocketReadBufferBytes = 4 * 1024;
constexpr int kMaxStallCheckMs = 1000;
// In the middle of a large block the socket reports readable only once this much has come (or the
// rest of the block, or the end of the stream): a few large reads per frame rather than one per
// packet.
constexpr int kMaxLowWaterBytes = 256 * 1024;
} // namespace

void ZuFrameReceiverWorker::open(const QHostAddress& host, quint16 port, int timeoutMs, const Settings& settings)
{
    shut(ZuAppStatus(), false);
    m_settings = settings;
    m_decoder = ZuFrameDecoder(settings.limits);
    m_carrySize = m_carryUsed = 0;
    m_lowWater = 1;
    m_peerText = QStringLiteral("%1:%2").arg(host.toString()).arg(port);

    m_socket = new QTcpSocket(this);
    m_socket->setReadBufferSize(kFrameReceiverWorkerSocketReadBufferBytes);
    connect(m_socket, &QTcpSocket::connected, this, [this] {
        delete m_connectTimer;
        m_connectTimer = nullptr;
        m_connected = true;
        m_lastByte.start();
        m_stallTimer = new QTimer(this);
        connect(m_stallTimer, &QTimer::timeout, this, &ZuFrameReceiverWorker::checkStall);
        m_stallTimer->start(std::min(kMaxStallCheckMs, std::max(10, m_settings.stallTimeoutMs / 4)));
        emit signalConnected();
    });
    connect(m_socket, &QTcpSocket::readyRead, this, &ZuFrameReceiverWorker::readAvailable);
    zuWatchSocketEnd(m_socket, this, QStringLiteral("Frame stream from %1").arg(m_peerText),
                     QStringLiteral("ZuFrameStreamReceiver::readAvailable"), ZuAppStatus::Error,
                     [this](const ZuAppStatus& status) { shut(status, true); });
    m_connectTimer = new QTimer(this);
    m_connectTimer->setSingleShot(true);
    connect(m_connectTimer, &QTimer::timeout, this, [this, timeoutMs] {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, ZuPipelineError::Timeout,
                               QStringLiteral("No frame stream from %1 within %2 ms").arg(m_peerText).arg(timeoutMs),
                               QStringLiteral("ZuFrameStreamReceiver::connectToSender"));
        shut(status, true);
    });
    m_connectTimer->start(std::max(timeoutMs, 1));
    m_socket->connectToHost(host, port);
}

void ZuFrameReceiverWorker::shut(const ZuAppStatus& reason, bool notify)
{
    if (!m_socket)
        return;
    m_socket->disconnect(this);
    m_socket->abort();
    m_socket->deleteLater();
    m_socket = nullptr;
    delete m_connectTimer;
    m_connectTimer = nullptr;
    delete m_stallTimer;
    m_stallTimer = nullptr;
    m_connected = false;
    // A half-received frame's buffers go now, not when the next stream starts.
    m_decoder = ZuFrameDecoder(m_settings.limits);
    if (notify)
        emit signalDisconnected(reason);
}

void ZuFrameReceiverWorker::readAvailable()
{
    m_lastByte.start();
    while (m_socket) {
        if (!feedCarry())
            return;
        qsizetype room = 0;
        char* direct = m_decoder.directBuffer(room);
        if (direct) {
            const qint64 count = readDirect(direct, room);
            if (count <= 0) {
                awaitBlockRest();
                return;
            }
            m_decoder.commitDirect(count);
            reportProgress();
            if (!deliverReadyFrame())
                return;
            continue;
        }
        const qint64 count = m_socket->read(m_carry, sizeof(m_carry));
        if (count <= 0) {
            awaitBlockRest();
            return;
        }
        m_carrySize = count;
        m_carryUsed = 0;
    }
}

qint64 ZuFrameReceiverWorker::readDirect(char* target, qint64 room)
{
    // What Qt has buffered comes first, so that the bytes keep their order.
    if (m_socket->QIODevice::bytesAvailable() > 0)
        return m_socket->read(target, room);
    // Then the kernel's bytes go straight into the frame: a large payload is copied once, not
    // into Qt's buffer first. Nothing is read when none are there (the next readyRead brings
    // more); the end of the stream and errors are left for Qt to notice and report, as the
    // socket stays readable in both cases.
    const ssize_t count = ::recv(int(m_socket->socketDescriptor()), target, size_t(room), MSG_DONTWAIT);
    return count > 0 ? qint64(count) : 0;
}

void ZuFrameReceiverWorker::awaitBlockRest()
{
    if (!m_socket)
        return;
    qsizetype room = 0;
    const bool inBlock = m_decoder.directBuffer(room) != nullptr;
    const int lowWater = inBlock ? int(std::clamp<qsizetype>(room, 1, kMaxLowWaterBytes)) : 1;
    if (lowWater == m_lowWater)
        return;
    // Best effort: where the mark cannot be set, every packet wakes the thread as before.
    if (::setsockopt(int(m_socket->socketDescriptor()), SOL_SOCKET, SO_RCVLOWAT, &lowWater, sizeof(lowWater)) == 0)
        m_lowWater = lowWater;
}

bool ZuFrameReceiverWorker::feedCarry()
{
    while (m_socket && m_carryUsed < m_carrySize) {
        m_carryUsed += m_decoder.feed(m_carry + m_carryUsed, m_carrySize - m_carryUsed);
        reportProgress();
        if (!deliverReadyFrame())
            return false;
    }
    return m_socket != nullptr;
}

bool ZuFrameReceiverWorker::deliverReadyFrame()
{
    if (m_decoder.state() == ZuFrameDecoder::State::Failed) {
        failStream(m_decoder.error());
        return false;
    }
    if (m_decoder.state() != ZuFrameDecoder::State::FrameReady)
        return true;
    ZuStreamFrame frame = m_decoder.takeFrame();
    ++m_framesReceived;
    if (m_settings.callback)
        m_settings.callback(frame);
    return m_socket != nullptr;
}

void ZuFrameReceiverWorker::reportProgress()
{
    const ZuFrameHeader* header = m_decoder.headerInProgress();
    if (header && (header->flags & ZuFrameHeader::Kept) && m_settings.progressCallback)
        m_settings.progressCallback(*header, m_decoder.bodyBytesReceived());
}

void ZuFrameReceiverWorker::checkStall()
{
    if (m_decoder.isMidFrame() && m_lastByte.elapsed() > m_settings.stallTimeoutMs)
        failStream(ZuAppStatus(ZuAppStatus::Error, ZuPipelineError::Timeout,
                               QStringLiteral("No byte for %1 ms in the middle of a frame").arg(m_settings.stallTimeoutMs),
                               QStringLiteral("ZuFrameStreamReceiver::checkStall")));
}

void ZuFrameReceiverWorker::failStream(const ZuAppStatus& cause)
{
    ZuAppStatus status;
    status.setAndLogStatus(ZuAppStatus::Error, cause.getCode(),
                           QStringLiteral("Closing the frame stream from %1").arg(m_peerText),
                           QStringLiteral("ZuFrameStreamReceiver::readAvailable"), cause);
    shut(status, true);
}
