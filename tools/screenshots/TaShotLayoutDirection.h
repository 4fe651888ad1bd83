#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// The program turns right to left for Arabic because its own translation answers Qt's
// "QT_LAYOUT_DIRECTION" entry with "RTL", and Qt asks again whenever a translator is installed.
// A panel or dialog shot without the program has no such answer, so for Arabic this translator
// gives it, and the shot shows the mirrored layout the program shows.
class TaShotLayoutDirection : public QTranslator
{
public:
    explicit TaShotLayoutDirection(const QString& language)
        : m_installed(language == QLatin1String("Arabic") && QCoreApplication::installTranslator(this))
    {
    }
    ~TaShotLayoutDirection() override
    {
        if (m_installed)
            QCoreApplication::removeTranslator(this);
    }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        if (qstrcmp(context, "QGuiApplication") == 0 && qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0)
            return QStringLiteral("RTL");
        return QString();
    }

private:
    bool m_installed;
};
