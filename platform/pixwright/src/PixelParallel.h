#pragma once

#include <functional>

// The data-parallel loops of the image operations. A range of independent items (rows, blocks,
// offsets) is cut into contiguous bands, which the calling thread and the threads of Qt's global
// pool take one after another until none is left. The caller takes bands too and then waits only
// for bands that have already started elsewhere: a loop never waits for a pool that is busy or
// full, nor deadlocks when it is called on a pool thread itself.
//
// Each item is computed by the same code whichever thread takes it, so results do not depend on
// the number of threads; where items are combined (a best score, sums), the caller combines the
// bands' results in band order.
namespace PixelParallel {

// The threads a loop runs on, the caller's included: as many as the cores the calling thread may
// run on (its CPU affinity, which a process started on a set of cores hands to every thread), at
// most the global pool's thread count. Qt sizes the pool by the cores of the machine: on two of
// eight cores, eight threads would take turns on two, each loop waiting for bands that wait for
// a core.
int threadCount();

// The number of bands that forEachBand cuts count items into: one per minItems items, at most a
// few per thread (so that a thread slowed by other programs holds up no more than a small part),
// 1 when a single thread runs.
int bandCount(int count, int minItems);

// Calls body(band, begin, end) once for each of bandCount(count, minItems) bands, which cover
// [0, count) in order, and returns when all have returned. body must not throw.
void forEachBand(int count, int minItems, const std::function<void(int band, int begin, int end)>& body);

} // namespace PixelParallel
