#pragma once

#include "BasaltExport.h"

#include <QDateTime>
#include <QString>

// Dates and times written for the record rather than for the operator's eyes: the names of the
// files the programs make, the stamps of their logs and whatever other programs read back. Qt
// writes a date or time of a pattern in the digits and day names of the computer's own locale
// (Arabic-Indic digits under an Arabic system, "Do" under a German one), whatever language the
// program speaks; these write ASCII digits and English names on every computer, so that a name
// sorts, a log reads and a reader parses alike everywhere. What the operator reads follows the
// program's language and does not come through here.
namespace ZuMachineTime {

// The time in a QDateTime pattern ("yyyyMMdd_hhmmss"), ASCII digits and English names.
BASALT_EXPORT QString written(const QDateTime& when, const QString& pattern);
BASALT_EXPORT QString written(const QTime& when, const QString& pattern);

// "yyyyMMdd_hhmmsszzz": the stamp in the names of stills, series folders and stored frames.
BASALT_EXPORT QString fileStamp(const QDateTime& when);

// "hh:mm:ss:zzz": the stamp that opens every line of a log.
BASALT_EXPORT QString logStamp(const QTime& when);

// "ddd, d-MM-yyyy hh:mm:ss": the date and time of the lines that open and close a session.
BASALT_EXPORT QString sessionStamp(const QDateTime& when);

} // namespace ZuMachineTime
