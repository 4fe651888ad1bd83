#pragma once

#include "TaComposeRequest.h"
#include "ZuImageDecodeBudget.h"
#include "ZuProConQueue.h"

#include <QDateTime>
#include <QHash>
#include <QMutexLocker>
#include <QThread>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>

class TaTileCaches;
class ZuOutsideImageSession;

// The worker of one big image: it takes compose requests from the image's queue, draws each
// picture from the tile caches under their mutex and from tile files, which it reads with the mutex
// free (a file may take its decoder a while), and posts the picture to
// the receiver (the big image, on the GUI thread) as a FrameTransferEvent (type 2000): frame 0,
// the request's flags plus 0x1, plus 0x8 when the time budget ran out before every tile was drawn,
// the level as scale, the target rect as region, the tag.
//
// Within an attempt's time budget the picture fills tile by tile; a request is tried again, at
// most as often as it has tiles (each attempt finds more tiles in the cache), while no newer
// request makes it pointless. Only view requests are ever made pointless, by a newer view request;
// thumbnail, auxiliary and fragment requests are always finished. Requests made for an older
// generation of the caches are dropped unread.
//
// A big image may come from anywhere: its tile files are read as files from outside, in a decoder
// process that the thread keeps for its life (ZuOutsideImageSession), each under the budget of the
// image it declares. A tile refused is logged by name and shows the background, as a missing or
// unreadable one does; it is not read again while its file stays the same.
//
// Ownership: queue, caches and receiver belong to the big image, which stops this thread and
// waits for its end before it frees any of them. Requests belong to this thread once taken.
class TaComposeThread : public QThread
{
    Q_OBJECT

public:
    using Queue = ZuProConQueue<TaComposeRequest>;
    // Reads a tile file instead of the decoder process (tests); null when it cannot be read. Called
    // on the compose thread.
    using TileLoader = std::function<std::unique_ptr<ZuImage>(const QString& path)>;

    static constexpr int kTimeBudgetMs = 1000;
    static constexpr int kStopWaitMs = 1500;

    TaComposeThread(QObject* receiver, Queue* queue, TaTileCaches* caches);
    ~TaComposeThread() override;

    // Starts the thread unless it runs.
    void startComposing();

    // Only while the thread does not run.
    void setTileLoader(TileLoader loader);
    void setTimeBudgetMs(int budgetMs);
    // The budget of each tile file's decode (tests lower it).
    void setDecodeBudget(const ZuImageDecodeBudget& budget);
    // The decoder process that compose() reads tile files through when called outside the thread,
    // which otherwise starts one for each file; the caller keeps it. The thread uses its own.
    void useSession(ZuOutsideImageSession* session) { m_session = session; }

    // Asks the thread to stop (stop flag, a null request behind the queued ones, pushes blocked
    // meanwhile) and waits up to kStopWaitMs; a tile file being read is given up and its decoder
    // ended. False when it still runs; it then stops when it next looks at the flag.
    bool stopAndWait();

    // One attempt at a request: the picture (null when it cannot be made, or the request is
    // stale); complete is false when the time budget ran out first. Holds the caches' mutex but
    // while it reads a file.
    std::unique_ptr<ZuImage> compose(TaComposeRequest& request, bool& complete);

protected:
    void run() override;

private:
    using Pending = std::deque<std::unique_ptr<TaComposeRequest>>;

    // Moves the waiting requests into pending; false when the stop request came among them.
    bool takeWaiting(Pending& pending);
    // The oldest pending request that no newer one makes pointless; the pointless ones go.
    static std::unique_ptr<TaComposeRequest> nextRequest(Pending& pending);
    static bool hasNewerView(const Pending& pending);
    // Works on one request until it is finished or pointless; false when a stop came.
    bool serve(TaComposeRequest& request, Pending& pending);
    void post(std::unique_ptr<ZuImage> picture, const TaComposeRequest& request, bool complete);
    // A tile ready to paste: from the caches or the file (then cached after use); null when
    // missing. owned receives a tile that is not in a cache yet. The file is read with the
    // caches' mutex unlocked; stale is set when their generation changed meanwhile.
    const ZuImage* fetchTile(const TaComposeRequest& request, const QString& key, int column, int row,
                             std::unique_ptr<ZuImage>& owned, QMutexLocker& locker, bool& stale);
    // The tile file through the loader set, else the decoder process; null when it is missing,
    // unreadable or refused (then logged by name, and not read again while the file stays the same).
    std::unique_ptr<ZuImage> readTileFile(const QString& path);

    // A file's size and time of change: what tells that a refused tile's file was written anew.
    struct FileStamp
    {
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const FileStamp& other) const { return size == other.size && modified == other.modified; }
    };

    QObject* m_receiver;
    Queue* m_queue;
    TaTileCaches* m_caches;
    TileLoader m_loader;
    int m_timeBudgetMs = kTimeBudgetMs;
    ZuImageDecodeBudget m_decodeBudget;
    // The decoder process of the thread while it runs, or the one given by useSession; else
    // compose() starts one for each file.
    ZuOutsideImageSession* m_session = nullptr;
    // Files refused, of the caches' generation m_refusedGeneration; the thread's own.
    QHash<QString, FileStamp> m_refused;
    quint64 m_refusedGeneration = 0;
    std::atomic<bool> m_stop{false};
};
