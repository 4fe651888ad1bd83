#include "ZuVistrelWindowProcess.h"

#include "ZuChildProcess.h"
#include "ZuControlCodec.h"
#include "ZuControlMessage.h"
#include "ZuImage.h"
#include "ZuImageFrameCodec.h"
#include "ZuMediaInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The window's ends of the channels, as the window process finds them.
constexpr int kChildControlFd = 3;
constexpr int kChildFramesFd = 4;
// A line of the window's standard error kept for the log, at most.
constexpr int kErrorLineChars = 400;

QMutex s_programMutex;
QString s_program;

bool makePair(int& ours, int& theirs)
{
    int pair[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        return false;
    ours = pair[0];
    theirs = pair[1];
    return true;
}

void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

void ZuVistrelWindowProcess::setProgram(const QString& path)
{
    const QMutexLocker lock(&s_programMutex);
    s_program = path;
}

QString ZuVistrelWindowProcess::program()
{
    const QMutexLocker lock(&s_programMutex);
    if (!s_program.isEmpty())
        return s_program;
    return QDir(QCoreApplication::applicationDirPath()).filePath(programName());
}

ZuVistrelWindowProcess::ZuVistrelWindowProcess(const QString& display, QObject* parent)
    : QObject(parent), m_display(display)
{
}

ZuVistrelWindowProcess::~ZuVistrelWindowProcess()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    // A write that waits for a window that does not read ends here.
    if (m_controlFd >= 0)
        ::shutdown(m_controlFd, SHUT_RDWR);
    if (m_framesFd >= 0)
        ::shutdown(m_framesFd, SHUT_RDWR);
    if (m_writer.joinable())
        m_writer.join();
    delete m_controlNotifier;
    closeFd(m_controlFd);
    closeFd(m_framesFd);
    closeFd(m_childControlFd);
    closeFd(m_childFramesFd);
    // Nothing of the window needs keeping, and a window whose screen hangs would not end by
    // itself: it is ended at once.
    ZuChildProcess::end(m_process);
    m_process = nullptr;
}

void ZuVistrelWindowProcess::start()
{
    if (!makePair(m_controlFd, m_childControlFd) || !makePair(m_framesFd, m_childFramesFd)) {
        m_errorLines << QStringLiteral("No channel to the window: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        // Told once the caller has returned, as a window process that ends is.
        QMetaObject::invokeMethod(this, [this] { processEnded(ExitBrokenChannel, false); }, Qt::QueuedConnection);
        return;
    }
    m_process = new ZuChildProcess(this);
    // The window's ends of the channels, where it finds them.
    m_process->passDescriptor(m_childControlFd, kChildControlFd);
    m_process->passDescriptor(m_childFramesFd, kChildFramesFd);
    m_process->setSetUpFailedExitCode(ExitBrokenChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    // The window's own screen, or no window: a screen that cannot be opened leaves the process on
    // the off-screen platform, where it says so and ends, instead of Qt's abort.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb;offscreen"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    m_process->setProcessEnvironment(environment);
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->setStandardInputFile(QProcess::nullDevice());
    connect(m_process, &QProcess::readyReadStandardError, this, &ZuVistrelWindowProcess::readErrors);
    connect(m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this](int exitCode, QProcess::ExitStatus status) { processEnded(exitCode, status == QProcess::CrashExit); });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        m_errorLines << QStringLiteral("%1 could not be started: %2").arg(program(), m_process->errorString());
        processEnded(ExitBrokenChannel, false);
    });
    m_process->start(program(), QStringList());
    // The window has its ends now (or never will): ours alone stay.
    closeFd(m_childControlFd);
    closeFd(m_childFramesFd);

    m_controlNotifier = new QSocketNotifier(m_controlFd, QSocketNotifier::Read, this);
    connect(m_controlNotifier, &QSocketNotifier::activated, this, &ZuVistrelWindowProcess::readControl);
    m_writer = std::thread([this] { writeLoop(); });
}

void ZuVistrelWindowProcess::sendParameter(int id, const QVariant& value)
{
    QByteArray framed;
    const ZuControlMessage message = ZuControlMessage::notification(
        QStringLiteral("set"), {{QStringLiteral("id"), id}, {QStringLiteral("value"), value}});
    if (!ZuControlCodec::encode(message, framed).isOk())
        return;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_controls << framed;
    }
    m_wake.notify_one();
}

void ZuVistrelWindowProcess::sendFrame(std::shared_ptr<ZuImage> image, std::shared_ptr<ZuMediaInfo> record)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping)
            return;
        m_slot.put(std::move(image), std::move(record));
        m_framePending = true;
    }
    m_wake.notify_one();
}

quint64 ZuVistrelWindowProcess::framesSent() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_sent;
}

void ZuVistrelWindowProcess::writeLoop()
{
    for (;;) {
        QByteArrayList controls;
        ZuVistrelFrameSlot::Waiting frame;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_controls.isEmpty() || m_framePending; });
            if (m_stopping)
                return;
            controls.swap(m_controls);
            if (m_framePending)
                frame = m_slot.take();
            m_framePending = false;
        }
        for (const QByteArray& control : qAsConst(controls)) {
            if (!writeAll(m_controlFd, control.constData(), control.size()))
                return;
        }
        if (frame.hasFrame && !writeFrame(frame))
            return;
    }
}

bool ZuVistrelWindowProcess::writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::send(fd, data, size_t(size), MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        // The window has gone (its end closed, or this object closes): nothing more goes to it.
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

bool ZuVistrelWindowProcess::writeFrame(const ZuVistrelFrameSlot::Waiting& waiting)
{
    ZuStreamFrame frame;
    // A frame the stream cannot carry is not shown; the next one may be.
    if (!ZuImageFrameCodec::encode(waiting.image, waiting.record.get(), ZuImageFrameCodec::Encoding(), frame).isOk())
        return true;
    frame.header.sequence = ++m_sequence;
    const QByteArray header = frame.header.encode();
    if (!writeAll(m_framesFd, header.constData(), header.size())
        || !writeAll(m_framesFd, frame.pixels.constData(), frame.pixels.size())
        || !writeAll(m_framesFd, frame.metadata.constData(), frame.metadata.size()))
        return false;
    const std::lock_guard<std::mutex> lock(m_mutex);
    ++m_sent;
    return true;
}

void ZuVistrelWindowProcess::readControl()
{
    char buffer[4096];
    const ssize_t count = ::recv(m_controlFd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;
    if (count <= 0) {
        // The window's end closed: its process ends, which finished() tells.
        m_controlNotifier->setEnabled(false);
        return;
    }
    qsizetype used = 0;
    while (used < count) {
        used += m_decoder.feed(buffer + used, count - used);
        if (m_decoder.state() == ZuControlDecoder::State::Failed) {
            m_controlNotifier->setEnabled(false);
            return;
        }
        if (m_decoder.state() != ZuControlDecoder::State::MessageReady)
            continue;
        const ZuControlMessage message = m_decoder.takeMessage();
        if (message.kind == ZuControlMessage::Kind::Notification && message.operation == QLatin1String("shown"))
            emit shown(message.values.value(QStringLiteral("screen")).toRect());
    }
}

void ZuVistrelWindowProcess::readErrors()
{
    const QStringList lines = QString::fromLocal8Bit(m_process->readAllStandardError()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QString kept = line.trimmed().left(kErrorLineChars);
        if (!kept.isEmpty() && m_errorLines.size() < kKeptErrorLines)
            m_errorLines << kept;
    }
}

void ZuVistrelWindowProcess::processEnded(int exitCode, bool crashed)
{
    if (m_ended)
        return;
    m_ended = true;
    if (m_process)
        readErrors();
    // The window's own last word says why; what it said before comes after it.
    QString reason = m_errorLines.isEmpty() ? QString() : m_errorLines.last();
    if (m_errorLines.size() > 1)
        reason += QStringLiteral(" (before: %1)").arg(m_errorLines.mid(0, m_errorLines.size() - 1).join(QStringLiteral(" / ")));
    // A process ended by a signal has the signal's number as exit code.
    if (crashed)
        reason = QStringLiteral("the window process was ended by signal %1 (%2)")
                     .arg(exitCode)
                     .arg(QString::fromLocal8Bit(::strsignal(exitCode)))
            + (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason);
    else if (exitCode == ExitScreenEnded && reason.isEmpty())
        reason = QStringLiteral("its screen ended");
    Ending how = EndedAlone;
    if (!crashed && exitCode == ExitNoScreen)
        how = EndedWithoutScreen;
    else if (!crashed && exitCode == ExitScreenEnded)
        how = EndedWithItsScreen;
    emit ended(how, reason);
}
