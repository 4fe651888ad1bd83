#pragma once

#include <QtGlobal>

// Smooth value noise on a hashed square lattice, the building block of the specimen's textures: a
// value in [-1, 1] per lattice point, blended with a quintic curve in between. One octave has one
// wavelength (the lattice spacing); sums of octaves give texture at many scales.
namespace SimValueNoise {

// The noise of one octave at a point given in lattice units.
float at(double x, double y, quint64 seed);

// Adds amplitude * noise to out[0 .. count) for the points (x0 + k * step, y), all in lattice units.
// Walks the lattice once per cell instead of once per point, which is what makes tiles cheap.
void addRow(float* out, int count, double x0, double step, double y, quint64 seed, float amplitude);

} // namespace SimValueNoise
