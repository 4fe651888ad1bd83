/*
 * Gives each kind of buffer its fate through the private constructor's arguments: the destructor
 * returns pool memory with the capacity noted at allocation, otherwise runs the callback if there
 * is one, else does nothing.
 */
#include "ZuImageBuffer.h"

#include "ZuImageMemPool.h"

std::shared_ptr<ZuImageBuffer> ZuImageBuffer::allocate(size_t bytes)
{
    size_t capacity = 0;
    uchar* data = ZuImageMemPool::getInstance().acquire(bytes, capacity);
    if (!data)
        return nullptr;
    return std::shared_ptr<ZuImageBuffer>(new ZuImageBuffer(data, capacity, true));
}

std::shared_ptr<ZuImageBuffer> ZuImageBuffer::wrapForeign(uchar* data)
{
    return std::shared_ptr<ZuImageBuffer>(new ZuImageBuffer(data, 0, false));
}

// An empty release makes the buffer count as foreign: nothing is freed.
std::shared_ptr<ZuImageBuffer> ZuImageBuffer::adopt(uchar* data, std::function<void()> release)
{
    return std::shared_ptr<ZuImageBuffer>(new ZuImageBuffer(data, 0, false, std::move(release)));
}

ZuImageBuffer::ZuImageBuffer(uchar* data, size_t capacity, bool owned, std::function<void()> release)
    : m_data(data), m_capacity(capacity), m_owned(owned), m_release(std::move(release))
{
}

ZuImageBuffer::~ZuImageBuffer()
{
    if (m_owned)
        ZuImageMemPool::getInstance().release(m_data, m_capacity);
    else if (m_release)
        m_release();
}
