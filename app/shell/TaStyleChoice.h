#pragma once

#include "ZuAppStatus.h"

#include <QString>

class QApplication;

// The style and theme of a run, chosen through the style-sheet manager from the settings, with the
// fallbacks of the start-up: an unknown style becomes "Windows", an unknown theme the style's
// first theme.
struct TaStyleChoice
{
    QString styleName;
    QString theme;
    // Windows styles draw over Qt's "fusion" style.
    bool windowsStyle = false;
    // An error (with the dialog as destination, already logged) when the styles folder holds no
    // styles or the chosen style no themes; Ok otherwise.
    ZuAppStatus status;

    // The error's text in the language of the application object that exists when it is asked
    // for: the style is chosen while no application object (so no translation) exists, and its
    // error is told once the lasting one does. Empty without an error.
    QString errorText() const;

    // Points the style manager at the folder, makes the chosen style current and returns the
    // choice; the theme is chosen but not yet loaded (that needs the lasting application object).
    static TaStyleChoice choose(const QString& stylesFolder, const QString& wantedStyle, const QString& wantedTheme);

    // Gives the application the chosen style and loads the theme's style sheet into it. When no
    // theme of the style could be read, the icons of the program have no colours to be drawn in and
    // its tool buttons stay blank: the operator is told why on screen (a box, the log under
    // -nogui), and the warning told is returned; Ok otherwise.
    ZuAppStatus applyTo(QApplication& application) const;

private:
    const char* m_errorPattern = nullptr;
    QString m_errorArgument;
};
