#pragma once

// The arithmetic of the thumb wheel, apart from the widget so that every case is a table row.
namespace QtThumbWheelMath {

// The geometry a mouse position is mapped in: along the wheel's axis, lo and hi are the first and
// the last coordinate of the contents, min and max the slider's range, ratio the transmission
// ratio (value units per half turn are range / (2 x ratio)).
struct Axis
{
    int lo = 0;
    int hi = 0;
    int min = 0;
    int max = 0;
    double ratio = 1.0;
    bool limitedDrag = true;
};

// The value under the mouse coordinate p. Inside [lo, hi] the coordinate is the projection of a
// turning cylinder: the visible half turn spans range / (2 x ratio) value units, the edges
// change faster than the middle. Outside, a limited drag stays at the edge values; an unlimited
// one continues at the edge's rate from the edge value. A wheel without extent, range or a
// positive ratio has no position to map and answers min.
int valueAt(const Axis& axis, int p);

// The candidate brought into [min, max]: clamped, or wrapped by steps of the range (one below
// min becomes max - 1, one above max min + 1). A range of 0 gives min.
int wrapped(long long candidate, int min, int max, bool wrapsAround);

// The value after a wheel turn of delta (120 per notch) with the given step: value minus
// step x delta / 600, truncated toward zero, clamped into [min, max].
int afterWheel(int value, int step, int delta, int min, int max);

} // namespace QtThumbWheelMath
