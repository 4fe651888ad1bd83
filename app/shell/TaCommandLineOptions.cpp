/*
 * Turns the argument list into a set of options in one pass, later arguments adding to what
 * earlier ones set. The argv form only converts from the local encoding and hands on to the list
 * form.
 */
#include "TaCommandLineOptions.h"

TaCommandLineOptions TaCommandLineOptions::parse(const QStringList& arguments)
{
    TaCommandLineOptions options;
    // Entry 0 is the program name, so an empty list gives the defaults.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString argument = arguments.at(i).toLower();
        if (argument == QLatin1String("-lang")) {
            // The value is consumed here, so "-lang -nogui" does not switch the window off.
            if (i + 1 < arguments.size())
                options.language = arguments.at(++i).toLower();
        } else if (argument == QLatin1String("-notitlebar")) {
            options.noTitleBar = true;
        } else if (argument == QLatin1String("-warnings")) {
            options.warnings = true;
        } else if (argument == QLatin1String("-debug")) {
            options.debug = true;
        } else if (argument == QLatin1String("-nogui")) {
            options.noGui = true;
        } else {
            // Taken from the list again, since the local copy has lost its capitals.
            options.unknown << arguments.at(i);
        }
    }
    return options;
}

TaCommandLineOptions TaCommandLineOptions::parse(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc && argv; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return parse(arguments);
}
