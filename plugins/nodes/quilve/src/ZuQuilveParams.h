#pragma once

#include "DeviceParamDescr.h"

#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QVariant>
#include <memory>

// The microscope node's own parameters and the descriptors it builds from its camera and stage
// drivers. Value types are QVariant type numbers, as clients read them.
namespace ZuQuilveParams {

enum Id {
    ShotProgress = 300,
    ShotResult = 301,
    SeqDims = 302,
    SeqSizes = 303,
    LiveSizes = 304,
    StillSizes = 305,
    FullScreenSizes = 306,
    VideoSizes = 307,
};

// Camera parameters 0 to 48 and accessory parameters 204 to 227 are published when the devices
// have them.
constexpr int kFirstCameraParam = 0;
constexpr int kLastCameraParam = 48;
constexpr int kFirstAccessoryParam = 204;
constexpr int kLastAccessoryParam = 227;

using SharedDescr = std::shared_ptr<DeviceParamDescr>;
using Sizes = QList<QPair<QSize, int>>;

// 300 to 303, each with its default as value.
QList<SharedDescr> privateParams(const QString& group);

// A list of resolutions: type QSize, the first size as default and value, one named value per
// size (name = the resolution index as decimal text). Null for no sizes: a camera without sizes
// of a kind has no such list.
SharedDescr sizeList(int id, const QString& name, const Sizes& sizes, const QString& group);

// One parameter of a camera or an accessory driver as the node publishes it: the device's name,
// value type and default, its limits when it has both, else its named values when it has any;
// the value the device holds now.
template <typename Device>
SharedDescr describe(const Device& device, int id, const QVariant& value, const QString& group)
{
    const QPair<QVariant, QVariant> minMax = device.getParamMinMax(id);
    const QList<QPair<QString, QVariant>> namedValues = device.getParamRange(id);
    const QString name = device.getParamName(id);
    const int type = device.getParamValueType(id);
    const QVariant defaultValue = device.getParamDefault(id);
    SharedDescr descr;
    if (minMax.first.isValid() && minMax.second.isValid())
        descr = std::make_shared<DeviceParamDescr>(id, name, type, defaultValue, minMax, 0);
    else if (!namedValues.isEmpty())
        descr = std::make_shared<DeviceParamDescr>(id, name, type, defaultValue, namedValues, 0);
    else
        descr = std::make_shared<DeviceParamDescr>(id, name, type, defaultValue, 0);
    descr->setValueDirect(value);
    descr->setGroupName(group);
    return descr;
}

} // namespace ZuQuilveParams
