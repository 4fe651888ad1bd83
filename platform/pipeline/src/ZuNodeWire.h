#pragma once

#include "ZuAppStatus.h"
#include "ZuNodePluginInterface.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <QVariantMap>
#include <memory>

class DeviceParamDescr;
class ZuNodeProxy;
class ZuPipelineNode;

// How node classes, nodes and their parameter descriptions travel in the values of control
// messages, and how a client reads them back. Reading checks every field's type and size: the
// values come from the network.
namespace ZuNodeWire {

constexpr int MaxTextChars = 1024;
constexpr int MaxParams = 4096;
constexpr int MaxNamedValues = 10000;
constexpr int MaxClasses = 256;

// What a client knows of a node in a server's pipeline.
struct NodeDescription
{
    int nodeType = 0;
    int nodeSubtype = 0;
    bool remoteAllowed = true;
    QUuid classId;
    QString description;
    QUuid instanceId;
    QString name;
    int maxOutputs = 0;
    QList<std::shared_ptr<DeviceParamDescr>> params;
};

QVariantList describeClasses(const ZuNodeClassList& classes);
ZuAppStatus readClasses(const QVariantList& list, ZuNodeClassList& classes);

// Parameters whose values cannot travel are left out and logged.
QVariantMap describeNode(ZuPipelineNode& node);
ZuAppStatus readNode(const QVariantMap& map, NodeDescription& node);

QVariantMap describeParam(const DeviceParamDescr& parameter);
ZuAppStatus readParam(const QVariantMap& map, std::shared_ptr<DeviceParamDescr>& parameter);

// The status as it may travel in a reply: messages clipped to MaxTextChars, so that a long
// echo of a client's message never makes the reply too large to send.
ZuAppStatus clipped(const ZuAppStatus& status);

} // namespace ZuNodeWire
