/*
 * Compares by the type of the next value, and whatever it cannot compare counts as a change and is
 * sent.
 */
#include "DvParamChangeRule.h"

#include <QtMath>

namespace DvParamChangeRule {

namespace {

constexpr double kDoubleTolerance = 0.001;

bool alwaysSent(int id)
{
    return id == 10 || id == 19 || id == 20 || id == 35;
}

} // namespace

bool isUnchanged(int id, const QVariant& current, const QVariant& next)
{
    if (alwaysSent(id) || !current.isValid() || !next.isValid())
        return false;
    switch (next.userType()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
        return next == current;
    case QMetaType::Double:
        // The bound is strict: going from 2.0 to 2.0005 is dropped, going to 2.002 is sent.
        return qAbs(next.toDouble() - current.toDouble()) < kDoubleTolerance;
    default:
        return false;
    }
}

} // namespace DvParamChangeRule
