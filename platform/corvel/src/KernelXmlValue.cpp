/*
 * Turns parameter values into text for XML and back, one QMetaType at a time. toText first
 * converts the variant to the wanted type and then formats it by a switch; fromText runs a
 * matching switch that parses, checks and assigns the result last. Points, sizes, rectangles and
 * lines share joined for writing and numbers for reading, and polygons add a layer that handles
 * one space-separated point at a time. The switches in isSupported, toText and fromText have to
 * list the same types, so a new type needs a case in all three. No state is kept between calls.
 */
#include "KernelXmlValue.h"

#include <QColor>
#include <QLine>
#include <QLineF>
#include <QPoint>
#include <QPointF>
#include <QPolygon>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QStringList>
#include <QVector>
#include <QtMath>

#include <type_traits>

namespace KernelXmlValue {

namespace {

// Seventeen significant digits are enough for any double to read back as exactly the same value,
// at the price of longer text: 0.1 is written as "0.10000000000000001". Whole numbers of int size
// stay free of an exponent, which toInt would refuse on reading.
QString numberText(double value)
{
    return QString::number(value, 'g', 17);
}

// Integers pass through double on their way to numberText; every 32-bit int fits a double exactly,
// so a point (10, 20) becomes "10,20" without loss.
template <typename Number>
QString joined(std::initializer_list<Number> numbers)
{
    QStringList parts;
    for (Number number : numbers)
        parts << numberText(double(number));
    return parts.join(QLatin1Char(','));
}

// count comma-separated numbers; integers only when asked. Finite numbers only: a file must not
// bring NaN or infinity into a geometry.
bool numbers(const QString& text, int count, bool integers, QVector<double>& out)
{
    // Empty parts are kept on purpose: "1,,2" counts as three parts and "1," as two, the second of
    // which then fails to parse.
    const QVector<QStringRef> parts = text.splitRef(QLatin1Char(','));
    if (parts.size() != count)
        return false;
    out.clear();
    for (const QStringRef& part : parts) {
        bool ok = false;
        const QStringRef trimmed = part.trimmed();
        // With integers set, "1.5" is refused instead of being rounded. The int is held as a
        // double without loss, so callers can cast it back.
        const double value = integers ? double(trimmed.toInt(&ok)) : trimmed.toDouble(&ok);
        if (!ok || !qIsFinite(value))
            return false;
        out << value;
    }
    return true;
}

// Works for integer and floating-point polygons alike, as the point's coordinate type selects the
// joined instance. An empty polygon gives an empty string, which polygonFromText reads back as an
// empty polygon.
template <typename Polygon>
QString polygonText(const Polygon& polygon)
{
    QStringList points;
    points.reserve(polygon.size());
    for (const auto& point : polygon)
        points << joined({point.x(), point.y()});
    return points.join(QLatin1Char(' '));
}

template <typename Polygon, typename Point>
bool polygonFromText(const QString& text, bool integers, QVariant& value)
{
    // Repeated spaces are skipped, but a space inside a point splits it: "10, 20" is a valid
    // QPoint text, yet in a polygon it becomes "10," and "20" and is refused.
    const QVector<QStringRef> parts = text.splitRef(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() > kMaxPolygonPoints)
        return false;
    // Points are collected in a local polygon, so a bad point near the end leaves the caller's
    // value as it was.
    Polygon polygon;
    polygon.reserve(parts.size());
    QVector<double> xy;
    for (const QStringRef& part : parts) {
        if (!numbers(part.toString(), 2, integers, xy))
            return false;
        // The branch is chosen at compile time, because each polygon type takes only its own kind
        // of point without a conversion.
        if constexpr (std::is_same<Point, QPoint>::value)
            polygon << QPoint(int(xy[0]), int(xy[1]));
        else
            polygon << QPointF(xy[0], xy[1]);
    }
    value = QVariant::fromValue(polygon);
    return true;
}

} // namespace

bool isSupported(QMetaType::Type type)
{
    switch (type) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QColor:
    case QMetaType::QPoint:
    case QMetaType::QPointF:
    case QMetaType::QSize:
    case QMetaType::QSizeF:
    case QMetaType::QRect:
    case QMetaType::QRectF:
    case QMetaType::QLine:
    case QMetaType::QLineF:
    case QMetaType::QPolygon:
    case QMetaType::QPolygonF:
        return true;
    default:
        return false;
    }
}

// Leaves text untouched when it returns false, since both refusals come before the switch assigns
// anything.
bool toText(const QVariant& given, QMetaType::Type type, QString& text)
{
    if (!isSupported(type))
        return false;
    // The conversion works on a copy, because convert changes the variant in place and the
    // caller's value is const.
    QVariant value = given;
    if (value.userType() != int(type) && !value.convert(int(type)))
        return false;
    switch (type) {
    case QMetaType::Bool: text = value.toBool() ? QStringLiteral("true") : QStringLiteral("false"); break;
    // Integers skip numberText: a qlonglong above 2^53 does not fit a double, and 9007199254740993
    // would come out as 9007199254740992.
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::QString: text = value.toString(); break;
    case QMetaType::Double: text = numberText(value.toDouble()); break;
    // HexArgb always writes the alpha first, so opaque red becomes "#ffff0000", the nine
    // characters fromText insists on.
    case QMetaType::QColor: text = value.value<QColor>().name(QColor::HexArgb); break;
    case QMetaType::QPoint: text = joined({value.toPoint().x(), value.toPoint().y()}); break;
    case QMetaType::QPointF: text = joined({value.toPointF().x(), value.toPointF().y()}); break;
    case QMetaType::QSize: text = joined({value.toSize().width(), value.toSize().height()}); break;
    case QMetaType::QSizeF: text = joined({value.toSizeF().width(), value.toSizeF().height()}); break;
    // Written as position and size, the order in which the QRect constructor takes them back. The
    // corners would not do, as QRect::right() is left + width - 1.
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        text = joined({r.x(), r.y(), r.width(), r.height()});
        break;
    }
    case QMetaType::QRectF: {
        const QRectF r = value.toRectF();
        text = joined({r.x(), r.y(), r.width(), r.height()});
        break;
    }
    // Lines are stored by their two end points, unlike rectangles, whose last two numbers are a
    // size.
    case QMetaType::QLine: {
        const QLine l = value.toLine();
        text = joined({l.x1(), l.y1(), l.x2(), l.y2()});
        break;
    }
    case QMetaType::QLineF: {
        const QLineF l = value.toLineF();
        text = joined({l.x1(), l.y1(), l.x2(), l.y2()});
        break;
    }
    case QMetaType::QPolygon: text = polygonText(value.value<QPolygon>()); break;
    case QMetaType::QPolygonF: text = polygonText(value.value<QPolygonF>()); break;
    default: return false;
    }
    return true;
}

bool fromText(const QString& given, QMetaType::Type type, QVariant& value)
{
    // White space around a value is layout in the XML, except for a string, where it belongs to
    // the content.
    const QString text = type == QMetaType::QString ? given : given.trimmed();
    QVector<double> n;
    bool ok = false;
    switch (type) {
    // Only the two lower-case words count; "1" or "True" is refused.
    case QMetaType::Bool:
        if (text != QLatin1String("true") && text != QLatin1String("false"))
            return false;
        value = text == QLatin1String("true");
        return true;
    case QMetaType::Int: {
        const int number = text.toInt(&ok);
        if (ok)
            value = number;
        return ok;
    }
    // The local is declared uint so that the variant ends up holding a UInt and not an Int. A
    // negative number or one beyond 32 bits clears ok.
    case QMetaType::UInt: {
        const uint number = text.toUInt(&ok);
        if (ok)
            value = number;
        return ok;
    }
    case QMetaType::LongLong: {
        const qlonglong number = text.toLongLong(&ok);
        if (ok)
            value = number;
        return ok;
    }
    case QMetaType::Double: {
        const double number = text.toDouble(&ok);
        if (!ok || !qIsFinite(number))
            return false;
        value = number;
        return true;
    }
    case QMetaType::QString: value = text; return true;
    case QMetaType::QColor: {
        // Only the written form: "#" and eight hex digits (named colours would depend on Qt).
        if (text.size() != 9 || !text.startsWith(QLatin1Char('#')))
            return false;
        // Only ok matters here; the parsed number is dropped and QColor reads the text itself,
        // alpha first: "#80ff0000" is red with alpha 128.
        text.midRef(1).toUInt(&ok, 16);
        const QColor colour(text);
        if (!ok || !colour.isValid())
            return false;
        value = colour;
        return true;
    }
    // From here on numbers does the checking for the fixed-length types: the count must match
    // exactly, and the flag decides whether fractions are allowed.
    case QMetaType::QPoint:
        if (!numbers(text, 2, true, n))
            return false;
        value = QPoint(int(n[0]), int(n[1]));
        return true;
    case QMetaType::QPointF:
        if (!numbers(text, 2, false, n))
            return false;
        value = QPointF(n[0], n[1]);
        return true;
    case QMetaType::QSize:
        if (!numbers(text, 2, true, n))
            return false;
        value = QSize(int(n[0]), int(n[1]));
        return true;
    case QMetaType::QSizeF:
        if (!numbers(text, 2, false, n))
            return false;
        value = QSizeF(n[0], n[1]);
        return true;
    case QMetaType::QRect:
        if (!numbers(text, 4, true, n))
            return false;
        value = QRect(int(n[0]), int(n[1]), int(n[2]), int(n[3]));
        return true;
    case QMetaType::QRectF:
        if (!numbers(text, 4, false, n))
            return false;
        value = QRectF(n[0], n[1], n[2], n[3]);
        return true;
    case QMetaType::QLine:
        if (!numbers(text, 4, true, n))
            return false;
        value = QLine(int(n[0]), int(n[1]), int(n[2]), int(n[3]));
        return true;
    case QMetaType::QLineF:
        if (!numbers(text, 4, false, n))
            return false;
        value = QLineF(n[0], n[1], n[2], n[3]);
        return true;
    case QMetaType::QPolygon: return polygonFromText<QPolygon, QPoint>(text, true, value);
    case QMetaType::QPolygonF: return polygonFromText<QPolygonF, QPointF>(text, false, value);
    default: return false;
    }
}

} // namespace KernelXmlValue
