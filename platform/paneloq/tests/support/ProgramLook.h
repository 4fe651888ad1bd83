#pragma once

#include "TaAppLook.h"
#include "TaProgramLook.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QStringList>
#include <QTranslator>
#include <QWidget>

// The program's look, for tests that measure what the operator sees, taken where the program
// takes it (TaProgramLook, so a test links orvanta_program_look): the style "Windows" in its dark
// theme with the application font, a deliverable's translation into one of the program's
// languages with that language's layout direction, and the main window's font. Undone when it
// goes, but for the fonts.
class ProgramLook
{
public:
    // The fourteen languages of the program, by their translation files' names.
    static QStringList languages()
    {
        return {"English", "German",   "French", "Italian", "Polish", "Russian",       "Slovakian",
                "Spanish", "Hindi",    "Japanese", "Korean", "Arabic", "ChineseSimple", "ChineseTraditional"};
    }

    // The font of the main window, in which the tool panels are shown.
    static QFont mainWindowFont() { return TaAppLook::instance().font(); }

    // The translation is "<resourcePrefix>/<language>.qm".
    ProgramLook(const QString& stylesDir, const QString& resourcePrefix, const QString& language)
    {
        m_styled = TaProgramLook::apply(*qApp, stylesDir, QStringLiteral("Windows"), QStringLiteral("dark")).isOk();
        m_translated = m_translation.load(QStringLiteral("%1/%2.qm").arg(resourcePrefix, language));
        QCoreApplication::installTranslator(&m_translation);
        QGuiApplication::setLayoutDirection(language == QLatin1String("Arabic") ? Qt::RightToLeft : Qt::LeftToRight);
    }
    ~ProgramLook()
    {
        QCoreApplication::removeTranslator(&m_translation);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        qApp->setStyleSheet(QString());
    }
    ProgramLook(const ProgramLook&) = delete;
    ProgramLook& operator=(const ProgramLook&) = delete;

    // The style and the translation were found.
    bool isValid() const { return m_styled && m_translated; }

    // Empty when the widget lies within the panel, visible, and shows the text whole in the
    // width it has for it; else what is wrong.
    static QString shownWhole(QWidget* panel, QWidget* widget, const QString& text, int textWidth)
    {
        const QRect inPanel(widget->mapTo(panel, QPoint(0, 0)), widget->size());
        if (!widget->isVisible() || !panel->rect().contains(inPanel))
            return QStringLiteral("%1 lies at %2,%3 %4 x %5 outside the panel")
                .arg(widget->objectName())
                .arg(inPanel.x())
                .arg(inPanel.y())
                .arg(inPanel.width())
                .arg(inPanel.height());
        const int needed = widget->fontMetrics().horizontalAdvance(text);
        if (needed > textWidth)
            return QStringLiteral("%1 shows \"%2\" (%3 px) in %4 px").arg(widget->objectName(), text).arg(needed).arg(textWidth);
        return QString();
    }

private:
    QTranslator m_translation;
    bool m_styled = false;
    bool m_translated = false;
};
