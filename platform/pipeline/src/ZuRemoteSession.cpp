/*
 * Turns the requests of one connection into calls on the pipeline core. handle() finds the handler
 * by operation name; the handler takes what it needs from the values, and m_owner goes along with
 * the calls that reach nodes, to keep them to the session's own. A script request takes a deferred
 * reply instead and is answered from the runner's completion callback. In the other direction,
 * parameter changes and removals become notifications through notify(). ended() closes the session
 * down, scripts before nodes.
 */
#include "ZuRemoteSession.h"

#include "DeviceParamDescr.h"
#include "ZuControlConnection.h"
#include "ZuNodeWire.h"
#include "ZuPipelineCore.h"
#include "ZuPipelineError.h"
#include "ZuPipelineFailure.h"
#include "ZuPipelineNode.h"
#include "ZuPipelineOps.h"
#include "ZuScriptHost.h"
#include "ZuScriptRunner.h"

#include <QJsonObject>

using namespace ZuPipelineOps;

namespace {

constexpr int kMaxCommandChars = 256;

ZuAppStatus malformedRequest(const QString& message, const QString& source)
{
    return zuLoggedFailure(ZuPipelineError::Malformed, message, source);
}

// Accepts only an entry that already is a string: a missing key or a number fails instead of being
// converted, and `value` keeps its old content. An empty string passes; with a limit of 64, 64
// characters pass and 65 fail.
bool text(const QVariantMap& values, const QString& key, int maxChars, QString& value)
{
    const QVariant entry = values.value(key);
    if (entry.userType() != QMetaType::QString || entry.toString().size() > maxChars)
        return false;
    value = entry.toString();
    return true;
}

} // namespace

ZuRemoteSession::ZuRemoteSession(ZuControlConnection* connection, ZuPipelineCore* core, ZuNodeStore::Owner owner)
    : QObject(connection), m_connection(connection), m_core(core), m_owner(owner), m_peer(connection->peerAddress())
{
    // An operation is served only if it stands in this table; another name ends in the Unsupported
    // answer of handle(). The keys are the same constants that the client side sends.
    m_handlers = {{Classes, &ZuRemoteSession::classes},
                  {Create, &ZuRemoteSession::create},
                  {Remove, &ZuRemoteSession::remove},
                  {Connect, &ZuRemoteSession::connectNodes},
                  {Disconnect, &ZuRemoteSession::disconnectNodes},
                  {Reset, &ZuRemoteSession::reset},
                  {Attach, &ZuRemoteSession::attach},
                  {Command, &ZuRemoteSession::command},
                  {Control, &ZuRemoteSession::control},
                  {SetParam, &ZuRemoteSession::setParam},
                  {GetParam, &ZuRemoteSession::getParam},
                  {Evaluate, &ZuRemoteSession::evaluate},
                  {Execute, &ZuRemoteSession::execute},
                  {DeleteScript, &ZuRemoteSession::deleteScript}};
    connection->setRequestHandler([this](const QString& operation, const QVariantMap& values, QVariantMap& reply) {
        return ZuNodeWire::clipped(handle(operation, values, reply));
    });
    connect(connection, &ZuControlConnection::signalDisconnected, this, &ZuRemoteSession::ended);
    connect(core, &ZuPipelineCore::signalNodesRemoved, this, &ZuRemoteSession::nodesRemoved);
}

ZuRemoteSession::~ZuRemoteSession()
{
    // Covers a session destroyed without a disconnect signal. After such a signal, ended() runs a
    // second time here and finds no script runner left.
    ended();
}

ZuAppStatus ZuRemoteSession::handle(const QString& operation, const QVariantMap& values, QVariantMap& reply)
{
    // For an unknown name QHash::value() gives a null member pointer, which must be caught before
    // the call through it.
    const Handler handler = m_handlers.value(operation);
    if (!handler) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, ZuPipelineError::Unsupported,
                               QStringLiteral("Unknown operation '%1'").arg(operation.left(64)), QStringLiteral("ZuRemoteSession::handle"));
        return status;
    }
    return (this->*handler)(values, reply);
}

ZuAppStatus ZuRemoteSession::classes(const QVariantMap&, QVariantMap& reply)
{
    reply.insert(KeyClasses, ZuNodeWire::describeClasses(m_core->registry().classes()));
    return ZuAppStatus();
}

ZuAppStatus ZuRemoteSession::create(const QVariantMap& values, QVariantMap& reply)
{
    const QVariant classId = values.value(KeyClass);
    if (classId.userType() != QMetaType::QUuid)
        return malformedRequest(QStringLiteral("No node class to create"), QStringLiteral("ZuRemoteSession::create"));
    std::shared_ptr<ZuPipelineNode> node;
    const ZuAppStatus status = m_core->createNode(classId.toUuid(), m_owner, node);
    if (status.isError())
        return status;
    // Recorded so that nodesRemoved() will announce the node's end; without this entry the client
    // would keep a proxy for a node that has gone.
    m_nodeIds.insert(node->getInstanceId());
    // Set up before the description is taken: a change that another thread makes in between is
    // then still reported, where the reverse order would lose it.
    relayChanges(node.get());
    reply.insert(KeyNode, ZuNodeWire::describeNode(*node));
    return status;
}

// The id stays in m_nodeIds here; nodesRemoved() takes it out when the core signals the removal,
// and tells the client then. A value that is no UUID reaches the core as the null UUID.
ZuAppStatus ZuRemoteSession::remove(const QVariantMap& values, QVariantMap&)
{
    return m_core->removeNode(values.value(KeyNode).toUuid(), m_owner);
}

ZuAppStatus ZuRemoteSession::connectNodes(const QVariantMap& values, QVariantMap&)
{
    return m_core->connectNodes(values.value(KeyFrom).toUuid(), values.value(KeyTo).toUuid(), m_owner);
}

ZuAppStatus ZuRemoteSession::disconnectNodes(const QVariantMap& values, QVariantMap&)
{
    return m_core->disconnectNodes(values.value(KeyFrom).toUuid(), values.value(KeyTo).toUuid(), m_owner);
}

ZuAppStatus ZuRemoteSession::reset(const QVariantMap&, QVariantMap&)
{
    m_core->reset(m_owner);
    return ZuAppStatus();
}

ZuAppStatus ZuRemoteSession::attach(const QVariantMap& values, QVariantMap&)
{
    const QString source = QStringLiteral("ZuRemoteSession::attach");
    const QVariant port = values.value(KeyPort);
    const QVariant wait = values.value(KeyWait);
    QString host;
    // The range check keeps the later quint16 conversion exact: 65536 is refused here instead of
    // becoming 0.
    if (port.userType() != QMetaType::Int || port.toInt() < 1 || port.toInt() > 65535 || wait.userType() != QMetaType::Bool
        || !text(values, KeyHost, 64, host))
        return malformedRequest(QStringLiteral("An attach request needs a port, a host and whether to wait"), source);
    // The server connects only back to the client that asks: never to a third computer that a
    // client names.
    if (!host.isEmpty() && !QHostAddress(host).isEqual(m_peer, QHostAddress::TolerantConversion)) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, ZuPipelineError::Refused,
                               QStringLiteral("Attaching to %1 refused: a session attaches only to its own peer %2")
                                   .arg(host, m_peer.toString()),
                               source);
        return status;
    }
    // The address used is the connection's own peer; the host in the request only served for
    // comparison, and an empty one skips that. The comparison is tolerant, so a peer seen as an
    // IPv4-mapped IPv6 address matches its plain IPv4 form.
    return m_core->attachReaders(m_owner, m_peer, quint16(port.toInt()), wait.toBool());
}

ZuAppStatus ZuRemoteSession::command(const QVariantMap& values, QVariantMap&)
{
    ZuAppStatus status;
    const std::shared_ptr<ZuPipelineNode> target = node(values, KeyNode, status);
    if (!target)
        return status;
    QString command;
    if (!text(values, KeyCommand, kMaxCommandChars, command))
        return malformedRequest(QStringLiteral("No command"), QStringLiteral("ZuRemoteSession::command"));
    // A missing argument becomes 0, the same value that a script's command passes.
    return target->executeCommand(command, values.value(KeyArgument).toInt());
}

ZuAppStatus ZuRemoteSession::control(const QVariantMap& values, QVariantMap&)
{
    ZuAppStatus status;
    const std::shared_ptr<ZuPipelineNode> target = node(values, KeyNode, status);
    if (!target)
        return status;
    const QVariant data = values.value(KeyData);
    if (data.userType() != QMetaType::QJsonObject)
        return malformedRequest(QStringLiteral("No control data"), QStringLiteral("ZuRemoteSession::control"));
    return target->setControlData(data.toJsonObject());
}

ZuAppStatus ZuRemoteSession::setParam(const QVariantMap& values, QVariantMap& reply)
{
    ZuAppStatus status;
    const std::shared_ptr<ZuPipelineNode> target = node(values, KeyNode, status);
    if (!target)
        return status;
    const QVariant id = values.value(KeyId);
    QString name;
    std::shared_ptr<DeviceParamDescr> parameter;
    // An integer id wins over a name when both are given. The description is looked up first so
    // that the resulting value can be read from it afterwards; if none is found, the node's own
    // status is still the answer.
    if (id.userType() == QMetaType::Int)
        parameter = target->getParamDescription(id.toInt()).lock();
    else if (text(values, KeyName, ZuNodeWire::MaxTextChars, name))
        parameter = target->getParamDescription(name).lock();
    else
        return malformedRequest(QStringLiteral("No parameter to set"), QStringLiteral("ZuRemoteSession::setParam"));
    status = id.userType() == QMetaType::Int ? target->setNodeParameter(id.toInt(), values.value(KeyValue))
                                             : target->setNodeParameter(name, values.value(KeyValue));
    if (status.isError() || !parameter)
        return status;
    // The client keeps copies of the descriptions: it learns the value the node took, whether
    // or not it waits for this reply.
    reply.insert(KeyValue, parameter->getValue());
    // Handed to the connection before the reply, which follows when the handler returns. Both
    // carry the value read back from the description: if a node limited a requested 12 to 10, the
    // client would get 10.
    notify(Value, {{KeyNode, target->getInstanceId()}, {KeyId, parameter->getId()}, {KeyValue, parameter->getValue()}});
    return status;
}

ZuAppStatus ZuRemoteSession::getParam(const QVariantMap& values, QVariantMap& reply)
{
    ZuAppStatus status;
    const std::shared_ptr<ZuPipelineNode> target = node(values, KeyNode, status);
    if (!target)
        return status;
    const QVariant id = values.value(KeyId);
    // Reads by id only, while setParam() also takes a name.
    if (id.userType() != QMetaType::Int)
        return malformedRequest(QStringLiteral("No parameter id to read"), QStringLiteral("ZuRemoteSession::getParam"));
    QVariant value;
    status = target->getNodeParameter(id.toInt(), value);
    if (!status.isError())
        reply.insert(KeyValue, value);
    return status;
}

ZuAppStatus ZuRemoteSession::evaluate(const QVariantMap& values, QVariantMap&)
{
    QString name;
    QString script;
    // Checked before answerLater(), so a request outside the limits gets its malformed answer at
    // once and no deferred reply is opened for it.
    if (!text(values, KeyName, ZuScriptHost::MaxNameChars, name) || !text(values, KeyText, ZuScriptHost::MaxScriptChars, script))
        return malformedRequest(QStringLiteral("A script needs a name and a text within their limits"),
                         QStringLiteral("ZuRemoteSession::evaluate"));
    scripts().evaluate(name, script, answerLater(false));
    return ZuAppStatus();
}

ZuAppStatus ZuRemoteSession::execute(const QVariantMap& values, QVariantMap&)
{
    // The name is not checked here, and a missing one goes on as an empty string. The flag asks
    // for the script's value to be sent with the answer.
    scripts().execute(values.value(KeyName).toString(), answerLater(true));
    return ZuAppStatus();
}

ZuAppStatus ZuRemoteSession::deleteScript(const QVariantMap& values, QVariantMap&)
{
    scripts().remove(values.value(KeyName).toString(), answerLater(false));
    return ZuAppStatus();
}

std::function<void(const ZuAppStatus&, const QVariant&)> ZuRemoteSession::answerLater(bool withResult)
{
    // Must be taken while the request is still being handled, since it belongs to that request.
    // The returned function captures the reply and the flag but not the session, so it needs no
    // session that is still there when the script is done.
    const ZuControlConnection::DeferredReply answer = m_connection->deferReply();
    return [answer, withResult](const ZuAppStatus& status, const QVariant& result) {
        QVariantMap reply;
        // Without a valid result the key is left out, and the client reads that as an empty
        // string.
        if (withResult && status.isOk() && result.isValid())
            reply.insert(KeyResult, result.toString().left(ZuNodeWire::MaxTextChars));
        answer(ZuNodeWire::clipped(status), reply);
    };
}

std::shared_ptr<ZuPipelineNode> ZuRemoteSession::node(const QVariantMap& values, const QString& key,
                                                      ZuAppStatus& status) const
{
    return m_core->reach(values.value(key).toUuid(), m_owner, status);
}

ZuScriptRunner& ZuRemoteSession::scripts()
{
    // Made at the first script request, so a session that runs no scripts has no runner.
    if (!m_scripts)
        m_scripts = std::make_unique<ZuScriptRunner>(m_core, m_owner);
    return *m_scripts;
}

void ZuRemoteSession::relayChanges(ZuPipelineNode* node)
{
    // Copied, because a queued report may be handled after the node has gone; the lambda must not
    // go back to the pointer.
    const QUuid instanceId = node->getInstanceId();
    // Queued when a node reports from another thread: notifications leave from the GUI thread.
    connect(node, &ZuPipelineNode::signalParamChanged, this, [this, instanceId](int id, const QVariant& value) {
        notify(Changed, {{KeyNode, instanceId}, {KeyId, id}, {KeyValue, value}});
    });
}

void ZuRemoteSession::notify(const QString& operation, const QVariantMap& values)
{
    // Ordinary at the end of a session: ended() removes the nodes when the connection is already
    // down, and there is no one left to tell.
    if (!m_connection->isConnected())
        return;
    const ZuAppStatus status = m_connection->sendNotification(operation, values);
    if (status.isError())
        m_notifyLog.log(status);
}

void ZuRemoteSession::nodesRemoved(const QList<QUuid>& instanceIds)
{
    for (const QUuid& instanceId : instanceIds) {
        // Ids outside the set are passed over: with A, B and C reported and only B in the set, one
        // notification goes out. Taking B out also prevents a second one for it.
        if (m_nodeIds.remove(instanceId))
            notify(Removed, {{KeyNode, instanceId}});
    }
}

void ZuRemoteSession::ended()
{
    // Scripts go first: they reach the nodes.
    m_scripts.reset();
    if (m_core)
        m_core->reset(m_owner);
}
