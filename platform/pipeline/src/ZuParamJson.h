#pragma once

#include "ZuAppStatus.h"

#include <QJsonValue>
#include <QVariant>

// Turns the value of a node parameter message into a QVariant of the parameter's value type
// (a QMetaType id): numbers into the integer or floating type (integers must be whole and in
// range), [w, h] and [x, y] into sizes and points, arrays into lists, text into text. A value
// that does not fit the type is refused rather than guessed at.
namespace ZuParamJson {
ZuAppStatus toVariant(const QJsonValue& json, int valueType, QVariant& value);
}
