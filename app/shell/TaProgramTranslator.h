#pragma once

#include <QString>
#include <Qt>

#include <memory>

class QTranslator;

// The program's own translation: ":/zudovazozorerodi/<Language>.qm" for the language of
// "GEN_Language". A new language replaces the installed translator only when its file loaded,
// so a missing translation keeps the texts that were showing.
class TaProgramTranslator
{
public:
    TaProgramTranslator();
    ~TaProgramTranslator();

    // The file of a language name, unchanged ("German" gives ":/zudovazozorerodi/German.qm").
    static QString fileFor(const QString& language);

    // Installs the language's translation unless it is the installed one (names compared
    // lower-cased). True when that language is installed afterwards.
    bool setLanguage(const QString& language);
    QString language() const { return m_language; }

    // The layout direction the installed translations ask for: Qt reads it from the entry
    // "QT_LAYOUT_DIRECTION" (context "QGuiApplication"), which the program's Arabic file answers
    // with "RTL", and turns the application right to left when a translator is installed.
    static Qt::LayoutDirection layoutDirection();

private:
    std::unique_ptr<QTranslator> m_translator;
    QString m_language;
};

// Makes the program's translation files (its own and Qt's) available among the resources.
void initOrvantaTranslationResources();
