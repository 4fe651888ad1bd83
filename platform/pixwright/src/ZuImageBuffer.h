#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>

// The pixel memory behind an image: owned (from ZuImageMemPool, given back when the last
// holder lets go), adopted (memory of another allocator, handed back through its own release
// when the last holder lets go) or foreign (never freed here). Held through shared pointers only
// so that a ZuPixelLocker or a wrapper QImage can keep it alive; images never share one.
class ZuImageBuffer
{
public:
    // Null when memory runs out.
    static std::shared_ptr<ZuImageBuffer> allocate(size_t bytes);
    static std::shared_ptr<ZuImageBuffer> wrapForeign(uchar* data);
    // Takes memory over whose owner frees it by release, called once, on whichever thread lets
    // go last.
    static std::shared_ptr<ZuImageBuffer> adopt(uchar* data, std::function<void()> release);

    ~ZuImageBuffer();
    ZuImageBuffer(const ZuImageBuffer&) = delete;
    ZuImageBuffer& operator=(const ZuImageBuffer&) = delete;

    uchar* data() const { return m_data; }
    bool isForeign() const { return !m_owned && !m_release; }

private:
    ZuImageBuffer(uchar* data, size_t capacity, bool owned, std::function<void()> release = {});

    uchar* m_data;
    size_t m_capacity;
    bool m_owned;
    std::function<void()> m_release;
};
