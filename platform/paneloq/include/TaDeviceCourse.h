#pragma once

#include <QString>
#include <optional>

// Where the device a field drives is headed, as the field's owner knows it: asked when the
// operator confirms an entry and when he steps the field (an arrow or page key, the wheel, the
// field's menu). A step of an entry he has not changed needs a number of his to start from: the
// number shown follows the device's reports, and while the device moves it is only where the
// device happens to be.
struct TaDeviceCourse
{
    // Why the device takes no number now (a run of its own goes on): an entry confirmed and a
    // step are refused with it. Empty while it takes one.
    QString busy;
    // The number the device is on its way to because the operator set it: a step of an unchanged
    // entry starts there.
    std::optional<double> target;
    // Why a step of an unchanged entry has no number of the operator's to start from (the device
    // moves for a reason of its own). Empty while the step may start at the target or, without
    // one, at the number shown (the device stands).
    QString noStepStart;
};
