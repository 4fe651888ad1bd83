/*
 * Fills the table of placeholders when the object is made and later swaps each one found in a text
 * for a value computed at that moment. The descriptions are translated once, in the constructor,
 * while the keywords stay untranslated, so a text written under one interface language still
 * resolves under another.
 */
#include "TaReportKeywords.h"

#include "TaReportDate.h"
#include "ZuAppSettings.h"
#include "ZuMachineTime.h"

#include <QDate>
#include <QTime>

TaReportKeywords::TaReportKeywords()
{
    m_entries = {
        {tr("Creation date (ISO)"), QStringLiteral("${CREATION_DATE_ISO}"),
         [] { return QDate::currentDate().toString(Qt::ISODate); }},
        {tr("Creation date (Text)"), QStringLiteral("${CREATION_DATE_TEXT}"),
         [] { return TaReportDate::text(QDate::currentDate()); }},
        {tr("Creation time"), QStringLiteral("${CREATION_TIME}"),
         [] { return ZuMachineTime::written(QTime::currentTime(), QStringLiteral("h:mm:ss")); }},
        {tr("Program name"), QStringLiteral("${PROGRAM_NAME}"), [] { return ZuAppSettings::getProgramName(); }},
        {tr("Program version"), QStringLiteral("${PROGRAM_VERSION}"),
         [] { return ZuAppSettings::getProgramVersion(); }},
        {tr("Program vendor"), QStringLiteral("${PROGRAM_VENDOR}"), [] { return ZuAppSettings::getVendor(); }},
    };
}

TaReportKeywords::~TaReportKeywords() = default;

void TaReportKeywords::replaceKeywords(QString& text) const
{
    for (const Entry& entry : m_entries) {
        // The check keeps the value function from running for keywords the text lacks. One call
        // serves all occurrences of a keyword, so they show the same time.
        if (text.contains(entry.keyword, Qt::CaseSensitive))
            text.replace(entry.keyword, entry.value(), Qt::CaseSensitive);
    }
}
