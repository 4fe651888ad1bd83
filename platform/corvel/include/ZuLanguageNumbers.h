#pragma once

#include "CorvelExport.h"

#include <QChar>
#include <QLocale>
#include <QString>

// Numbers as the program's language ("GEN_Language") writes them, for what the operator reads on
// the screen and in print: "12,500 µm" in German, where "12.500 µm" reads as twelve thousand five
// hundred. Only the decimal sign changes. Digits stay Western in every language, as in the
// report's date, and no group separator is written: "1.525" or "1,525" would again read as a
// decimal number in half of the languages, and the texts switch to "∙10³" before a number grows
// long. Files, exports and settings keep the C form ("12.5") whatever the language: they never
// pass through here.
namespace ZuLanguageNumbers {

// The locale of a language name of "GEN_Language" ("German"); English for a name it does not know.
CORVEL_EXPORT QLocale locale(const QString& language);

// The decimal sign that the language writes between Western digits: its locale's own, or the
// point where the locale writes other digits (Arabic with Western digits writes "12.5").
CORVEL_EXPORT QChar decimalSign(const QString& language);

// A number written in the C form ("1525.0", "-0.5", "1e+06") with the language's decimal sign.
CORVEL_EXPORT QString written(const QString& number, const QString& language);
// The same in the language the program runs in.
CORVEL_EXPORT QString written(const QString& number);

} // namespace ZuLanguageNumbers
