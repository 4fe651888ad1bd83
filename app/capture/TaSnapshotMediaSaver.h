#pragma once

#include "ZuProConQueue.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

class QUndoStack;
class QWidget;
class ZuImage;

// One file the saver thread writes: the target path and the image, which the entry owns.
struct SaveQueueEntry
{
    QString path;
    std::unique_ptr<ZuImage> image;
    ~SaveQueueEntry();
};

// The media-saver thread of the program: a bounded queue of 20 entries that its worker writes to
// disk while the GUI thread goes on. One per process, a Qt child of the main window.
//
// It does not answer save requests of the signal bus yet (naming stills, bitmaps with metadata,
// review time come with the capture work, connected on signalAppAboutToStart); until then it
// writes the entries handed to enqueue.
class TaSnapshotMediaSaver : public QThread
{
    Q_OBJECT

public:
    static constexpr int kQueueCapacity = 20;
    // How long the destructor waits for the worker before it ends it the hard way.
    static constexpr int kStopWaitMs = 5000;

    // Creates and starts the one saver; does nothing when it exists.
    static void createInstance(QUndoStack* undoStack, QWidget* mainWindow);
    // Null before createInstance and after the saver was destroyed.
    static TaSnapshotMediaSaver* instance();

    ~TaSnapshotMediaSaver() override;

    // Hands an entry to the worker; false (the caller keeps it) when the queue is full.
    bool enqueue(SaveQueueEntry* entry);
    int savedCount() const { return m_savedCount.load(); }

protected:
    void run() override;

private:
    TaSnapshotMediaSaver(QUndoStack* undoStack, QWidget* mainWindow);

    ZuProConQueue<SaveQueueEntry> m_queue;
    // Cleared when live view restarts after a save, once saving stills comes.
    QUndoStack* m_undoStack;
    std::atomic_int m_savedCount{0};
    static TaSnapshotMediaSaver* s_instance;
};
