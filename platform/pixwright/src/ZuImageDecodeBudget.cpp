#include "ZuImageDecodeBudget.h"

#include <QtGlobal>

namespace {

// Measured on a 4-core x86-64 (2.6 GHz) beside no load, with the decoder process of this library
// (README.md, "Files from outside"): the slowest ordinary files per working byte are progressive
// colour JPEGs of 32 scans, about 14 ns of CPU per working byte (a 10,500 x 10,500 file of 0.99 GB
// working bytes took 13.6 s); a baseline JPEG takes about 3 ns, a PNG of 16-bit colour 2 ns. Four
// times the slowest, so that a slower processor or a busier cache refuses no ordinary file, and a
// base for starting the process and reading a small file's header and metadata.
constexpr double kCpuNsPerReadByte = 56.0;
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
