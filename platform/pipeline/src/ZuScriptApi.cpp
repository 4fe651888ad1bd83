#include "ZuScriptApi.h"

#include "ZuPipelineCore.h"
#include "ZuPipelineNode.h"

#include <QJsonObject>
#include <climits>
#include <cmath>

namespace {
constexpr int kMaxLoggedChars = 500;

// A parameter named by a number is an id; JavaScript numbers arrive as doubles.
bool asId(const QVariant& parameter, int& id)
{
    if (parameter.userType() != QMetaType::Double && parameter.userType() != QMetaType::Int)
        return false;
    const double number = parameter.toDouble();
    if (!std::isfinite(number) || std::floor(number) != number || number < 0 || number > INT_MAX)
        return false;
    id = int(number);
    return true;
}
} // namespace

ZuScriptApi::ZuScriptApi(ZuPipelineCore* core, ZuNodeStore::Owner owner, QObject* parent)
    : QObject(parent), m_core(core), m_owner(owner)
{
}

QVariantList ZuScriptApi::nodes() const
{
    QVariantList list;
    for (const std::shared_ptr<ZuPipelineNode>& node : m_core->store().nodes(m_owner)) {
        list.append(QVariantMap{{QStringLiteral("id"), node->getInstanceId().toString()},
                                {QStringLiteral("name"), node->getName()},
                                {QStringLiteral("type"), int(node->getNodeType())},
                                {QStringLiteral("subtype"), int(node->getNodeSubtype())}});
    }
    return list;
}

QVariant ZuScriptApi::getParameter(const QString& nodeId, const QVariant& parameter)
{
    const std::shared_ptr<ZuPipelineNode> target = node(nodeId);
    if (!target)
        return QVariant();
    QVariant value;
    int id = 0;
    const ZuAppStatus status =
        asId(parameter, id) ? target->getNodeParameter(id, value) : target->getNodeParameter(parameter.toString(), value);
    return done(status) ? value : QVariant();
}

bool ZuScriptApi::setParameter(const QString& nodeId, const QVariant& parameter, const QVariant& value)
{
    const std::shared_ptr<ZuPipelineNode> target = node(nodeId);
    if (!target)
        return false;
    int id = 0;
    return done(asId(parameter, id) ? target->setNodeParameter(id, value)
                                    : target->setNodeParameter(parameter.toString(), value));
}

bool ZuScriptApi::command(const QString& nodeId, const QString& command)
{
    const std::shared_ptr<ZuPipelineNode> target = node(nodeId);
    return target && done(target->executeCommand(command, 0));
}

bool ZuScriptApi::controlData(const QString& nodeId, const QVariantMap& data)
{
    const std::shared_ptr<ZuPipelineNode> target = node(nodeId);
    return target && done(target->setControlData(QJsonObject::fromVariantMap(data)));
}

void ZuScriptApi::log(const QString& text)
{
    QString line = text.left(kMaxLoggedChars);
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    ZuAppStatus::logMessage(QStringLiteral("Script: %1").arg(line));
}

std::shared_ptr<ZuPipelineNode> ZuScriptApi::node(const QString& nodeId)
{
    ZuAppStatus status;
    const std::shared_ptr<ZuPipelineNode> target = m_core->reach(QUuid(nodeId), m_owner, status);
    done(status);
    return target;
}

bool ZuScriptApi::done(const ZuAppStatus& status)
{
    m_lastError = status.isError() ? status.getMessage() : QString();
    return !status.isError();
}
