/*
 * Lets a script work on the nodes of one owner. The node calls of ZuScriptApi wrap their work in a
 * closure, with script values made plain first, and hand it to m_gate, which gives back a
 * ZuScriptCall. Inside the closure a copy of ZuScriptNodeAccess resolves the node and acts on it.
 * The script gets a value, or true or false; the message of a failure stays in m_lastError until
 * the next call. log() writes its line without the gate.
 */
#include "ZuScriptApi.h"

#include "ZuPipelineCore.h"
#include "ZuPipelineError.h"
#include "ZuPipelineFailure.h"
#include "ZuPipelineNode.h"

#include <QJSValue>
#include <QJSValueIterator>
#include <QJsonObject>
#include <climits>
#include <cmath>

namespace {
constexpr int kMaxLoggedChars = 500;
// Lists and maps in a script's value, one inside the other.
constexpr int kMaxPlainDepth = 8;
// Elements of one list or map a script passes, as a control message may carry.
constexpr quint32 kMaxPlainItems = 65536;

// A parameter named by a number is an id; JavaScript numbers arrive as doubles.
bool asId(const QVariant& parameter, int& id)
{
    if (parameter.userType() != QMetaType::Double && parameter.userType() != QMetaType::Int)
        return false;
    const double number = parameter.toDouble();
    // 3.0 gives id 3, while 3.5, -1 and NaN are no ids, and the callers then look them up as
    // names. The range must be tested before the cast, as converting a double beyond the range of
    // int is undefined.
    if (!std::isfinite(number) || std::floor(number) != number || number < 0 || number > INT_MAX)
        return false;
    id = int(number);
    return true;
}
} // namespace

ZuScriptNodeAccess::ZuScriptNodeAccess(ZuPipelineCore* core, ZuNodeStore::Owner owner) : m_core(core), m_owner(owner) {}

ZuScriptCall ZuScriptNodeAccess::nodes() const
{
    QVariantList list;
    // A pipeline that has gone gives an empty list and an OK status here, where the calls on a
    // single node give NotConnected.
    if (m_core) {
        for (const std::shared_ptr<ZuPipelineNode>& node : m_core->store().nodes(m_owner)) {
            list.append(QVariantMap{{QStringLiteral("id"), node->getInstanceId().toString()},
                                    {QStringLiteral("name"), node->getName()},
                                    {QStringLiteral("type"), int(node->getNodeType())},
                                    {QStringLiteral("subtype"), int(node->getNodeSubtype())}});
        }
    }
    return {ZuAppStatus(), list};
}

ZuScriptCall ZuScriptNodeAccess::getParameter(const QString& nodeId, const QVariant& parameter) const
{
    ZuScriptCall call;
    const std::shared_ptr<ZuPipelineNode> target = node(nodeId, call.status);
    if (!target)
        return call;
    int id = 0;
    // The type decides: the number 7 is an id, the string "7" a name.
    call.status = asId(parameter, id) ? target->getNodeParameter(id, call.value)
                                      : target->getNodeParameter(parameter.toString(), call.value);
    return call;
}

ZuScriptCall ZuScriptNodeAccess::setParameter(const QString& nodeId, const QVariant& parameter, const QVariant& value) const
{
    ZuScriptCall call;
    const std::shared_ptr<ZuPipelineNode> target = node(nodeId, call.status);
    if (!target)
        return call;
    int id = 0;
    call.status = asId(parameter, id) ? target->setNodeParameter(id, value) : target->setNodeParameter(parameter.toString(), value);
    return call;
}

ZuScriptCall ZuScriptNodeAccess::command(const QString& nodeId, const QString& command) const
{
    ZuScriptCall call;
    // The argument is fixed at 0, since the script's call has no parameter for one.
    if (const std::shared_ptr<ZuPipelineNode> target = node(nodeId, call.status))
        call.status = target->executeCommand(command, 0);
    return call;
}

ZuScriptCall ZuScriptNodeAccess::controlData(const QString& nodeId, const QVariantMap& data) const
{
    ZuScriptCall call;
    if (const std::shared_ptr<ZuPipelineNode> target = node(nodeId, call.status))
        call.status = target->setControlData(QJsonObject::fromVariantMap(data));
    return call;
}

std::shared_ptr<ZuPipelineNode> ZuScriptNodeAccess::node(const QString& nodeId, ZuAppStatus& status) const
{
    if (!m_core) {
        status = zuFailure(ZuPipelineError::NotConnected, QStringLiteral("The pipeline has gone"),
                           QStringLiteral("ZuScriptNodeAccess::node"));
        return nullptr;
    }
    // Text that is not a UUID parses to the null UUID; reach() then decides and fills `status`.
    return m_core->reach(QUuid(nodeId), m_owner, status);
}

ZuScriptApi::ZuScriptApi(const ZuScriptNodeAccess& access, Gate gate, QObject* parent)
    : QObject(parent), m_access(access), m_gate(std::move(gate))
{
}

QVariantList ZuScriptApi::nodes()
{
    return call([](const ZuScriptNodeAccess& access) { return access.nodes(); }).value.toList();
}

QVariant ZuScriptApi::getParameter(const QString& nodeId, const QVariant& parameter)
{
    // Converted before the gate: a QJSValue is bound to its engine and must not be used from
    // another thread, so the closure carries plain copies.
    const QVariant plain = plainValue(parameter);
    return call([nodeId, plain](const ZuScriptNodeAccess& access) { return access.getParameter(nodeId, plain); }).value;
}

bool ZuScriptApi::setParameter(const QString& nodeId, const QVariant& parameter, const QVariant& value)
{
    const QVariant plainParameter = plainValue(parameter);
    const QVariant plain = plainValue(value);
    return call([nodeId, plainParameter, plain](const ZuScriptNodeAccess& access) {
               return access.setParameter(nodeId, plainParameter, plain);
           })
        .status.isOk();
}

bool ZuScriptApi::command(const QString& nodeId, const QString& command)
{
    return call([nodeId, command](const ZuScriptNodeAccess& access) { return access.command(nodeId, command); })
        .status.isOk();
}

bool ZuScriptApi::controlData(const QString& nodeId, const QVariantMap& data)
{
    const QVariantMap plain = plainValue(data).toMap();
    return call([nodeId, plain](const ZuScriptNodeAccess& access) { return access.controlData(nodeId, plain); })
        .status.isOk();
}

void ZuScriptApi::log(const QString& text)
{
    // Line breaks become spaces so that one call stays one log line; a carriage return with a line
    // feed leaves two spaces.
    QString line = text.left(kMaxLoggedChars);
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    ZuAppStatus::logMessage(QStringLiteral("Script: %1").arg(line));
}

QVariant ZuScriptApi::plainValue(const QVariant& value, int depth)
{
    // The engine hands arrays and objects of a script over as its own values.
    if (value.userType() == qMetaTypeId<QJSValue>())
        return plainScriptValue(value.value<QJSValue>(), depth);
    // Depth is tested for containers alone. The outermost has depth 0, so eight nested lists or
    // maps survive and a ninth becomes an invalid QVariant, while a number inside the eighth is
    // kept. An invalid item keeps its place, so later list items do not shift.
    switch (value.userType()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QStringList:
        return value;
    case QMetaType::QVariantList: {
        if (depth >= kMaxPlainDepth)
            return QVariant();
        QVariantList list;
        for (const QVariant& item : value.toList())
            list.append(plainValue(item, depth + 1));
        return list;
    }
    case QMetaType::QVariantMap: {
        if (depth >= kMaxPlainDepth)
            return QVariant();
        QVariantMap map;
        const QVariantMap source = value.toMap();
        for (auto it = source.cbegin(); it != source.cend(); ++it)
            map.insert(it.key(), plainValue(it.value(), depth + 1));
        return map;
    }
    default:
        return QVariant();
    }
}

QVariant ZuScriptApi::plainScriptValue(const QJSValue& value, int depth)
{
    if (value.isBool())
        return value.toBool();
    // Whole numbers come out as doubles too, which is why asId() accepts that type.
    if (value.isNumber())
        return value.toNumber();
    if (value.isString())
        return value.toString();
    // Walked here, bounded in depth and size: the engine's own conversion recurses without end.
    if (depth >= kMaxPlainDepth || value.isCallable() || value.isQObject() || value.isDate() || value.isRegExp()
        || value.isVariant())
        return QVariant();
    // Arrays and the kinds turned away above are objects to JavaScript as well, so isObject() has
    // to come last; a function would otherwise turn into a map of its properties.
    if (value.isArray()) {
        // Checked before the loop, since a sparse array can claim far more elements than it holds.
        // A list of 65536 passes; with one more it is dropped whole, not cut.
        const quint32 length = value.property(QStringLiteral("length")).toUInt();
        if (length > kMaxPlainItems)
            return QVariant();
        QVariantList list;
        for (quint32 i = 0; i < length; ++i)
            list.append(plainScriptValue(value.property(i), depth + 1));
        return list;
    }
    if (value.isObject()) {
        QVariantMap map;
        for (QJSValueIterator it(value); it.hasNext();) {
            it.next();
            // Tested before the insert: 65536 entries fit, and the next one discards the whole
            // map.
            if (map.size() >= int(kMaxPlainItems))
                return QVariant();
            map.insert(it.name(), plainScriptValue(it.value(), depth + 1));
        }
        return map;
    }
    // Reached by undefined and null, and so by the holes of a sparse array.
    return QVariant();
}

ZuScriptCall ZuScriptApi::call(std::function<ZuScriptCall(const ZuScriptNodeAccess&)> work)
{
    // The closure captures copies, so it holds no pointer to this object.
    const ZuScriptNodeAccess access = m_access;
    const ZuScriptCall result = m_gate([access, work] { return work(access); });
    // Cleared on success, so the text describes the latest call alone.
    m_lastError = result.status.isError() ? result.status.getMessage() : QString();
    return result;
}
