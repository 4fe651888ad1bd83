#include "TaReportDate.h"

#include "ZuPluginTranslator.h"

#include <QHash>
#include <QLocale>

namespace {

struct DateLanguage
{
    QLocale locale;
    // Year, month and day (%1, %2, %3) with the signs of the East Asian form; null for day,
    // abbreviated month name and year.
    const char* yearMonthDay = nullptr;
};

const QHash<QString, DateLanguage>& dateLanguages()
{
    static const QHash<QString, DateLanguage> languages{
        {QStringLiteral("English"), {QLocale(QLocale::English, QLocale::UnitedKingdom)}},
        {QStringLiteral("German"), {QLocale(QLocale::German, QLocale::Germany)}},
        {QStringLiteral("French"), {QLocale(QLocale::French, QLocale::France)}},
        {QStringLiteral("Italian"), {QLocale(QLocale::Italian, QLocale::Italy)}},
        {QStringLiteral("Polish"), {QLocale(QLocale::Polish, QLocale::Poland)}},
        {QStringLiteral("Russian"), {QLocale(QLocale::Russian, QLocale::Russia)}},
        {QStringLiteral("Slovakian"), {QLocale(QLocale::Slovak, QLocale::Slovakia)}},
        {QStringLiteral("Spanish"), {QLocale(QLocale::Spanish, QLocale::Spain)}},
        {QStringLiteral("Hindi"), {QLocale(QLocale::Hindi, QLocale::India)}},
        {QStringLiteral("Arabic"), {QLocale(QLocale::Arabic, QLocale::SaudiArabia)}},
        {QStringLiteral("Japanese"), {QLocale(QLocale::Japanese, QLocale::Japan), "%1年%2月%3日"}},
        {QStringLiteral("Korean"), {QLocale(QLocale::Korean, QLocale::SouthKorea), "%1년 %2월 %3일"}},
        {QStringLiteral("ChineseSimple"), {QLocale(QLocale::Chinese, QLocale::China), "%1年%2月%3日"}},
        {QStringLiteral("ChineseTraditional"), {QLocale(QLocale::Chinese, QLocale::Taiwan), "%1年%2月%3日"}},
    };
    return languages;
}

} // namespace

QString TaReportDate::text(const QDate& date, const QString& language)
{
    if (!date.isValid())
        return QString();
    const auto found = dateLanguages().constFind(language);
    const DateLanguage& chosen =
        found != dateLanguages().constEnd() ? found.value() : dateLanguages().value(QStringLiteral("English"));
    if (chosen.yearMonthDay)
        return QString::fromUtf8(chosen.yearMonthDay).arg(date.year()).arg(date.month()).arg(date.day());
    const QString text = QStringLiteral("%1 %2 %3")
                             .arg(date.day(), 2, 10, QLatin1Char('0'))
                             .arg(chosen.locale.monthName(date.month(), QLocale::ShortFormat))
                             .arg(date.year());
    if (chosen.locale.textDirection() != Qt::RightToLeft)
        return text;
    // Right-to-left marks keep day, month and year in their order also inside left-to-right text,
    // where the year would otherwise stand before the month.
    const QChar rightToLeftMark(0x200F);
    return rightToLeftMark + text + rightToLeftMark;
}

QString TaReportDate::text(const QDate& date)
{
    return text(date, ZuPluginTranslator::configuredLanguage());
}
