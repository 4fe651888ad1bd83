#pragma once

#include <QtGlobal>

// Sensor noise without a random generator per pixel: one fixed table of standard normal numbers, read
// from a place chosen by hashing the seed, the frame number and the row. Rows of a frame get unrelated
// stretches of the table, and the same seed, frame and row always get the same one.
namespace SimNoiseTable {

constexpr int kSize = 1 << 17;

// count consecutive standard normal numbers for that row; count <= kSize / 2.
const float* rowNoise(quint64 seed, quint64 frameNumber, int row, int count);

} // namespace SimNoiseTable
