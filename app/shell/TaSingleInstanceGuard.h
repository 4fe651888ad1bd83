#pragma once

#include <QSharedMemory>
#include <QString>

// Refuses a second running instance of the program: a shared-memory segment of 1024 bytes under a
// key made of vendor and program name, held for the life of the guard.
//
// A segment left behind by a killed process (nobody attached any more) is recognised and cleared,
// so that a crash never locks the program out; a segment that a running instance holds stays.
class TaSingleInstanceGuard
{
public:
    enum class Result { Acquired, AlreadyRunning, Failed };

    static constexpr int kSegmentBytes = 1024;

    explicit TaSingleInstanceGuard(const QString& key);

    Result acquire();
    bool isHeld() const { return m_memory.isAttached(); }
    // The reason of a failed acquisition.
    QString errorString() const { return m_memory.errorString(); }

private:
    bool create();

    QSharedMemory m_memory;
};
