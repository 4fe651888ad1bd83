#include "ZuImageDecodeBudget.h"

#include <QtGlobal>

namespace {

// Measured with bench_outside_image_file (README.md, "Files from outside", gives the figures and
// the machine): the slowest ordinary files per working byte are PNGs of 16-bit colour and alpha,
// about 20 ns of CPU per working byte (17.7 s for 0.9 GB), then grey PNGs (17 ns) and progressive
// colour JPEGs in 32 scans (9 ns); a progressive grey JPEG of 32 scans with fine detail in every
// one, made by another writer, took 38 ns on a busy computer (33 s for 0.87 GB). Twice that, so
// that a slower or busier processor (whose shared caches stretch CPU time too) refuses no
// ordinary file, and a base for starting the process and reading a small file's header and
// metadata. The largest image a file may declare thus gets 82 s.
constexpr double kCpuNsPerReadByte = 80.0;
constexpr qint64 kBaseCpuMilliseconds = 2000;

// The process's libraries, heap and text metadata take about 110 MB of address space before the
// first pixel; the decoder's working bytes come on top, with a quarter more for its rows, tables
// and the heap's own rounding.
constexpr quint64 kBaseMemoryBytes = 384ull << 20;
constexpr double kMemoryPerReadByte = 1.25;

} // namespace

qint64 ZuImageDecodeBudget::cpuMilliseconds(const ZuImageFileDeclared& declared) const
{
    const double ms = kBaseCpuMilliseconds + double(declared.readBytes) * kCpuNsPerReadByte / 1e6;
    return qMax<qint64>(1, qint64(ms * cpuScale));
}

quint64 ZuImageDecodeBudget::memoryBytes(const ZuImageFileDeclared& declared) const
{
    const double bytes = double(kBaseMemoryBytes) + double(declared.readBytes) * kMemoryPerReadByte;
    return qMax<quint64>(1, quint64(bytes * memoryScale));
}

ZuImageFileDeclared ZuImageDecodeBudget::largest()
{
    ZuImageFileDeclared declared;
    declared.imageBytes = quint64(ZuImageFile::kMaxImageBytes);
    declared.readBytes = quint64(ZuImageFile::kMaxReadBytes);
    return declared;
}

ZuImageFileDeclared ZuImageDecodeBudget::header()
{
    return ZuImageFileDeclared();
}
