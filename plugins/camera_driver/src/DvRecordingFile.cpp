/*
 * Closes a recording's video file once and keeps the resulting status, so that the normal end and
 * the completion run at program end report the same outcome.
 */
#include "DvRecordingFile.h"

#include "DvImgDispatcher.h"
#include "iZuVideoWriter.h"

DvRecordingFile::DvRecordingFile(std::shared_ptr<iZuVideoWriter> writer, const QString& path)
    : m_writer(std::move(writer))
    , m_path(path)
{
}

ZuAppStatus DvRecordingFile::finish()
{
    // Held while the writer finishes, so a second caller blocks here and then returns the stored
    // status. Without a writer the status is a default one.
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_finished) {
        m_status = m_writer ? m_writer->finish(iZuVideoWriter::kFinishWhatFits) : ZuAppStatus();
        m_finished = true;
    }
    return m_status;
}

quint64 DvRecordingFile::framesInTakenSlots() const
{
    return m_writer ? m_writer->framesInTakenSlots() : 0;
}

ZuPendingWrite::Completion DvRecordingFile::completion(std::shared_ptr<DvRecordingFile> file,
                                                       std::weak_ptr<DvImgDispatcher> dispatcher)
{
    // The closure owns the file but holds the dispatcher weakly: if that is already gone, there is
    // no feed to clear and the file is finished all the same.
    return [file, dispatcher](qint64) {
        if (const std::shared_ptr<DvImgDispatcher> feeding = dispatcher.lock())
            feeding->setRecordingFeed({});
        ZuPendingWrite::Outcome outcome;
        const ZuAppStatus finished = file->finish();
        if (finished.isOk())
            outcome.kept << file->path();
        else
            outcome.lost << ZuPendingWrite::lostFile(file->path(), finished);
        file->m_toldByTheEnd = true;
        return outcome;
    };
}
