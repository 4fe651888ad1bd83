/*
 * Writes dates and times as text through Qt's C locale, so digits and English day names don't
 * change with the system's language; the stamps only hand written() their patterns.
 */
#include "ZuMachineTime.h"

#include <QLocale>

namespace ZuMachineTime {

QString written(const QDateTime& when, const QString& pattern)
{
    return QLocale::c().toString(when, pattern);
}

QString written(const QTime& when, const QString& pattern)
{
    return QLocale::c().toString(when, pattern);
}

QString fileStamp(const QDateTime& when)
{
    return written(when, QStringLiteral("yyyyMMdd_hhmmsszzz"));
}

QString logStamp(const QTime& when)
{
    return written(when, QStringLiteral("hh:mm:ss:zzz"));
}

QString sessionStamp(const QDateTime& when)
{
    return written(when, QStringLiteral("ddd, d-MM-yyyy hh:mm:ss"));
}

} // namespace ZuMachineTime
