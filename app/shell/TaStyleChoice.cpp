#include "TaStyleChoice.h"

#include "QtAdvancedStylesheet.h"
#include "TaAppStyle.h"
#include "ZuDisplayText.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStyleFactory>

namespace {

const char* const kNoStyles
    = QT_TRANSLATE_NOOP("TaStyleChoice", "The styles folder %1 doesn't exist or contains no styles");
const char* const kNoThemes = QT_TRANSLATE_NOOP(
    "TaStyleChoice", "The 'themes' folder for the selected style: %1 doesn't exist or contains no themes");

// Logged as written; told in the language of the time it is shown (errorText).
ZuAppStatus startupError(const char* pattern, const QString& argument)
{
    ZuAppStatus status;
    status.setPreferredDestination(ZuAppStatus::DestDialog);
    status.setAndLogStatus(ZuAppStatus::Error, 0, QString::fromLatin1(pattern).arg(argument), QStringLiteral("main"));
    return status;
}

// A reason that quotes the refused file (a declared name of any length) stays a few lines long on
// screen; the log has it whole.
QString shortened(const QString& reason)
{
    constexpr int kMaxShownChars = 400;
    return reason.size() <= kMaxShownChars ? reason : reason.left(kMaxShownChars) + QChar(0x2026);
}

} // namespace

TaStyleChoice TaStyleChoice::choose(const QString& stylesFolder, const QString& wantedStyle, const QString& wantedTheme)
{
    TaStyleChoice choice;
    acss::QtAdvancedStylesheet* manager = acss::QtAdvancedStylesheet::getInstance();
    manager->setStylesDirPath(stylesFolder);
    const QStringList styles = acss::scanDirForStyles(stylesFolder);
    if (styles.isEmpty()) {
        choice.status = startupError(kNoStyles, stylesFolder);
        choice.m_errorPattern = kNoStyles;
        choice.m_errorArgument = stylesFolder;
    }

    choice.styleName = styles.contains(wantedStyle) ? wantedStyle : QStringLiteral("Windows");
    choice.windowsStyle = choice.styleName.toLower() == QLatin1String("windows");
    manager->setCurrentStyle(choice.styleName + QStringLiteral("Style"));

    choice.theme = wantedTheme.toLower();
    const QStringList themes = manager->themes();
    if (themes.isEmpty()) {
        // The first error stays: without styles the theme error adds nothing new.
        const ZuAppStatus themeError = startupError(kNoThemes, choice.styleName);
        if (!choice.status.isError()) {
            choice.status = themeError;
            choice.m_errorPattern = kNoThemes;
            choice.m_errorArgument = choice.styleName;
        }
    } else if (!themes.contains(choice.theme)) {
        choice.theme = themes.first();
    }
    return choice;
}

QString TaStyleChoice::errorText() const
{
    return m_errorPattern ? QCoreApplication::translate("TaStyleChoice", m_errorPattern).arg(m_errorArgument)
                          : QString();
}

ZuAppStatus TaStyleChoice::applyTo(QApplication& application) const
{
    application.setStyle(new TaAppStyle(windowsStyle ? QStyleFactory::create(QStringLiteral("fusion")) : nullptr));
    acss::QtAdvancedStylesheet* manager = acss::QtAdvancedStylesheet::getInstance();
    const ZuAppStatus loaded = manager->setCurrentTheme(theme);
    manager->updateStylesheet(false, false);
    application.setStyleSheet(acss::getStylesheet());
    // A refused theme keeps the one loaded before; only when none was (the style's default theme
    // refused as well) is the program without colours. A style without themes is a start-up error
    // of its own.
    if (!manager->currentTheme().isEmpty() || manager->themes().isEmpty())
        return ZuAppStatus();
    const ZuAppStatus reason = loaded.getCause().isError() ? loaded.getCause() : loaded;
    ZuAppStatus told;
    told.setPreferredDestination(ZuAppStatus::DestDialog | ZuAppStatus::DestLogFile);
    told.setAndLogStatus(ZuAppStatus::Warning, 0,
                         QCoreApplication::translate("TaStyleChoice",
                                                     "No theme of the style %1 can be read, so the tool buttons are "
                                                     "drawn without their pictures. The theme \"%2\" was refused: %3")
                             .arg(ZuDisplayText::isolated(styleName), ZuDisplayText::isolated(theme),
                                  ZuDisplayText::isolated(shortened(reason.getMessage()))),
                         QStringLiteral("main"));
    return told;
}
