/*
 * Keeps an optional target per axis and fills a missing one from the standing position. with()
 * only builds the point; set() must record it.
 */
#include "TaStageXYTarget.h"

QPoint TaStageXYTarget::with(Axis axis, int value, const QPoint& standing) const
{
    if (axis == Axis::X)
        return QPoint(value, m_y.value_or(standing.y()));
    // With X headed for 40000, Y 45000 gives (40000, 45000); after clear(), X comes from standing.
    return QPoint(m_x.value_or(standing.x()), value);
}

void TaStageXYTarget::set(Axis axis, int value)
{
    (axis == Axis::X ? m_x : m_y) = value;
}

void TaStageXYTarget::set(const QPoint& target)
{
    m_x = target.x();
    m_y = target.y();
}

void TaStageXYTarget::clear()
{
    m_x.reset();
    m_y.reset();
}
