#include "ZuIoThread.h"

#include <QMetaObject>
#include <QThread>

ZuIoThread::ZuIoThread(const QString& name) : m_thread(new QThread)
{
    m_thread->setObjectName(name);
}

ZuIoThread::~ZuIoThread()
{
    stop({});
    delete m_thread;
}

void ZuIoThread::start(QObject* worker)
{
    m_worker = worker;
    m_worker->moveToThread(m_thread);
    m_thread->start();
}

void ZuIoThread::post(const std::function<void()>& function)
{
    if (m_worker)
        QMetaObject::invokeMethod(m_worker, function, Qt::QueuedConnection);
}

void ZuIoThread::run(const std::function<void()>& function)
{
    if (m_worker)
        QMetaObject::invokeMethod(m_worker, function, Qt::BlockingQueuedConnection);
}

void ZuIoThread::stop(const std::function<void()>& lastWords)
{
    if (!m_worker)
        return;
    if (lastWords)
        run(lastWords);
    m_thread->quit();
    m_thread->wait();
    // The thread has ended and the last words have stopped the worker's sockets and timers, so
    // deleting it from here touches nothing that still runs.
    delete m_worker;
    m_worker = nullptr;
}
