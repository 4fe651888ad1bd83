#pragma once

#include "PipelineExport.h"
#include "ZuAppStatus.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QVariant>
#include <QVariantMap>

// Carries a QVariant through JSON without losing its type: {"t": metatype id, "v": value}.
// Node parameters are sizes, points, string lists and numbers whose type the receiver relies
// on, which plain JSON would blur (every number a double, a size an object). The types carried
// are listed in the library's README; any other type is refused with Unsupported.
class PIPELINE_EXPORT ZuTypedValue
{
public:
    // Lists and maps nested inside one value.
    static constexpr int MaxDepth = 8;
    // Elements of one list or map.
    static constexpr int MaxElements = 65536;

    static ZuAppStatus toJson(const QVariant& value, QJsonValue& json);
    static ZuAppStatus fromJson(const QJsonValue& json, QVariant& value);

    // A map of named values, as the control messages carry them.
    static ZuAppStatus mapToJson(const QVariantMap& values, QJsonObject& json);
    static ZuAppStatus mapFromJson(const QJsonObject& json, QVariantMap& values);
};
