/*
 * Measured values become display text here in three steps: a unit is chosen by size, the number is
 * converted into it, then rounded and written with the unit's suffix. valueText runs the whole
 * path for one value, while bestUnitForRange and convert let a caller put a whole range into one
 * unit. Number texts are built with a decimal point and get the language's decimal sign last, in
 * valueText. The choice of units calculates with the numbers of the Unit enum, so their order and
 * spacing matter.
 */
#include "TaStatisticsUnitConverter.h"

#include "ZuAppSettings.h"
#include "ZuGsManipulator.h"
#include "ZuLanguageNumbers.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Greek small letter mu, which compares unequal to the micro sign U+00B5.
const QString& micro()
{
    static const QString text(QChar(0x03BC));
    return text;
}

const QString& squared()
{
    static const QString text(QChar(0x00B2));
    return text;
}

bool isLengthOrArea(int baseUnit)
{
    return baseUnit == ZuGsManipulator::UnitLength || baseUnit == ZuGsManipulator::UnitArea;
}

// The display unit in which a length reads best; areas use the same thresholds on the side of the
// square and the matching square unit.
int bestLengthUnit(double micrometres, bool area)
{
    using C = TaStatisticsUnitConverter;
    int unit;
    // A value on a threshold takes the larger unit: 10000 µm is 10 mm and reads as 1 cm, 1000000
    // µm is 100 cm and reads as 1 m.
    if (micrometres < 1.0)
        unit = C::UnitNanometre;
    else if (micrometres < 1000.0)
        unit = C::UnitMicrometre;
    else if (micrometres / 1000.0 < 10.0)
        unit = C::UnitMillimetre;
    else if (micrometres / 1000.0 / 10.0 >= 100.0)
        unit = C::UnitMetre;
    else
        unit = C::UnitCentimetre;
    // Each square unit lies five places after its length unit in the enum, so millimetre 4 becomes
    // square millimetre 9. New units must keep that distance.
    return area ? unit + (C::UnitSquareNanometre - C::UnitNanometre) : unit;
}

// The factor from micrometres to the display unit (and from µm² to it, applied to the side).
double lengthFactor(int displayUnit)
{
    using C = TaStatisticsUnitConverter;
    switch (displayUnit) {
    case C::UnitNanometre:
    case C::UnitSquareNanometre:
        return 1000.0;
    case C::UnitMillimetre:
    case C::UnitSquareMillimetre:
        return 1.0 / 1000.0;
    case C::UnitCentimetre:
    case C::UnitSquareCentimetre:
        return 1.0 / 10000.0;
    case C::UnitMetre:
    case C::UnitSquareMetre:
        return 1.0 / 1000000.0;
    default:
        return 1.0;
    }
}

// The number must not be negative, because a minus sign has no digit value to index the table
// with; scaledNumberText passes only exponents above 0.
QString superscriptNumber(int number)
{
    static const char16_t kDigits[] = {0x2070, 0x00B9, 0x00B2, 0x00B3, 0x2074,
                                       0x2075, 0x2076, 0x2077, 0x2078, 0x2079};
    QString text;
    for (const QChar digit : QString::number(number))
        text += QChar(kDigits[digit.digitValue()]);
    return text;
}

// The mantissa is a double, already rounded to a whole number, so that no value is too large for
// it.
QString scaledNumberText(double mantissa, int divisor, int exponent)
{
    QString text = QStringLiteral("0");
    if (mantissa != 0.0) {
        // Counts the zeros of the divisor. Adding 0.5 before the floor makes up for a quotient of
        // logarithms that falls just short, as it does for 1000, which must give 3.
        const int decimals = divisor > 1 ? int(std::floor(std::log(double(divisor)) / std::log(10.0) + 0.5)) : 0;
        text.setNum(mantissa / std::max(divisor, 1), 'f', decimals);
    }
    if (exponent > 0)
        text += QChar(0x2219) + QStringLiteral("10") + superscriptNumber(exponent);
    return text;
}

unsigned readSignificantDigits()
{
    ZuAppSettings::beginGroup(QStringLiteral("Measurement"));
    const unsigned digits = ZuAppSettings::value(QStringLiteral("MeasurementLabelsSignDigits"), 0u).toUInt();
    ZuAppSettings::endGroup();
    return digits;
}

} // namespace

QString TaStatisticsUnitConverter::valueText(const QVariant& value, int baseUnit, int displayUnit)
{
    if (!value.isValid() || value.isNull())
        return QString();
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (isNumber && !std::isfinite(number))
        return QString();
    QString text;
    switch (value.userType()) {
    case QMetaType::Int:
        text = QString::number(value.toInt());
        break;
    case QMetaType::UInt:
        text = QString::number(value.toUInt());
        break;
    case QMetaType::Double:
        text = ZuLanguageNumbers::written(QString::number(number, 'f', 3));
        break;
    default:
        text = value.toString();
        break;
    }
    // UnitAuto has to be resolved before the conversion and the suffix, which would treat it as
    // factor 1 and no suffix.
    if (displayUnit == UnitAuto)
        displayUnit = bestUnit(value, baseUnit);
    // Replaces the text made by value type above, so an int length and a double length read alike.
    if (isLengthOrArea(baseUnit))
        text = ZuLanguageNumbers::written(numberText(convert(number, baseUnit, displayUnit)));
    return text + QLatin1Char(' ') + unitSuffix(displayUnit);
}

int TaStatisticsUnitConverter::bestUnit(const QVariant& value, int baseUnit)
{
    switch (baseUnit) {
    case ZuGsManipulator::UnitLength:
        return bestLengthUnit(value.toDouble(), false);
    case ZuGsManipulator::UnitArea:
        return bestLengthUnit(std::sqrt(value.toDouble()), true);
    case ZuGsManipulator::UnitAngle:
        return UnitDegree;
    case ZuGsManipulator::UnitCount:
        return UnitPieces;
    case ZuGsManipulator::UnitPercent:
        return UnitPercent;
    default:
        return UnitNone;
    }
}

int TaStatisticsUnitConverter::bestUnitForRange(double minimum, double maximum, int baseUnit)
{
    const int first = bestUnit(minimum, baseUnit);
    const int second = bestUnit(maximum, baseUnit);
    // The mean of the two enum numbers, rounded up: nanometre 2 and millimetre 4 give micrometre
    // 3, while the neighbours 3 and 4 give 4, the larger. It needs the units of one kind to stand
    // in order of size.
    return first == second ? first : (first + 1 + second) / 2;
}

double TaStatisticsUnitConverter::convert(double value, int baseUnit, int displayUnit)
{
    if (baseUnit == ZuGsManipulator::UnitLength)
        return value * lengthFactor(displayUnit);
    if (baseUnit == ZuGsManipulator::UnitArea) {
        // Scaling the side lets areas share the length factors: 4000000 µm² has a side of 2000 µm,
        // which is 2 mm, so the result is 4 mm².
        const double side = std::sqrt(value) * lengthFactor(displayUnit);
        return side * side;
    }
    return value;
}

QString TaStatisticsUnitConverter::unitSuffix(int displayUnit)
{
    switch (displayUnit) {
    case UnitNanometre:
        return QStringLiteral("nm");
    case UnitMicrometre:
        return micro() + QLatin1Char('m');
    case UnitMillimetre:
        return QStringLiteral("mm");
    case UnitCentimetre:
        return QStringLiteral("cm");
    case UnitMetre:
        return QStringLiteral("m");
    case UnitSquareNanometre:
        return QStringLiteral("nm") + squared();
    case UnitSquareMicrometre:
        return micro() + QLatin1Char('m') + squared();
    case UnitSquareMillimetre:
        return QStringLiteral("mm") + squared();
    case UnitSquareCentimetre:
        return QStringLiteral("cm") + squared();
    case UnitSquareMetre:
        return QStringLiteral("m") + squared();
    case UnitDegree:
        return tr("deg") + QLatin1Char('(') + QChar(0x00B0) + QLatin1Char(')');
    case UnitPieces:
        return tr("pcs");
    case UnitPercent:
        return tr("%");
    default:
        return QString();
    }
}

QString TaStatisticsUnitConverter::numberText(double value)
{
    return numberText(value, readSignificantDigits());
}

QString TaStatisticsUnitConverter::numberText(double value, unsigned significantDigits)
{
    if (!std::isfinite(value))
        return QString();
    if (value == 0.0)
        return QStringLiteral("0");
    // From here on the value is positive, as the logarithm and the rounding below require.
    if (value < 0.0)
        return QLatin1Char('-') + numberText(-value, significantDigits);
    // Ten significant digits or more would not fit the mantissa of the text.
    const int digits = int(std::min(significantDigits, 9u));
    double mantissa;
    int divisor = 1;
    int exponent = 0;
    if (digits != 0) {
        // Natural logarithms on purpose: ln(1000) / ln(10) lies just below 3, so 1000 has 3 places.
        const int places = std::max(0, int(std::trunc(std::log(value) / std::log(10.0))) + 1);
        // Places before the decimal point use up digits. With 3 digits, 12.3456 has 2 places,
        // keeps 1 decimal and gives 12.3; 12345.6 has 5 places, two too many, and gives 123∙10².
        const int decimals = digits - places;
        if (decimals > 0) {
            for (int i = 0; i < decimals; ++i)
                divisor *= 10;
            mantissa = value * divisor;
        } else if (decimals < 0) {
            exponent = -decimals;
            mantissa = value / std::pow(10.0, exponent);
        } else {
            mantissa = value;
        }
    } else {
        // Automatic precision: the value is moved by a power of ten (shift) into a mantissa that
        // keeps four or five digits.
        struct Scale
        {
            double below;
            int shift;
            int divisor;
            int exponent;
        };
        // In each row the shift is the number of zeros of the divisor minus the exponent, which
        // keeps the text equal to the value: 123456 is divided by 10, rounds to 12346 and reads
        // 123.46∙10³. The rows must rise by their bound, since the first match wins, and the
        // infinite last bound makes sure that a finite value finds a row.
        static const Scale kScales[] = {
            {1.0, 4, 10000, 0},       {100.0, 3, 1000, 0},     {1000.0, 2, 100, 0},
            {10000.0, 1, 10, 0},      {100000.0, 0, 1000, 3},  {1000000.0, -1, 100, 3},
            {10000000.0, -2, 10000, 6}, {std::numeric_limits<double>::infinity(), -3, 1000, 6},
        };
        const Scale* scale = std::find_if(std::begin(kScales), std::end(kScales),
                                          [value](const Scale& s) { return value < s.below; });
        // Dividing by a whole power of ten avoids factors such as 0.001, which a double cannot
        // hold exactly.
        const double power = std::pow(10.0, std::abs(scale->shift));
        mantissa = scale->shift >= 0 ? value * power : value / power;
        divisor = scale->divisor;
        exponent = scale->exponent;
    }
    // Halves round up, so 12345.5 becomes 12346.
    return scaledNumberText(std::trunc(mantissa + 0.5), divisor, exponent);
}

QString TaStatisticsUnitConverter::scaledText(int mantissa, int divisor, int exponent)
{
    return scaledNumberText(mantissa, divisor, exponent);
}
