#pragma once

#include <QFont>
#include <QList>
#include <QSize>
#include <QString>

// Look constants shared by the main window, header, tool bar, About dialog and capture panels.
// Created on first use, after main has chosen style and style sheet; values are fixed then.
class TaAppLook
{
public:
    static TaAppLook& instance();

    QFont font() const { return m_font; }
    QFont applicationFont() const { return m_applicationFont; }
    QSize minimumWindowSize() const { return QSize(800, 600); }
    int headerHeight() const { return 41; }
    int recordBarWidth() const { return 108; }
    int recordBarHeight() const { return 24; }
    QString styleSheet() const { return m_styleSheet; }
    QString makerNotice() const { return m_makerNotice; }

    // Hours (not limited to 24), minutes, seconds and milliseconds of a duration, for the
    // "%1:%2:%3:%4" displays; integer division truncates toward zero.
    static QList<int> splitMilliseconds(int ms);

private:
    TaAppLook();

    QFont m_font;
    QFont m_applicationFont;
    QString m_styleSheet;
    QString m_makerNotice;
};
