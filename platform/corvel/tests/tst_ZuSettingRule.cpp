/*
 * Checks how a ZuSettingRule judges a stored setting: admit() returns Kept, Bounded or Dropped and
 * hands back the value that stands afterwards, and matches() tells whether a rule's key covers a
 * settings path. The admission rows name their rule as text, and the helper rule() turns that name
 * into the rule to ask. Qt Test runs a _data slot first and then the slot of the same name once
 * per row. Rows share no state, so they can be added or reordered freely.
 */
#include "ZuSettingRule.h"

#include <QColor>
#include <QSize>
#include <QtTest>

#include <limits>

namespace {

using Verdict = ZuSettingRule::Verdict;

// The rules the cases are judged by, by name.
ZuSettingRule rule(const QString& name)
{
    // As an upper bound this leaves the calibrations limited only from below, at -1.0.
    constexpr double kDoubleMax = std::numeric_limits<double>::max();
    const QMap<QString, ZuSettingRule> rules {
        {"seconds", ZuSettingRule::whole("Key", 0, 3600)},
        {"percent or automatic", ZuSettingRule::whole("Key", 50, 400).orExactly(0)},
        {"scale", ZuSettingRule::real("Key", 1.0, 16.0)},
        {"flag", ZuSettingRule::truth("Key")},
        {"quality", ZuSettingRule::choice("Key", 1, 3)},
        {"format", ZuSettingRule::choice("Key", {"jpg", "tif", "png", "bmp"})},
        {"colour", ZuSettingRule::colour("Key")},
        {"size", ZuSettingRule::size("Key", 32, 1024)},
        {"point", ZuSettingRule::numbers("Key", std::numeric_limits<int>::min(), std::numeric_limits<int>::max())
                      .withLength(3)},
        {"calibrations", ZuSettingRule::numbers("Key", -1.0, kDoubleMax).missingAs(-1.0)},
    };
    // A name that is not in the map gets the truth rule instead of an error, so the first column
    // of a row must spell its key exactly.
    return rules.value(name, ZuSettingRule::truth("Key"));
}

} // namespace

class TestZuSettingRule : public QObject
{
    Q_OBJECT

private slots:
    void admit_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QVariant>("stored");
        // The verdict travels as an int, so the enum needs no metatype declaration to be a column.
        QTest::addColumn<int>("verdict");
        // What stands in the profile afterwards (invalid: nothing).
        QTest::addColumn<QVariant>("admitted");
        const int kept = int(Verdict::Kept);
        const int bounded = int(Verdict::Bounded);
        const int dropped = int(Verdict::Dropped);
        const QVariant none;

        QTest::newRow("whole within") << "seconds" << QVariant(5) << kept << QVariant(5);
        // A value within the range keeps the form it was stored in: the text "5" is expected back
        // as text, not as a number.
        QTest::newRow("whole as text") << "seconds" << QVariant("5") << kept << QVariant("5");
        QTest::newRow("whole-valued real") << "seconds" << QVariant(5.0) << kept << QVariant(5.0);
        QTest::newRow("whole beyond") << "seconds" << QVariant(2147483647) << bounded << QVariant(3600);
        QTest::newRow("whole below") << "seconds" << QVariant(-1) << bounded << QVariant(0);
        // The text is read as a number before it is judged: 1e12 is whole and above 3600, so it is
        // bounded rather than dropped as unreadable.
        QTest::newRow("whole in exponent form") << "seconds" << QVariant("1e12") << bounded << QVariant(3600);
        // Twenty digits exceed the largest unsigned 64-bit number, 18446744073709551615, yet the
        // value must still count as too large and not as unreadable.
        QTest::newRow("whole beyond 64 bits") << "seconds" << QVariant("99999999999999999999") << bounded
                                              << QVariant(3600);
        // Read as a signed number these 64 bits would be -1 and end at the lower bound 0; 3600
        // shows that the sign is not lost.
        QTest::newRow("whole unsigned beyond 64 bits") << "seconds"
                                                       << QVariant(std::numeric_limits<qulonglong>::max()) << bounded
                                                       << QVariant(3600);
        // 5.5 lies within 0 to 3600 but is not whole, and it is dropped rather than rounded.
        QTest::newRow("whole fraction") << "seconds" << QVariant("5.5") << dropped << none;
        QTest::newRow("whole nan") << "seconds" << QVariant("nan") << dropped << none;
        // Infinity is not taken for a very large number: 1e12 goes to the upper bound, inf is
        // dropped.
        QTest::newRow("whole inf") << "seconds" << QVariant("inf") << dropped << none;
        QTest::newRow("whole text") << "seconds" << QVariant("xyz") << dropped << none;
        // QVariant would convert true to 1, which is in range, so the rule has to look at the
        // stored type as well.
        QTest::newRow("whole truth value") << "seconds" << QVariant(true) << dropped << none;
        QTest::newRow("whole list") << "seconds" << QVariant(QStringList {"1", "2"}) << dropped << none;
        QTest::newRow("extra value") << "percent or automatic" << QVariant(0) << kept << QVariant(0);
        // 10 is nearer to the extra value 0 than to 50, but bounding goes to the range 50 to 400
        // only; the extra value counts on an exact match.
        QTest::newRow("below beside the extra") << "percent or automatic" << QVariant(10) << bounded << QVariant(50);

        QTest::newRow("real within") << "scale" << QVariant(2.5) << kept << QVariant(2.5);
        QTest::newRow("real beyond") << "scale" << QVariant("1e12") << bounded << QVariant(16.0);
        QTest::newRow("real below") << "scale" << QVariant("0.5") << bounded << QVariant(1.0);
        QTest::newRow("real nan") << "scale" << QVariant("nan") << dropped << none;
        QTest::newRow("real -inf") << "scale" << QVariant("-inf") << dropped << none;
        // The same as the row with the text "nan", but stored as a double, so no parsing is
        // involved.
        QTest::newRow("real nan value") << "scale" << QVariant(std::numeric_limits<double>::quiet_NaN()) << dropped
                                        << none;

        QTest::newRow("truth value") << "flag" << QVariant(true) << kept << QVariant(true);
        QTest::newRow("truth text") << "flag" << QVariant("false") << kept << QVariant("false");
        QTest::newRow("truth in any case") << "flag" << QVariant("TRUE") << kept << QVariant("TRUE");
        QTest::newRow("truth as 1") << "flag" << QVariant("1") << kept << QVariant("1");
        QTest::newRow("truth nan") << "flag" << QVariant("nan") << dropped << none;
        QTest::newRow("truth yes") << "flag" << QVariant("yes") << dropped << none;
        QTest::newRow("truth 2") << "flag" << QVariant(2) << dropped << none;

        QTest::newRow("numbered option") << "quality" << QVariant(2) << kept << QVariant(2);
        // Options have no nearest neighbour: 7 is dropped, where a whole number with the range 1
        // to 3 would become 3.
        QTest::newRow("numbered option unknown") << "quality" << QVariant(7) << dropped << none;
        QTest::newRow("numbered option far off") << "quality" << QVariant("1e12") << dropped << none;

        QTest::newRow("text option") << "format" << QVariant("png") << kept << QVariant("png");
        // Case is ignored in the comparison but not changed in the value, so code that reads the
        // setting can meet "PNG" as well as "png".
        QTest::newRow("text option in any case") << "format" << QVariant("PNG") << kept << QVariant("PNG");
        QTest::newRow("text option unknown") << "format" << QVariant("xyz") << dropped << none;
        QTest::newRow("text option with a path") << "format" << QVariant("../../evil") << dropped << none;

        QTest::newRow("colour name") << "colour" << QVariant("#ff0000") << kept << QVariant("#ff0000");
        QTest::newRow("colour value") << "colour" << QVariant(QColor(Qt::red)) << kept << QVariant(QColor(Qt::red));
        QTest::newRow("colour unknown") << "colour" << QVariant("xyz") << dropped << none;

        QTest::newRow("size within") << "size" << QVariant(QSize(180, 180)) << kept << QVariant(QSize(180, 180));
        // Each side is bounded by itself: 100000 becomes 1024, while 50 already lies within 32 to
        // 1024 and stays.
        QTest::newRow("size beyond") << "size" << QVariant(QSize(100000, 50)) << bounded << QVariant(QSize(1024, 50));
        // A side of zero or less makes a QSize empty, and the whole value is dropped; neither the
        // width nor the height is bounded then.
        QTest::newRow("size empty") << "size" << QVariant(QSize(100000, -5)) << dropped << none;
        QTest::newRow("size as text") << "size" << QVariant("180x180") << dropped << none;

        QTest::newRow("point") << "point" << QVariant(QVariantList {1, 2, 3}) << kept << QVariant(QVariantList {1, 2, 3});
        QTest::newRow("point as texts") << "point" << QVariant(QStringList {"1", "2", "3"}) << kept
                                        << QVariant(QStringList {"1", "2", "3"});
        QTest::newRow("point short") << "point" << QVariant(QVariantList {1, 2}) << dropped << none;
        QTest::newRow("point with nan") << "point" << QVariant(QStringList {"nan", "2", "3"}) << dropped << none;
        // Once one entry is bounded the list is rebuilt as real numbers, so the untouched "0"
        // texts come back as 0.0 too.
        QTest::newRow("point far off") << "point" << QVariant(QStringList {"1e12", "0", "0"}) << bounded
                                       << QVariant(QVariantList {2147483647.0, 0.0, 0.0});
        // missingAs(-1.0) puts -1.0 in place of nan, where the "point" rule drops the whole list.
        // -5 is raised to the lower bound, also -1.0, and 0.24 stays, so positions in the list are
        // preserved.
        QTest::newRow("calibrations with gaps") << "calibrations" << QVariant(QStringList {"nan", "0.24", "-5"})
                                                << bounded << QVariant(QVariantList {-1.0, 0.24, -1.0});
        // Without withLength() a single value passes for a list of one, and it is kept as it is,
        // not wrapped in a list.
        QTest::newRow("one calibration") << "calibrations" << QVariant("0.6") << kept << QVariant("0.6");
    }
    void admit()
    {
        QFETCH(QString, rule);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, admitted);
        // Starts invalid, which is also what a dropped value is expected to leave here.
        QVariant result;
        // The fetched column "rule" hides the function of that name, hence the leading "::".
        QTEST(int(::rule(rule).admit(stored, result)), "verdict");
        QCOMPARE(result.isValid(), admitted.isValid());
        if (admitted.isValid())
            QCOMPARE(result, admitted);
    }

    void keysAndPatterns_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("matches");
        QTest::newRow("same key") << "Counter/LineWidth" << "Counter/LineWidth" << true;
        QTest::newRow("other key") << "Counter/LineWidth" << "Counter/FontSize" << false;
        QTest::newRow("any group") << "DeviceSets/*/CurrentObjective" << "DeviceSets/Simulated Camera/CurrentObjective"
                                   << true;
        // The star stands for exactly one group: it cannot be empty, and in the next row it does
        // not stretch over the "/" in "A/B".
        QTest::newRow("no group for the star") << "DeviceSets/*/CurrentObjective" << "DeviceSets/CurrentObjective"
                                               << false;
        QTest::newRow("one group only") << "DeviceSets/*/CurrentObjective" << "DeviceSets/A/B/CurrentObjective"
                                        << false;
        QTest::newRow("any key") << "ChBoxDialogs/*" << "ChBoxDialogs/GridDeletion" << true;
    }
    void keysAndPatterns()
    {
        QFETCH(QString, key);
        QFETCH(QString, path);
        // Only the key matters to matches(), so the kind of rule used here is arbitrary.
        QTEST(ZuSettingRule::truth(key).matches(path), "matches");
    }
};

// QColor and QSize are plain value types that need no GUI application, so the test runs without a
// display.
QTEST_GUILESS_MAIN(TestZuSettingRule)
#include "tst_ZuSettingRule.moc"
