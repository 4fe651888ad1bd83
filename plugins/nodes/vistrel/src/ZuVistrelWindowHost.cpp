/*
 * Runs the window's side of the relay from the event loop. open() makes the node and reports its
 * screen, and only then creates the notifiers, so no input is handled before there is a node to
 * take it. From then on readControl() and readFrames() each drain their own descriptor through a
 * decoder and hand what is complete to that one node. An end or a framing failure on either
 * channel leads to close(), which silences both.
 */
#include "ZuVistrelWindowHost.h"

#include "ZuControlCodec.h"
#include "ZuControlMessage.h"
#include "ZuImage.h"
#include "ZuImageFrameCodec.h"
#include "ZuMediaInfo.h"
#include "ZuVistrel.h"
#include "ZuVistrelWindowProcess.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr qsizetype kReadChunkBytes = 65536;

enum class Read { Data, Drained, Closed };

// One read of a non-blocking channel: bytes came, none are there now, or the channel ended
// (closed by the relay, or broken).
Read readChannel(int fd, char* into, qsizetype room, ssize_t& count)
{
    // A signal that interrupts the read is no end of the channel, so the read is tried again.
    do {
        count = ::read(fd, into, size_t(room));
    } while (count < 0 && errno == EINTR);
    if (count > 0)
        return Read::Data;
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        return Read::Drained;
    return Read::Closed;
}

// The read loops go on until Drained, which a blocking descriptor would not report: read() would
// hold up the GUI thread instead.
void setNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

void logFailure(const ZuAppStatus& status)
{
    if (status.isError())
        status.logStatus();
}

} // namespace

ZuVistrelWindowHost::ZuVistrelWindowHost(int controlFd, int framesFd, QObject* parent)
    : QObject(parent), m_controlFd(controlFd), m_framesFd(framesFd)
{
    setNonBlocking(m_controlFd);
    setNonBlocking(m_framesFd);
}

ZuVistrelWindowHost::~ZuVistrelWindowHost()
{
    // The notifiers go before the descriptors are closed, since a closed descriptor's number can
    // be given out again while it is still watched.
    delete m_controlNotifier;
    delete m_framesNotifier;
    m_node.reset();
    ::close(m_controlFd);
    ::close(m_framesFd);
}

ZuAppStatus ZuVistrelWindowHost::open()
{
    // The node tells its failure by throwing; here it becomes the return value, and no notifier
    // exists yet.
    try {
        m_node = std::make_shared<ZuVistrel>();
    } catch (const ZuAppStatus& thrown) {
        return thrown;
    }
    // A window without a screen of its own falls back to the primary one; with neither, a null
    // rectangle is sent.
    const QScreen* screen = m_node->window()->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QByteArray shown;
    const ZuControlMessage message = ZuControlMessage::notification(
        QStringLiteral("shown"), {{QStringLiteral("screen"), screen ? screen->geometry() : QRect()}});
    // One small message into an empty channel: it does not wait.
    if (ZuControlCodec::encode(message, shown).isOk())
        ::send(m_controlFd, shown.constData(), size_t(shown.size()), MSG_NOSIGNAL | MSG_DONTWAIT);

    m_controlNotifier = new QSocketNotifier(m_controlFd, QSocketNotifier::Read, this);
    connect(m_controlNotifier, &QSocketNotifier::activated, this, &ZuVistrelWindowHost::readControl);
    m_framesNotifier = new QSocketNotifier(m_framesFd, QSocketNotifier::Read, this);
    connect(m_framesNotifier, &QSocketNotifier::activated, this, &ZuVistrelWindowHost::readFrames);
    return ZuAppStatus();
}

void ZuVistrelWindowHost::readControl()
{
    char buffer[4096];
    for (;;) {
        ssize_t count = 0;
        const Read read = readChannel(m_controlFd, buffer, sizeof buffer, count);
        if (read != Read::Data) {
            if (read == Read::Closed)
                close(ZuVistrelWindowProcess::ExitClosed);
            return;
        }
        qsizetype used = 0;
        // One read may bring several messages or a piece of one. feed() tells how many bytes it
        // used, the loop hands it the rest, and an unfinished message waits in m_control for the
        // next read.
        while (used < count) {
            used += m_control.feed(buffer + used, count - used);
            if (m_control.state() == ZuControlDecoder::State::Failed) {
                logFailure(m_control.error());
                close(ZuVistrelWindowProcess::ExitBrokenChannel);
                return;
            }
            if (m_control.state() != ZuControlDecoder::State::MessageReady)
                continue;
            const ZuControlMessage message = m_control.takeMessage();
            // Other messages are passed over. A parameter the node refuses is logged and the
            // channel goes on.
            if (message.kind == ZuControlMessage::Kind::Notification && message.operation == QLatin1String("set"))
                logFailure(m_node->setNodeParameter(message.values.value(QStringLiteral("id")).toInt(),
                                                    message.values.value(QStringLiteral("value"))));
        }
    }
}

void ZuVistrelWindowHost::readFrames()
{
    for (;;) {
        qsizetype room = 0;
        // When the decoder offers room, the bytes are read straight into it and only reported with
        // commitDirect(), which spares a copy. Otherwise they go through chunk and feed().
        char* direct = m_frames.directBuffer(room);
        char chunk[kReadChunkBytes];
        const bool intoFrame = direct && room > 0;
        ssize_t count = 0;
        const Read read = intoFrame ? readChannel(m_framesFd, direct, room, count)
                                    : readChannel(m_framesFd, chunk, sizeof chunk, count);
        if (read != Read::Data) {
            if (read == Read::Closed)
                close(ZuVistrelWindowProcess::ExitClosed);
            return;
        }
        if (intoFrame) {
            m_frames.commitDirect(count);
            showReadyFrame();
        } else {
            qsizetype used = 0;
            // showReadyFrame() may close the host in the middle of a chunk; what follows in a
            // broken stream must not be fed.
            while (used < count && !m_closed) {
                used += m_frames.feed(chunk + used, count - used);
                showReadyFrame();
            }
        }
        if (m_closed)
            return;
    }
}

// Called after each step of the decoder; while the frame is incomplete it does nothing.
void ZuVistrelWindowHost::showReadyFrame()
{
    if (m_frames.state() == ZuFrameDecoder::State::Failed) {
        logFailure(m_frames.error());
        close(ZuVistrelWindowProcess::ExitBrokenChannel);
        return;
    }
    if (m_frames.state() != ZuFrameDecoder::State::FrameReady)
        return;
    std::shared_ptr<ZuImage> image;
    std::shared_ptr<ZuMediaInfo> record;
    // A frame that cannot be decoded is logged and left out, but the stream goes on: only broken
    // framing ends the host.
    const ZuAppStatus decoded = ZuImageFrameCodec::decode(m_frames.takeFrame(), image, record);
    if (decoded.isOk())
        logFailure(m_node->setImageData(image, record));
    else
        logFailure(decoded);
}

// Needs both notifiers, so it may be called only after open() has made them. The flag is set
// before the signal, so that a second call, even from a slot of closed(), does nothing.
void ZuVistrelWindowHost::close(int exitCode)
{
    if (m_closed)
        return;
    m_closed = true;
    m_controlNotifier->setEnabled(false);
    m_framesNotifier->setEnabled(false);
    emit closed(exitCode);
}
