/*
 * Turns node classes, nodes and parameters into variant maps for control messages and reads such
 * maps back. Each describe function has a read function that expects the same keys and exact value
 * types, so a change to one side needs the same change on the other. The readers build a local
 * result and assign it to the caller's output only after everything has been accepted. Nodes
 * contain parameters, so describeNode and readNode work through describeParam and readParam for
 * each of them.
 */
#include "ZuNodeWire.h"

#include "DeviceParamDescr.h"
#include "ZuNodeProxy.h"
#include "ZuPipelineError.h"
#include "ZuPipelineNode.h"
#include "ZuTypedValue.h"

#include <QJsonValue>

namespace {

const QString kNodeWireReadSource = QStringLiteral("ZuNodeWire::read");

ZuAppStatus malformedWire(const QString& message)
{
    return ZuAppStatus(ZuAppStatus::Error, ZuPipelineError::Malformed, message, kNodeWireReadSource);
}

// Typed readers of one entry; each fails unless the entry has exactly the expected type.
bool readInt(const QVariantMap& map, const QString& key, int& value)
{
    // A missing key yields an invalid variant, whose type is not Int, so absence fails too. The
    // type is compared instead of calling toInt alone, which would also convert the text "5".
    const QVariant entry = map.value(key);
    if (entry.userType() != QMetaType::Int)
        return false;
    value = entry.toInt();
    return true;
}

bool readText(const QVariantMap& map, const QString& key, QString& value)
{
    const QVariant entry = map.value(key);
    // Empty text is accepted, and so are exactly MaxTextChars characters; one more is refused, not
    // clipped.
    if (entry.userType() != QMetaType::QString || entry.toString().size() > ZuNodeWire::MaxTextChars)
        return false;
    value = entry.toString();
    return true;
}

bool readUuid(const QVariantMap& map, const QString& key, QUuid& value)
{
    const QVariant entry = map.value(key);
    // A null id is refused even when its type is right, so a class or instance id that was read is
    // never null.
    if (entry.userType() != QMetaType::QUuid || entry.toUuid().isNull())
        return false;
    value = entry.toUuid();
    return true;
}

bool canTravel(const QVariant& value)
{
    // The encoder itself is asked by a trial run whose JSON is thrown away, so this answer follows
    // whatever types it supports.
    QJsonValue json;
    return ZuTypedValue::toJson(value, json).isOk();
}

} // namespace

QVariantList ZuNodeWire::describeClasses(const ZuNodeClassList& classes)
{
    QVariantList list;
    for (const std::shared_ptr<ZuNodeProxy>& nodeClass : classes) {
        // Classes that may not be created over the network are not offered there.
        if (!nodeClass->isRemoteAllowed())
            continue;
        // Node type and subtype go out as plain ints, the only type readInt accepts, and the
        // description is cut to the length readText allows.
        list.append(QVariantMap{{QStringLiteral("type"), int(nodeClass->getNodeType())},
                                {QStringLiteral("subtype"), int(nodeClass->getNodeSubtype())},
                                {QStringLiteral("class"), nodeClass->getClassId()},
                                {QStringLiteral("description"), nodeClass->getDescription().left(MaxTextChars)}});
    }
    return list;
}

ZuAppStatus ZuNodeWire::readClasses(const QVariantList& list, ZuNodeClassList& classes)
{
    // Checked before anything is built: 256 classes pass, 257 are refused.
    if (list.size() > MaxClasses)
        return malformedWire(QStringLiteral("%1 node classes").arg(list.size()));
    ZuNodeClassList result;
    for (const QVariant& item : list) {
        const QVariantMap map = item.toMap();
        int type = 0;
        int subtype = 0;
        QUuid classId;
        QString description;
        // An item that is no map becomes an empty one in toMap(), and is refused here by its type.
        // One unreadable class refuses the whole list.
        if (item.userType() != QMetaType::QVariantMap || !readInt(map, QStringLiteral("type"), type)
            || !readInt(map, QStringLiteral("subtype"), subtype) || !readUuid(map, QStringLiteral("class"), classId)
            || !readText(map, QStringLiteral("description"), description))
            return malformedWire(QStringLiteral("A node class that cannot be read"));
        // The remote flag is not on the wire. It is set to true because describeClasses sends only
        // classes that allow it.
        result.append(std::make_shared<ZuNodeProxy>(ZuNodeProxy::NodeType(type), ZuNodeProxy::NodeSubtype(subtype), true,
                                                    classId, description));
    }
    classes = result;
    return ZuAppStatus();
}

QVariantMap ZuNodeWire::describeNode(ZuPipelineNode& node)
{
    QVariantList params;
    for (int id : node.getNodeParameters()) {
        // The node hands out weak references; a parameter that is already gone is left out without
        // a log entry.
        const std::shared_ptr<DeviceParamDescr> parameter = node.getParamDescription(id).lock();
        if (!parameter)
            continue;
        const QVariantMap described = describeParam(*parameter);
        // The complete map is tried, not just the current value, since the default, the limits or
        // a named value could be what cannot be encoded.
        if (!canTravel(described)) {
            ZuAppStatus(ZuAppStatus::Warning, ZuPipelineError::Unsupported,
                        QStringLiteral("Parameter %1 ('%2') of node '%3' cannot travel; clients do not see it")
                            .arg(id).arg(parameter->getName(), node.getName()),
                        QStringLiteral("ZuNodeWire::describeNode"))
                .logStatus();
            continue;
        }
        params.append(described);
    }
    return QVariantMap{{QStringLiteral("id"), node.getInstanceId()},
                       {QStringLiteral("class"), node.getClassId()},
                       {QStringLiteral("type"), int(node.getNodeType())},
                       {QStringLiteral("subtype"), int(node.getNodeSubtype())},
                       {QStringLiteral("remote"), node.isRemoteAllowed()},
                       {QStringLiteral("description"), node.getDescription().left(MaxTextChars)},
                       {QStringLiteral("name"), node.getName().left(MaxTextChars)},
                       {QStringLiteral("maxOutputs"), node.getMaxConnectedNodes()},
                       {QStringLiteral("params"), params}};
}

ZuAppStatus ZuNodeWire::readNode(const QVariantMap& map, NodeDescription& node)
{
    NodeDescription result;
    const QVariant params = map.value(QStringLiteral("params"));
    const QVariant remote = map.value(QStringLiteral("remote"));
    // All plain fields are checked before the parameters, so a description with a bad id or name
    // is refused without building any parameter.
    if (!readUuid(map, QStringLiteral("id"), result.instanceId) || !readUuid(map, QStringLiteral("class"), result.classId)
        || !readInt(map, QStringLiteral("type"), result.nodeType) || !readInt(map, QStringLiteral("subtype"), result.nodeSubtype)
        || remote.userType() != QMetaType::Bool || !readText(map, QStringLiteral("description"), result.description)
        || !readText(map, QStringLiteral("name"), result.name)
        || !readInt(map, QStringLiteral("maxOutputs"), result.maxOutputs) || params.userType() != QMetaType::QVariantList)
        return malformedWire(QStringLiteral("A node description that cannot be read"));
    result.remoteAllowed = remote.toBool();
    const QVariantList list = params.toList();
    // The count is limited before the loop, which creates an object for each item.
    if (list.size() > MaxParams)
        return malformedWire(QStringLiteral("A node with %1 parameters").arg(list.size()));
    for (const QVariant& item : list) {
        if (item.userType() != QMetaType::QVariantMap)
            return malformedWire(QStringLiteral("A parameter description that is no map"));
        std::shared_ptr<DeviceParamDescr> parameter;
        // A parameter's error is passed up unchanged and ends the reading; no node is returned
        // with some of its parameters missing.
        const ZuAppStatus status = readParam(item.toMap(), parameter);
        if (status.isError())
            return status;
        result.params.append(parameter);
    }
    node = result;
    return ZuAppStatus();
}

QVariantMap ZuNodeWire::describeParam(const DeviceParamDescr& parameter)
{
    // The pairs of the range are split into two parallel lists, in which index i of one belongs to
    // index i of the other. readParam joins them again in the same order.
    QStringList names;
    QVariantList values;
    for (const auto& named : parameter.getRange()) {
        names.append(named.first);
        values.append(named.second);
    }
    QVariantMap map{{QStringLiteral("id"), parameter.getId()},
                    {QStringLiteral("name"), parameter.getName()},
                    {QStringLiteral("type"), parameter.getValueType()},
                    {QStringLiteral("flags"), parameter.getFlags()},
                    {QStringLiteral("group"), parameter.getGroupName()},
                    {QStringLiteral("default"), parameter.getDefault()},
                    {QStringLiteral("value"), parameter.getValue()},
                    {QStringLiteral("namedNames"), names},
                    {QStringLiteral("namedValues"), values}};
    // The two keys exist only for a parameter with limits. Their absence is what tells readParam
    // to build one of the other kinds.
    if (parameter.hasMinMax()) {
        map.insert(QStringLiteral("min"), parameter.getMinMax().first);
        map.insert(QStringLiteral("max"), parameter.getMinMax().second);
    }
    return map;
}

ZuAppStatus ZuNodeWire::readParam(const QVariantMap& map, std::shared_ptr<DeviceParamDescr>& parameter)
{
    int id = 0;
    int type = 0;
    int flags = 0;
    QString name;
    QString group;
    const QVariant names = map.value(QStringLiteral("namedNames"));
    const QVariant values = map.value(QStringLiteral("namedValues"));
    // Both lists have to be present even when they are empty, and namedNames has to arrive as a
    // string list, not as a general list of variants. The value type must lie between 0 and
    // 0xFFFF.
    if (!readInt(map, QStringLiteral("id"), id) || !readInt(map, QStringLiteral("type"), type)
        || !readInt(map, QStringLiteral("flags"), flags) || !readText(map, QStringLiteral("name"), name)
        || !readText(map, QStringLiteral("group"), group) || names.userType() != QMetaType::QStringList
        || values.userType() != QMetaType::QVariantList || type < 0 || type > 0xFFFF)
        return malformedWire(QStringLiteral("A parameter description that cannot be read"));
    const QStringList nameList = names.toStringList();
    const QVariantList valueList = values.toList();
    // Lists of different length cannot be paired, and the loop below indexes both by the length of
    // the first. Once they are equal, limiting one limits both.
    if (nameList.size() != valueList.size() || nameList.size() > MaxNamedValues)
        return malformedWire(QStringLiteral("Parameter %1 with a list of named values that cannot be read").arg(id));
    DeviceParamDescr::NamedValues named;
    for (int i = 0; i < nameList.size(); ++i)
        named.append(qMakePair(nameList.at(i), valueList.at(i)));

    const QVariant defaultValue = map.value(QStringLiteral("default"));
    const QVariant minimum = map.value(QStringLiteral("min"));
    const QVariant maximum = map.value(QStringLiteral("max"));
    std::shared_ptr<DeviceParamDescr> result;
    // Limits come first: with both min and max present, a list of named values is not used. With
    // only one of them, the choice falls to the named values, or to a plain parameter if there are
    // none.
    if (minimum.isValid() && maximum.isValid())
        result = std::make_shared<DeviceParamDescr>(id, name, type, defaultValue, DeviceParamDescr::MinMax(minimum, maximum), flags);
    else if (!named.isEmpty())
        result = std::make_shared<DeviceParamDescr>(id, name, type, defaultValue, named, flags);
    else
        result = std::make_shared<DeviceParamDescr>(id, name, type, defaultValue, flags);
    result->setGroupName(group);
    // The constructors take only the default, so the current value is set separately. Without a
    // "value" entry an invalid variant is passed.
    result->setValueDirect(map.value(QStringLiteral("value")));
    parameter = result;
    return ZuAppStatus();
}

ZuAppStatus ZuNodeWire::clipped(const ZuAppStatus& status)
{
    // The chain of causes is clipped from the innermost outwards, so a long message deeper down is
    // shortened as well.
    const ZuAppStatus cause = status.hasCause() ? clipped(status.getCause()) : ZuAppStatus();
    QString message = status.getMessage();
    const QString ellipsis = QStringLiteral("...");
    // The mark of the cut counts: a clipped message is MaxTextChars long, not three more.
    if (message.size() > MaxTextChars)
        message = message.left(MaxTextChars - ellipsis.size()) + ellipsis;
    return status.hasCause() ? ZuAppStatus(status.getCategory(), status.getCode(), message, status.getSource(), cause)
                             : ZuAppStatus(status.getCategory(), status.getCode(), message, status.getSource());
}
