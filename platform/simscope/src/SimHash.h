#pragma once

#include <QtGlobal>
#include <cmath>

// Integer hashing behind every random choice of the specimen: a value depends only on the seed and
// the integer coordinates it is asked for, never on the order of the questions, so the specimen is the
// same whichever tile is made first and on whichever thread.
namespace SimHash {

// The finaliser of splitmix64: every input bit reaches every output bit.
inline quint64 mix(quint64 z)
{
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

inline quint64 combine(quint64 seed, quint64 value)
{
    return mix(seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2)));
}

// A hash of a lattice point. Coordinates are 64-bit, so no lattice wraps within the specimen.
inline quint64 point(quint64 seed, qint64 x, qint64 y)
{
    return mix(quint64(x) * 0x9e3779b97f4a7c15ULL + quint64(y) * 0xd1b54a32d192ed03ULL + seed);
}

// Uniform in [0, 1) from the top 24 bits.
inline float unit(quint64 h)
{
    return float(h >> 40) * (1.0f / 16777216.0f);
}

// Uniform in [-1, 1) from the top 24 bits.
inline float signedUnit(quint64 h)
{
    return float(h >> 40) * (2.0f / 16777216.0f) - 1.0f;
}

// Successive independent uniform numbers drawn from one hash.
class Stream
{
public:
    explicit Stream(quint64 seed) : m_state(seed) {}
    float next() { return unit(mix(m_state += 0x9e3779b97f4a7c15ULL)); }
    float range(float low, float high) { return low + (high - low) * next(); }

private:
    quint64 m_state;
};

} // namespace SimHash
