#pragma once

#include <QByteArray>
#include <QLatin1Char>
#include <QLocale>
#include <QString>

// A test process whose computer speaks Arabic (Egypt), as a program started under
// LANG=ar_EG.UTF-8: Qt takes its system locale from the environment the first time it is asked,
// and with it the digits it writes dates and times of a pattern in. Its own locale data knows the
// name, so this holds whether or not the C library has the locale. A test calls set() from its
// static initMain(), which QTest runs before the application object is made.
namespace ArabicSystemLocale {

inline void set()
{
    for (const char* name : {"LC_ALL", "LC_TIME", "LC_NUMERIC", "LANG"})
        qputenv(name, QByteArrayLiteral("ar_EG.UTF-8"));
}

// Whether the system locale writes other digits than ASCII: a test that would pass without it
// proves nothing.
inline bool holds()
{
    return QLocale::system().zeroDigit() != QLatin1Char('0');
}

// The text has no character outside ASCII.
inline bool isAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0x7F)
            return false;
    }
    return true;
}

} // namespace ArabicSystemLocale
