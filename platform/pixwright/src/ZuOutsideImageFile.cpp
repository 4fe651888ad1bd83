#include "ZuOutsideImageFile.h"

#include "DecoderAnswer.h"
#include "ZuChildProcess.h"
#include "DecoderProgress.h"
#include "ZuFileName.h"

#include <QAbstractEventDispatcher>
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
#include <QPointer>
#include <QTimer>

#include <csignal>

namespace {

const char kProgramName[] = "OrvantaImageDecoder";

} // namespace

ZuOutsideImageFile::ZuOutsideImageFile(QObject* parent) : QObject(parent), m_progressLooks(new QTimer(this))
{
    connect(m_progressLooks, &QTimer::timeout, this, &ZuOutsideImageFile::checkProgress);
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

} // namespace

QByteArray ZuOutsideImageFile::translationBytes()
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

void ZuOutsideImageFile::setDecoderProgram(const QString& path)
{
    const QMutexLocker lock(&decoderProgramMutex());
    decoderProgramSet() = path;
}

void ZuOutsideImageFile::setStallLimitMs(qint64 limitMs)
{
    DecoderProgress::setStallLimitMs(limitMs);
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
    m_answer = std::make_unique<DecoderAnswer>(path);
    m_process = new ZuChildProcess(this);
    prepareDecoderProcess(*m_process);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &ZuOutsideImageFile::readAnswer);
    connect(m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &ZuOutsideImageFile::processEnded);
    connect(m_process, &QProcess::errorOccurred, this, &ZuOutsideImageFile::processFailed);
    // One file in the session form: a name is bytes there, while a command line's argument would
    // pass through the locale's text and lose the bytes of a name that is no text.
    m_process->start(decoderProgram(), QStringList{QStringLiteral("--session")} + decoderBudgetArguments(budget),
                     QIODevice::ReadWrite);
    // Taken by the process as it starts; what a stand-in leaves unread goes with it.
    m_process->write(ZuImageDecoderReply::sessionBlock(translationBytes())
                     + ZuImageDecoderReply::sessionBlock(ZuFileName::toBytes(path)));
    m_process->closeWriteChannel();
    m_progress = std::make_unique<DecoderProgress>(m_process->processId());
    // A thread with an event loop looks on its timer; load() looks between its waits.
    if (QAbstractEventDispatcher::instance(thread()))
        m_progressLooks->start(DecoderProgress::lookIntervalMs());
}

void ZuOutsideImageFile::checkProgress()
{
    if (m_process && m_progress && m_progress->stalled())
        finish(m_answer->stalled(DecoderProgress::stallLimitMs()));
}

void ZuOutsideImageFile::cancel()
{
    endProcess();
}

void ZuOutsideImageFile::endProcess()
{
    if (!m_process)
        return;
    ZuChildProcess* process = m_process;
    m_process = nullptr;
    // Killed, it ends at once; its answer is not waited for.
    ZuChildProcess::end(process);
    m_answer.reset();
    m_progress.reset();
    m_progressLooks->stop();
}

void ZuOutsideImageFile::readAnswer()
{
    if (m_process && m_answer && !m_answer->readFrom(*m_process))
        finish(m_answer->beyondDeclared());
}

void ZuOutsideImageFile::processEnded(int exitCode, QProcess::ExitStatus exitStatus)
{
    readAnswer();
    if (!m_process)
        return;
    const ZuAppStatus crashed = m_answer->endedBy(exitCode, exitStatus);
    if (crashed.isError()) {
        finish(crashed);
        return;
    }
    finish(m_answer->result(m_image, m_info));
}

void ZuOutsideImageFile::processFailed(QProcess::ProcessError error)
{
    if (!m_process || error != QProcess::FailedToStart)
        return;
    finish(m_answer->notStarted(decoderProgram()));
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

// The reads that loadWaiting() waits for, innermost last; the application's thread alone uses it.
QList<QPointer<ZuOutsideImageFile>>& waitedReads()
{
    static QList<QPointer<ZuOutsideImageFile>> reads;
    return reads;
}

// A read in the list while its wait lasts.
class WaitedRead
{
public:
    explicit WaitedRead(ZuOutsideImageFile* read) : m_read(read) { waitedReads().append(read); }
    ~WaitedRead() { waitedReads().removeAll(m_read); }
    WaitedRead(const WaitedRead&) = delete;
    WaitedRead& operator=(const WaitedRead&) = delete;

private:
    ZuOutsideImageFile* m_read;
};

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
    const WaitedRead waited(&reader);
    reader.start(path);
    // Returns at once when the application is quitting, and when it quits meanwhile.
    wait.exec();
    if (reader.isRunning()) {
        reader.cancel();
        return DecoderAnswer(path).cancelled();
    }
    return reader.handOver(image, info);
}

bool ZuOutsideImageFile::cancelWaiting(const QString& path)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        return false;
    bool cancelled = false;
    // A copy: finishing a read may run what its finished() reaches.
    const QList<QPointer<ZuOutsideImageFile>> reads = waitedReads();
    for (const QPointer<ZuOutsideImageFile>& read : reads) {
        if (read && read->isRunning() && read->path() == path) {
            read->finish(DecoderAnswer(path).cancelled());
            cancelled = true;
        }
    }
    return cancelled;
}

bool ZuOutsideImageFile::wasCancelled(const ZuAppStatus& status)
{
    return status.isError() && status.getCode() == kCancelledCode
           && status.getSource() == QLatin1String("ZuOutsideImageFile::load");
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
            return DecoderAnswer(path).cancelled();
        }
        if (reader.m_process && !reader.m_process->waitForReadyRead(kDecoderStopPollMs)
            && reader.m_process && reader.m_process->state() == QProcess::NotRunning)
            reader.m_process->waitForFinished(kDecoderStopPollMs);
        reader.checkProgress();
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
