/*
 * Checks TaStatisticsUnitConverter through tables of input and expected text or number, covering
 * plain numbers, values with units, the choice of a unit for a range, conversion factors, suffixes
 * and scaled mantissas. QTest calls each slot ending in _data first to fill a table, then the slot
 * of the same name once per row, which fetches the row by column name and compares. The number
 * format also depends on two application settings, the digit count and the language. Those
 * settings are shared by all rows, so they are set up in a temporary folder before the first test
 * and put back after each row.
 */
#include "TaStatisticsUnitConverter.h"

#include "ZuAppSettings.h"
#include "ZuGsManipulator.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

namespace {

using C = TaStatisticsUnitConverter;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// The comparisons are exact, so the code points matter: this is the Greek letter mu, U+03BC, and
// not the micro sign U+00B5, which looks the same in most fonts.
const QString kMicro(QChar(0x03BC));
const QString kSquared(QChar(0x00B2));
const QString kCubed(QChar(0x00B3));
const QString kSixth(QChar(0x2076));
// The sign before the 10 is the bullet operator U+2219, not the middle dot U+00B7, and the
// superscript exponent follows the 10 without a space.
const QString kTimesTen = QChar(0x2219) + QStringLiteral("10");

// Takes a QVariant so that a row can also store something that is not a number. The group is
// closed again at once because GEN_Language is written outside any group.
void setSignificantDigits(const QVariant& digits)
{
    ZuAppSettings::beginGroup("Measurement");
    ZuAppSettings::setValue("MeasurementLabelsSignDigits", digits);
    ZuAppSettings::endGroup();
}

} // namespace

// The private slots run in the order they are declared. Because Q_OBJECT stands in a .cpp file,
// the generated .moc has to be included at the end of it.
class TestStatisticsUnitConverter : public QObject
{
    Q_OBJECT

private:
    // A member, so that the folder lives as long as the test object; QTemporaryDir deletes its
    // folder when it is destroyed.
    QTemporaryDir m_dataDir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dataDir.isValid());
        // Set before the settings are initialized, so that code reading the variable from then on
        // gets the temporary folder.
        qputenv("ORVANTA_DATA_DIR", m_dataDir.path().toUtf8());
        ZuAppSettings::initialize("Vendor", "Program", 2, 3, 0, 0, "PROGRAM", false);
        ZuAppSettings::setProfile(new QSettings(m_dataDir.filePath("current.ini"), QSettings::IniFormat));
        // English is the starting point for every table without a language column: their expected
        // texts have a decimal point, while German, for instance, would give a comma.
        ZuAppSettings::setValue("GEN_Language", "English");
    }

    // QTest calls this after each row, also after a failed one. A failing QCOMPARE leaves the test
    // slot at once, so a reset written at the end of that slot would be skipped and the next rows
    // would run with the wrong digits or language.
    void cleanup()
    {
        setSignificantDigits(0);
        ZuAppSettings::setValue("GEN_Language", "English");
    }

    // With no fixed digit count the decimals shrink as the value grows: four below 1, three for
    // 12.3456, two for 523.456, one for 1234.56. The rows from 12345.6 on are divided by a
    // thousand or a million and carry an exponent.
    void numberTextAutomatic_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.5") << 0.5 << "0.5000";
        QTest::newRow("12.3456") << 12.3456 << "12.346";
        QTest::newRow("523.456") << 523.456 << "523.46";
        // The decimals are chosen from the value before rounding: 999.9996 is below 1000 and gets
        // two, and rounding then carries it to 1000.00 instead of 1000.0.
        QTest::newRow("999.9996") << 999.9996 << "1000.00";
        QTest::newRow("1234.56") << 1234.56 << "1234.6";
        QTest::newRow("12345.6") << 12345.6 << "12.346" + kTimesTen + kCubed;
        // The same carry inside a mantissa: 99.9996 with three decimals becomes 100.000, and the
        // exponent stays at 3.
        QTest::newRow("99999.6") << 99999.6 << "100.000" + kTimesTen + kCubed;
        QTest::newRow("123456.7") << 123456.7 << "123.46" + kTimesTen + kCubed;
        QTest::newRow("1234567") << 1234567.0 << "1.2346" + kTimesTen + kSixth;
        QTest::newRow("12345678.9") << 12345678.9 << "12.346" + kTimesTen + kSixth;
        // What rounds away entirely is written as a bare 0, without decimals, just like a true
        // zero.
        QTest::newRow("0.00001") << 0.00001 << "0";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative") << -12.3456 << "-12.346";
        QTest::newRow("negative small") << -0.5 << "-0.5000";
        // Values that are not finite give an empty text rather than a word such as nan or inf.
        QTest::newRow("NaN") << kNaN << "";
        QTest::newRow("infinity") << kInf << "";
        QTest::newRow("minus infinity") << -kInf << "";
        // Mantissas far beyond 32 bits.
        QTest::newRow("1e20") << 1e20 << "100000000000000.000" + kTimesTen + kSixth;
    }

    void numberTextAutomatic()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(C::numberText(value, 0), text);
    }

    // Below 1 the zero before the point uses up one of the digits: three digits turn 0.5 into 0.50
    // and 0.0456 into 0.046.
    void numberTextSignificant_data()
    {
        QTest::addColumn<double>("value");
        // QTest checks that a streamed value has exactly the column's type, which is why the rows
        // write 3u and not 3.
        QTest::addColumn<uint>("digits");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.0456") << 0.0456 << 3u << "0.046";
        QTest::newRow("0.5") << 0.5 << 3u << "0.50";
        QTest::newRow("1.23456") << 1.23456 << 3u << "1.23";
        QTest::newRow("123.456") << 123.456 << 3u << "123";
        // Four digits before the point are still written out although only three were asked for;
        // the longer numbers below get an exponent.
        QTest::newRow("1000") << 1000.0 << 3u << "1000";
        QTest::newRow("123456.7") << 123456.7 << 3u << "123" + kTimesTen + kCubed;
        // The exponent is the number of whole digits left out, not a multiple of three: 12345.6
        // has five, three are kept, so it is 5 - 3 = 2.
        QTest::newRow("exponent 2") << 12345.6 << 3u << "123" + kTimesTen + kSquared;
        QTest::newRow("zero") << 0.0 << 3u << "0";
        QTest::newRow("negative") << -0.0456 << 3u << "-0.046";
        QTest::newRow("NaN") << kNaN << 3u << "";
        QTest::newRow("nine digits") << 1.23456789012 << 9u << "1.23456789";
        // Nine digits are the upper limit, and a larger count gives the same text as nine.
        QTest::newRow("twelve count as nine") << 1.23456789012 << 12u << "1.23456789";
        // 2.5e300 has 301 whole digits, two are kept, so the exponent is 299. The superscript two
        // is U+00B2 but the nine is U+2079: the superscript digits do not lie in one run of code
        // points.
        QTest::newRow("huge") << 2.5e300 << 2u << "25" + kTimesTen + QChar(0x00B2) + QChar(0x2079) + QChar(0x2079);
    }

    void numberTextSignificant()
    {
        QFETCH(double, value);
        QFETCH(uint, digits);
        QFETCH(QString, text);
        QCOMPARE(C::numberText(value, digits), text);
    }

    // The call without a digit count takes it from the settings. The limit of nine holds there
    // too, and a text that is no number counts as automatic.
    void numberTextFollowsTheSetting_data()
    {
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<QString>("text");
        QTest::newRow("automatic") << QVariant(0) << "1.235";
        QTest::newRow("three") << QVariant(3) << "1.23";
        QTest::newRow("fifteen counts as nine") << QVariant(15) << "1.23456789";
        QTest::newRow("not a number") << QVariant("many") << "1.235";
    }

    void numberTextFollowsTheSetting()
    {
        QFETCH(QVariant, setting);
        QFETCH(QString, text);
        setSignificantDigits(setting);
        QCOMPARE(C::numberText(1.23456789012), text);
    }

    // Lengths come in micrometres and areas in square micrometres. With UnitAuto the unit is
    // picked first and the converted number is formatted afterwards: 0.25 becomes 250 nm and so
    // gets two decimals, 250.00.
    void valueText_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("baseUnit");
        QTest::addColumn<int>("displayUnit");
        QTest::addColumn<QString>("text");
        const int length = ZuGsManipulator::UnitLength;
        const int area = ZuGsManipulator::UnitArea;
        QTest::newRow("length 0.25") << QVariant(0.25) << length << int(C::UnitAuto) << "250.00 nm";
        QTest::newRow("length 12.5") << QVariant(12.5) << length << int(C::UnitAuto) << "12.500 " + kMicro + "m";
        QTest::newRow("length 1500") << QVariant(1500.0) << length << int(C::UnitAuto) << "1.500 mm";
        QTest::newRow("length 25000") << QVariant(25000.0) << length << int(C::UnitAuto) << "2.500 cm";
        QTest::newRow("length 2500000") << QVariant(2500000.0) << length << int(C::UnitAuto) << "2.500 m";
        QTest::newRow("area 250") << QVariant(250.0) << area << int(C::UnitAuto) << "250.00 " + kMicro + "m" + kSquared;
        // 0.5 square micrometres are 500000 square nanometres, large enough for the thousands
        // exponent even after the unit was chosen.
        QTest::newRow("area 0.5") << QVariant(0.5) << area << int(C::UnitAuto)
                                  << "500.00" + kTimesTen + kCubed + " nm" + kSquared;
        QTest::newRow("angle 45") << QVariant(45.0) << int(ZuGsManipulator::UnitAngle) << int(C::UnitAuto)
                                  << QString("45.000 deg(") + QChar(0x00B0) + ")";
        // A whole-number variant of a count is written without decimals; a double count, as an
        // average is, keeps them.
        QTest::newRow("count 7") << QVariant(7) << int(ZuGsManipulator::UnitCount) << int(C::UnitAuto) << "7 pcs";
        QTest::newRow("unsigned count") << QVariant(7u) << int(ZuGsManipulator::UnitCount) << int(C::UnitAuto)
                                        << "7 pcs";
        QTest::newRow("percent") << QVariant(12.5) << int(ZuGsManipulator::UnitPercent) << int(C::UnitAuto)
                                 << "12.500 %";
        // The space between number and unit stays even when the suffix is empty, hence the blank
        // at the end here and in the text row below.
        QTest::newRow("no base unit") << QVariant(3.0) << 0 << int(C::UnitAuto) << "3.000 ";
        QTest::newRow("text value") << QVariant("n/a") << 0 << int(C::UnitNone) << "n/a ";
        // With no value to show the whole text is empty, without unit or space. The NaN and
        // infinity rows below expect the same.
        QTest::newRow("null") << QVariant() << length << int(C::UnitAuto) << "";
        // A fixed unit is kept even where the automatic choice would be another one: 1500 stays in
        // micrometres instead of becoming 1.500 mm.
        QTest::newRow("fixed micrometres") << QVariant(1500.0) << length << int(C::UnitMicrometre)
                                           << "1500.0 " + kMicro + "m";
        // An integer length is converted and formatted like a double: 2 x 1000 gives 2000.0, with
        // its decimal.
        QTest::newRow("int length") << QVariant(2) << length << int(C::UnitNanometre) << "2000.0 nm";
        QTest::newRow("NaN percent") << QVariant(kNaN) << int(ZuGsManipulator::UnitPercent) << int(C::UnitAuto) << "";
        QTest::newRow("infinite length") << QVariant(kInf) << length << int(C::UnitAuto) << "";
    }

    void valueText()
    {
        QFETCH(QVariant, value);
        QFETCH(int, baseUnit);
        QFETCH(int, displayUnit);
        QFETCH(QString, text);
        QCOMPARE(C::valueText(value, baseUnit, displayUnit), text);
    }

    // A reader of a language with a decimal comma takes "40.000 μm" for forty thousand: the
    // statistics show the language's decimal sign, Western digits and no group separator.
    void valueTextInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("baseUnit");
        QTest::addColumn<QString>("text");
        const int length = ZuGsManipulator::UnitLength;
        const int area = ZuGsManipulator::UnitArea;
        const int count = ZuGsManipulator::UnitCount;
        const int percent = ZuGsManipulator::UnitPercent;
        const QString micrometres = " " + kMicro + "m";
        QTest::newRow("German length") << "German" << QVariant(40.0) << length << "40,000" + micrometres;
        QTest::newRow("German area") << "German" << QVariant(1525.0) << area << "1525,0" + micrometres + kSquared;
        // Here the variant's type decides: the double 8.0 gets three decimals, the integer 8000 in
        // the next row none and no group separator.
        QTest::newRow("German average count") << "German" << QVariant(8.0) << count << "8,000 pcs";
        QTest::newRow("German count") << "German" << QVariant(8000) << count << "8000 pcs";
        QTest::newRow("German percent") << "German" << QVariant(12.5) << percent << "12,500 %";
        QTest::newRow("German thousands") << "German" << QVariant(12345.6) << area
                                          << "12,346" + kTimesTen + kCubed + micrometres + kSquared;
        QTest::newRow("Polish") << "Polish" << QVariant(40.0) << length << "40,000" + micrometres;
        QTest::newRow("Russian") << "Russian" << QVariant(0.25) << length << "250,00 nm";
        QTest::newRow("Spanish") << "Spanish" << QVariant(-12.5) << percent << "-12,500 %";
        QTest::newRow("French") << "French" << QVariant(1500.0) << length << "1,500 mm";
        QTest::newRow("Japanese") << "Japanese" << QVariant(40.0) << length << "40.000" + micrometres;
        QTest::newRow("Arabic") << "Arabic" << QVariant(1525.0) << area << "1525.0" + micrometres + kSquared;
        QTest::newRow("Hindi") << "Hindi" << QVariant(12.5) << percent << "12.500 %";
        QTest::newRow("English") << "English" << QVariant(40.0) << length << "40.000" + micrometres;
        // A language name that is not known falls back to the decimal point.
        QTest::newRow("unknown language") << "Klingon" << QVariant(40.0) << length << "40.000" + micrometres;
    }

    void valueTextInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QVariant, value);
        QFETCH(int, baseUnit);
        QFETCH(QString, text);
        // The language changes from row to row within one process, so a converter that kept the
        // first language it saw would fail here.
        ZuAppSettings::setValue("GEN_Language", language);
        QCOMPARE(C::valueText(value, baseUnit, C::UnitAuto), text);
    }

    // The expected unit lies midway between the best units of the two ends, in the order nm, um,
    // mm, cm, m. Where two lie in the middle the larger is taken: um and m have mm and cm between
    // them, which gives cm.
    void bestUnitForRange_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("baseUnit");
        QTest::addColumn<int>("unit");
        const int length = ZuGsManipulator::UnitLength;
        QTest::newRow("nm and mm") << 0.5 << 5000.0 << length << int(C::UnitMicrometre);
        QTest::newRow("um and m") << 5.0 << 2.5e6 << length << int(C::UnitCentimetre);
        QTest::newRow("nm and m") << 0.5 << 2.5e6 << length << int(C::UnitMillimetre);
        QTest::newRow("nm and um: the larger") << 0.5 << 5.0 << length << int(C::UnitMicrometre);
        QTest::newRow("both um") << 2.0 << 900.0 << length << int(C::UnitMicrometre);
        QTest::newRow("area nm2 and mm2") << 0.25 << 4e6 << int(ZuGsManipulator::UnitArea)
                                          << int(C::UnitSquareMicrometre);
        QTest::newRow("angle") << 1.0 << 300.0 << int(ZuGsManipulator::UnitAngle) << int(C::UnitDegree);
        QTest::newRow("count") << 1.0 << 3.0 << int(ZuGsManipulator::UnitCount) << int(C::UnitPieces);
        QTest::newRow("percent") << 1.0 << 3.0 << int(ZuGsManipulator::UnitPercent) << int(C::UnitPercent);
        // 9 stands for a base unit the converter does not know, and it gets no unit at all.
        QTest::newRow("unknown") << 1.0 << 3.0 << 9 << int(C::UnitNone);
    }

    void bestUnitForRange()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(int, baseUnit);
        QFETCH(int, unit);
        QCOMPARE(C::bestUnitForRange(minimum, maximum, baseUnit), unit);
    }

    void convert_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("baseUnit");
        QTest::addColumn<int>("displayUnit");
        QTest::addColumn<double>("result");
        const int length = ZuGsManipulator::UnitLength;
        const int area = ZuGsManipulator::UnitArea;
        QTest::newRow("um to nm") << 1.5 << length << int(C::UnitNanometre) << 1500.0;
        QTest::newRow("um to mm") << 1500.0 << length << int(C::UnitMillimetre) << 1.5;
        QTest::newRow("um to cm") << 25000.0 << length << int(C::UnitCentimetre) << 2.5;
        QTest::newRow("um to m") << 2.5e6 << length << int(C::UnitMetre) << 2.5;
        QTest::newRow("um stays") << 7.0 << length << int(C::UnitMicrometre) << 7.0;
        QTest::newRow("um2 to nm2") << 2.0 << area << int(C::UnitSquareNanometre) << 2e6;
        QTest::newRow("um2 to mm2") << 2e6 << area << int(C::UnitSquareMillimetre) << 2.0;
        QTest::newRow("um2 to m2") << 4e12 << area << int(C::UnitSquareMetre) << 4.0;
        // A length unit asked for an area still gives the area factor: 2.0 x 1000 x 1000 = 2e6,
        // the same as with square nanometres.
        QTest::newRow("factor from the display unit alone") << 2.0 << area << int(C::UnitNanometre) << 2e6;
        // Angles and counts have no scale to convert to, so a display unit that does not fit them
        // leaves the value as it is.
        QTest::newRow("angle unchanged") << 45.0 << int(ZuGsManipulator::UnitAngle) << int(C::UnitMillimetre) << 45.0;
        QTest::newRow("count unchanged") << 3.0 << int(ZuGsManipulator::UnitCount) << int(C::UnitMetre) << 3.0;
    }

    void convert()
    {
        QFETCH(double, value);
        QFETCH(int, baseUnit);
        QFETCH(int, displayUnit);
        QFETCH(double, result);
        // QCOMPARE compares doubles with a small relative tolerance, so rounding in the factors
        // does no harm.
        QCOMPARE(C::convert(value, baseUnit, displayUnit), result);
    }

    void unitSuffix_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("suffix");
        // The position in this list is the unit number that is passed in, so the order must follow
        // the converter's numbering; an entry put in between shifts all that follow.
        const QStringList suffixes = {"", "", "nm", kMicro + "m", "mm", "cm", "m", "nm" + kSquared,
                                      kMicro + "m" + kSquared, "mm" + kSquared, "cm" + kSquared, "m" + kSquared,
                                      QString("deg(") + QChar(0x00B0) + ")", "pcs", "%", ""};
        for (int unit = 0; unit < suffixes.size(); ++unit)
            QTest::addRow("unit %d", unit) << unit << suffixes[unit];
        QTest::newRow("negative") << -1 << "";
    }

    void unitSuffix()
    {
        QFETCH(int, unit);
        QFETCH(QString, suffix);
        QCOMPARE(C::unitSuffix(unit), suffix);
    }

    // The mantissa holds the digits as a whole number and the divisor places the point: 12346 over
    // 1000 is 12.346, over 10000 it is 1.2346. The exponent is only appended and does not change
    // the number.
    void scaledText_data()
    {
        QTest::addColumn<int>("mantissa");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<int>("exponent");
        QTest::addColumn<QString>("text");
        QTest::newRow("thousands") << 12346 << 1000 << 3 << "12.346" + kTimesTen + kCubed;
        QTest::newRow("millions") << 12346 << 10000 << 6 << "1.2346" + kTimesTen + kSixth;
        QTest::newRow("whole") << 5 << 1 << 0 << "5";
        QTest::newRow("zero") << 0 << 1000 << 0 << "0";
        // A zero loses its decimals but keeps the exponent it was given.
        QTest::newRow("zero with exponent") << 0 << 1000 << 3 << "0" + kTimesTen + kCubed;
        QTest::newRow("exponent 12") << 7 << 1 << 12 << "7" + kTimesTen + QChar(0x00B9) + kSquared;
        // A divisor of 0 gives the same text as a divisor of 1, so the mantissa is shown whole.
        QTest::newRow("divisor 0") << 7 << 0 << 0 << "7";
    }

    void scaledText()
    {
        QFETCH(int, mantissa);
        QFETCH(int, divisor);
        QFETCH(int, exponent);
        QFETCH(QString, text);
        QCOMPARE(C::scaledText(mantissa, divisor, exponent), text);
    }
};

// Starts a QCoreApplication only, so the test runs without a display.
QTEST_GUILESS_MAIN(TestStatisticsUnitConverter)
#include "tst_StatisticsUnitConverter.moc"
