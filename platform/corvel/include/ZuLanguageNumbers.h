#pragma once

#include "CorvelExport.h"

#include <QChar>
#include <QLocale>
#include <QString>

// Numbers as the program's language ("GEN_Language") writes them, for what the operator reads on
// the screen and in print: "12,500 µm" in German, where "12.500 µm" reads as twelve thousand five
// hundred. Only the decimal sign changes. Digits stay Western in every language, Arabic included
// (the digits an Arabic keyboard types, and those of the units, names and files around them), in
// fields, messages and reports alike; and no group separator is written: "1.525" or "1,525" would
// again read as a decimal number in half of the languages, and the texts switch to "∙10³" before
// a number grows long. Files, exports and settings keep the C form ("12.5") whatever the
// language: they never pass through here.
namespace ZuLanguageNumbers {

// The locale of a language name of "GEN_Language" ("German"), for its words (month names, the
// unit words of a size); English for a name it does not know.
CORVEL_EXPORT QLocale locale(const QString& language);

// The locale that writes a number as the language writes it here: the language's own locale where
// that writes Western digits, the C locale's digits and point where it writes others (Arabic);
// without group separators. The program makes it Qt's default locale, so that every field and
// every text Qt writes numbers into agrees with the labels and the printed reports.
CORVEL_EXPORT QLocale numberLocale(const QString& language);

// The decimal sign that the language writes between Western digits: its locale's own, or the
// point where the locale writes other digits (Arabic with Western digits writes "12.5").
CORVEL_EXPORT QChar decimalSign(const QString& language);

// A number written in the C form ("1525.0", "-0.5", "1e+06") with the language's decimal sign.
CORVEL_EXPORT QString written(const QString& number, const QString& language);
// The same in the language the program runs in.
CORVEL_EXPORT QString written(const QString& number);

// A text with the digits of the Arabic script (Arabic-Indic and Eastern Arabic-Indic) as Western
// digits and the Arabic decimal separator as the given sign; everything else stays. What a locale
// of other digits writes, or what an operator types in them, becomes the program's one form.
CORVEL_EXPORT QString withWesternDigits(QString text, QChar decimalSign);

} // namespace ZuLanguageNumbers
