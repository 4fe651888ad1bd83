#pragma once

#include <QPoint>
#include <optional>

// The XY target the operator set and the stage is on its way to, axis by axis. The drivers take
// an XY target only whole, [x, y]: a target typed for one axis is built here, the other axis
// keeping the target it is on its way to, and taking where it stands only when it has none. So
// "X 40000" and then, while X moves, "Y 45000" sends [40000, 45000]: the second entry never
// drops the first one's move.
//
// A target lasts until the stage reports the end of its move; a stop, a break, a jog, a reference
// run or another driver hands the drive over to something else, and the targets end there too
// (a target kept past them would start a move the operator no longer expects).
class TaStageXYTarget
{
public:
    enum class Axis { X, Y };

    // The whole target with this axis at value; the other axis goes where it is headed, or
    // stays where it stands.
    QPoint with(Axis axis, int value, const QPoint& standing) const;

    // A target sent for one axis, or for both.
    void set(Axis axis, int value);
    void set(const QPoint& target);
    void clear();

    std::optional<int> x() const { return m_x; }
    std::optional<int> y() const { return m_y; }

private:
    std::optional<int> m_x;
    std::optional<int> m_y;
};
