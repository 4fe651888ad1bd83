#pragma once

#include "PixwrightExport.h"

#include <QtGlobal>
#include <cstddef>
#include <deque>
#include <mutex>

// Recycles the pixel buffers of images. A buffer an image lets go of is kept for the next
// image of about its size (frames of a stream, tiles of a scan) instead of going back to the
// system, as long as the kept buffers stay within the byte budget; older kept buffers make room
// for newer ones. Buffers in use are not counted: the budget bounds what the pool holds on to,
// never what images may take. Switched off, every buffer is freed when it is let go of. Buffers of
// 256 KiB and more are mapped from the system on their own, so that one freed (not kept) goes
// back to the system at once rather than into the heap of whichever thread let go of it.
//
// Thread-safe: images are created and destroyed on every thread.
class PIXWRIGHT_EXPORT ZuImageMemPool
{
public:
    static ZuImageMemPool& getInstance();

    void setUseMemPool(bool use, qint64 budgetBytes);
    bool isUsed() const;
    qint64 getBudgetBytes() const;
    // Bytes and number of buffers kept for reuse.
    qint64 getIdleBytes() const;
    int getIdleBufferCount() const;
    // Buffers handed out again instead of being allocated, since the process started.
    qint64 getReuseCount() const;
    // Frees every kept buffer.
    void trim();

private:
    friend class ZuImageBuffer;

    struct Block
    {
        uchar* data = nullptr;
        size_t capacity = 0;
    };

    ZuImageMemPool() = default;
    ZuImageMemPool(const ZuImageMemPool&) = delete;
    ZuImageMemPool& operator=(const ZuImageMemPool&) = delete;

    // A buffer of at least bytes, 64-byte aligned; null when memory runs out.
    uchar* acquire(size_t bytes, size_t& capacity);
    void release(uchar* data, size_t capacity);
    // Takes kept buffers, oldest first, until at most budgetBytes remain; caller holds m_mutex.
    std::deque<Block> evictOverLocked(qint64 budgetBytes);
    static uchar* allocateBlock(size_t capacity);
    static void freeBlocks(const std::deque<Block>& blocks);

    mutable std::mutex m_mutex;
    std::deque<Block> m_idle; // oldest first
    bool m_used = false;
    qint64 m_budgetBytes = 0;
    qint64 m_idleBytes = 0;
    qint64 m_reuseCount = 0;
};
