/*
 * Implements a pipeline node: its table of parameters, its list of outputs and the handing on of
 * images. A control message enters setControlData, which either runs a command or lets
 * getParamsFromJson turn the entries into ids and values and then sets them in turn. Images enter
 * setImageData and pass through setImageDataInternal to deliverToOutputs, which calls setImageData
 * of the outputs, so by default an image travels down the graph in nested calls. Outputs are held
 * weakly under m_outputsMutex, while m_deliveryMutex is held for the length of a delivery.
 */
#include "ZuPipelineNode.h"

#include "DeviceParamDescr.h"
#include "ZuImage.h"
#include "ZuMediaInfo.h"
#include "ZuParamJson.h"
#include "ZuPipelineError.h"
#include "ZuPipelineFailure.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QSet>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The outer key holds an object and the inner one the command's name within it, as in {"command":
// {"cmd": "start"}}.
const QString kCommandKey = QStringLiteral("command");
const QString kCmdKey = QStringLiteral("cmd");
const QString kPipelineNodeParamsKey = QStringLiteral("params");
// In an entry such as {"p_typ": 7, "p_val": 20} the first number is the parameter's id, looked up
// with findParam, and not a value type; the type comes from the descriptor.
const QString kTypeKey = QStringLiteral("p_typ");
const QString kValueKey = QStringLiteral("p_val");
// What of a refused message the log shows.
constexpr int kLoggedJsonChars = 200;

// A still reaches blocked nodes too; live frames (media kind 51, or no record) do not.
bool isStill(const std::shared_ptr<ZuMediaInfo>& info)
{
    if (!info)
        return false;
    const int kind = info->getMediaKind();
    return kind != ZuMediaInfo::MediaLiveFrame && kind != ZuMediaInfo::MediaNone;
}

} // namespace

ZuPipelineNode::ZuPipelineNode(NodeType nodeType, NodeSubtype nodeSubtype, bool remoteAllowed, const QUuid& classId,
                               const QString& description, const QUuid& instanceId)
    : ZuNodeProxy(nodeType, nodeSubtype, remoteAllowed, classId, description), m_instanceId(instanceId)
{
}

ZuPipelineNode::~ZuPipelineNode() = default;

int ZuPipelineNode::getMaxConnectedNodes()
{
    return MaxOutputNodes;
}

ZuAppStatus ZuPipelineNode::connectOutputNode(std::weak_ptr<ZuPipelineNode> node)
{
    const QString source = QStringLiteral("ZuPipelineNode::connectOutputNode");
    // The strong reference keeps the output alive until the checks and the append are done.
    const std::shared_ptr<ZuPipelineNode> output = node.lock();
    if (!output)
        return zuFailure(ZuPipelineError::Refused, QStringLiteral("The node to connect no longer exists"), source);
    // A loop would hand every frame round for ever.
    if (output->reaches(this))
        return zuFailure(ZuPipelineError::Refused,
                       QStringLiteral("Connecting %1 to %2 would close a loop").arg(getName(), output->getName()), source);
    // An override of getMaxConnectedNodes can lower the limit but not lift it above
    // MaxOutputNodes. It is asked before the lock is taken, so it does not run under
    // m_outputsMutex.
    const int limit = std::min(getMaxConnectedNodes(), int(MaxOutputNodes));
    QMutexLocker lock(&m_outputsMutex);
    for (const std::weak_ptr<ZuPipelineNode>& existing : qAsConst(m_outputs)) {
        // An expired entry locks to null and cannot equal output, which is known to be set, so the
        // stale entries may still be in the list at this point.
        if (existing.lock() == output)
            return zuFailure(ZuPipelineError::Refused, QStringLiteral("The nodes are connected already"), source);
    }
    // Outputs that have gone make room for new ones.
    m_outputs.erase(std::remove_if(m_outputs.begin(), m_outputs.end(),
                                   [](const std::weak_ptr<ZuPipelineNode>& entry) { return entry.expired(); }),
                    m_outputs.end());
    // Counted after the clean-up: with a limit of 2 and one of two outputs gone, a new node still
    // gets in.
    if (m_outputs.size() >= limit)
        return zuFailure(ZuPipelineError::Refused,
                       QStringLiteral("Node '%1' takes at most %2 output nodes").arg(getName()).arg(limit), source);
    m_outputs.append(output);
    return ZuAppStatus();
}

ZuAppStatus ZuPipelineNode::disconnectOutputNode(QUuid instanceId)
{
    bool found = false;
    {
        // The inner scope releases m_outputsMutex before m_deliveryMutex is waited for.
        // deliverToOutputs takes them in the opposite order, delivery first and then the outputs
        // through getOutputNodes, so holding both here could lock two threads against each other.
        QMutexLocker lock(&m_outputsMutex);
        for (int i = 0; i < m_outputs.size(); ++i) {
            const std::shared_ptr<ZuPipelineNode> output = m_outputs.at(i).lock();
            if (output && output->getInstanceId() == instanceId) {
                // Removing shifts the later indexes, which does not matter as the loop ends here.
                // One removal is enough because connectOutputNode refuses a node that is already
                // in the list.
                m_outputs.removeAt(i);
                found = true;
                break;
            }
        }
    }
    // A frame being handed on from another thread may still hold the node: wait for it.
    QMutexLocker wait(&m_deliveryMutex);
    // Tested only after the wait: another thread may have removed the output a moment ago while a
    // frame is still on its way to it.
    if (!found)
        return zuFailure(ZuPipelineError::Refused, QStringLiteral("No output node %1").arg(instanceId.toString()),
                       QStringLiteral("ZuPipelineNode::disconnectOutputNode"));
    return ZuAppStatus();
}

ZuAppStatus ZuPipelineNode::executeCommand(const QString& command, int)
{
    // The base class knows no command, so a node that has some overrides this. The name can come
    // straight from a control message and is cut to 64 characters for the error text.
    return zuFailure(ZuPipelineError::Unsupported, QStringLiteral("Unknown command '%1'").arg(command.left(64)),
                   QStringLiteral("ZuPipelineNode::executeCommand"));
}

ZuAppStatus ZuPipelineNode::setControlData(const QJsonObject& data)
{
    const QString source = QStringLiteral("ZuPipelineNode::setControlData");
    ZuAppStatus status;
    QList<int> ids;
    QList<QVariant> values;
    // A command object takes precedence, and parameters in the same message are then not read. A
    // "command" that is not an object is passed over and the message is read as parameters.
    if (data.value(kCommandKey).isObject()) {
        const QJsonValue command = data.value(kCommandKey).toObject().value(kCmdKey);
        // Only an absent "cmd" is refused here. One that is not a string turns into an empty
        // string and is left to executeCommand.
        status = command.isUndefined()
            ? zuFailure(ZuPipelineError::Malformed, QStringLiteral("Invalid command"), QStringLiteral("ZuPipelineNode::executeCommand"))
            : executeCommand(command.toString(), 0);
        if (status.isError())
            return controlDataFailure(data, source, status);
        return status;
    }
    // The whole message is read and checked before anything is set, so a malformed fifth entry
    // leaves the first four unset.
    status = getParamsFromJson(data, ids, values);
    if (status.isError())
        return controlDataFailure(data, source, status);
    // Setting stops at the first failure and nothing is rolled back. With ids 1, 2 and 3 and a
    // refusal at 2, parameter 1 has already been set and 3 is not tried.
    for (int i = 0; i < ids.size(); ++i) {
        status = setNodeParameter(ids.at(i), values.at(i));
        if (status.isError())
            return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("Setting parameter failed."), source, status);
    }
    return status;
}

ZuAppStatus ZuPipelineNode::getNodeParameter(int id, QVariant& value)
{
    ZuAppStatus status;
    const std::shared_ptr<DeviceParamDescr> parameter = findParam(id, status);
    // For an unknown id the caller's value is left as it was and status holds the reason.
    if (parameter)
        value = parameter->getValue();
    return status;
}

ZuAppStatus ZuPipelineNode::getNodeParameter(const QString& name, QVariant& value)
{
    ZuAppStatus status;
    const std::shared_ptr<DeviceParamDescr> parameter = findParam(name, status);
    if (parameter)
        value = parameter->getValue();
    return status;
}

QList<int> ZuPipelineNode::getNodeParameters()
{
    return m_params.keys();
}

std::weak_ptr<DeviceParamDescr> ZuPipelineNode::getParamDescription(const QString& name)
{
    ZuAppStatus status;
    // An unknown name gives an expired pointer and the reason in status is dropped, so callers
    // have to test the result of lock().
    return findParam(name, status);
}

std::weak_ptr<DeviceParamDescr> ZuPipelineNode::getParamDescription(int id)
{
    return m_params.value(id);
}

ZuAppStatus ZuPipelineNode::setNodeParamInternal(std::weak_ptr<DeviceParamDescr> parameter, const QVariant& value)
{
    const std::shared_ptr<DeviceParamDescr> descriptor = parameter.lock();
    if (!descriptor)
        return zuFailure(ZuPipelineError::Refused, QStringLiteral("No such parameter"),
                       QStringLiteral("ZuPipelineNode::setNodeParamInternal"));
    return descriptor->setValue(value);
}

ZuAppStatus ZuPipelineNode::setImageDataInternal(std::shared_ptr<ZuImage> image, std::shared_ptr<ZuMediaInfo> info)
{
    return deliverToOutputs(image, info);
}

ZuAppStatus ZuPipelineNode::setNodeParameter(int id, const QVariant& value)
{
    ZuAppStatus status;
    const std::shared_ptr<DeviceParamDescr> parameter = findParam(id, status);
    return parameter ? setNodeParamInternal(parameter, value) : status;
}

ZuAppStatus ZuPipelineNode::setNodeParameter(const QString& name, const QVariant& value)
{
    ZuAppStatus status;
    const std::shared_ptr<DeviceParamDescr> parameter = findParam(name, status);
    return parameter ? setNodeParamInternal(parameter, value) : status;
}

ZuAppStatus ZuPipelineNode::setImageData(std::shared_ptr<ZuImage> image, std::shared_ptr<ZuMediaInfo> info)
{
    return setImageDataInternal(std::move(image), std::move(info));
}

QList<std::weak_ptr<ZuPipelineNode>> ZuPipelineNode::getOutputNodes() const
{
    // Returns a copy made under the lock. reaches and deliverToOutputs can then walk it and call
    // into other nodes without holding the mutex while another thread connects or disconnects.
    QMutexLocker lock(&m_outputsMutex);
    return m_outputs;
}

bool ZuPipelineNode::reaches(const ZuPipelineNode* node) const
{
    // Breadth first over the outputs; the visited set bounds the walk however the nodes are wired.
    QSet<const ZuPipelineNode*> visited{this};
    // The walk starts with the node itself, so connecting a node to itself is refused as a loop
    // too. With nodes wired 1 to 2 to 3, connecting 3 to 1 asks whether 1 reaches 3: the walk
    // takes 1, 2 and 3 and answers true.
    QList<const ZuPipelineNode*> pending{this};
    while (!pending.isEmpty()) {
        const ZuPipelineNode* current = pending.takeFirst();
        if (current == node)
            return true;
        for (const std::weak_ptr<ZuPipelineNode>& entry : current->getOutputNodes()) {
            const std::shared_ptr<ZuPipelineNode> output = entry.lock();
            if (output && !visited.contains(output.get())) {
                visited.insert(output.get());
                pending.append(output.get());
            }
        }
    }
    return false;
}

namespace {

// Serves both to build the message in controlDataFailure and to recognise it in
// reasonOfControlFailure. Some fixed text has to stay in front of %1, because that prefix is what
// the recognition compares.
const QString kControlFailurePattern = QStringLiteral("Cannot interpret json: %1");

} // namespace

ZuAppStatus ZuPipelineNode::reasonOfControlFailure(const ZuAppStatus& status)
{
    // A wrapper is an error whose cause is an error and whose message has the prefix. Any other
    // status, an OK one included, comes back unchanged.
    const bool wrapped = status.isError() && status.getCause().isError()
                         && status.getMessage().startsWith(kControlFailurePattern.arg(QString()));
    return wrapped ? status.getCause() : status;
}

ZuAppStatus ZuPipelineNode::controlDataFailure(const QJsonObject& data, const QString& source, const ZuAppStatus& cause)
{
    const QString& pattern = kControlFailurePattern;
    QString shortText = QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact));
    shortText.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (shortText.size() > kLoggedJsonChars)
        shortText = shortText.left(kLoggedJsonChars) + QStringLiteral("...");
    // The log gets the short one-line form and the caller the whole message, indented. A compact
    // text of 500 characters is logged as its first 200 and three dots.
    ZuAppStatus(ZuAppStatus::Error, 0, pattern.arg(shortText), source, cause).logStatus();
    return ZuAppStatus(ZuAppStatus::Error, 0,
                       pattern.arg(QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Indented))), source, cause);
}

ZuAppStatus ZuPipelineNode::getParamsFromJson(const QJsonObject& data, QList<int>& ids, QList<QVariant>& values)
{
    const QString source = QStringLiteral("ZuPipelineNode::getParamsFromJson");
    QJsonArray entries;
    // Three forms are accepted: "params" as an array, "params" as a single entry object, and a
    // message that is itself an entry with "p_typ". If both keys are present, "params" wins.
    if (data.contains(kPipelineNodeParamsKey)) {
        const QJsonValue params = data.value(kPipelineNodeParamsKey);
        if (params.isArray())
            entries = params.toArray();
        else if (params.isObject())
            entries.append(params);
        else
            return zuFailure(ZuPipelineError::Malformed, QStringLiteral("\"params\" is neither an array nor an object"), source);
    } else if (data.contains(kTypeKey)) {
        entries.append(data);
    } else {
        return zuFailure(ZuPipelineError::Malformed, QStringLiteral("No parameters in the message"), source);
    }
    // Checked before the loop, so an overlong message costs no look-ups or conversions.
    if (entries.size() > MaxParamsPerMessage)
        return zuFailure(ZuPipelineError::TooLarge,
                       QStringLiteral("%1 parameters in one message, more than %2").arg(entries.size()).arg(MaxParamsPerMessage),
                       source);

    // Results are gathered here and appended to the caller's lists at the very end. The two lists
    // are paired by index, and a failure midway leaves both as they were.
    QList<int> readIds;
    QList<QVariant> readValues;
    for (const QJsonValue entry : entries) {
        // For an entry that is not an object this gives an empty one, so the reads that follow are
        // valid and the isObject test can wait for the common check.
        const QJsonObject object = entry.toObject();
        const QJsonValue type = object.value(kTypeKey);
        // JSON numbers are doubles, and casting one outside the range of int is undefined, so the
        // id is checked first. 7 passes, 7.5 differs from its floor, 3000000000 exceeds INT_MAX,
        // and a text fails isDouble and also yields the default -1.
        const double number = type.toDouble(-1);
        if (!entry.isObject() || !type.isDouble() || number != std::floor(number) || number < 0 || number > INT_MAX)
            return zuFailure(ZuPipelineError::Malformed, QStringLiteral("A parameter entry without a valid \"p_typ\""), source);
        ZuAppStatus status;
        const std::shared_ptr<DeviceParamDescr> parameter = findParam(int(number), status);
        if (!parameter)
            return status;
        // An absent value is told apart from a null one: "p_val": null passes this test and is
        // left to toVariant.
        if (!object.contains(kValueKey))
            return zuFailure(ZuPipelineError::Malformed,
                           QStringLiteral("Parameter %1 without \"p_val\"").arg(parameter->getId()), source);
        QVariant value;
        status = ZuParamJson::toVariant(object.value(kValueKey), parameter->getValueType(), value);
        // The converter's code is kept, so the caller can still tell the kind of error, while the
        // new message adds the parameter's name.
        if (status.isError())
            return ZuAppStatus(ZuAppStatus::Error, status.getCode(),
                               QStringLiteral("Parameter '%1' cannot take the value").arg(parameter->getName()), source, status);
        readIds.append(parameter->getId());
        readValues.append(value);
    }
    ids += readIds;
    values += readValues;
    return ZuAppStatus();
}

std::shared_ptr<DeviceParamDescr> ZuPipelineNode::findParam(int id, ZuAppStatus& status) const
{
    const std::shared_ptr<DeviceParamDescr> parameter = m_params.value(id);
    // status is written only on failure. Callers pass in a fresh one and can return it as success
    // once the parameter was found.
    if (!parameter)
        status = zuFailure(ZuPipelineError::Refused, QStringLiteral("Node '%1' has no parameter %2").arg(getName()).arg(id),
                         QStringLiteral("ZuPipelineNode::findParam"));
    return parameter;
}

std::shared_ptr<DeviceParamDescr> ZuPipelineNode::findParam(const QString& name, ZuAppStatus& status) const
{
    // Names are matched without regard to case: clients write "position" for "Position".
    for (const std::shared_ptr<DeviceParamDescr>& parameter : m_params) {
        // If two names differ only in case, the first in the table's order is the one found.
        if (parameter && parameter->getName().compare(name, Qt::CaseInsensitive) == 0)
            return parameter;
    }
    status = zuFailure(ZuPipelineError::Refused,
                     QStringLiteral("Node '%1' has no parameter '%2'").arg(getName(), name.left(64)),
                     QStringLiteral("ZuPipelineNode::findParam"));
    return nullptr;
}

void ZuPipelineNode::addParam(const std::shared_ptr<DeviceParamDescr>& parameter)
{
    // A null descriptor is not entered, since the look-ups take null to mean an unknown id.
    if (parameter)
        m_params.insert(parameter->getId(), parameter);
}

void ZuPipelineNode::reportParam(int id, const QVariant& value)
{
    const std::shared_ptr<DeviceParamDescr> parameter = m_params.value(id);
    if (parameter)
        parameter->setValueDirect(value);
    // Emitted after the value is stored, so a directly connected receiver that reads the parameter
    // finds the new value. The signal also goes out for an id that is not in the table.
    emit signalParamChanged(id, value);
}

ZuAppStatus ZuPipelineNode::deliverToOutputs(const std::shared_ptr<ZuImage>& image,
                                             const std::shared_ptr<ZuMediaInfo>& info)
{
    // Held through the whole loop, so deliveries from this node run one at a time and
    // disconnectOutputNode can wait for the one under way. The outputs lock their own mutexes in
    // turn, which relies on connectOutputNode refusing loops.
    QMutexLocker delivering(&m_deliveryMutex);
    const bool still = isStill(info);
    ZuAppStatus first;
    for (const std::weak_ptr<ZuPipelineNode>& entry : getOutputNodes()) {
        const std::shared_ptr<ZuPipelineNode> output = entry.lock();
        // Skipping is not an error: a live frame that meets only blocked outputs yields an OK
        // status.
        if (!output || (output->isBlocked() && !still))
            continue;
        const ZuAppStatus status = output->setImageData(image, info);
        // A failing output does not keep the image from the ones after it; the first error is what
        // the caller gets.
        if (status.isError() && first.isOk())
            first = status;
    }
    return first;
}
