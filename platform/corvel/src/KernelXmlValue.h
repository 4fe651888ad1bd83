#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

// The text form of one kernel-object parameter value in project XML (see README.md, "Kernel
// objects in project XML"): numbers in C locale, points and sizes as comma-separated numbers,
// polygons as points separated by single spaces, colours as "#aarrggbb".
//
// Reading is bounded: a polygon holds at most kMaxPolygonPoints points, so that a file can never
// make a reader allocate more than the text it already holds.
namespace KernelXmlValue {

constexpr int kMaxPolygonPoints = 1 << 20;

// True for the value types the text form carries.
bool isSupported(QMetaType::Type type);
// The text of a value converted to the type; false for a type the form does not carry or a value
// that does not convert.
bool toText(const QVariant& value, QMetaType::Type type, QString& text);
// The value of a text; false, and value untouched, for text that is not a value of the type.
bool fromText(const QString& text, QMetaType::Type type, QVariant& value);

} // namespace KernelXmlValue
