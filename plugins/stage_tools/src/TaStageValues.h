#pragma once

#include <QPoint>
#include <QVariant>
#include <optional>

// Reading stage values that drivers report as lists.
namespace TaStageValues {

// The x and y of an XY value (parameter 204 and its limits: a list [x, y]); nothing for an
// invalid value or a list of fewer than two elements, which is never indexed.
inline std::optional<QPoint> xyPointOf(const QVariant& value)
{
    if (!value.isValid())
        return std::nullopt;
    const QVariantList list = value.toList();
    if (list.size() < 2)
        return std::nullopt;
    return QPoint(list.at(0).toInt(), list.at(1).toInt());
}

inline QVariantList listOf(const QPoint& point)
{
    return {point.x(), point.y()};
}

} // namespace TaStageValues
