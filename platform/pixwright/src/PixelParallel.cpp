#include "PixelParallel.h"

#include <QRunnable>
#include <QThread>
#include <QThreadPool>
#include <QtGlobal>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

namespace {

// Bands per pool thread: enough for a thread that another program holds up to leave its share to
// the others, few enough that starting a band costs nothing worth counting.
constexpr int kBandsPerThread = 4;

// What the threads of one loop share. A pool thread may start after the loop has returned: it
// then finds no band left and never touches the body, which lived on the caller's stack.
struct Loop
{
    Loop(int count, int bands, const std::function<void(int, int, int)>& body)
        : count(count), bands(bands), body(&body)
    {
    }

    // Takes bands until none is left.
    void work()
    {
        for (int band = next++; band < bands; band = next++) {
            const qint64 begin = qint64(count) * band / bands;
            const qint64 end = qint64(count) * (band + 1) / bands;
            (*body)(band, int(begin), int(end));
            std::lock_guard<std::mutex> lock(mutex);
            if (++finished == bands)
                allDone.notify_all();
        }
    }

    const int count;
    const int bands;
    const std::function<void(int, int, int)>* body;
    std::atomic<int> next{0};
    std::mutex mutex;
    std::condition_variable allDone;
    int finished = 0; // guarded by mutex
};

// The cores the calling thread may run on; the machine's when the system does not tell.
int allowedCores()
{
#ifdef Q_OS_LINUX
    // A set of the default size holds 1024 cores; a machine with more answers EINVAL for it.
    for (int cores = CPU_SETSIZE; cores <= 64 * CPU_SETSIZE; cores *= 2) {
        cpu_set_t* set = CPU_ALLOC(cores);
        if (!set)
            break;
        const size_t bytes = CPU_ALLOC_SIZE(cores);
        CPU_ZERO_S(bytes, set);
        const bool known = sched_getaffinity(0, bytes, set) == 0;
        const bool tooSmall = !known && errno == EINVAL;
        const int allowed = known ? CPU_COUNT_S(bytes, set) : 0;
        CPU_FREE(set);
        if (known)
            return qMax(1, allowed);
        if (!tooSmall)
            break;
    }
#endif
    return qMax(1, QThread::idealThreadCount());
}

int bandsFor(int count, int minItems, int threads)
{
    if (count <= 0)
        return 0;
    if (threads <= 1)
        return 1;
    return qBound(1, count / qMax(1, minItems), threads * kBandsPerThread);
}

} // namespace

int PixelParallel::threadCount()
{
    return qMax(1, qMin(QThreadPool::globalInstance()->maxThreadCount(), allowedCores()));
}

int PixelParallel::bandCount(int count, int minItems)
{
    return bandsFor(count, minItems, threadCount());
}

void PixelParallel::forEachBand(int count, int minItems, const std::function<void(int, int, int)>& body)
{
    const int threads = threadCount();
    const int bands = bandsFor(count, minItems, threads);
    if (bands <= 0)
        return;
    if (bands == 1) {
        body(0, 0, count);
        return;
    }
    auto loop = std::make_shared<Loop>(count, bands, body);
    QThreadPool* pool = QThreadPool::globalInstance();
    const int helpers = qMin(bands, threads) - 1;
    for (int i = 0; i < helpers; ++i)
        pool->start(QRunnable::create([loop] { loop->work(); }));
    loop->work();
    std::unique_lock<std::mutex> lock(loop->mutex);
    loop->allDone.wait(lock, [&loop] { return loop->finished == loop->bands; });
}
