#pragma once

#include <QElapsedTimer>

#include <cstring>
#include <ctime>
#include <vector>

// What the benchmarks measure beside their subject in the same run.
namespace BenchReference {

// CPU time the calling thread has used, in milliseconds.
inline double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The time of one memcpy of that many bytes, averaged over a second of copies.
inline double memcpyMs(size_t bytes)
{
    std::vector<unsigned char> source(bytes, 7);
    std::vector<unsigned char> target(bytes);
    QElapsedTimer timer;
    timer.start();
    int copies = 0;
    while (timer.elapsed() < 1000) {
        std::memcpy(target.data(), source.data(), bytes);
        // Keeps the copies from being optimised away.
        source[size_t(copies) % bytes] = static_cast<unsigned char>(target[bytes - 1 - size_t(copies) % bytes] + 1);
        ++copies;
    }
    return timer.nsecsElapsed() / 1e6 / copies;
}

} // namespace BenchReference
