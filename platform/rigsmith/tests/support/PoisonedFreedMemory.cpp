// Linked into a test program, this makes a read of a deleted object fail the test in the ordinary
// build too: memory freed through delete is overwritten with a pattern and held back from reuse
// for a while (the last kQuarantined blocks), so that code that touches an object after it was
// deleted reads the pattern, not the values the object had nor another object's. A pointer read
// from the pattern points nowhere, and the test crashes where the object was touched. A build with
// the address sanitizer keeps its own allocator and its own, better check.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVANTA_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ORVANTA_ADDRESS_SANITIZER 1
#endif

#ifndef ORVANTA_ADDRESS_SANITIZER

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <new>

namespace {

constexpr unsigned char kPoison = 0xA5;
constexpr std::size_t kQuarantined = 1 << 15;

// Zero-initialised before any constructor runs: delete may be called before main and after it.
std::atomic_flag s_busy = ATOMIC_FLAG_INIT;
void* s_quarantine[kQuarantined];
std::size_t s_next = 0;

void poisonAndFree(void* memory) noexcept
{
    if (!memory)
        return;
    std::memset(memory, kPoison, malloc_usable_size(memory));
    while (s_busy.test_and_set(std::memory_order_acquire)) {
    }
    void* oldest = s_quarantine[s_next];
    s_quarantine[s_next] = memory;
    s_next = (s_next + 1) % kQuarantined;
    s_busy.clear(std::memory_order_release);
    std::free(oldest);
}

} // namespace

void operator delete(void* memory) noexcept
{
    poisonAndFree(memory);
}

void operator delete[](void* memory) noexcept
{
    poisonAndFree(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    poisonAndFree(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    poisonAndFree(memory);
}

#endif
