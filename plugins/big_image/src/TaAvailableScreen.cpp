/*
 * Picks the size from the first source that has one: a process-wide override, the primary screen,
 * then a constant.
 */
#include "TaAvailableScreen.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

QSize& overrideSize()
{
    static QSize size;
    return size;
}

} // namespace

QSize TaAvailableScreen::size()
{
    if (!overrideSize().isEmpty())
        return overrideSize();
    // The cast gives null without a GUI application, as in a console tool, so no screen is asked
    // for there.
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    if (screen && !screen->availableGeometry().isEmpty())
        return screen->availableGeometry().size();
    return QSize(1920, 1080);
}

void TaAvailableScreen::setOverride(const QSize& size)
{
    overrideSize() = size;
}
