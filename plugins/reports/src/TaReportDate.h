#pragma once

#include <QDate>
#include <QString>

// The date of "${CREATION_DATE_TEXT}" in the program's language ("GEN_Language"), not in the
// computer's: a report is read in the language its operator chose, whatever the system is set to.
// Day, abbreviated month and year ("05 дек. 2025"), the day with a full stop and without a leading
// zero where the language writes it as an ordinal number ("5. Dez. 2025"); Chinese, Japanese and
// Korean write year, month and day with their own signs ("2025年12月15日"). Digits are Western in every
// language, as in the measurements beside the date; a right-to-left language's date is framed by
// right-to-left marks, so that it reads the same in a left-to-right sentence.
class TaReportDate
{
public:
    // A language of "GEN_Language" ("German"); an unknown one gets the English form.
    static QString text(const QDate& date, const QString& language);
    // The same for the language the program runs in ("auto" meaning the system's).
    static QString text(const QDate& date);
};
