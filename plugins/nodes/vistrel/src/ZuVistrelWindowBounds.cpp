/*
 * Clamps a wanted window size and corner to a screen.
 */
#include "ZuVistrelWindowBounds.h"

#include <QtGlobal>

namespace ZuVistrelWindowBounds {

QSize size(const QSize& wanted, const QRect& screen)
{
    // The minimum is applied last, so it wins over a smaller screen.
    const int width = qMax(kMinimumSize.width(), qMin(wanted.width(), screen.width()));
    const int height = qMax(kMinimumSize.height(), qMin(wanted.height(), screen.height()));
    return QSize(width, height);
}

QPoint position(const QPoint& wanted, const QSize& windowSize, const QRect& screen)
{
    // On a screen 1920 wide from 0, a window 800 wide gets 1920 - 64 = 1856.
    const int lastX = screen.left() + screen.width() - qMin(windowSize.width(), kVisiblePx);
    const int lastY = screen.top() + screen.height() - qMin(windowSize.height(), kVisiblePx);
    return QPoint(qBound(screen.left(), wanted.x(), qMax(screen.left(), lastX)),
                  qBound(screen.top(), wanted.y(), qMax(screen.top(), lastY)));
}

} // namespace ZuVistrelWindowBounds
