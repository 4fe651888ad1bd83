/*
 * Decodes image files one after another through a child process that stays alive between files.
 * load() sends one file name and collects one answer, after ready() has made sure of a running
 * process and given a new one its translation block. Wherever load() leaves before an answer is
 * complete, it ends the process, so that the next file starts with a new one and cannot read bytes
 * left from the last.
 */
#include "ZuOutsideImageSession.h"

#include "DecoderAnswer.h"
#include "DecoderProgress.h"
#include "ZuFileError.h"
#include "ZuFileName.h"
#include "ZuImageDecoderReply.h"
#include "ZuOutsideImageFile.h"

#include <QCoreApplication>
#include <QProcess>

ZuOutsideImageSession::ZuOutsideImageSession(const ZuImageDecodeBudget& budget) : m_budget(budget) {}

ZuOutsideImageSession::~ZuOutsideImageSession()
{
    end();
}

void ZuOutsideImageSession::end()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        // Killed, it ends at once; what it was doing is not waited for.
        m_process->kill();
        // Waits without a time limit, so that the QProcess is not destroyed while its program
        // still runs.
        m_process->waitForFinished(-1);
    }
    m_process.reset();
}

bool ZuOutsideImageSession::ready()
{
    // One that ended since its last answer (its state changes only within a wait) is not asked.
    if (m_process && (m_process->state() == QProcess::NotRunning || m_process->waitForFinished(0)))
        end();
    if (m_process)
        return true;
    m_process = std::make_unique<QProcess>();
    prepareDecoderProcess(*m_process);
    // Counted before the start, so an attempt that fails counts too.
    ++m_started;
    m_process->start(ZuOutsideImageFile::decoderProgram(),
                     QStringList{QStringLiteral("--session")} + decoderBudgetArguments(m_budget),
                     QIODevice::ReadWrite);
    if (!m_process->waitForStarted(-1)) {
        end();
        return false;
    }
    // Sent once to each process, ahead of the first name: the blocks are told apart by their
    // order.
    m_process->write(ZuImageDecoderReply::sessionBlock(ZuOutsideImageFile::translationBytes()));
    return true;
}

ZuAppStatus ZuOutsideImageSession::load(const QString& path, ZuImage& image, ZuImageFileInfo* info,
                                        const std::atomic_bool* stop)
{
    DecoderAnswer answer(path);
    const QByteArray name = ZuFileName::toBytes(path);
    // Refused before ready(), so a process that is already running stays usable for the next file.
    if (name.isEmpty() || name.size() > ZuImageDecoderReply::kMaxPathBytes)
        return ZuAppStatus(ZuAppStatus::Error, -1,
                           ZuFileError::cannotRead(path, QCoreApplication::translate("ZuFileError",
                                                                                     "the file cannot be read")),
                           QStringLiteral("ZuOutsideImageSession::load"));
    if (!ready())
        return answer.notStarted(ZuOutsideImageFile::decoderProgram());
    m_process->write(ZuImageDecoderReply::sessionBlock(name));
    DecoderProgress progress(m_process->processId());
    ZuImageFileInfo read;
    // The process's bytes and its end come from within its waits, on this thread.
    for (;;) {
        // Reading comes before the checks below, so an answer that is already complete counts even
        // if stop is set or the process has ended.
        if (!answer.readFrom(*m_process)) {
            end();
            return answer.beyondDeclared();
        }
        if (answer.complete())
            break;
        if (stop && stop->load()) {
            end();
            return answer.cancelled();
        }
        if (m_process->state() == QProcess::NotRunning) {
            // The exit code and status must be taken before end(), which destroys the process
            // object.
            const ZuAppStatus ended = answer.endedBy(m_process->exitCode(), m_process->exitStatus());
            end();
            return ended.isError() ? ended : answer.result(image, read);
        }
        if (progress.stalled()) {
            end();
            return answer.stalled(DecoderProgress::stallLimitMs());
        }
        // The wait is bounded, so stop and a stall are noticed even while no bytes arrive.
        m_process->waitForReadyRead(kDecoderStopPollMs);
    }
    // After running out of memory the process ends of itself: the next file needs another.
    if (answer.outcome() == ZuImageDecoderReply::OverMemory)
        end();
    const ZuAppStatus status = answer.result(image, read);
    // On failure the caller's info keeps its former value.
    if (status.isOk() && info)
        *info = read;
    return status;
}
