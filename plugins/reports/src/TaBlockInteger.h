#pragma once

class QJsonValue;

// The one rule by which every report block reads the integers of its configuration ("alignment",
// "widthPercent", "groupBy", "rotationAngles"). The picture blocks write them as strings of decimal
// text, the statistic blocks as JSON numbers; each reads both forms, so a value is never taken
// for another than the one written. Anything else (text that is no number, a fraction, a
// number beyond int, true, null, an array or an object) cannot be read: the statistic and picture
// blocks refuse their configuration then, rather than keep a value the file does not hold.
namespace TaBlockInteger {

// The value as an int; false, with number untouched, when it is neither form.
bool read(const QJsonValue& value, int& number);

} // namespace TaBlockInteger
