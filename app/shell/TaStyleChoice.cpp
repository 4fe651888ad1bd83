#include "TaStyleChoice.h"

#include "QtAdvancedStylesheet.h"
#include "TaAppStyle.h"

#include <QApplication>
#include <QStyleFactory>

namespace {

ZuAppStatus startupError(const QString& message)
{
    ZuAppStatus status;
    status.setPreferredDestination(ZuAppStatus::DestDialog);
    status.setAndLogStatus(ZuAppStatus::Error, 0, message, QStringLiteral("main"));
    return status;
}

} // namespace

TaStyleChoice TaStyleChoice::choose(const QString& stylesFolder, const QString& wantedStyle, const QString& wantedTheme)
{
    TaStyleChoice choice;
    acss::QtAdvancedStylesheet* manager = acss::QtAdvancedStylesheet::getInstance();
    manager->setStylesDirPath(stylesFolder);
    const QStringList styles = acss::scanDirForStyles(stylesFolder);
    if (styles.isEmpty())
        choice.status = startupError(
            QStringLiteral("The styles folder %1 doesn't exist or contains no styles").arg(stylesFolder));

    choice.styleName = styles.contains(wantedStyle) ? wantedStyle : QStringLiteral("Windows");
    choice.windowsStyle = choice.styleName.toLower() == QLatin1String("windows");
    manager->setCurrentStyle(choice.styleName + QStringLiteral("Style"));

    choice.theme = wantedTheme.toLower();
    const QStringList themes = manager->themes();
    if (themes.isEmpty()) {
        // The first error stays: without styles the theme error adds nothing new.
        const ZuAppStatus themeError = startupError(
            QStringLiteral("The 'themes' folder for the selected style: %1 doesn't exist or contains no themes")
                .arg(choice.styleName));
        if (!choice.status.isError())
            choice.status = themeError;
    } else if (!themes.contains(choice.theme)) {
        choice.theme = themes.first();
    }
    return choice;
}

void TaStyleChoice::applyTo(QApplication& application) const
{
    application.setStyle(new TaAppStyle(windowsStyle ? QStyleFactory::create(QStringLiteral("fusion")) : nullptr));
    acss::QtAdvancedStylesheet* manager = acss::QtAdvancedStylesheet::getInstance();
    manager->setCurrentTheme(theme);
    manager->updateStylesheet(false, false);
    application.setStyleSheet(acss::getStylesheet());
}
