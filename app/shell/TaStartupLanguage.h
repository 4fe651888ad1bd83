#pragma once

#include "TaProgramTranslator.h"

#include <QString>

#include <memory>
#include <vector>

class QTranslator;

// The language of what the program shows before its main window installs the profile's, and after
// the window has gone: the boxes of the start-up (another instance running, the unclean-exit
// question, an unreadable profile, a start-up error, an unreadable theme) and the end's last line.
// Before a profile is chosen that is the system's language (LANG, LANGUAGE), afterwards the
// profile's.
//
// Installs the program's and Qt's own translations of the language into the application object
// that exists now, and takes them out again when it ends: an application object drops its
// translators with itself, and translations left installed behind the main window's would answer
// in this language wherever the main window's language lacks a text. Ends before its application
// object does.
class TaStartupLanguage
{
public:
    explicit TaStartupLanguage(const QString& language);
    ~TaStartupLanguage();

    TaStartupLanguage(const TaStartupLanguage&) = delete;
    TaStartupLanguage& operator=(const TaStartupLanguage&) = delete;

private:
    TaProgramTranslator m_program;
    std::vector<std::unique_ptr<QTranslator>> m_qt;
};
