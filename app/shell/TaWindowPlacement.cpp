/*
 * Decides whether a stored window rectangle still fits the screens present now, and falls back to
 * the primary screen's available area when it does not.
 */
#include "TaWindowPlacement.h"

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>

QRect TaWindowPlacement::framelessRect(const QRect& stored, const QList<QRect>& availableGeometries,
                                       const QRect& primaryAvailable)
{
    if (stored.isNull() || !stored.isValid())
        return primaryAvailable;
    // United first, so a window may span screens: x 1000 to 2499 is covered by neighbours 0 to
    // 1919 and 1920 to 3839 if their heights suffice.
    QRegion screens;
    for (const QRect& geometry : availableGeometries)
        screens += geometry;
    // Covered means nothing of the rectangle lies outside the screens; QRegion::contains would
    // already accept an overlap.
    return QRegion(stored).subtracted(screens).isEmpty() ? stored : primaryAvailable;
}

QRect TaWindowPlacement::framelessRect(const QRect& stored)
{
    QList<QRect> geometries;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens)
        geometries << screen->availableGeometry();
    const QScreen* primary = QGuiApplication::primaryScreen();
    return framelessRect(stored, geometries, primary ? primary->availableGeometry() : QRect());
}
