#pragma once

#include <QPair>
#include <QString>

#include <memory>
#include <vector>

class QTranslator;

// Qt's own translations for the language of "GEN_Language", and its way of writing numbers. The
// files lie among the program's resources, where the style manager's path lookup of the program's
// icon set finds them.
class TaQtTranslations
{
public:
    // The Qt file and the Qt base file of a language name ("German" gives "qt_de.qm" and
    // "qtbase_de.qm"); a language Qt does not speak (Hindi) gets the English files.
    static QPair<QString, QString> filesFor(const QString& language);

    // The language of the settings, "auto" meaning the system language.
    static QString configuredLanguage();

    // The two translators of a language, loaded (a missing file leaves its translator empty) and
    // not yet installed.
    static std::vector<std::unique_ptr<QTranslator>> load(const QString& language);

    // Loads and installs the two translators of the configured language for the rest of the
    // process, and makes its numbers (ZuLanguageNumbers::numberLocale) Qt's default locale. Both
    // translators are installed even when a file is missing, so that a gap in Qt's own files stays
    // harmless.
    static void install();
    // The same for a language named directly, before or without a profile.
    static void install(const QString& language);
};

// The start-up's name for the same operation.
inline void installQtTranslators()
{
    TaQtTranslations::install();
}
