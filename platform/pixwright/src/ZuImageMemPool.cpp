#include "ZuImageMemPool.h"

#include <new>
#include <sys/mman.h>

namespace {

constexpr size_t kAlignmentBytes = 64;
// Buffers of at least this size are mapped from the system on their own and unmapped when let
// go of, rather than taken from the C library's heaps: there a large buffer freed by one of many
// threads stays in that thread's heap, and a process that decodes, stitches and encodes pictures
// on many threads would keep the largest mix it ever held.
constexpr size_t kMappedBytes = 256 * 1024;
// What a mapping spans beyond a buffer: at least one page. Vectorised pixel code (the video
// encoder's colour conversion among it) reads whole registers and so a few bytes past a row's
// end; on the heap those bytes belong to the next block, but past a mapping whose end falls on a
// page boundary they are no memory at all. The spare page is never written, so it takes no RAM.
constexpr size_t kMappedSpareBytes = 4096;

size_t mappedLength(size_t capacity)
{
    return (capacity + kMappedSpareBytes + kMappedSpareBytes - 1) / kMappedSpareBytes * kMappedSpareBytes;
}

// A kept buffer serves a request when it is at most this much larger, so that a small image
// does not tie up a large buffer.
size_t largestFitFor(size_t bytes)
{
    return bytes + bytes / 4 + kAlignmentBytes;
}

} // namespace

ZuImageMemPool& ZuImageMemPool::getInstance()
{
    // Never destroyed: images held by other static objects may be released after exit has
    // begun, and must still find the pool. Kept buffers go back to the system with the process.
    static ZuImageMemPool* pool = new ZuImageMemPool;
    return *pool;
}

void ZuImageMemPool::setUseMemPool(bool use, qint64 budgetBytes)
{
    std::deque<Block> evicted;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_used = use;
        m_budgetBytes = use ? qMax<qint64>(0, budgetBytes) : 0;
        evicted = evictOverLocked(m_budgetBytes);
    }
    freeBlocks(evicted);
}

bool ZuImageMemPool::isUsed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_used;
}

qint64 ZuImageMemPool::getBudgetBytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_budgetBytes;
}

qint64 ZuImageMemPool::getIdleBytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_idleBytes;
}

int ZuImageMemPool::getIdleBufferCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_idle.size());
}

qint64 ZuImageMemPool::getReuseCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_reuseCount;
}

void ZuImageMemPool::trim()
{
    std::deque<Block> evicted;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        evicted = evictOverLocked(0);
    }
    freeBlocks(evicted);
}

uchar* ZuImageMemPool::acquire(size_t bytes, size_t& capacity)
{
    capacity = (bytes + kAlignmentBytes - 1) / kAlignmentBytes * kAlignmentBytes;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto best = m_idle.end();
        for (auto it = m_idle.begin(); it != m_idle.end(); ++it) {
            if (it->capacity >= capacity && it->capacity <= largestFitFor(capacity)
                && (best == m_idle.end() || it->capacity < best->capacity))
                best = it;
        }
        if (best != m_idle.end()) {
            const Block block = *best;
            m_idle.erase(best);
            m_idleBytes -= qint64(block.capacity);
            ++m_reuseCount;
            capacity = block.capacity;
            return block.data;
        }
    }
    if (uchar* data = allocateBlock(capacity))
        return data;
    // Short of memory: the kept buffers are worth less than this request.
    trim();
    return allocateBlock(capacity);
}

void ZuImageMemPool::release(uchar* data, size_t capacity)
{
    if (!data)
        return;
    std::deque<Block> evicted;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_used || qint64(capacity) > m_budgetBytes) {
            evicted.push_back({data, capacity});
        } else {
            m_idle.push_back({data, capacity});
            m_idleBytes += qint64(capacity);
            evicted = evictOverLocked(m_budgetBytes);
        }
    }
    freeBlocks(evicted);
}

std::deque<ZuImageMemPool::Block> ZuImageMemPool::evictOverLocked(qint64 budgetBytes)
{
    std::deque<Block> evicted;
    while (m_idleBytes > budgetBytes && !m_idle.empty()) {
        evicted.push_back(m_idle.front());
        m_idleBytes -= qint64(m_idle.front().capacity);
        m_idle.pop_front();
    }
    return evicted;
}

uchar* ZuImageMemPool::allocateBlock(size_t capacity)
{
    if (capacity >= kMappedBytes) {
        // Page-aligned, which is more than kAlignmentBytes.
        void* data = ::mmap(nullptr, mappedLength(capacity), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        return data == MAP_FAILED ? nullptr : static_cast<uchar*>(data);
    }
    return static_cast<uchar*>(::operator new(capacity, std::align_val_t(kAlignmentBytes), std::nothrow));
}

void ZuImageMemPool::freeBlocks(const std::deque<Block>& blocks)
{
    for (const Block& block : blocks) {
        if (block.capacity >= kMappedBytes)
            ::munmap(block.data, mappedLength(block.capacity));
        else
            ::operator delete(block.data, std::align_val_t(kAlignmentBytes));
    }
}
