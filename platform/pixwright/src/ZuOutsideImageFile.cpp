#include "ZuOutsideImageFile.h"

#include "ZuDisplayText.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <csignal>

namespace {

const char kProgramName[] = "OrvantaImageDecoder";
const QString kSource = QStringLiteral("ZuOutsideImageFile::load");
// How often a synchronous read looks at its stop flag.
constexpr int kStopPollMs = 50;

QString scaleText(double scale)
{
    return QString::number(qBound(1e-9, scale, 1.0), 'g', 17);
}

} // namespace

ZuOutsideImageFile::ZuOutsideImageFile(QObject* parent) : QObject(parent)
{
    // The program ends within a moment of being asked, whatever a file makes its decoder do.
    if (QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &ZuOutsideImageFile::cancel);
}

ZuOutsideImageFile::~ZuOutsideImageFile()
{
    endProcess();
}

namespace {

QString& decoderProgramSet()
{
    static QString path;
    return path;
}

QMutex& decoderProgramMutex()
{
    static QMutex mutex;
    return mutex;
}

QString& translationSet()
{
    static QString path;
    return path;
}

QByteArray translationBytes()
{
    QString path;
    {
        const QMutexLocker lock(&decoderProgramMutex());
        path = translationSet();
    }
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > ZuImageDecoderReply::kMaxTranslationBytes)
        return QByteArray();
    return file.readAll();
}

} // namespace

void ZuOutsideImageFile::setDecoderProgram(const QString& path)
{
    const QMutexLocker lock(&decoderProgramMutex());
    decoderProgramSet() = path;
}

void ZuOutsideImageFile::setTranslation(const QString& qmPath)
{
    const QMutexLocker lock(&decoderProgramMutex());
    translationSet() = qmPath;
}

QString ZuOutsideImageFile::decoderProgram()
{
    {
        const QMutexLocker lock(&decoderProgramMutex());
        if (!decoderProgramSet().isEmpty())
            return decoderProgramSet();
    }
    const QDir here(QCoreApplication::applicationDirPath());
    const QString beside = here.filePath(QLatin1String(kProgramName));
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QDir::cleanPath(here.filePath(QStringLiteral("../bin/") + QLatin1String(kProgramName)));
}

void ZuOutsideImageFile::start(const QString& path, const ZuImageDecodeBudget& budget)
{
    endProcess();
    m_path = path;
    m_status = ZuAppStatus();
    m_image = ZuImage();
    m_info = ZuImageFileInfo();
    m_reply = std::make_unique<ZuImageDecoderReply>();
    m_process = new QProcess(this);
    // Its complaints are in its answer; what it writes besides is not for the terminal.
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->setStandardErrorFile(QProcess::nullDevice());
    connect(m_process, &QProcess::readyReadStandardOutput, this, &ZuOutsideImageFile::readAnswer);
    connect(m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &ZuOutsideImageFile::processEnded);
    connect(m_process, &QProcess::errorOccurred, this, &ZuOutsideImageFile::processFailed);
    m_process->start(decoderProgram(),
                     {path, scaleText(budget.cpuScale), scaleText(budget.memoryScale)}, QIODevice::ReadWrite);
    // Taken by the process as it starts; what a stand-in leaves unread goes with it.
    m_process->write(translationBytes());
    m_process->closeWriteChannel();
}

void ZuOutsideImageFile::cancel()
{
    endProcess();
}

void ZuOutsideImageFile::endProcess()
{
    if (!m_process)
        return;
    QProcess* process = m_process;
    m_process = nullptr;
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        // Killed, it ends at once; its answer is not waited for.
        process->waitForFinished(-1);
    }
    process->deleteLater();
    m_reply.reset();
}

void ZuOutsideImageFile::readAnswer()
{
    if (!m_process || !m_reply)
        return;
    // Read as it comes, so that the process's buffer never holds more than the pipe did.
    char chunk[1 << 16];
    while (m_process->bytesAvailable() > 0) {
        const qint64 got = m_process->read(chunk, sizeof chunk);
        if (got <= 0)
            break;
        if (!m_reply->feed(chunk, got)) {
            finish(refusedFor(QCoreApplication::translate("ZuOutsideImageFile",
                                                          "its decoder answered beyond the image it declared")));
            return;
        }
    }
}

ZuAppStatus ZuOutsideImageFile::refusedFor(const QString& reason) const
{
    return ZuAppStatus(ZuAppStatus::Error, -1,
                       QCoreApplication::translate("ZuOutsideImageFile", "%1 is refused: %2")
                           .arg(ZuDisplayText::path(m_path), reason),
                       kSource);
}

void ZuOutsideImageFile::processEnded(int exitCode, QProcess::ExitStatus exitStatus)
{
    readAnswer();
    if (!m_process)
        return;
    // A process that ended by a signal has its number as exit code.
    if (exitStatus == QProcess::CrashExit && (exitCode == SIGXCPU || exitCode == SIGKILL)) {
        finish(refusedFor(QCoreApplication::translate(
            "ZuOutsideImageFile", "it took more processor time than an image of its size needs")));
        return;
    }
    if (exitStatus == QProcess::CrashExit) {
        finish(refusedFor(QCoreApplication::translate("ZuOutsideImageFile", "its decoder ended abnormally")));
        return;
    }
    switch (m_reply->outcome()) {
    case ZuImageDecoderReply::Image:
        m_image = m_reply->takeImage();
        m_info = m_reply->info();
        finish(ZuAppStatus());
        return;
    case ZuImageDecoderReply::Refused:
        finish(ZuAppStatus(ZuAppStatus::Error, -1, m_reply->refusal(), kSource));
        return;
    case ZuImageDecoderReply::OverMemory:
        finish(refusedFor(
            QCoreApplication::translate("ZuOutsideImageFile", "it took more memory than an image of its size needs")));
        return;
    default:
        finish(refusedFor(QCoreApplication::translate("ZuOutsideImageFile", "its decoder ended abnormally")));
    }
}

void ZuOutsideImageFile::processFailed(QProcess::ProcessError error)
{
    if (!m_process || error != QProcess::FailedToStart)
        return;
    finish(ZuAppStatus(ZuAppStatus::Error, -1,
                       QCoreApplication::translate("ZuOutsideImageFile",
                                                   "%1 cannot be read: the image decoder %2 cannot be started")
                           .arg(ZuDisplayText::path(m_path), ZuDisplayText::path(decoderProgram())),
                       kSource));
}

void ZuOutsideImageFile::finish(const ZuAppStatus& status)
{
    endProcess();
    m_status = status;
    emit finished();
}

namespace {

// The wait cursor while the application waits for a file, where it has a cursor.
class WaitCursor
{
public:
    WaitCursor() : m_shown(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (m_shown)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~WaitCursor()
    {
        if (m_shown)
            QGuiApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool m_shown;
};

ZuAppStatus cancelled(const QString& path)
{
    return ZuAppStatus(ZuAppStatus::Error, -1,
                       QCoreApplication::translate("ZuOutsideImageFile", "Reading %1 was cancelled")
                           .arg(ZuDisplayText::path(path)),
                       kSource);
}

} // namespace

ZuAppStatus ZuOutsideImageFile::loadWaiting(const QString& path, ZuImage& image, ZuImageFileInfo* info)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        return load(path, image, info);
    ZuOutsideImageFile reader;
    QEventLoop wait;
    connect(&reader, &ZuOutsideImageFile::finished, &wait, &QEventLoop::quit);
    const WaitCursor cursor;
    reader.start(path);
    // Returns at once when the application is quitting, and when it quits meanwhile.
    wait.exec();
    if (reader.isRunning()) {
        reader.cancel();
        return cancelled(path);
    }
    return reader.handOver(image, info);
}

ZuAppStatus ZuOutsideImageFile::load(const QString& path, ZuImage& image, ZuImageFileInfo* info,
                                     const ZuImageDecodeBudget& budget, const std::atomic_bool* stop)
{
    ZuOutsideImageFile reader;
    bool done = false;
    connect(&reader, &ZuOutsideImageFile::finished, &reader, [&done] { done = true; });
    reader.start(path, budget);
    // The process's signals come from within its waits, on this thread, without an event loop.
    while (!done) {
        if (stop && stop->load()) {
            reader.cancel();
            return cancelled(path);
        }
        if (reader.m_process && !reader.m_process->waitForReadyRead(kStopPollMs)
            && reader.m_process && reader.m_process->state() == QProcess::NotRunning)
            reader.m_process->waitForFinished(kStopPollMs);
    }
    return reader.handOver(image, info);
}

ZuAppStatus ZuOutsideImageFile::handOver(ZuImage& image, ZuImageFileInfo* info)
{
    if (m_status.isError())
        return m_status;
    image.swapData(m_image);
    m_image = ZuImage();
    if (info)
        *info = m_info;
    return ZuAppStatus();
}
