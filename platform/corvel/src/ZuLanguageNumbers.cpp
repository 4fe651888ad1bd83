/*
 * Finds the locale for a language name and writes numbers with that language's decimal sign. The
 * lookups build on each other: written takes its sign from decimalSign, which asks numberLocale,
 * which starts from locale. In the other direction, withWesternDigits turns typed Arabic digits
 * into 0 to 9.
 */
#include "ZuLanguageNumbers.h"

#include "ZuPluginTranslator.h"

#include <QHash>

namespace ZuLanguageNumbers {

QLocale locale(const QString& language)
{
    static const QHash<QString, QLocale> locales{
        {QStringLiteral("English"), QLocale(QLocale::English, QLocale::UnitedKingdom)},
        {QStringLiteral("German"), QLocale(QLocale::German, QLocale::Germany)},
        {QStringLiteral("French"), QLocale(QLocale::French, QLocale::France)},
        {QStringLiteral("Italian"), QLocale(QLocale::Italian, QLocale::Italy)},
        {QStringLiteral("Polish"), QLocale(QLocale::Polish, QLocale::Poland)},
        {QStringLiteral("Russian"), QLocale(QLocale::Russian, QLocale::Russia)},
        {QStringLiteral("Slovakian"), QLocale(QLocale::Slovak, QLocale::Slovakia)},
        {QStringLiteral("Spanish"), QLocale(QLocale::Spanish, QLocale::Spain)},
        {QStringLiteral("Hindi"), QLocale(QLocale::Hindi, QLocale::India)},
        {QStringLiteral("Arabic"), QLocale(QLocale::Arabic, QLocale::SaudiArabia)},
        {QStringLiteral("Japanese"), QLocale(QLocale::Japanese, QLocale::Japan)},
        {QStringLiteral("Korean"), QLocale(QLocale::Korean, QLocale::SouthKorea)},
        {QStringLiteral("ChineseSimple"), QLocale(QLocale::Chinese, QLocale::China)},
        {QStringLiteral("ChineseTraditional"), QLocale(QLocale::Chinese, QLocale::Taiwan)},
    };
    // An unknown language name falls back to British English.
    return locales.value(language, locales.value(QStringLiteral("English")));
}

QLocale numberLocale(const QString& language)
{
    const QLocale chosen = locale(language);
    // A locale whose zero is not "0" is replaced by the C locale, so numbers get Western digits
    // and a point.
    QLocale numbers = chosen.zeroDigit() == QLatin1Char('0') ? chosen : QLocale::c();
    // Without group separators, 1234.5 becomes "1234,5" in German, not "1.234,5".
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    return numbers;
}

QChar decimalSign(const QString& language)
{
    return numberLocale(language).decimalPoint();
}

QString written(const QString& number, const QString& language)
{
    QString text = number;
    // Only the first point is exchanged, so the text must be a plain number without grouping.
    const int point = text.indexOf(QLatin1Char('.'));
    if (point >= 0)
        text[point] = decimalSign(language);
    return text;
}

QString written(const QString& number)
{
    return written(number, ZuPluginTranslator::configuredLanguage());
}

// Handles both Arabic digit ranges; U+0663 and U+06F3 each become "3". Characters are replaced one
// for one, so the length and positions in the text do not change.
QString withWesternDigits(QString text, QChar decimalSign)
{
    static const QChar arabicDecimalSeparator(0x066B);
    for (QChar& character : text) {
        const ushort code = character.unicode();
        if (code >= 0x0660 && code <= 0x0669)
            character = QChar(u'0' + (code - 0x0660));
        else if (code >= 0x06F0 && code <= 0x06F9)
            character = QChar(u'0' + (code - 0x06F0));
        else if (character == arabicDecimalSeparator)
            character = decimalSign;
    }
    return text;
}

} // namespace ZuLanguageNumbers
