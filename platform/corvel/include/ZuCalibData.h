#pragma once

#include <QString>

// The calibration of the current medium as the kernel hands it out
// (ZuKernelData::getCurrentCalibData): how wide the image area is in a length unit, and that
// unit's text. An uncalibrated medium has the value 0 and the unit "px".
//
// So the image width in pixels divided by the value is the number of image pixels per unit, the
// step that graphics objects are given (ZuGsObject::setStep).
struct ZuCalibData
{
    // Below this a value counts as no calibration.
    static constexpr double kMinValue = 0.001;

    double value = 0.0;
    QString unit;

    bool isCalibrated() const { return value > kMinValue; }
};
