#pragma once

#include <QFont>
#include <QWidget>

// A tool panel as the main window draws it: the language's direction and the window's large font,
// in which long words are what breaks a narrow panel.
inline void makeToolPanel(QWidget& panel, Qt::LayoutDirection direction)
{
    panel.setLayoutDirection(direction);
    QFont large = panel.font();
    large.setPixelSize(16);
    panel.setFont(large);
}
