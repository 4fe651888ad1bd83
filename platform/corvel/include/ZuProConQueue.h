#pragma once

#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QQueue>
#include <QWaitCondition>
#include <QtGlobal>
#include <memory>

// Bounded hand-over of heap items between producer threads and a consumer thread.
//
// Ownership: an item belongs to the queue from a successful push until a pop hands it to the
// consumer; a push that fails leaves it with the caller. Items still queued when the queue is
// destroyed are freed with Deleter. A null item is a legal entry: owners push one to wake and
// stop a consumer that waits on an empty queue, and it comes out of the queue as null.
//
// Every wait takes a time-out in milliseconds: 0 does not wait, a negative value waits until the
// condition holds. Nobody may destroy the queue while another thread waits in it.
template <typename T, typename Deleter = std::default_delete<T>>
class ZuProConQueue
{
public:
    // A capacity below 1 is raised to 1: a queue that can hold nothing would block forever.
    explicit ZuProConQueue(int capacity) : m_capacity(qMax(1, capacity)) {}

    ~ZuProConQueue()
    {
        Deleter deleter;
        for (T* item : qAsConst(m_items)) {
            if (item)
                deleter(item);
        }
    }

    ZuProConQueue(const ZuProConQueue&) = delete;
    ZuProConQueue& operator=(const ZuProConQueue&) = delete;

    int capacity() const { return m_capacity; }

    int size() const
    {
        QMutexLocker locker(&m_mutex);
        return m_items.size();
    }

    bool isEmpty() const { return size() == 0; }

    bool isFull() const
    {
        QMutexLocker locker(&m_mutex);
        return m_items.size() >= m_capacity;
    }

    // Queues the item, waiting up to timeoutMs for space. True: the consumer owns the item now.
    // False (queue still full, time-out, or pushes blocked): the caller keeps it.
    bool push(T* item, int timeoutMs = 0)
    {
        QMutexLocker locker(&m_mutex);
        const QDeadlineTimer deadline = deadlineFor(timeoutMs);
        while (!m_pushBlocked && m_items.size() >= m_capacity) {
            if (!m_notFull.wait(&m_mutex, deadline))
                break;
        }
        if (m_pushBlocked || m_items.size() >= m_capacity)
            return false;
        m_items.enqueue(item);
        m_notEmpty.wakeOne();
        return true;
    }

    // Queues the item without waiting; true hands it over, false leaves it with the caller.
    bool pushAndRelease(T* item) { return push(item, 0); }

    // Takes the oldest item, waiting up to timeoutMs for one. True: `item` holds what was queued
    // (possibly a pushed null) and the caller owns it. False: nothing came in time; `item` is null.
    bool popAndAcquire(T*& item, int timeoutMs)
    {
        item = nullptr;
        QMutexLocker locker(&m_mutex);
        const QDeadlineTimer deadline = deadlineFor(timeoutMs);
        while (m_items.isEmpty()) {
            if (!m_notEmpty.wait(&m_mutex, deadline))
                break;
        }
        if (m_items.isEmpty())
            return false;
        item = m_items.dequeue();
        m_notFull.wakeOne();
        return true;
    }

    // Waits until an item comes and returns it; a pushed null comes back as null.
    T* popAndAcquire()
    {
        T* item = nullptr;
        popAndAcquire(item, -1);
        return item;
    }

    // Takes the oldest item without waiting (safe on the GUI thread); null when the queue is empty
    // or the item was a pushed null.
    T* pop()
    {
        T* item = nullptr;
        popAndAcquire(item, 0);
        return item;
    }

    // While blocked every push fails at once and producers waiting for space give up, so that
    // nothing new is queued while a consumer is being stopped.
    void blockPush(bool block)
    {
        QMutexLocker locker(&m_mutex);
        m_pushBlocked = block;
        if (block)
            m_notFull.wakeAll();
    }

    bool isPushBlocked() const
    {
        QMutexLocker locker(&m_mutex);
        return m_pushBlocked;
    }

private:
    static QDeadlineTimer deadlineFor(int timeoutMs)
    {
        return timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(timeoutMs);
    }

    const int m_capacity;
    mutable QMutex m_mutex;
    QWaitCondition m_notEmpty;
    QWaitCondition m_notFull;
    QQueue<T*> m_items;
    bool m_pushBlocked = false;
};
