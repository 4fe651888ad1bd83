#pragma once

#include <QString>
#include <QStringList>

// The options of the desktop program's command line. Every argument after the program name is
// compared lower-cased; anything that is not an option is ignored, and kept in `unknown` so that the
// program can say so.
struct TaCommandLineOptions
{
    // "-lang" takes the next argument as its value (lower-cased); nothing applies it, the language
    // comes from the settings. A trailing "-lang" without value is ignored.
    QString language;
    bool noTitleBar = false;
    bool warnings = false;
    bool debug = false;
    bool noGui = false;
    // The arguments that are no option, as given.
    QStringList unknown;

    // The log limit the options ask for: 1 (information) with "-warnings", else 3 (errors).
    int logLimit() const { return warnings ? 1 : 3; }

    // The arguments include the program name as their first entry, as argv has it.
    static TaCommandLineOptions parse(const QStringList& arguments);
    static TaCommandLineOptions parse(int argc, char** argv);
};
