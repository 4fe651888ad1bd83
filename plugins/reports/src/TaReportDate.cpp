#include "TaReportDate.h"

#include "ZuLanguageNumbers.h"
#include "ZuPluginTranslator.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>

namespace {

// Year, month and day (%1, %2, %3) with the signs of the East Asian form; the other languages
// write day, abbreviated month name and year.
const char* yearMonthDay(const QString& language)
{
    static const QHash<QString, const char*> forms{
        {QStringLiteral("Japanese"), "%1年%2月%3日"},
        {QStringLiteral("Korean"), "%1년 %2월 %3일"},
        {QStringLiteral("ChineseSimple"), "%1年%2月%3日"},
        {QStringLiteral("ChineseTraditional"), "%1年%2月%3日"},
    };
    return forms.value(language, nullptr);
}

// The languages that write the day as an ordinal number, with a full stop ("17. Dez. 2026",
// "17. dec 2026"), do so in their locale's long date form ("d. MMMM yyyy"), and write the day as
// that form does: "7. Dez. 2026", not "07.". The width of the day there ("d" or "dd"); 0 for the
// other languages.
int ordinalDayWidth(const QLocale& locale)
{
    static const QRegularExpression ordinalDay(QStringLiteral("\\b(d{1,2})\\."));
    return int(ordinalDay.match(locale.dateFormat(QLocale::LongFormat)).capturedLength(1));
}

} // namespace

QString TaReportDate::text(const QDate& date, const QString& language)
{
    if (!date.isValid())
        return QString();
    if (const char* form = yearMonthDay(language))
        return QString::fromUtf8(form).arg(date.year()).arg(date.month()).arg(date.day());
    const QLocale locale = ZuLanguageNumbers::locale(language);
    const int ordinalWidth = ordinalDayWidth(locale);
    const QString text = (ordinalWidth > 0 ? QStringLiteral("%1. %2 %3") : QStringLiteral("%1 %2 %3"))
                             .arg(date.day(), ordinalWidth > 0 ? ordinalWidth : 2, 10, QLatin1Char('0'))
                             .arg(locale.monthName(date.month(), QLocale::ShortFormat))
                             .arg(date.year());
    if (locale.textDirection() != Qt::RightToLeft)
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
