#pragma once

#include "ZuAppStatus.h"

#include <QString>

class QApplication;
class QWidget;

// The look the program gives its windows, in the order its start-up gives it: its display scaling
// before the application object exists (TaDisplayScaling: on a screen of 100 dots per inch Qt's
// automatic scaling draws a pixel of the program as 1.04 pixels, and a 12-point font as 16 of them),
// the chosen style
// over Qt's and the theme's style sheet (main, through TaStyleChoice, once the lasting application
// object exists), the application font of every window (the main window's constructor), and the
// larger font of the main window, which its header, tool bar and tool panels take (main, once the
// window is built).
// The program, its screenshot programs and the tests that measure what the operator sees all take
// it from here, so that a word too wide for its button in the program is too wide in a shot.
class TaProgramLook
{
public:
    // The font of every window that does not take the main window's: dialogs, boxes, the title-bar
    // strip and the secondary window.
    static void applyApplicationFont();
    // The main window's font, which every widget inside it takes unless it sets its own.
    static void applyMainWindowFont(QWidget* mainWindow);

    // Style, theme and application font at once, for a program that builds its windows itself (a
    // screenshot program, a test): the style from the styles folder as the start-up chooses it.
    static ZuAppStatus apply(QApplication& application, const QString& stylesFolder, const QString& styleName,
                             const QString& theme);
};
