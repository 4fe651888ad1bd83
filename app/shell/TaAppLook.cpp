/*
 * Fixes the shared fonts, style sheet and notice text once, in the constructor that the first
 * instance() call runs.
 */
#include "TaAppLook.h"

#include "QtAdvancedStylesheet.h"

TaAppLook& TaAppLook::instance()
{
    static TaAppLook look;
    return look;
}

TaAppLook::TaAppLook()
    : m_font(QStringLiteral("Segoe UI"))
    , m_applicationFont(QStringLiteral("Segoe UI"))
{
    m_font.setPixelSize(16);
    m_styleSheet = acss::QtAdvancedStylesheet::getInstance()->processStylesheetTemplate(acss::getStylesheet(), QString());
    const QString buildDate = QStringLiteral(__DATE__);
    m_makerNotice = QStringLiteral("Copyright \u00A9 ") + buildDate.right(4) + QStringLiteral(" Marvedel");
}

QList<int> TaAppLook::splitMilliseconds(int ms)
{
    // Each step takes off the units already found: 3725250 ms gives 1 hour, 2 minutes, 5 seconds
    // and 250 milliseconds.
    const int hours = ms / 3600000;
    const int minutes = (ms - hours * 3600000) / 60000;
    const int seconds = (ms - (hours * 60 + minutes) * 60000) / 1000;
    const int milliseconds = ms - ((hours * 60 + minutes) * 60 + seconds) * 1000;
    return {hours, minutes, seconds, milliseconds};
}
