// Qt 5's locks, threads and thread pools, as ThreadSanitizer sees them.
//
// Qt is not built with the sanitizer. Its mutex, read-write lock and semaphore wait on futexes
// directly, its threads end detached, and its pools hand work over under their inner locks, so the
// sanitizer sees none of the order they give: every item handed over through a queue under a
// QMutex, every result read after QThread::wait() or QThreadPool::waitForDone(), would be reported
// as a race. This library stands in front of Qt for the entry points that instrumented code calls
// (it is linked first into every program and library of a build with the thread sanitizer), calls
// Qt's own and tells the sanitizer what each one orders: a lock acquires what the last unlock of
// the same object released; wait() returning true acquires what the thread did up to its
// finished(); a pool's work acquires what its starter did before, and waitForDone() what the work
// did; an event posted to another thread is acquired where QObject::event() takes it (the events
// that our classes take in customEvent() or pass on to QObject's). Qt's calls within itself are
// not seen; they order only Qt's own data.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QMutex>
#include <QReadWriteLock>
#include <QSemaphore>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>
#include <QVariant>
#include <QWaitCondition>

#include <dlfcn.h>
#include <functional>
#include <memory>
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

// What starting a pool's work released, for the work to acquire, and what every pool's work
// released as it ended, for waitForDone() and a pool's end to acquire. One each for every pool:
// the work's own memory is read before anything of its own runs.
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
    own(this);
    __tsan_acquire(this);
}

bool QMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    QT_OWN(bool (*)(QMutex*, int), "_ZN6QMutex7tryLockEi");
    const bool locked = own(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

void QMutex::unlock() noexcept
{
    QT_OWN(void (*)(QMutex*), "_ZN6QMutex6unlockEv");
    __tsan_release(this);
    own(this);
}

void QBasicMutex::lockInternal() QT_MUTEX_LOCK_NOEXCEPT
{
    QT_OWN(void (*)(QBasicMutex*), "_ZN11QBasicMutex12lockInternalEv");
    own(this);
    __tsan_acquire(this);
}

bool QBasicMutex::lockInternal(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    QT_OWN(bool (*)(QBasicMutex*, int), "_ZN11QBasicMutex12lockInternalEi");
    const bool locked = own(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

void QBasicMutex::unlockInternal() noexcept
{
    QT_OWN(void (*)(QBasicMutex*), "_ZN11QBasicMutex14unlockInternalEv");
    __tsan_release(this);
    own(this);
}

bool QWaitCondition::wait(QMutex* mutex, QDeadlineTimer deadline)
{
    QT_OWN(bool (*)(QWaitCondition*, QMutex*, QDeadlineTimer), "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    __tsan_release(mutex);
    const bool woken = own(this, mutex, deadline);
    __tsan_acquire(mutex);
    return woken;
}

bool QWaitCondition::wait(QMutex* mutex, unsigned long time)
{
    QT_OWN(bool (*)(QWaitCondition*, QMutex*, unsigned long), "_ZN14QWaitCondition4waitEP6QMutexm");
    __tsan_release(mutex);
    const bool woken = own(this, mutex, time);
    __tsan_acquire(mutex);
    return woken;
}

bool QWaitCondition::wait(QReadWriteLock* lock, QDeadlineTimer deadline)
{
    QT_OWN(bool (*)(QWaitCondition*, QReadWriteLock*, QDeadlineTimer),
           "_ZN14QWaitCondition4waitEP14QReadWriteLock14QDeadlineTimer");
    __tsan_release(lock);
    const bool woken = own(this, lock, deadline);
    __tsan_acquire(lock);
    return woken;
}

bool QWaitCondition::wait(QReadWriteLock* lock, unsigned long time)
{
    QT_OWN(bool (*)(QWaitCondition*, QReadWriteLock*, unsigned long), "_ZN14QWaitCondition4waitEP14QReadWriteLockm");
    __tsan_release(lock);
    const bool woken = own(this, lock, time);
    __tsan_acquire(lock);
    return woken;
}

void QReadWriteLock::lockForRead()
{
    QT_OWN(void (*)(QReadWriteLock*), "_ZN14QReadWriteLock11lockForReadEv");
    own(this);
    __tsan_acquire(this);
}

void QReadWriteLock::lockForWrite()
{
    QT_OWN(void (*)(QReadWriteLock*), "_ZN14QReadWriteLock12lockForWriteEv");
    own(this);
    __tsan_acquire(this);
}

bool QReadWriteLock::tryLockForRead()
{
    QT_OWN(bool (*)(QReadWriteLock*), "_ZN14QReadWriteLock14tryLockForReadEv");
    const bool locked = own(this);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

bool QReadWriteLock::tryLockForRead(int timeout)
{
    QT_OWN(bool (*)(QReadWriteLock*, int), "_ZN14QReadWriteLock14tryLockForReadEi");
    const bool locked = own(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

bool QReadWriteLock::tryLockForWrite()
{
    QT_OWN(bool (*)(QReadWriteLock*), "_ZN14QReadWriteLock15tryLockForWriteEv");
    const bool locked = own(this);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

bool QReadWriteLock::tryLockForWrite(int timeout)
{
    QT_OWN(bool (*)(QReadWriteLock*, int), "_ZN14QReadWriteLock15tryLockForWriteEi");
    const bool locked = own(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

void QReadWriteLock::unlock()
{
    QT_OWN(void (*)(QReadWriteLock*), "_ZN14QReadWriteLock6unlockEv");
    __tsan_release(this);
    own(this);
}

void QSemaphore::acquire(int n)
{
    QT_OWN(void (*)(QSemaphore*, int), "_ZN10QSemaphore7acquireEi");
    own(this, n);
    __tsan_acquire(this);
}

bool QSemaphore::tryAcquire(int n)
{
    QT_OWN(bool (*)(QSemaphore*, int), "_ZN10QSemaphore10tryAcquireEi");
    const bool acquired = own(this, n);
    if (acquired)
        __tsan_acquire(this);
    return acquired;
}

bool QSemaphore::tryAcquire(int n, int timeout)
{
    QT_OWN(bool (*)(QSemaphore*, int, int), "_ZN10QSemaphore10tryAcquireEii");
    const bool acquired = own(this, n, timeout);
    if (acquired)
        __tsan_acquire(this);
    return acquired;
}

void QSemaphore::release(int n)
{
    QT_OWN(void (*)(QSemaphore*, int), "_ZN10QSemaphore7releaseEi");
    __tsan_release(this);
    own(this, n);
}

void QThread::start(Priority priority)
{
    QT_OWN(void (*)(QThread*, Priority), "_ZN7QThread5startENS_8PriorityE");
    // finished() comes on the thread itself, last of what it runs of ours.
    if (!property(kEndReleased).toBool()) {
        setProperty(kEndReleased, true);
        connect(this, &QThread::finished, [this] { __tsan_release(this); });
    }
    own(this, priority);
}

bool QThread::wait(QDeadlineTimer deadline)
{
    QT_OWN(bool (*)(QThread*, QDeadlineTimer), "_ZN7QThread4waitE14QDeadlineTimer");
    const bool ended = own(this, deadline);
    if (ended)
        __tsan_acquire(this);
    return ended;
}

bool QThread::wait(unsigned long time)
{
    QT_OWN(bool (*)(QThread*, unsigned long), "_ZN7QThread4waitEm");
    const bool ended = own(this, time);
    if (ended)
        __tsan_acquire(this);
    return ended;
}

QRunnable* QRunnable::create(std::function<void()> functionToRun)
{
    QT_OWN(QRunnable* (*)(std::function<void()>), "_ZN9QRunnable6createESt8functionIFvvEE");
    return own(PoolWork{new std::function<void()>(std::move(functionToRun))});
}

void QThreadPool::start(QRunnable* runnable, int priority)
{
    QT_OWN(void (*)(QThreadPool*, QRunnable*, int), "_ZN11QThreadPool5startEP9QRunnablei");
    __tsan_release(&g_poolWorkStarted);
    own(this, runnable, priority);
}

bool QThreadPool::tryStart(QRunnable* runnable)
{
    QT_OWN(bool (*)(QThreadPool*, QRunnable*), "_ZN11QThreadPool8tryStartEP9QRunnable");
    __tsan_release(&g_poolWorkStarted);
    return own(this, runnable);
}

bool QThreadPool::waitForDone(int msecs)
{
    QT_OWN(bool (*)(QThreadPool*, int), "_ZN11QThreadPool11waitForDoneEi");
    const bool done = own(this, msecs);
    if (done)
        __tsan_acquire(&g_poolWorkDone);
    return done;
}

// A pool ends in its destructor, which waits for its work: a pool that is a member or on the stack
// is destroyed by a direct call, which comes here (under the destructor's symbols, as a function of
// its own: a C++ destructor here would destroy the members a second time).
extern "C" void orvantaTsanPoolEnd(QThreadPool* pool) __asm__("_ZN11QThreadPoolD1Ev");
extern "C" void orvantaTsanPoolEnd(QThreadPool* pool)
{
    QT_OWN(void (*)(QThreadPool*), "_ZN11QThreadPoolD1Ev");
    own(pool);
    __tsan_acquire(&g_poolWorkDone);
}

extern "C" void orvantaTsanPoolBaseEnd(QThreadPool* pool) __asm__("_ZN11QThreadPoolD2Ev");
extern "C" void orvantaTsanPoolBaseEnd(QThreadPool* pool)
{
    QT_OWN(void (*)(QThreadPool*), "_ZN11QThreadPoolD2Ev");
    own(pool);
    __tsan_acquire(&g_poolWorkDone);
}

void QCoreApplication::postEvent(QObject* receiver, QEvent* event, int priority)
{
    QT_OWN(void (*)(QObject*, QEvent*, int), "_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    __tsan_release(event);
    own(receiver, event, priority);
}

bool QObject::event(QEvent* event)
{
    QT_OWN(bool (*)(QObject*, QEvent*), "_ZN7QObject5eventEP6QEvent");
    __tsan_acquire(event);
    return own(this, event);
}
