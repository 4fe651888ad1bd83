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
    return locales.value(language, locales.value(QStringLiteral("English")));
}

QChar decimalSign(const QString& language)
{
    const QLocale chosen = locale(language);
    return chosen.zeroDigit() == QLatin1Char('0') ? chosen.decimalPoint() : QLatin1Char('.');
}

QString written(const QString& number, const QString& language)
{
    QString text = number;
    const int point = text.indexOf(QLatin1Char('.'));
    if (point >= 0)
        text[point] = decimalSign(language);
    return text;
}

QString written(const QString& number)
{
    return written(number, ZuPluginTranslator::configuredLanguage());
}

} // namespace ZuLanguageNumbers
