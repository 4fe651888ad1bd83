#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// Turns measured values into display text with a unit: the choice of the unit, the conversion into
// it, rounding to significant digits, decimal exponents and the unit suffixes. Static operations
// only; the class exists for the translation context of its suffixes.
//
// Base units (as the manipulators report them): 1 length in µm, 2 area in µm², 3 angle, 4 count,
// 5 percentage, anything else none.
class TaStatisticsUnitConverter : public QObject
{
    Q_OBJECT

public:
    enum Unit {
        UnitNone = 0,
        UnitAuto = 1, // a request only: the best unit of each value
        UnitNanometre = 2,
        UnitMicrometre = 3,
        UnitMillimetre = 4,
        UnitCentimetre = 5,
        UnitMetre = 6,
        UnitSquareNanometre = 7,
        UnitSquareMicrometre = 8,
        UnitSquareMillimetre = 9,
        UnitSquareCentimetre = 10,
        UnitSquareMetre = 11,
        UnitDegree = 12,
        UnitPieces = 13,
        UnitPercent = 14,
    };

    // The number, one space and the unit's suffix ("12.500 μm", "7 pcs", "3.000 "), as the screen
    // and the printed report show it: with the decimal sign of the program's language ("12,500 μm"
    // in German). Lengths and areas are rounded by numberText in the display unit; ints and
    // unsigned ints are written in decimal, doubles with three decimals. A null value, or a number
    // that is not finite, gives the empty text.
    static QString valueText(const QVariant& value, int baseUnit, int displayUnit);
    static int bestUnit(const QVariant& value, int baseUnit);
    // One unit for a whole range: the unit of both ends when they agree, else the one between.
    static int bestUnitForRange(double minimum, double maximum, int baseUnit);
    static double convert(double value, int baseUnit, int displayUnit);
    static QString unitSuffix(int displayUnit);

    // A length or area number rounded by the setting "Measurement/MeasurementLabelsSignDigits"
    // (significant digits, 0 automatic precision, more than 9 counts as 9), with a decimal point.
    static QString numberText(double value);
    // The same with the number of significant digits given.
    static QString numberText(double value, unsigned significantDigits);
    // mantissa / divisor with as many decimals as the divisor has zeros, then "∙10" and the
    // exponent in superscript digits when the exponent is above 0 ("12.346∙10³").
    static QString scaledText(int mantissa, int divisor, int exponent);

private:
    TaStatisticsUnitConverter() = delete;
};
