#pragma once

#include "BasaltExport.h"

#include <QtGlobal>

#include <atomic>

// What one thread writes through ZuAtomicFile, counted as it is written, and a way to break those
// writes off. A writer that others wait for (the media saver's worker, at the end of the program)
// holds a meter for its thread (Scope): every byte that reaches a file on that thread is counted,
// so a waiter can tell a slow write from one that makes no progress; and once the meter is broken
// off, every further write and commit on that thread fails (ECANCELED), so the writer returns at
// its next write and its temporary file goes. A writer is never killed mid-file.
//
// Counting on the meter's thread; reading and breaking off on any thread.
class BASALT_EXPORT ZuWriteMeter
{
public:
    ZuWriteMeter() = default;
    ZuWriteMeter(const ZuWriteMeter&) = delete;
    ZuWriteMeter& operator=(const ZuWriteMeter&) = delete;

    qint64 bytesWritten() const { return m_bytes.load(); }
    void breakOff() { m_brokenOff = true; }
    bool isBrokenOff() const { return m_brokenOff.load(); }

    // The meter of the current thread while this lives (the one before comes back after it).
    class BASALT_EXPORT Scope
    {
    public:
        explicit Scope(ZuWriteMeter& meter);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ZuWriteMeter* m_previous;
    };

    // For the code that writes: counts bytes on the current thread's meter, if it has one.
    static void count(qint64 bytes);
    // True when the current thread's meter has been broken off.
    static bool brokenOffHere();

private:
    std::atomic<qint64> m_bytes{0};
    std::atomic<bool> m_brokenOff{false};
};
