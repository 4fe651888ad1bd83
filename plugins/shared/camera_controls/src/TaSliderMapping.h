#pragma once

#include <QVector>

#include <optional>

// Mappings between a slider position and a camera value, shared by the camera pages and the
// illumination tool. Pure functions of their arguments.
//
// Positions are ints. A mapping whose arithmetic gives no number (a negative discriminant, a
// logarithm of zero, a result beyond the int range, NaN or infinity in the input) gives the int
// minimum, which a slider bounds to its lowest position: a C++ cast of such a double to int is
// undefined, so every double is checked before it becomes an int.
namespace TaSliderMapping {

// The int a double truncates to; none for NaN, an infinity or a value beyond the int range. The
// value is checked before the cast, which is undefined for such a double (x86-64 happens to give
// the int minimum, which would hide a missing check).
std::optional<int> checkedTruncation(double value);
// The same, with the int minimum for none.
int truncatedInt(double value);

// Three-point quadratic mapping v(t) = a·t² + b·t + c through (0, min), (0.5, def), (1, max),
// t = position / 100. Returns {a, b, c}.
QVector<double> computeSliderCoefficients(double min, double def, double max);
// The position 0..100 of a value.
int sliderPositionFromValue(double value, double a, double b, double c);
// The value of a position (bounded to 0..100).
double valueFromSliderPosition(int position, double a, double b, double c);

// Exposure: positions are tenths of the natural logarithm of the time in microseconds.
int exposurePositionFromMs(double timeMs);
double exposureMsFromPosition(int position);

// Gamma, slider 0..100: 0.2 at 0, 0.5 at 50, 2.0 at 100.
double gammaFromPosition(int position);
int gammaPosition(double gamma);

// Black level in [min, max], 100 steps on a square-root scale; position 0 is always 0.0.
int blackLevelPosition(double level, double min, double max);
double blackLevelFromPosition(int position, double min, double max);

// Linear mappings: the colour skew (tenths) and the sharpening (fraction of the slider's maximum).
double skewFromPosition(int position);
int skewPosition(double skew);
double sharpeningFromPosition(int position, int maximum);
int sharpeningPosition(double sharpening, int maximum);

} // namespace TaSliderMapping
