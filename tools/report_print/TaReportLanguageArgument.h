#pragma once

#include <QString>
#include <QStringList>

// The language a report is printed in, as the operator names it on the command line: a language
// name of the program ("German", in any letter case) or a locale code as LANG and LANGUAGE hold
// one ("de", "de_DE", "de_DE.UTF-8", "de-DE", "zh_TW"). Chinese follows the script, simplified
// unless the code asks for the traditional one ("zh_TW", "zh_HK", "zh_Hant").
//
// Returns the program's name of the language ("German"), one of `known`; empty when the argument
// names no language among them (a list such as "de:en" included).
QString reportLanguageNamed(const QString& argument, const QStringList& known);
