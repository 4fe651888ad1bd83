#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a display window may go when a client places or sizes it: never larger than the screen,
// never smaller than kMinimumSize, and with its top-left corner on the screen and at least
// kVisiblePx of it (or all of a smaller window) showing, so that nobody can push the window out
// of sight.
namespace ZuVistrelWindowBounds {

constexpr int kVisiblePx = 64;
constexpr QSize kMinimumSize(64, 48);

QSize size(const QSize& wanted, const QRect& screen);
QPoint position(const QPoint& wanted, const QSize& windowSize, const QRect& screen);

} // namespace ZuVistrelWindowBounds
