#include "TaProgramLook.h"

#include "TaAppLook.h"
#include "TaStyleChoice.h"

#include <QApplication>
#include <QWidget>

void TaProgramLook::applyApplicationFont()
{
    QApplication::setFont(TaAppLook::instance().applicationFont());
}

void TaProgramLook::applyMainWindowFont(QWidget* mainWindow)
{
    mainWindow->setFont(TaAppLook::instance().font());
}

ZuAppStatus TaProgramLook::apply(QApplication& application, const QString& stylesFolder, const QString& styleName,
                                 const QString& theme)
{
    const TaStyleChoice style = TaStyleChoice::choose(stylesFolder, styleName, theme);
    if (style.status.isError())
        return style.status;
    const ZuAppStatus applied = style.applyTo(application);
    // The look constants take the style sheet once, at their creation: after the theme is loaded,
    // as in the program.
    applyApplicationFont();
    return applied;
}
