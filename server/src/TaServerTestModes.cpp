/*
 * Runs one of four test sequences: a pipeline within this process, or one shared with a camera
 * server found by discovery. A sequence is mostly a list of steps run in order, where stepFailed()
 * ends it at the first error and lets warnings pass into the log. Nodes are kept as weak
 * references in the members, filled by the creating steps and locked by the later ones. The
 * session in m_remote is made by discover(), so whatever uses the server has to come after it; the
 * destructor closes that session.
 */
#include "TaServerTestModes.h"

#include "TaServerStep.h"
#include "ZuLocalPipeline.h"
#include "ZuNodeProxy.h"
#include "ZuPipelineNode.h"
#include "ZuPipelinePorts.h"
#include "ZuRemoteNode.h"
#include "ZuRemotePipeline.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPoint>
#include <QThread>
#include <QUuid>

namespace {

// These names open the log lines and are the source of the failures made here. The local mode has
// two of them, so its log tells creating nodes from connecting them.
const QString kNodeCreation = QStringLiteral("testNodeCreation");
const QString kLocalPipeline = QStringLiteral("testLocalPipeline");
const QString kClient = QStringLiteral("testClient");
const QString kScript = QStringLiteral("testScript");
const QString kStorage = QStringLiteral("testStorage");

// The microscope node's parameters as the simulated devices (and the modes) name them.
const QString kLedIntensity = QStringLiteral("LED Int");
const QString kAutoExposure = QStringLiteral("AutoExp");
constexpr int kLedIntensityPercent = 7;
constexpr int kBitrate = 4000000;
// The local mode moves its stream writer off the stream port, so that it takes nobody's.
constexpr int kLocalWriterPort = 49682;

// Code 0 is no failure exit code, so a run that ends on one of these failures exits with 1 through
// TaServerProgram::exitCodeOf().
ZuAppStatus ownFailure(const QString& message, const QString& source)
{
    return ZuAppStatus(ZuAppStatus::Error, 0, message, source);
}

QString kindOf(int subtype)
{
    switch (subtype) {
    case ZuNodeProxy::Microscope:
        return QStringLiteral("microscope");
    case ZuNodeProxy::Display:
        return QStringLiteral("display");
    case ZuNodeProxy::StreamReader:
        return QStringLiteral("stream reader");
    case ZuNodeProxy::StreamWriter:
        return QStringLiteral("stream writer");
    case ZuNodeProxy::Storage:
        return QStringLiteral("storage");
    default:
        return QStringLiteral("subtype %1").arg(subtype);
    }
}

ZuAppStatus noClass(int subtype, const QString& source)
{
    return ownFailure(QStringLiteral("No %1 node available").arg(kindOf(subtype)), source);
}

// The class id of the last class of the subtype; null when there is none.
QUuid lastClassOf(const ZuNodeClassList& classes, int subtype)
{
    QUuid found;
    for (const std::shared_ptr<ZuNodeProxy>& nodeClass : classes) {
        if (nodeClass->getNodeSubtype() == subtype)
            found = nodeClass->getClassId();
    }
    return found;
}

// Locks a weak reference for as long as the caller keeps the result. A node that is gone gives
// null and an error in status; a living one leaves status untouched, so several calls can share
// one status and be checked once. When several nodes are gone, the last one is reported.
template <typename Node>
std::shared_ptr<Node> alive(const std::weak_ptr<Node>& node, const QString& kind, const QString& source,
                            ZuAppStatus& status)
{
    std::shared_ptr<Node> locked = node.lock();
    if (!locked)
        status = ownFailure(QStringLiteral("The %1 node is gone").arg(kind), source);
    return locked;
}

// One parameter by its number: id 1 with the array 640, 480 becomes {"p_typ": 1, "p_val": [640,
// 480]}.
QJsonObject parameterEntry(int id, const QJsonValue& value)
{
    return QJsonObject{{QStringLiteral("p_typ"), id}, {QStringLiteral("p_val"), value}};
}

// Text that is no JSON object gives an empty object and no error, so a slip in one of the literals
// below would show only in how the node answers.
QJsonObject json(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

void logLine(const QString& source, const QString& text)
{
    // The two-argument arg() fills both places in one pass, so a "%1" inside the text itself is
    // left as it is.
    ZuAppStatus::logMessage(QStringLiteral("%1: %2").arg(source, text));
}

// A step whose status is logged whatever it is.
void logAnswer(const QString& source, const QString& step, const ZuAppStatus& status)
{
    logLine(source, QStringLiteral("%1: %2").arg(step, status.isOk() ? QStringLiteral("done") : status.fullStatusMsg()));
}

} // namespace

TaServerTestModes::TaServerTestModes(ZuLocalPipeline* pipeline) : m_pipeline(pipeline) {}

TaServerTestModes::~TaServerTestModes()
{
    // The session ends from this side: the server removes its nodes.
    if (m_remote)
        m_remote->disconnectFromHost();
}

// Returns once the sequence is set up, not when its streams end: the nodes stay for the event loop
// that the caller starts next.
ZuAppStatus TaServerTestModes::run(TaServerArguments::Mode mode)
{
    switch (mode) {
    case TaServerArguments::Mode::LocalTest:
        return runLocal();
    case TaServerArguments::Mode::ClientTest:
        return testClient();
    case TaServerArguments::Mode::ScriptTest:
        // The script is looked for in the folder the program was started from, not beside the
        // program.
        return testScript(QDir::currentPath());
    case TaServerArguments::Mode::StorageTest:
        return testStorage();
    case TaServerArguments::Mode::Serve:
        break;
    }
    return ownFailure(QStringLiteral("Serving is no test mode"), QStringLiteral("TaServerTestModes::run"));
}

// Builds the same pipeline twice. The reset comes after the first round only, so the second round
// has to create its nodes anew, and its pipeline is the one left playing.
ZuAppStatus TaServerTestModes::runLocal()
{
    for (int round = 1; round <= 2; ++round) {
        ZuAppStatus status = testNodeCreation();
        if (stepFailed(status))
            return status;
        status = testLocalPipeline();
        if (stepFailed(status))
            return status;
        if (round == 1) {
            m_pipeline->resetPipeline();
            logLine(kLocalPipeline, QStringLiteral("the local pipeline is reset"));
        }
    }
    return ZuAppStatus();
}

// All three classes are looked up before the first node is created, so a missing class ends the
// round with nothing built.
ZuAppStatus TaServerTestModes::testNodeCreation()
{
    const ZuNodeClassList classes = m_pipeline->getNodeClasses();
    struct Wanted
    {
        int subtype;
        // A reference to the member itself: createNode() fills m_microscope, m_display or m_writer
        // through it, and testLocalPipeline() finds them there.
        std::weak_ptr<ZuPipelineNode>& node;
        QUuid classId;
    };
    Wanted wanted[] = {{ZuNodeProxy::Microscope, m_microscope, QUuid()},
                       {ZuNodeProxy::Display, m_display, QUuid()},
                       {ZuNodeProxy::StreamWriter, m_writer, QUuid()}};
    for (Wanted& node : wanted) {
        node.classId = lastClassOf(classes, node.subtype);
        if (node.classId.isNull())
            return noClass(node.subtype, kNodeCreation);
    }
    for (Wanted& node : wanted) {
        const ZuAppStatus status = m_pipeline->createNode(node.classId, node.node);
        if (stepFailed(status))
            return status;
    }
    // Once more into the same references: whatever the pipeline answers is logged, and a
    // refused creation leaves the reference to the first node.
    for (Wanted& node : wanted)
        logAnswer(kNodeCreation, QStringLiteral("second %1 node").arg(kindOf(node.subtype)),
                  m_pipeline->createNode(node.classId, node.node));
    // The answers to the second creations do not count: the round succeeds once the first three
    // nodes exist.
    return ZuAppStatus();
}

// Needs the nodes of testNodeCreation(). Their parameters are set first, both as control data by
// number and by name, and only then are the nodes connected and started.
ZuAppStatus TaServerTestModes::testLocalPipeline()
{
    ZuAppStatus status;
    const auto display = alive(m_display, kindOf(ZuNodeProxy::Display), kLocalPipeline, status);
    const auto microscope = alive(m_microscope, kindOf(ZuNodeProxy::Microscope), kLocalPipeline, status);
    const auto writer = alive(m_writer, kindOf(ZuNodeProxy::StreamWriter), kLocalPipeline, status);
    // One check serves all three nodes, as alive() writes to status only on failure.
    if (status.isError())
        return status;
    const QJsonObject position = parameterEntry(0, QJsonArray{100, 100});
    const QJsonObject size = parameterEntry(1, QJsonArray{640, 480});
    // The display's position is given three times: as a single entry, together with the size under
    // "params", and by name. The last one asks for 500, 500 in place of 100, 100.
    const std::function<ZuAppStatus()> strictSteps[] = {
        [&] { return display->setControlData(position); },
        [&] { return display->setControlData(size); },
        [&] { return writer->setControlData(parameterEntry(0, kLocalWriterPort)); },
        [&] { return display->setControlData(QJsonObject{{QStringLiteral("params"), QJsonArray{position, size}}}); },
        [&] { return display->setNodeParameter(QStringLiteral("position"), QPoint(500, 500)); },
        [&] { return microscope->setNodeParameter(kLedIntensity, kLedIntensityPercent); },
        [&] { return microscope->setNodeParameter(kAutoExposure, true); },
        [&] { return writer->setNodeParameter(QStringLiteral("bitrate"), kBitrate); },
        [&] { return display->setControlData(parameterEntry(2, false)); },
    };
    for (const auto& step : strictSteps) {
        status = step();
        if (stepFailed(status))
            return status;
    }
    // A display node hands frames to nobody: this connection is expected to be refused.
    logAnswer(kLocalPipeline, QStringLiteral("display node to microscope node"),
              m_pipeline->connectNodes(m_display, m_microscope));
    // Both connections are made before the microscope node is told to play, and the writer is
    // started last.
    const std::function<ZuAppStatus()> flowSteps[] = {
        [&] { return m_pipeline->connectNodes(m_microscope, m_display); },
        [&] { return m_pipeline->connectNodes(m_microscope, m_writer); },
        [&] { return microscope->setControlData(json(QStringLiteral(R"({"command" : {"cmd" : "play"}})"))); },
        [&] { return writer->setNodeParameter(QStringLiteral("start"), true); },
    };
    for (const auto& step : flowSteps) {
        status = step();
        if (stepFailed(status))
            return status;
    }
    logLine(kLocalPipeline, QStringLiteral("the microscope node plays to the display node and the stream writer"));
    return ZuAppStatus();
}

// Finds a camera server and opens the session in m_remote that the remote steps work on. The
// calling thread is blocked during the pause.
ZuAppStatus TaServerTestModes::discover(const QString& source, bool resetIsStrict)
{
    ZuAppStatus status = m_pipeline->monitorRemotePipelines(true, QString(), ZuPipelinePorts::Discovery);
    if (stepFailed(status))
        return status;
    // Discovery listens on a thread of the pipeline library meanwhile.
    QThread::msleep(kDiscoveryPauseMs);
    // The list is read once: a server that has not been heard of by now is missed, and an empty
    // list fails the mode.
    const QList<ZuLocalPipeline::RemotePipelineDescr> servers = m_pipeline->findRemotePipelines();
    if (servers.isEmpty())
        return ownFailure(QStringLiteral("No remote pipelines"), source);
    // With several servers on the network the first in the list is taken, whichever it is.
    const ZuLocalPipeline::RemotePipelineDescr& server = servers.first();
    status = ZuRemotePipeline::createRemotePipeline(server.host, server.controlPort, m_remote);
    if (stepFailed(status))
        return status;
    status = m_remote->resetPipeline();
    // Without resetIsStrict the condition stops before stepFailed(), so an error does not end the
    // mode and a warning is not logged either.
    if (resetIsStrict && stepFailed(status))
        return status;
    logLine(source, QStringLiteral("camera server \"%1\" at %2:%3").arg(server.name, server.host.toString()).arg(server.controlPort));
    return ZuAppStatus();
}

// The class list is read at the moment of the call, so what is on offer depends on when the step
// runs; testClient() relies on this for its microscope node.
ZuAppStatus TaServerTestModes::createLocal(int subtype, std::weak_ptr<ZuPipelineNode>& node, const QString& source)
{
    const QUuid classId = lastClassOf(m_pipeline->getNodeClasses(), subtype);
    if (classId.isNull())
        return noClass(subtype, source);
    return m_pipeline->createNode(classId, node);
}

// The counterpart of createLocal() in the server's pipeline; it goes through m_remote, so
// discover() must have succeeded before.
ZuAppStatus TaServerTestModes::createRemote(int subtype, std::weak_ptr<ZuRemoteNode>& node, const QString& source)
{
    const QUuid classId = lastClassOf(m_remote->getNodeClasses(), subtype);
    if (classId.isNull())
        return noClass(subtype, source);
    return m_remote->createNode(classId, node);
}

// Unlike the play command of the local mode, this one names its node by instance id. It takes
// local and remote nodes alike, since testScript() passes a reference to a remote node, which
// converts to the base type.
ZuAppStatus TaServerTestModes::sendPlay(const std::weak_ptr<ZuPipelineNode>& node, const QString& source)
{
    ZuAppStatus status;
    const auto microscope = alive(node, kindOf(ZuNodeProxy::Microscope), source, status);
    if (!microscope)
        return status;
    const QString text = QStringLiteral(R"({"node_id":"%1","command":{"cmd":"play"}})")
                             .arg(microscope->getInstanceId().toString());
    return microscope->setControlData(json(text));
}

// This computer streams its own camera, and the server found shows it on its display node.
ZuAppStatus TaServerTestModes::testClient()
{
    // The microscope node takes its camera before discovery has heard of any server: a camera
    // server found on the network is no camera of this computer's. The server attaches its
    // readers back to the address it sees this session come from, so the session comes before
    // the stream writer, which listens on that address.
    QHostAddress localAddress;
    // The steps capture by reference and read the members and localAddress only when they run.
    // That is what lets a later step use a node, session or address that an earlier one has just
    // filled in, so the order of the list matters.
    const std::function<ZuAppStatus()> steps[] = {
        [&] { return createLocal(ZuNodeProxy::Microscope, m_microscope, kClient); },
        [&] { return discover(kClient, true); },
        [&] {
            // This computer's end of the session, known only now; the last step gives the same
            // address to the server to attach to.
            localAddress = m_remote->getLocalAddress();
            return m_pipeline->setRemoteCtrlConnection(localAddress, kClientControlPort);
        },
        [&] { return createLocal(ZuNodeProxy::StreamWriter, m_writer, kClient); },
        [&] { return m_microscope.lock()->setNodeParameter(kLedIntensity, kLedIntensityPercent); },
        [&] { return m_microscope.lock()->setNodeParameter(kAutoExposure, true); },
        [&] { return m_writer.lock()->setNodeParameter(QStringLiteral("bitrate"), kBitrate); },
        [&] { return m_pipeline->connectNodes(m_microscope, m_writer); },
        [&] { return sendPlay(m_microscope, kClient); },
        [&] { return m_writer.lock()->setNodeParameter(QStringLiteral("start"), true); },
        [&] { return createRemote(ZuNodeProxy::Display, m_remoteDisplay, kClient); },
        [&] { return createRemote(ZuNodeProxy::StreamReader, m_remoteReader, kClient); },
        [&] { return m_remote->connectNodes(m_remoteReader, m_remoteDisplay); },
        [&] { return m_remote->attachToPipeline(localAddress, kStreamPort, true); },
    };
    ZuAppStatus status;
    // Nothing is undone on an error: the nodes and the session made so far stay until
    // TaServerProgram::shutDown() clears them.
    for (const auto& step : steps) {
        status = step();
        if (stepFailed(status))
            return status;
    }
    logLine(kClient, QStringLiteral("this computer's camera streams from %1:%2 to the display node of %3")
                         .arg(localAddress.toString())
                         .arg(kStreamPort)
                         .arg(m_remote->getHostAddress().toString()));
    return ZuAppStatus();
}

// This program shows the camera of the server found, and runs a script there.
ZuAppStatus TaServerTestModes::testScript(const QString& scriptFolder)
{
    // The receiving side is complete, reader joined to display, before any server is looked for.
    const std::function<ZuAppStatus()> localSteps[] = {
        [&] { return createLocal(ZuNodeProxy::Display, m_display, kScript); },
        [&] { return createLocal(ZuNodeProxy::StreamReader, m_reader, kScript); },
        [&] { return m_pipeline->connectNodes(m_reader, m_display); },
        [&] { return discover(kScript, false); },
    };
    ZuAppStatus status;
    for (const auto& step : localSteps) {
        status = step();
        if (stepFailed(status))
            return status;
    }
    // m_remote is set by the last of the local steps, so the server's address can be read only
    // between the two lists.
    const QHostAddress server = m_remote->getHostAddress();
    // Play comes last, when the remote nodes are joined and the pipeline here has been attached to
    // the server's stream port.
    const std::function<ZuAppStatus()> remoteSteps[] = {
        [&] { return createRemote(ZuNodeProxy::Microscope, m_remoteMicroscope, kScript); },
        [&] { return createRemote(ZuNodeProxy::StreamWriter, m_remoteWriter, kScript); },
        [&] { return m_remoteMicroscope.lock()->setNodeParameter(kLedIntensity, kLedIntensityPercent, 0); },
        [&] { return m_remoteMicroscope.lock()->setNodeParameter(kAutoExposure, true, 0); },
        [&] { return m_remote->connectNodes(m_remoteMicroscope, m_remoteWriter); },
        [&] { return m_pipeline->attachToPipeline(server, kStreamPort, true); },
        [&] { return sendPlay(m_remoteMicroscope, kScript); },
    };
    for (const auto& step : remoteSteps) {
        status = step();
        if (stepFailed(status))
            return status;
    }
    logLine(kScript, QStringLiteral("the camera of %1 streams to the display node here").arg(server.toString()));
    // The script cannot fail the mode: whatever becomes of it is only logged, and the stream goes
    // on.
    sendScript(scriptFolder);
    return ZuAppStatus();
}

void TaServerTestModes::sendScript(const QString& scriptFolder)
{
    const QString path = QDir(scriptFolder).filePath(scriptFileName());
    QFile file(path);
    // A folder without the script is an ordinary case, logged as a message and not as an error.
    if (!file.open(QIODevice::ReadOnly)) {
        logLine(kScript, QStringLiteral("no %1 in %2: no script sent").arg(scriptFileName(), QDir::toNativeSeparators(scriptFolder)));
        return;
    }
    // At most four bytes a character: a larger file cannot be a script the server takes.
    const QString text = file.size() <= kMaxScriptChars * 4 ? QString::fromUtf8(file.read(kMaxScriptChars * 4)) : QString();
    // The byte limit alone is too wide for plain ASCII, so the decoded text is measured again.
    // Were the limit 1000 characters, an ASCII file of 3000 bytes would pass the 4000-byte check
    // and be refused here, while one of 5000 bytes would not be read at all and arrive as empty
    // text. size() counts UTF-16 units, so a character outside the basic plane counts twice.
    if (text.isEmpty() || text.size() > kMaxScriptChars) {
        ZuAppStatus(ZuAppStatus::Error, 0,
                    QStringLiteral("%1 is empty or longer than %2 characters: no script sent")
                        .arg(QDir::toNativeSeparators(path))
                        .arg(kMaxScriptChars),
                    kScript)
            .logStatus();
        return;
    }
    QThread::msleep(kScriptPauseMs);
    // What the server answers is its own business; a failing script says so in its log.
    m_remote->deleteScript(scriptName());
    // All three calls go by the same name, so the old script is deleted before the new text is
    // handed over, and the run comes last.
    m_remote->evaluateScript(scriptName(), text);
    m_remote->executeScript(scriptName());
    logLine(kScript, QStringLiteral("%1 was sent to the server as %2 and run").arg(scriptFileName(), scriptName()));
}

// A storage node of the server found gets a request to store the next frame that reaches it.
ZuAppStatus TaServerTestModes::testStorage()
{
    ZuAppStatus status = discover(kStorage, false);
    if (stepFailed(status))
        return status;
    // A copy: each creation waits for the server, and events run meanwhile.
    const ZuNodeClassList classes = m_remote->getNodeClasses();
    // The loop does not stop at the first match: a node is asked for from each storage class on
    // offer. All of them share one reference, so a single node gets the request.
    for (const std::shared_ptr<ZuNodeProxy>& nodeClass : classes) {
        if (nodeClass->getNodeSubtype() != ZuNodeProxy::Storage)
            continue;
        status = m_remote->createNode(nodeClass->getClassId(), m_remoteStorage);
        if (stepFailed(status))
            return status;
    }
    const std::shared_ptr<ZuRemoteNode> storage = m_remoteStorage.lock();
    // Also reached when no class matched, as the reference then was never filled. The mode still
    // succeeds, with the reason in the log.
    if (!storage) {
        logLine(kStorage, QStringLiteral("the server offers no storage node: no request sent"));
        return ZuAppStatus();
    }
    // The same new id goes into the request and into the log line, so that the two can be matched
    // later.
    const QString requestId = QUuid::createUuid().toString();
    storage->setControlData(QJsonObject{{QStringLiteral("node_id"), storage->getInstanceId().toString()},
                                        {QStringLiteral("p_typ"), 0},
                                        {QStringLiteral("request_id"), requestId}});
    logLine(kStorage, QStringLiteral("storage request %1 sent to the storage node of %2")
                          .arg(requestId, m_remote->getHostAddress().toString()));
    return ZuAppStatus();
}
