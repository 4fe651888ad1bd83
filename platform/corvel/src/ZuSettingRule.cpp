/*
 * Judges stored settings against rules. The static factories build a rule from a kind, a
 * slash-separated key and limits, and orExactly, withLength and missingAs return altered copies,
 * so rules can be chained. A caller finds the rule for a path with matches and passes the stored
 * value to admit, which hands numbers, sizes and lists to a helper for that kind. The verdict says
 * whether the value stays as stored, is replaced by one within the limits, or is dropped. Helpers
 * leave their output alone when they drop a value, and admit relies on that.
 */
#include "ZuSettingRule.h"

#include <QColor>
#include <QSize>
#include <QVariantList>

#include <cmath>
#include <limits>

namespace {

// Bool is left out on purpose of the list: QVariant would convert true to 1, and a truth value
// would then pass as a number.
bool isWholeType(int type)
{
    switch (type) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: return true;
    default: return false;
    }
}

bool isTextType(int type)
{
    return type == QMetaType::QString || type == QMetaType::QByteArray;
}

// The finite number a stored value holds: numbers and texts of numbers count, nothing else (a
// truth value, a list, "nan" and "inf" do not).
bool finiteNumber(const QVariant& value, double& number)
{
    const int type = value.userType();
    // Stays false for a type that neither branch below takes, which is how lists, truth values and
    // invalid variants are refused.
    bool ok = false;
    if (isWholeType(type) || type == QMetaType::Double || type == QMetaType::Float)
        number = value.toDouble(&ok);
    else if (isTextType(type))
        number = value.toString().trimmed().toDouble(&ok);
    // Qt parses "nan" and "inf" successfully, so ok alone would let them through to the range
    // checks.
    return ok && std::isfinite(number);
}

// A whole number exactly where its type or text allows, else through a whole-valued real number;
// values beyond qint64 come back as its nearest limit.
bool wholeNumber(const QVariant& value, qint64& number)
{
    constexpr qint64 kLowest = std::numeric_limits<qint64>::min();
    constexpr qint64 kHighest = std::numeric_limits<qint64>::max();
    const int type = value.userType();
    bool ok = false;
    // Unsigned 64-bit values need their own branch, since a signed conversion would turn 2^63 and
    // above into negative numbers. Here they end at the highest qint64.
    if (type == QMetaType::ULongLong || type == QMetaType::ULong) {
        const qulonglong unsignedNumber = value.toULongLong(&ok);
        number = unsignedNumber > qulonglong(kHighest) ? kHighest : qint64(unsignedNumber);
    } else if (isWholeType(type)) {
        number = value.toLongLong(&ok);
    } else if (isTextType(type)) {
        // Fails for "12.0" and for digits beyond qint64. Both fall through to the real-number path
        // below, where "12.0" gives 12 and "12.5" is refused.
        number = value.toString().trimmed().toLongLong(&ok);
    }
    if (ok)
        return true;
    double real = 0.0;
    if (!finiteNumber(value, real) || std::floor(real) != real)
        return false;
    // 2^63 is exactly representable; anything from there on lies beyond qint64.
    constexpr double kBeyond = 9223372036854775808.0;
    // Converting a double outside the qint64 range is undefined in C++, so both ends are cut off
    // before the cast. Exactly -2^63 still fits and is cast.
    number = real >= kBeyond ? kHighest : real < -kBeyond ? kLowest : qint64(real);
    return true;
}

QVariant wholeVariant(qint64 number)
{
    // Gives a plain int wherever the number fits, and a 64-bit variant only for the rest.
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
        return QVariant(int(number));
    return QVariant(number);
}

QString ruleNumberText(double number)
{
    // Twelve significant digits hide binary rounding, so 0.1 reads "0.1"; very large limits appear
    // with an exponent, such as 1e+20.
    return QString::number(number, 'g', 12);
}

} // namespace

// The key is split once here, because matches compares it part by part for each path it is given.
ZuSettingRule::ZuSettingRule(Kind kind, const QString& key)
    : m_kind(kind), m_key(key), m_keyParts(key.split(QLatin1Char('/')))
{
}

// Whole numbers, numbered choices and sizes share this one pair of limits. Both ends are
// inclusive.
ZuSettingRule ZuSettingRule::wholeRange(Kind kind, const QString& key, qint64 minimum, qint64 maximum)
{
    ZuSettingRule rule(kind, key);
    rule.m_wholeMinimum = minimum;
    rule.m_wholeMaximum = maximum;
    return rule;
}

ZuSettingRule ZuSettingRule::realRange(Kind kind, const QString& key, double minimum, double maximum)
{
    ZuSettingRule rule(kind, key);
    rule.m_minimum = minimum;
    rule.m_maximum = maximum;
    return rule;
}

ZuSettingRule ZuSettingRule::whole(const QString& key, qint64 minimum, qint64 maximum)
{
    return wholeRange(Kind::Whole, key, minimum, maximum);
}

ZuSettingRule ZuSettingRule::real(const QString& key, double minimum, double maximum)
{
    return realRange(Kind::Real, key, minimum, maximum);
}

ZuSettingRule ZuSettingRule::truth(const QString& key)
{
    return ZuSettingRule(Kind::Truth, key);
}

// Shares the limits of a whole number but not their effect: a number outside first to last is
// dropped by admitWhole instead of being moved to the nearest option.
ZuSettingRule ZuSettingRule::choice(const QString& key, qint64 first, qint64 last)
{
    return wholeRange(Kind::NumberedChoice, key, first, last);
}

ZuSettingRule ZuSettingRule::choice(const QString& key, const QStringList& options)
{
    ZuSettingRule rule(Kind::TextChoice, key);
    rule.m_options = options;
    return rule;
}

ZuSettingRule ZuSettingRule::colour(const QString& key)
{
    return ZuSettingRule(Kind::Colour, key);
}

ZuSettingRule ZuSettingRule::size(const QString& key, int minimumSide, int maximumSide)
{
    return wholeRange(Kind::Size, key, minimumSide, maximumSide);
}

ZuSettingRule ZuSettingRule::numbers(const QString& key, double minimum, double maximum)
{
    return realRange(Kind::Numbers, key, minimum, maximum);
}

// One limit at or beyond the end of int, or of float for real numbers, is enough for true: a whole
// number from 0 to 2147483647 counts, one from 0 to 100 does not.
bool ZuSettingRule::isBoundedByTypeOnly() const
{
    constexpr qint64 kLowestInt = std::numeric_limits<int>::min();
    constexpr qint64 kHighestInt = std::numeric_limits<int>::max();
    constexpr double kLargestFloat = std::numeric_limits<float>::max();
    switch (m_kind) {
    case Kind::Whole:
    case Kind::NumberedChoice:
    case Kind::Size:
        return m_wholeMinimum <= kLowestInt || m_wholeMaximum >= kHighestInt;
    case Kind::Real:
    case Kind::Numbers:
        return m_minimum <= -kLargestFloat || m_maximum >= kLargestFloat;
    case Kind::Truth:
    case Kind::TextChoice:
    case Kind::Colour:
        break;
    }
    return false;
}

// Admits one more value outside the range. With 1 to 10 or exactly -1, a stored -1 is kept while 0
// still becomes 1. Only Whole and NumberedChoice look at it.
ZuSettingRule ZuSettingRule::orExactly(qint64 value) const
{
    ZuSettingRule rule(*this);
    rule.m_hasExtra = true;
    rule.m_extra = value;
    return rule;
}

// Matters to the Numbers kind only. A negative length leaves the count open, up to kMaxListLength.
ZuSettingRule ZuSettingRule::withLength(int length) const
{
    ZuSettingRule rule(*this);
    rule.m_length = length;
    return rule;
}

ZuSettingRule ZuSettingRule::missingAs(double standIn) const
{
    ZuSettingRule rule(*this);
    rule.m_hasStandIn = true;
    rule.m_standIn = standIn;
    return rule;
}

// Only a part that is exactly "*" is a wildcard; a star inside a longer part is an ordinary
// character.
bool ZuSettingRule::isPattern() const
{
    return m_keyParts.contains(QStringLiteral("*"));
}

bool ZuSettingRule::matches(const QString& path) const
{
    // The plain comparison comes first and spares splitting the path when the key is literal and
    // equal.
    return path == m_key || matches(path.split(QLatin1Char('/')));
}

bool ZuSettingRule::matches(const QStringList& pathParts) const
{
    if (m_keyParts.size() != pathParts.size())
        return false;
    for (int index = 0; index < m_keyParts.size(); ++index) {
        if (m_keyParts.at(index) != QLatin1String("*") && m_keyParts.at(index) != pathParts.at(index))
            return false;
    }
    return true;
}

ZuSettingRule::Verdict ZuSettingRule::admitWhole(const QVariant& stored, QVariant& admitted) const
{
    qint64 number = 0;
    if (!wholeNumber(stored, number))
        return Verdict::Dropped;
    const bool inRange = (number >= m_wholeMinimum && number <= m_wholeMaximum) || (m_hasExtra && number == m_extra);
    // Leaves admitted unset even when the option is kept; admit fills it in from the verdict.
    if (m_kind == Kind::NumberedChoice)
        return inRange ? Verdict::Kept : Verdict::Dropped;
    if (inRange) {
        admitted = stored;
        return Verdict::Kept;
    }
    // Out of range means below the minimum or above the maximum, so one comparison picks the
    // limit: with 1 to 10, 0 becomes 1 and 25 becomes 10. The extra value is never chosen as a
    // replacement.
    admitted = wholeVariant(number < m_wholeMinimum ? m_wholeMinimum : m_wholeMaximum);
    return Verdict::Bounded;
}

ZuSettingRule::Verdict ZuSettingRule::admitReal(const QVariant& stored, QVariant& admitted) const
{
    double number = 0.0;
    if (!finiteNumber(stored, number))
        return Verdict::Dropped;
    if (number >= m_minimum && number <= m_maximum) {
        admitted = stored;
        return Verdict::Kept;
    }
    admitted = QVariant(number < m_minimum ? m_minimum : m_maximum);
    return Verdict::Bounded;
}

ZuSettingRule::Verdict ZuSettingRule::admitSize(const QVariant& stored, QVariant& admitted) const
{
    if (stored.userType() != QMetaType::QSize)
        return Verdict::Dropped;
    const QSize size = stored.toSize();
    // QSize counts as empty when either side is zero or negative. Such a size is dropped, not
    // raised to the minimum.
    if (size.isEmpty())
        return Verdict::Dropped;
    // Each side is bounded by itself, so the proportions may change: with limits 100 to 4000, 50 x
    // 5000 becomes 100 x 4000. The casts back to int hold because the size factory takes int
    // limits.
    const QSize bounded(int(qBound(m_wholeMinimum, qint64(size.width()), m_wholeMaximum)),
                        int(qBound(m_wholeMinimum, qint64(size.height()), m_wholeMaximum)));
    admitted = bounded == size ? stored : QVariant(bounded);
    return bounded == size ? Verdict::Kept : Verdict::Bounded;
}

ZuSettingRule::Verdict ZuSettingRule::admitNumbers(const QVariant& stored, QVariant& admitted) const
{
    const int type = stored.userType();
    // INI files give a one-element list back as its element.
    const QVariantList elements = type == QMetaType::QVariantList || type == QMetaType::QStringList
                                      ? stored.toList()
                                      : QVariantList {stored};
    // The length is checked before any element is read. An empty list passes when no length is
    // set, and is then kept as stored.
    if (elements.size() > kMaxListLength || (m_length >= 0 && elements.size() != m_length))
        return Verdict::Dropped;
    QVariantList bounded;
    bool changed = false;
    for (const QVariant& element : elements) {
        double number = 0.0;
        if (!finiteNumber(element, number)) {
            if (!m_hasStandIn)
                return Verdict::Dropped;
            number = m_standIn;
            changed = true;
        } else if (number < m_minimum || number > m_maximum) {
            number = number < m_minimum ? m_minimum : m_maximum;
            changed = true;
        }
        bounded.append(number);
    }
    // A single number is admitted as one: an INI file holds a list of one only as a variant of a
    // list, which no profile may hold, and gives the number back for it anyway.
    admitted = !changed ? stored : bounded.size() == 1 ? bounded.first() : QVariant(bounded);
    return changed ? Verdict::Bounded : Verdict::Kept;
}

// The two arguments must be different objects, because admitted is cleared before stored is read.
// After Dropped, admitted is an invalid variant whatever it held before.
ZuSettingRule::Verdict ZuSettingRule::admit(const QVariant& stored, QVariant& admitted) const
{
    admitted = QVariant();
    Verdict verdict = Verdict::Dropped;
    switch (m_kind) {
    case Kind::Whole:
    case Kind::NumberedChoice: verdict = admitWhole(stored, admitted); break;
    case Kind::Real: verdict = admitReal(stored, admitted); break;
    case Kind::Size: verdict = admitSize(stored, admitted); break;
    case Kind::Numbers: verdict = admitNumbers(stored, admitted); break;
    case Kind::Truth: {
        const int type = stored.userType();
        // Whole numbers go through their text as well, so 1 and 0 count as truth values and 2 does
        // not. A real 1.0 is refused by its type below.
        const QString text = stored.toString().trimmed().toLower();
        const bool truthText = text == QLatin1String("true") || text == QLatin1String("false")
                               || text == QLatin1String("1") || text == QLatin1String("0");
        verdict = type == QMetaType::Bool || ((isTextType(type) || isWholeType(type)) && truthText) ? Verdict::Kept
                                                                                                   : Verdict::Dropped;
        break;
    }
    case Kind::TextChoice:
        // Case is ignored but surrounding blanks are not, and the stored spelling is kept rather
        // than that of the option.
        verdict = isTextType(stored.userType()) && m_options.contains(stored.toString(), Qt::CaseInsensitive)
                      ? Verdict::Kept
                      : Verdict::Dropped;
        break;
    case Kind::Colour: {
        const int type = stored.userType();
        const bool valid = type == QMetaType::QColor ? stored.value<QColor>().isValid()
                                                     : isTextType(type) && QColor::isValidColor(stored.toString());
        verdict = valid ? Verdict::Kept : Verdict::Dropped;
        break;
    }
    }
    // Truth, choice and colour cases only give a verdict, so the value is copied here for them.
    if (verdict == Verdict::Kept)
        admitted = stored;
    return verdict;
}

// Words the rule for a reader, in the terms admit applies. A Numbers rule of length 3 from 0 to 1
// reads "3 numbers from 0 to 1".
QString ZuSettingRule::describe() const
{
    const QString extra = m_hasExtra ? QStringLiteral(" or %1").arg(m_extra) : QString();
    switch (m_kind) {
    case Kind::Whole:
        return QStringLiteral("a whole number from %1 to %2%3").arg(m_wholeMinimum).arg(m_wholeMaximum).arg(extra);
    case Kind::Real:
        return QStringLiteral("a number from %1 to %2").arg(ruleNumberText(m_minimum), ruleNumberText(m_maximum));
    case Kind::Truth: return QStringLiteral("true or false");
    case Kind::NumberedChoice:
        return QStringLiteral("one of the options %1 to %2%3").arg(m_wholeMinimum).arg(m_wholeMaximum).arg(extra);
    case Kind::TextChoice: return QStringLiteral("one of \"%1\"").arg(m_options.join(QStringLiteral("\", \"")));
    case Kind::Colour: return QStringLiteral("a colour");
    case Kind::Size:
        return QStringLiteral("a size with sides from %1 to %2").arg(m_wholeMinimum).arg(m_wholeMaximum);
    case Kind::Numbers: {
        const QString count = m_length >= 0 ? QStringLiteral("%1 numbers").arg(m_length) : QStringLiteral("numbers");
        return QStringLiteral("%1 from %2 to %3").arg(count, ruleNumberText(m_minimum), ruleNumberText(m_maximum));
    }
    }
    return QString();
}
