#pragma once

#include <QString>
#include <functional>

class QObject;
class QThread;

// A thread of the library with one worker object living on it. Work reaches the worker as
// functions run on its thread; stop() runs a last function there, ends the thread and deletes
// the worker, so that nothing of it runs after stop() returns.
class ZuIoThread
{
public:
    explicit ZuIoThread(const QString& name);
    ~ZuIoThread();
    ZuIoThread(const ZuIoThread&) = delete;
    ZuIoThread& operator=(const ZuIoThread&) = delete;

    // Takes ownership of a parentless worker, moves it to the thread and starts the thread.
    void start(QObject* worker);
    // Queues the function to run on the thread; returns at once.
    void post(const std::function<void()>& function);
    // Runs the function on the thread and waits for it. Never call it from the thread itself.
    void run(const std::function<void()>& function);
    // Runs `lastWords` on the thread, ends the thread and deletes the worker; idempotent.
    void stop(const std::function<void()>& lastWords);

    QThread* thread() const { return m_thread; }

private:
    QThread* m_thread;
    QObject* m_worker = nullptr;
};
