#pragma once

#include <QKeyEvent>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QtMath>
#include <functional>

// The arithmetic the image views' zoom manipulators share: how a picture fits a room, how the
// wheel and the keys change a zoom, when two zooms count as one, and where the picture must go
// so that a point stays put on the screen. Scales are item scales of the editor: 1.0 shows one
// picture pixel per logical screen pixel.
namespace TaZoomArithmetic {

// No zoom goes beyond this.
constexpr double kMaxScale = 2.0;
// Two scales closer than this are one zoom.
constexpr double kSameScale = 0.001;
// Each 120 units of wheel delta (one notch) multiply the zoom by this.
constexpr double kWheelStep = 1.1;
// "+" multiplies the zoom by this, "-" divides by it.
constexpr double kKeyStep = 1.3;
// Length of an animated zoom change.
constexpr int kAnimationMs = 250;

inline bool sameScale(double a, double b)
{
    return qAbs(a - b) < kSameScale;
}

// The scale at which the whole content fits the room; 0 when either has no size.
inline double fitScale(const QSizeF& room, const QSizeF& content)
{
    if (!(room.width() > 0.0) || !(room.height() > 0.0) || !(content.width() > 0.0) || !(content.height() > 0.0))
        return 0.0;
    return qMin(room.width() / content.width(), room.height() / content.height());
}

// The fit a resized room asks for: 1.0, narrowed by each side of the content that has a size.
inline double resizedFitScale(const QSizeF& room, const QSizeF& content)
{
    double scale = 1.0;
    if (content.width() > 0.0)
        scale = room.width() / content.width();
    if (content.height() > 0.0)
        scale = qMin(scale, room.height() / content.height());
    return scale;
}

// The zoom after a wheel turn: whole notches only, so a half notch changes nothing.
inline double wheelScale(double scale, int delta)
{
    return scale * qPow(kWheelStep, delta / 120);
}

// True when the content at that scale is larger than the room in either direction.
inline bool exceeds(const QSizeF& content, double scale, const QSize& room)
{
    return content.width() * scale > room.width() || content.height() * scale > room.height();
}

// The picture's new position after its scale went from `from` to `to`, so that the anchor (a
// point of the picture, in its own coordinates) stays where it was on the screen.
inline QPointF anchoredPos(const QPointF& pos, const QPointF& anchor, double from, double to)
{
    return pos + anchor * from - anchor * to;
}

// A key press on a zoom manipulator: with exactly Control held it is only accepted (Control
// belongs to the other manipulators); the zoom keys are carried out and accepted ("/" one picture
// pixel per screen pixel, "0" fit, "+" and "-" the scale times or divided by kKeyStep); any other
// key is left unaccepted.
inline void applyZoomKey(QKeyEvent* event, double scale, const std::function<void()>& oneToOne,
                         const std::function<void()>& fit, const std::function<void(double)>& zoomTo)
{
    if (event->modifiers() == Qt::ControlModifier) {
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Slash:
        oneToOne();
        break;
    case Qt::Key_0:
        fit();
        break;
    case Qt::Key_Plus:
        zoomTo(scale * kKeyStep);
        break;
    case Qt::Key_Minus:
        zoomTo(scale / kKeyStep);
        break;
    default:
        return;
    }
    event->accept();
}

} // namespace TaZoomArithmetic
