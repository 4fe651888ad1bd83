// Qt 5's locks, threads, thread pools and posted events, as ThreadSanitizer sees them.
//
// Qt is not built with the sanitizer. Its mutex, read-write lock and semaphore wait on futexes
// directly, its threads end detached, its pools and event queues hand work over under their inner
// locks, so the sanitizer sees none of the order they give: every item handed over through a
// queue under a QMutex, every result read after QThread::wait() or QThreadPool::waitForDone(),
// every picture posted to the GUI thread, would be reported as a race. This library stands in
// front of Qt for the entry points that instrumented code calls (every program and library of a
// build with the thread sanitizer links it ahead of Qt Core), calls Qt's own and tells the
// sanitizer what each one orders: a lock acquires what the last unlock of the same object
// released; wait() returning true acquires what the thread did up to its finished(); a pool's work
// acquires what its starter did before, and waitForDone() what the work did; an event posted to
// another thread is acquired where QObject::event() takes it (the events that our classes take in
// customEvent() or pass on to QObject's). Qt's calls within itself are not seen; they order only
// Qt's own data.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QMutex>
#include <QReadWriteLock>
#include <QRunnable>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QVariant>
#include <QWaitCondition>

#include <dlfcn.h>
#include <functional>
#include <memory>
#include <type_traits>
#include <sanitizer/tsan_interface.h>

namespace {

// Qt's own definition of the function of that mangled name, behind this library.
template <typename Function>
Function qtOwn(const char* mangled)
{
    void* found = ::dlvsym(RTLD_NEXT, mangled, "Qt_5");
    if (!found)
        found = ::dlsym(RTLD_NEXT, mangled);
    if (!found)
        __builtin_trap();
    return reinterpret_cast<Function>(found);
}

#define QT_OWN(type, mangled)                                                                                \
    static const auto own = qtOwn<type>(mangled)

// Qt's own call, then what `order` released acquired, when the call took it (a lock, a wait).
template <typename Result, typename... Parameters, typename... Arguments>
Result acquireAfter(Result (*own)(Parameters...), const void* order, Arguments... arguments)
{
    if constexpr (std::is_void_v<Result>) {
        own(arguments...);
        __tsan_acquire(const_cast<void*>(order));
    } else {
        const Result taken = own(arguments...);
        if (taken)
            __tsan_acquire(const_cast<void*>(order));
        return taken;
    }
}

// What was done here released to `order`, then Qt's own call (an unlock, a start, a post).
template <typename Result, typename... Parameters, typename... Arguments>
Result releaseBefore(Result (*own)(Parameters...), const void* order, Arguments... arguments)
{
    __tsan_release(const_cast<void*>(order));
    return own(arguments...);
}

// A wait on a condition: the lock given up while it waits, and taken again after.
template <typename Lock, typename Deadline>
bool waitUnder(bool (*own)(QWaitCondition*, Lock*, Deadline), QWaitCondition* condition, Lock* lock,
               Deadline deadline)
{
    __tsan_release(lock);
    const bool woken = own(condition, lock, deadline);
    __tsan_acquire(lock);
    return woken;
}

// What starting a pool's work released, for the work to acquire, and what every pool's work
// released as it ended, for waitForDone() and a pool's end to acquire. One each for all pools and
// all work, not one per item: Qt reads the work's memory before anything of ours runs on the pool
// thread, so the order cannot hang on an address of its own.
char g_poolWorkStarted;
char g_poolWorkDone;

// Work that a pool runs once: it acquires what its start released before anything of it is read.
// Trivially copyable and small, so that the function holds it in place and reads nothing of it
// before its call; the work it points to is freed as it ends.
struct PoolWork
{
    std::function<void()>* work;

    void operator()() const
    {
        __tsan_acquire(&g_poolWorkStarted);
        const std::unique_ptr<std::function<void()>> ending(work);
        (*ending)();
        __tsan_release(&g_poolWorkDone);
    }
};

constexpr char kEndReleased[] = "_orvanta_tsan_end_released";

} // namespace

void QMutex::lock() QT_MUTEX_LOCK_NOEXCEPT
{
    QT_OWN(void (*)(QMutex*), "_ZN6QMutex4lockEv");
    acquireAfter(own, this, this);
}

bool QMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    QT_OWN(bool (*)(QMutex*, int), "_ZN6QMutex7tryLockEi");
    return acquireAfter(own, this, this, timeout);
}

void QMutex::unlock() noexcept
{
    QT_OWN(void (*)(QMutex*), "_ZN6QMutex6unlockEv");
    releaseBefore(own, this, this);
}

void QBasicMutex::lockInternal() QT_MUTEX_LOCK_NOEXCEPT
{
    QT_OWN(void (*)(QBasicMutex*), "_ZN11QBasicMutex12lockInternalEv");
    acquireAfter(own, this, this);
}

bool QBasicMutex::lockInternal(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    QT_OWN(bool (*)(QBasicMutex*, int), "_ZN11QBasicMutex12lockInternalEi");
    return acquireAfter(own, this, this, timeout);
}

void QBasicMutex::unlockInternal() noexcept
{
    QT_OWN(void (*)(QBasicMutex*), "_ZN11QBasicMutex14unlockInternalEv");
    releaseBefore(own, this, this);
}

bool QWaitCondition::wait(QMutex* mutex, QDeadlineTimer deadline)
{
    QT_OWN(bool (*)(QWaitCondition*, QMutex*, QDeadlineTimer), "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    return waitUnder(own, this, mutex, deadline);
}

bool QWaitCondition::wait(QMutex* mutex, unsigned long time)
{
    QT_OWN(bool (*)(QWaitCondition*, QMutex*, unsigned long), "_ZN14QWaitCondition4waitEP6QMutexm");
    return waitUnder(own, this, mutex, time);
}

bool QWaitCondition::wait(QReadWriteLock* lock, QDeadlineTimer deadline)
{
    QT_OWN(bool (*)(QWaitCondition*, QReadWriteLock*, QDeadlineTimer),
           "_ZN14QWaitCondition4waitEP14QReadWriteLock14QDeadlineTimer");
    return waitUnder(own, this, lock, deadline);
}

bool QWaitCondition::wait(QReadWriteLock* lock, unsigned long time)
{
    QT_OWN(bool (*)(QWaitCondition*, QReadWriteLock*, unsigned long), "_ZN14QWaitCondition4waitEP14QReadWriteLockm");
    return waitUnder(own, this, lock, time);
}

void QReadWriteLock::lockForRead()
{
    QT_OWN(void (*)(QReadWriteLock*), "_ZN14QReadWriteLock11lockForReadEv");
    acquireAfter(own, this, this);
}

void QReadWriteLock::lockForWrite()
{
    QT_OWN(void (*)(QReadWriteLock*), "_ZN14QReadWriteLock12lockForWriteEv");
    acquireAfter(own, this, this);
}

bool QReadWriteLock::tryLockForRead()
{
    QT_OWN(bool (*)(QReadWriteLock*), "_ZN14QReadWriteLock14tryLockForReadEv");
    return acquireAfter(own, this, this);
}

bool QReadWriteLock::tryLockForRead(int timeout)
{
    QT_OWN(bool (*)(QReadWriteLock*, int), "_ZN14QReadWriteLock14tryLockForReadEi");
    return acquireAfter(own, this, this, timeout);
}

bool QReadWriteLock::tryLockForWrite()
{
    QT_OWN(bool (*)(QReadWriteLock*), "_ZN14QReadWriteLock15tryLockForWriteEv");
    return acquireAfter(own, this, this);
}

bool QReadWriteLock::tryLockForWrite(int timeout)
{
    QT_OWN(bool (*)(QReadWriteLock*, int), "_ZN14QReadWriteLock15tryLockForWriteEi");
    return acquireAfter(own, this, this, timeout);
}

void QReadWriteLock::unlock()
{
    QT_OWN(void (*)(QReadWriteLock*), "_ZN14QReadWriteLock6unlockEv");
    releaseBefore(own, this, this);
}

void QSemaphore::acquire(int n)
{
    QT_OWN(void (*)(QSemaphore*, int), "_ZN10QSemaphore7acquireEi");
    acquireAfter(own, this, this, n);
}

bool QSemaphore::tryAcquire(int n)
{
    QT_OWN(bool (*)(QSemaphore*, int), "_ZN10QSemaphore10tryAcquireEi");
    return acquireAfter(own, this, this, n);
}

bool QSemaphore::tryAcquire(int n, int timeout)
{
    QT_OWN(bool (*)(QSemaphore*, int, int), "_ZN10QSemaphore10tryAcquireEii");
    return acquireAfter(own, this, this, n, timeout);
}

void QSemaphore::release(int n)
{
    QT_OWN(void (*)(QSemaphore*, int), "_ZN10QSemaphore7releaseEi");
    releaseBefore(own, this, this, n);
}

void QThread::start(Priority priority)
{
    QT_OWN(void (*)(QThread*, Priority), "_ZN7QThread5startENS_8PriorityE");
    // finished() comes on the thread itself, after all of ours that it runs.
    if (!property(kEndReleased).toBool()) {
        setProperty(kEndReleased, true);
        connect(this, &QThread::finished, [this] { __tsan_release(this); });
    }
    own(this, priority);
}

bool QThread::wait(QDeadlineTimer deadline)
{
    QT_OWN(bool (*)(QThread*, QDeadlineTimer), "_ZN7QThread4waitE14QDeadlineTimer");
    return acquireAfter(own, this, this, deadline);
}

bool QThread::wait(unsigned long time)
{
    QT_OWN(bool (*)(QThread*, unsigned long), "_ZN7QThread4waitEm");
    return acquireAfter(own, this, this, time);
}

QRunnable* QRunnable::create(std::function<void()> functionToRun)
{
    QT_OWN(QRunnable* (*)(std::function<void()>), "_ZN9QRunnable6createESt8functionIFvvEE");
    return own(PoolWork{new std::function<void()>(std::move(functionToRun))});
}

void QThreadPool::start(QRunnable* runnable, int priority)
{
    QT_OWN(void (*)(QThreadPool*, QRunnable*, int), "_ZN11QThreadPool5startEP9QRunnablei");
    releaseBefore(own, &g_poolWorkStarted, this, runnable, priority);
}

bool QThreadPool::tryStart(QRunnable* runnable)
{
    QT_OWN(bool (*)(QThreadPool*, QRunnable*), "_ZN11QThreadPool8tryStartEP9QRunnable");
    return releaseBefore(own, &g_poolWorkStarted, this, runnable);
}

bool QThreadPool::waitForDone(int msecs)
{
    QT_OWN(bool (*)(QThreadPool*, int), "_ZN11QThreadPool11waitForDoneEi");
    return acquireAfter(own, &g_poolWorkDone, this, msecs);
}

// A pool ends in its destructor, which waits for its work: a pool that is a member or on the stack
// is destroyed by a direct call, which comes here (under the destructor's symbols, as a function of
// its own: a C++ destructor here would destroy the members a second time).
extern "C" void orvantaTsanPoolEnd(QThreadPool* pool) __asm__("_ZN11QThreadPoolD1Ev");
extern "C" void orvantaTsanPoolEnd(QThreadPool* pool)
{
    QT_OWN(void (*)(QThreadPool*), "_ZN11QThreadPoolD1Ev");
    acquireAfter(own, &g_poolWorkDone, pool);
}

extern "C" void orvantaTsanPoolBaseEnd(QThreadPool* pool) __asm__("_ZN11QThreadPoolD2Ev");
extern "C" void orvantaTsanPoolBaseEnd(QThreadPool* pool)
{
    QT_OWN(void (*)(QThreadPool*), "_ZN11QThreadPoolD2Ev");
    acquireAfter(own, &g_poolWorkDone, pool);
}

void QCoreApplication::postEvent(QObject* receiver, QEvent* event, int priority)
{
    QT_OWN(void (*)(QObject*, QEvent*, int), "_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    releaseBefore(own, event, receiver, event, priority);
}

bool QObject::event(QEvent* event)
{
    QT_OWN(bool (*)(QObject*, QEvent*), "_ZN7QObject5eventEP6QEvent");
    __tsan_acquire(event);
    return own(this, event);
}
