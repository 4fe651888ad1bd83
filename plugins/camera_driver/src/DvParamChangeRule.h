#pragma once

#include <QVariant>

// Which camera parameter changes are worth a call to the camera server. Every setting page
// sends each slider step, so a value that equals the current one is dropped before it costs a
// network round, except for the parameters whose setting itself is an action on the server.
namespace DvParamChangeRule {

// True when setting `next` over `current` changes nothing the server must hear: both valid and
// of type Bool, Int or UInt with equal values, or Double within 0.001 of each other. Never for
// automatic exposure (10), live and still resolution (19, 20) and black level (35).
bool isUnchanged(int id, const QVariant& current, const QVariant& next);

} // namespace DvParamChangeRule
