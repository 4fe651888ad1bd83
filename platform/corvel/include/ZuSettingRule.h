#pragma once

#include "CorvelExport.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// What one setting may hold. Profiles are outside input, and a value is judged where it enters and
// where it is read (ZuAppSettings::declareRules), not only by the code that happens to read it:
//  - a quantity beyond its range is replaced by the nearest bound, so what the program uses is
//    what it stores;
//  - a value of the wrong kind (text where a number belongs, a fraction where a whole number
//    belongs) or a choice outside its options is dropped: the key goes, and the reader's own
//    default (or the default profile's value) answers.
// "nan" and "inf" are neither numbers nor truth values.
//
// A rule names its key by the path below the version group, with "/" between groups
// ("Counter/LineWidth"); a "*" stands for any one group or key ("DeviceSets/*/CurrentObjective").
class CORVEL_EXPORT ZuSettingRule
{
public:
    enum class Verdict { Kept, Bounded, Dropped };

    // A whole number within the range (a whole-valued real number counts as one).
    static ZuSettingRule whole(const QString& key, qint64 minimum, qint64 maximum);
    // A finite real number within the range.
    static ZuSettingRule real(const QString& key, double minimum, double maximum);
    // true or false (also written 1 or 0).
    static ZuSettingRule truth(const QString& key);
    // One of the numbered options first to last.
    static ZuSettingRule choice(const QString& key, qint64 first, qint64 last);
    // One of the texts, in any case.
    static ZuSettingRule choice(const QString& key, const QStringList& options);
    // A colour: a colour value or a name or "#rrggbb" text that names one.
    static ZuSettingRule colour(const QString& key);
    // A size whose sides are whole numbers; sides beyond the range are bounded, an empty size dropped.
    static ZuSettingRule size(const QString& key, int minimumSide, int maximumSide);
    // A list of real numbers, each bounded to the range. Without a length or a stand-in, a list
    // holding anything but numbers is dropped.
    static ZuSettingRule numbers(const QString& key, double minimum, double maximum);

    // Besides the range, this one value is allowed (0 for "automatic" beside 50 to 400).
    ZuSettingRule orExactly(qint64 value) const;
    // A list of exactly this many numbers; a list of another length is dropped.
    ZuSettingRule withLength(int length) const;
    // A list element that is no number is replaced by this stand-in (-1 for "not calibrated").
    ZuSettingRule missingAs(double standIn) const;

    const QString& key() const { return m_key; }
    bool isPattern() const;
    // Whether the path (below the version group, "/" between groups) is this rule's key; the
    // second form takes the path split at its "/".
    bool matches(const QString& path) const;
    bool matches(const QStringList& pathParts) const;

    // Judges a stored value: Kept gives it back unchanged, Bounded gives the nearest value the rule
    // allows, Dropped an invalid QVariant.
    Verdict admit(const QVariant& stored, QVariant& admitted) const;
    // What the rule allows, for the log: "a whole number from 0 to 3600".
    QString describe() const;
    // Whether a bound of the range is only that of the stored type (an int's for whole numbers and
    // sides, a float's for real numbers): such a rule says nothing of what the value means.
    bool isBoundedByTypeOnly() const;

    // The longest list a rule takes; a longer one is no setting of this program.
    static constexpr int kMaxListLength = 4096;

private:
    enum class Kind { Whole, Real, Truth, NumberedChoice, TextChoice, Colour, Size, Numbers };

    ZuSettingRule(Kind kind, const QString& key);
    static ZuSettingRule wholeRange(Kind kind, const QString& key, qint64 minimum, qint64 maximum);
    static ZuSettingRule realRange(Kind kind, const QString& key, double minimum, double maximum);
    Verdict admitWhole(const QVariant& stored, QVariant& admitted) const;
    Verdict admitReal(const QVariant& stored, QVariant& admitted) const;
    Verdict admitSize(const QVariant& stored, QVariant& admitted) const;
    Verdict admitNumbers(const QVariant& stored, QVariant& admitted) const;

    Kind m_kind;
    QString m_key;
    QStringList m_keyParts;
    // The range of whole numbers and numbered choices, exact.
    qint64 m_wholeMinimum = 0;
    qint64 m_wholeMaximum = 0;
    // The range of real numbers, list elements and sides.
    double m_minimum = 0.0;
    double m_maximum = 0.0;
    bool m_hasExtra = false;
    qint64 m_extra = 0;
    QStringList m_options;
    int m_length = -1;
    bool m_hasStandIn = false;
    double m_standIn = 0.0;
};
