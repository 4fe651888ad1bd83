#pragma once

#include "ZuAppStatus.h"
#include "ZuPendingWrite.h"

#include <QString>
#include <atomic>
#include <memory>
#include <mutex>

class DvImgDispatcher;
class iZuVideoWriter;

// The file of a running recording of the network camera. It is finished once, by whoever ends the
// recording first: the camera (live video stopped, on the thread pool) or the program that has to
// end at once (its screen gone; ZuPendingWrite), which first stops the dispatcher's feed so that
// no frame reaches the writer while it finishes. Every later finish waits for that one and gets
// its outcome. Shared by the camera and the completion, so that neither outlives what it uses.
class DvRecordingFile
{
public:
    DvRecordingFile(std::shared_ptr<iZuVideoWriter> writer, const QString& path);

    ZuAppStatus finish();
    QString path() const { return m_path; }
    // True once the end of the program has told what became of the file: nobody tells it again.
    bool toldByTheEnd() const { return m_toldByTheEnd; }
    // Frames the writer left out because their slot of the file was taken (they came faster
    // than the file's rate); the film plays as long as it was recorded all the same. Any thread.
    quint64 framesInTakenSlots() const;

    // What completes the file when the program ends at once; the feed comes from `dispatcher`.
    static ZuPendingWrite::Completion completion(std::shared_ptr<DvRecordingFile> file,
                                                 std::weak_ptr<DvImgDispatcher> dispatcher);

private:
    std::shared_ptr<iZuVideoWriter> m_writer;
    const QString m_path;
    std::mutex m_mutex;
    bool m_finished = false;
    ZuAppStatus m_status;
    std::atomic<bool> m_toldByTheEnd{false};
};
