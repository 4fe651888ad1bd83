#pragma once

#include <QString>

#include <memory>

class QApplication;

// A start whose display cannot be reached (no X server where DISPLAY points, none named): in place
// of Qt's abort (a core, exit code 134), a line of the program's own on standard error and in the
// log, and exit code 1. The line speaks the language given, which no application object has
// installed yet.
namespace TaDisplayUnreachable {

// The line in `language` (a name of "GEN_Language"; empty: English): the display that cannot be
// reached, or that none is named (`display` empty).
QString line(const QString& language, const QString& display);

// The application object, made while such an end is heard.
std::unique_ptr<QApplication> openApplication(int& argc, char** argv, const QString& language);

} // namespace TaDisplayUnreachable
