/*
 * Builds the title strip and redraws its close icon whenever the style sheet's theme changes.
 * setupUi must come first, because updateCloseIcon uses the button it creates.
 */
#include "TaGuiViewTitle.h"

#include "QtAdvancedStylesheet.h"

TaGuiViewTitle::TaGuiViewTitle(QWidget* parent) : QFrame(parent)
{
    setupUi(this);
    updateCloseIcon();
    connect(acss::QtAdvancedStylesheet::getInstance(), &acss::QtAdvancedStylesheet::currentThemeChanged, this,
            &TaGuiViewTitle::updateCloseIcon);
}

void TaGuiViewTitle::updateCloseIcon()
{
    const QPixmap pixmap =
        acss::createPixmap(acss::AppIcons, QStringLiteral("close-panel-normal.svg"), QSize(24, 24), acss::ButtonNormal);
    QIcon icon;
    // Active gets the same pixmap as Normal, so the icon stays unchanged under the mouse.
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Active}) {
        for (QIcon::State state : {QIcon::On, QIcon::Off})
            icon.addPixmap(pixmap, mode, state);
    }
    theTbClose->setIcon(icon);
}
