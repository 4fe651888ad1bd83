/*
 * Drives one camera server from discovery to a stage move and turns what it sees into a
 * ZuAppStatus. The server's nodes are reached through m_remote and weak pointers; frames come back
 * through a local reader into m_sink, whose counters the steps poll with waitFor. connectToServer
 * must succeed before buildStream, and buildStream before receiveLive, takeStill or moveStage,
 * since those address the microscope node and the stream behind it. The waits run an event loop,
 * so signals and timers are served meanwhile.
 */
#include "TaQuilveProbe.h"

#include "DeviceParamDescr.h"
#include "ZuImage.h"
#include "ZuLocalPipeline.h"
#include "ZuMediaInfo.h"
#include "ZuRemoteNode.h"
#include "ZuRemotePipeline.h"
#include "ZuStreamNodes.h"

#include <QEventLoop>
#include <QJsonObject>
#include <QTimer>

namespace {

// Node parameters the probe reads and sets (camera, stage and the microscope node's own).
constexpr int kCameraTypeName = 0;
constexpr int kCameraGamma = 18;
constexpr int kCameraLiveResolution = 19;
constexpr int kCameraImageSize = 23;
constexpr int kCameraFpsLimit = 45;
constexpr int kXYPosition = 204;
constexpr int kZPosition = 214;
constexpr int kStillSizes = 305;
constexpr int kFullScreenSizes = 306;
// Parameter changes on the server are confirmed within this time.
constexpr int kConfirmMs = 5000;
constexpr int kDiscoveryPort = 45454;
// A lower bound: frames that arrive before the stop takes effect are counted and checked too. With
// checkEvery at 4, ten frames give three checks, on frames 1, 5 and 9.
constexpr int kFramesAfterMove = 10;
const QString kSimulatedCamera = QStringLiteral("Simulated Camera");

// Returns the class of the first node of that subtype, or a null id when the server lists none;
// buildStream tests for the null id before it creates anything.
QUuid classOfSubtype(const ZuNodeClassList& classes, ZuNodeProxy::NodeSubtype subtype)
{
    for (const std::shared_ptr<ZuNodeProxy>& proxy : classes) {
        if (proxy && proxy->getNodeSubtype() == subtype)
            return proxy->getClassId();
    }
    return QUuid();
}

// The widest size among a node parameter's named sizes.
int widestNamedSize(const std::shared_ptr<DeviceParamDescr>& descr)
{
    // Starting at 0 also covers entries that hold no size: their toSize() has width -1 and loses
    // to 0. So 0 means that no usable size was found, which prepareSpecimenCheck takes as the sign
    // to try another parameter.
    int widest = 0;
    if (descr) {
        for (const auto& entry : descr->getRange())
            widest = qMax(widest, entry.second.toSize().width());
    }
    return widest;
}

QString pointText(const QVariantList& position)
{
    return QStringLiteral("(%1, %2)").arg(position.value(0).toInt()).arg(position.value(1).toInt());
}

} // namespace

TaQuilveProbe::TaQuilveProbe(const TaProbeOptions& options, Printer print)
    : m_options(options), m_print(std::move(print)), m_sink(std::make_shared<TaProbeFrameSink>())
{
}

// Works after a run that stopped at any step: m_remote is null if no server was found, and
// m_reader is expired if the local reader was never created.
TaQuilveProbe::~TaQuilveProbe()
{
    ZuLocalPipeline* local = ZuLocalPipeline::getInstance();
    // The sink keeps a bare pointer to m_check, and m_check is destroyed before m_sink because it
    // is declared after it. The reader is therefore cut off from the sink here, while both members
    // still exist.
    if (const auto reader = m_reader.lock())
        reader->disconnectOutputNode(m_sink->getInstanceId());
    if (!m_reader.expired())
        local->removeNode(m_reader);
    // The nodes on the server are cleared over the control connection, so this has to come before
    // m_remote is released.
    if (m_remote && m_remote->isConnected())
        m_remote->resetPipeline();
    m_remote.reset();
    local->monitorRemotePipelines(false);
}

ZuAppStatus TaQuilveProbe::run()
{
    ZuAppStatus status = connectToServer();
    if (status.isOk())
        status = buildStream();
    // Shared by both live runs; receiveLive overwrites it as a whole, so the second run does not
    // add to the first.
    TaProbeFrameSink::LiveFigures figures;
    if (status.isOk())
        status = receiveLive(m_options.frames, figures);
    if (status.isOk() && m_options.takeStill)
        status = takeStill();
    if (status.isOk() && m_options.moveStage) {
        status = moveStage();
        // The image follows the stage: live frames at the new place must show the specimen there.
        if (status.isOk())
            status = receiveLive(kFramesAfterMove, figures);
    }
    return status;
}

ZuAppStatus TaQuilveProbe::connectToServer()
{
    ZuLocalPipeline* local = ZuLocalPipeline::getInstance();
    ZuAppStatus status = local->monitorRemotePipelines(true, m_options.interfaceName, kDiscoveryPort);
    if (status.isError())
        return status;
    ZuLocalPipeline::RemotePipelineDescr server;
    // waitFor calls this repeatedly and once more before it returns, so server holds the match of
    // the last call. It is only meaningful when found is true.
    const bool found = waitFor([&] {
        for (const auto& candidate : local->findRemotePipelines()) {
            // The addresses are compared as QHostAddress, not as text, so the spelling of the
            // option does not matter as long as it parses.
            if (m_options.host.isEmpty() || candidate.host == QHostAddress(m_options.host)) {
                server = candidate;
                return true;
            }
        }
        return false;
    });
    if (!found)
        return failure(QStringLiteral("connectToServer"),
                       QStringLiteral("No camera server answered on %1 within %2 ms")
                           .arg(m_options.interfaceName.isEmpty() ? QStringLiteral("any interface")
                                                                  : m_options.interfaceName)
                           .arg(m_options.waitMs));
    m_print(QStringLiteral("Found camera server \"%1\" at %2, control port %3")
                .arg(server.name, server.host.toString())
                .arg(server.controlPort));
    return ZuRemotePipeline::createRemotePipeline(server.host, server.controlPort, m_remote);
}

ZuAppStatus TaQuilveProbe::buildStream()
{
    const QString step = QStringLiteral("buildStream");
    const QUuid microscopeClass = classOfSubtype(m_remote->getNodeClasses(), ZuNodeProxy::Microscope);
    const QUuid writerClass = classOfSubtype(m_remote->getNodeClasses(), ZuNodeProxy::StreamWriter);
    if (microscopeClass.isNull() || writerClass.isNull())
        return failure(step, QStringLiteral("The server offers no microscope node or no stream writer"));
    // Each step runs only if the one before it succeeded, so status ends up with the first failure
    // and one check after the chain is enough.
    ZuAppStatus status = m_remote->createNode(microscopeClass, m_microscope);
    if (status.isOk())
        status = m_remote->createNode(writerClass, m_writer);
    if (status.isOk())
        status = m_remote->connectNodes(m_microscope, m_writer);
    // Index 0 is a valid resolution, hence >= 0 here, while a frame-rate limit of 0 means leave it
    // alone.
    if (status.isOk() && m_options.liveResolution >= 0)
        status = setMicroscopeParam(kCameraLiveResolution, m_options.liveResolution);
    if (status.isOk() && m_options.fpsLimit > 0)
        status = setMicroscopeParam(kCameraFpsLimit, m_options.fpsLimit);
    if (status.isError())
        return status;
    // Read after the changes above, so the printed size is the one that the chosen live resolution
    // gives.
    m_print(QStringLiteral("Built camera \"%1\" -> stream writer on the server; live frames of %2 x %3")
                .arg(microscopeParam(kCameraTypeName).toString())
                .arg(microscopeParam(kCameraImageSize).toSize().width())
                .arg(microscopeParam(kCameraImageSize).toSize().height()));

    ZuLocalPipeline* local = ZuLocalPipeline::getInstance();
    status = local->createNode(ZuStreamNodes::ReaderClassId, m_reader);
    // The sink is connected before the reader is attached to the server's stream, so the reader
    // already has its output when data can first arrive.
    if (status.isOk())
        status = local->connectNodes(m_reader, m_sink);
    if (status.isError())
        return status;
    QVariant streamPort;
    // m_writer is weak, so the node can have gone since it was created; that case and an
    // unreadable port end in the same failure. The port is asked from the writer and not assumed.
    const auto writer = m_writer.lock();
    if (!writer || writer->getNodeParameter(QStringLiteral("tcp_port"), streamPort).isError())
        return failure(step, QStringLiteral("The stream writer does not tell its port"));
    status = local->attachToPipeline(m_remote->getHostAddress(), streamPort.toInt(), true);
    if (status.isOk())
        m_print(QStringLiteral("Attached a local stream reader to %1:%2")
                    .arg(m_remote->getHostAddress().toString())
                    .arg(streamPort.toInt()));
    return status;
}

// Sets up the content check for the view the microscope has now. receiveLive calls it at the start
// of each run, so the run after moveStage compares frames with the specimen at the new position
// and not at the old one.
ZuAppStatus TaQuilveProbe::prepareSpecimenCheck()
{
    // Takes the check away from the sink first. takeLive uses the check while holding the sink's
    // mutex, so once this returns no frame is being compared and m_check can be prepared anew.
    m_sink->setSpecimenCheck(nullptr, 0);
    // Success without a check: the sink then leaves its checked count at 0, and receiveLive passes
    // over the content test. Another camera has no known specimen to compare with.
    if (m_options.checkEvery <= 0 || microscopeParam(kCameraTypeName).toString() != kSimulatedCamera)
        return ZuAppStatus();
    const auto node = microscope();
    int widest = node ? widestNamedSize(node->getParamDescription(kStillSizes).lock()) : 0;
    // The full-screen sizes are asked only when the still sizes give no width.
    if (widest <= 0 && node)
        widest = widestNamedSize(node->getParamDescription(kFullScreenSizes).lock());
    const QVariantList xy = microscopeParam(kXYPosition).toList();
    TaSpecimenCheck::View view;
    view.frameSize = microscopeParam(kCameraImageSize).toSize();
    view.widestWidth = widest;
    view.xUm = xy.value(0).toDouble();
    view.yUm = xy.value(1).toDouble();
    view.zUm = microscopeParam(kZPosition).toDouble();
    view.gamma = microscopeParam(kCameraGamma).toDouble();
    const ZuAppStatus status = m_check.prepare(view);
    if (status.isOk())
        m_sink->setSpecimenCheck(&m_check, m_options.checkEvery);
    return status;
}

ZuAppStatus TaQuilveProbe::receiveLive(int frames, TaProbeFrameSink::LiveFigures& figures)
{
    const QString step = QStringLiteral("receiveLive");
    ZuAppStatus status = prepareSpecimenCheck();
    if (status.isError())
        return status;
    // Must come after the check is set and before "play": the count that the wait below looks at
    // has to start from 0, or frames of the previous run would satisfy it at once.
    m_sink->resetLive();
    status = sendCommand(QStringLiteral("play"));
    if (status.isError())
        return status;
    m_print(QStringLiteral("Playing live video, waiting for %1 frames").arg(frames));
    // The second function makes the time limit restart with each frame. With 30000 ms, 100 frames
    // that come 2 s apart take over three minutes and still pass, while a single gap beyond 30 s
    // fails.
    const bool arrived = waitFor([&] { return m_sink->liveFrames() >= frames; },
                                 [&] { return m_sink->lastLiveArrivalUs(); });
    // Sent after a stall as well, so the server is not left playing. Its result is not used; the
    // outcome of the run rests on the figures.
    sendCommand(QStringLiteral("stop"));
    figures = m_sink->liveFigures();
    if (!arrived)
        return failure(step, QStringLiteral("The live stream stalled: no frame for %1 ms after %2 of %3 live frames")
                                 .arg(m_options.waitMs)
                                 .arg(figures.frames)
                                 .arg(frames));
    m_print(QStringLiteral("Received %1 live frames of %2 x %3 at %4 frames/s, latency p50 %5 ms, p95 %6 ms, "
                           "longest gap %7 ms; %8 with a media record")
                .arg(figures.frames)
                .arg(figures.frameSize.width())
                .arg(figures.frameSize.height())
                .arg(figures.framesPerSecond(), 0, 'f', 1)
                .arg(figures.latencyPercentileUs(0.5) / 1000.0, 0, 'f', 1)
                .arg(figures.latencyPercentileUs(0.95) / 1000.0, 0, 'f', 1)
                .arg(figures.longestGapUs / 1000.0, 0, 'f', 1)
                .arg(figures.records));
    // Tested before the sizes: without any record the sink has no frame size to compare with and
    // counts frames as wrong, which would give a misleading message.
    if (figures.records < 1)
        return failure(step, QStringLiteral("No live frame carried a media record"));
    if (figures.wrongSize > 0)
        return failure(step, QStringLiteral("%1 live frames differ from the size of their media record")
                                 .arg(figures.wrongSize));
    // With the check in use, one frame under the threshold is enough to fail; the lowest
    // correlation tells how far off the worst one was.
    if (figures.checked > 0) {
        if (figures.mismatched > 0)
            return failure(step, QStringLiteral("%1 of %2 checked frames do not show the simulated specimen "
                                                "(lowest correlation %3)")
                                     .arg(figures.mismatched)
                                     .arg(figures.checked)
                                     .arg(figures.lowestCorrelation, 0, 'f', 3));
        m_print(QStringLiteral("All %1 checked frames match the simulated specimen (lowest correlation %2)")
                    .arg(figures.checked)
                    .arg(figures.lowestCorrelation, 0, 'f', 3));
    }
    return ZuAppStatus();
}

ZuAppStatus TaQuilveProbe::takeStill()
{
    const QString step = QStringLiteral("takeStill");
    ZuAppStatus status;
    const auto node = liveMicroscope(step, status);
    if (!node)
        return status;
    // Taken before the command. Read afterwards, it could already include the new still, and the
    // wait would then run out although the picture had come.
    const int stillsBefore = m_sink->stills();
    status = node->executeCommand(QStringLiteral("shot"), 0);
    if (status.isError())
        return status;
    if (!waitFor([&] { return m_sink->stills() > stillsBefore; }))
        return failure(step, QStringLiteral("No still arrived within %1 ms").arg(m_options.waitMs));
    const TaProbeFrameSink::Still still = m_sink->lastStill();
    // A still without a record gets kind -1, which is what the failure message then shows.
    const int kind = still.record ? still.record->getMediaKind() : -1;
    const QString name = still.record ? still.record->getParameter(ZuMediaInfo::ParamMediaName).toString() : QString();
    if (!still.image || kind != ZuMediaInfo::MediaCameraStill)
        return failure(step, QStringLiteral("The still arrived without an image or as media kind %1").arg(kind));
    m_print(QStringLiteral("Still \"%1\" of %2 x %3, %4 bits per channel")
                .arg(name)
                .arg(still.image->getWidth())
                .arg(still.image->getHeight())
                .arg(int(still.image->getBitDepth())));
    return ZuAppStatus();
}

ZuAppStatus TaQuilveProbe::moveStage()
{
    const QString step = QStringLiteral("moveStage");
    ZuAppStatus status;
    const auto node = liveMicroscope(step, status);
    if (!node)
        return status;
    const QVariantList start = microscopeParam(kXYPosition).toList();
    // A position that could not be read converts to an empty list, so this also catches a server
    // that does not report the parameter.
    if (start.size() != 2)
        return failure(step, QStringLiteral("The server has no XY stage"));
    // The option is relative but the parameter is absolute: from (200, -10), a move of 100,50 asks
    // for (300, 40).
    const QVariantList target{start.at(0).toInt() + m_options.moveUm.x(), start.at(1).toInt() + m_options.moveUm.y()};
    int reports = 0;
    bool arrived = false;
    // Connected before the move is requested, because reports may already come in while
    // setMicroscopeParam waits for its confirmation.
    const auto connection = connect(node.get(), &ZuPipelineNode::signalParamChanged, this,
                                    [&](int id, const QVariant& value) {
                                        if (id != kXYPosition)
                                            return;
                                        ++reports;
                                        // The move's end is the report of the target itself.
                                        arrived = arrived || value.toList() == target;
                                    });
    status = setMicroscopeParam(kXYPosition, target);
    if (status.isOk() && !waitFor([&] { return arrived; }))
        status = failure(step, QStringLiteral("The stage did not reach %1 within %2 ms")
                                   .arg(pointText(target))
                                   .arg(m_options.waitMs));
    // The lambda refers to local variables of this method, so it has to be disconnected on success
    // and failure alike before they go out of scope.
    disconnect(connection);
    if (status.isError())
        return status;
    m_print(QStringLiteral("Moved the stage from %1 um: %2 position reports; Move finished at %3 um")
                .arg(pointText(start))
                .arg(reports)
                .arg(pointText(target)));
    return ZuAppStatus();
}

std::shared_ptr<ZuRemoteNode> TaQuilveProbe::microscope() const
{
    return m_microscope.lock();
}

// The returned pointer keeps the node alive for the caller's whole step. status is written only
// when the node is gone, so a caller must test the pointer and not the status.
std::shared_ptr<ZuRemoteNode> TaQuilveProbe::liveMicroscope(const QString& step, ZuAppStatus& status) const
{
    std::shared_ptr<ZuRemoteNode> node = microscope();
    if (!node)
        status = failure(step, QStringLiteral("The microscope node is gone"));
    return node;
}

// Sends, for example, {"node_id": "...", "command": {"cmd": "play"}} to the microscope node.
ZuAppStatus TaQuilveProbe::sendCommand(const QString& command)
{
    ZuAppStatus status;
    const auto node = liveMicroscope(QStringLiteral("sendCommand"), status);
    if (!node)
        return status;
    QJsonObject message;
    message.insert(QStringLiteral("node_id"), node->getInstanceId().toString());
    message.insert(QStringLiteral("command"), QJsonObject{{QStringLiteral("cmd"), command}});
    return node->setControlData(message);
}

// Reports no error: if the node is gone the result is an invalid QVariant, which callers see as 0,
// an empty string or an empty list after conversion.
QVariant TaQuilveProbe::microscopeParam(int id) const
{
    QVariant value;
    if (const auto node = microscope())
        node->getNodeParameter(id, value);
    return value;
}

ZuAppStatus TaQuilveProbe::setMicroscopeParam(int id, const QVariant& value)
{
    ZuAppStatus status;
    const auto node = liveMicroscope(QStringLiteral("setMicroscopeParam"), status);
    return node ? node->setNodeParameter(id, value, kConfirmMs) : status;
}

ZuAppStatus TaQuilveProbe::failure(const QString& step, const QString& message) const
{
    return ZuAppStatus(ZuAppStatus::Error, 0, message, QStringLiteral("TaQuilveProbe::") + step);
}

bool TaQuilveProbe::waitFor(const std::function<bool()>& done, const std::function<qint64()>& lastProgressUs) const
{
    if (done())
        return true;
    // Judged on the clock, not by a timer: a wait whose own thread was held up meanwhile sees what
    // arrived in that time.
    const qint64 startUs = TaProbeFrameSink::steadyNowUs();
    const qint64 limitUs = qint64(m_options.waitMs) * 1000;
    QEventLoop loop;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [&] {
        // Before the first frame lastProgressUs() gives 0, and qMax then falls back to the start
        // of the wait. Otherwise the whole clock reading would count as idle time and the wait
        // would end at the first poll.
        const qint64 sinceUs = lastProgressUs ? qMax(startUs, lastProgressUs()) : startUs;
        if (done() || TaProbeFrameSink::steadyNowUs() - sinceUs > limitUs)
            loop.quit();
    });
    // done() runs about every 10 ms on this thread, so it should be quick and must bear being
    // called many times.
    poll.start(10);
    loop.exec();
    // Asked once more instead of remembering why the loop ended, so a condition that came true at
    // the last moment still counts as success.
    return done();
}
