#include "TaSnapshotMediaSaver.h"

#include "ZuAppStatus.h"
#include "ZuImage.h"

#include <QWidget>

TaSnapshotMediaSaver* TaSnapshotMediaSaver::s_instance = nullptr;

SaveQueueEntry::~SaveQueueEntry() = default;

void TaSnapshotMediaSaver::createInstance(QUndoStack* undoStack, QWidget* mainWindow)
{
    if (s_instance)
        return;
    s_instance = new TaSnapshotMediaSaver(undoStack, mainWindow);
    s_instance->start(QThread::InheritPriority);
}

TaSnapshotMediaSaver* TaSnapshotMediaSaver::instance()
{
    return s_instance;
}

TaSnapshotMediaSaver::TaSnapshotMediaSaver(QUndoStack* undoStack, QWidget* mainWindow)
    : QThread(mainWindow)
    , m_queue(kQueueCapacity)
    , m_undoStack(undoStack)
{
}

TaSnapshotMediaSaver::~TaSnapshotMediaSaver()
{
    // Stop protocol: a null entry wakes the worker and ends it after the entries queued before
    // it. The waits are bounded so that a worker stuck in a write cannot hold the program's exit.
    m_queue.push(nullptr, kStopWaitMs);
    m_queue.blockPush(true);
    if (!wait(kStopWaitMs)) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, -1, QStringLiteral("The media saver did not stop in time"),
                               QStringLiteral("TaSnapshotMediaSaver::~TaSnapshotMediaSaver"));
        terminate();
        wait();
    }
    if (s_instance == this)
        s_instance = nullptr;
}

bool TaSnapshotMediaSaver::enqueue(SaveQueueEntry* entry)
{
    return entry && m_queue.pushAndRelease(entry);
}

void TaSnapshotMediaSaver::run()
{
    for (;;) {
        SaveQueueEntry* item = nullptr;
        if (!m_queue.popAndAcquire(item, -1))
            continue;
        if (!item)
            return;
        std::unique_ptr<SaveQueueEntry> entry(item);
        if (entry->image && entry->image->saveImage(entry->path)) {
            ++m_savedCount;
        } else {
            ZuAppStatus status;
            status.setAndLogStatus(ZuAppStatus::Error, -1, QStringLiteral("Cannot write %1").arg(entry->path),
                                   QStringLiteral("TaSnapshotMediaSaver::run"));
        }
    }
}
