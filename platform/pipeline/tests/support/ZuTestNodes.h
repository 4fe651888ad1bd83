/*
 * Supplies both ends of a test pipeline and the plug-in that creates them. A test gets nodes from
 * Plugin::createNodeInstance() by class id, or constructs them directly, then pushes frames in
 * with Source::produce(). Frames that reach a Sink are stored under its mutex, together with the
 * delivering thread, and the test reads them back through frames() or count(). Commands and
 * parameter changes on the source answer with reports, as a device would.
 */
#pragma once

#include "DeviceParamDescr.h"
#include "ZuImage.h"
#include "ZuMediaInfo.h"
#include "ZuNodePluginInterface.h"
#include "ZuPipelineError.h"
#include "ZuPipelineNode.h"

#include <QMutex>
#include <QThread>

// Nodes and an in-process node plug-in for the tests: a source with the parameters and
// commands a microscope node has, and a sink that keeps what it is given.
namespace ZuTestNodes {

inline const QUuid SourceClassId{QStringLiteral("{3f2a9c1e-7b44-4e0d-a1c9-5d6e8f701b23}")};
inline const QUuid SinkClassId{QStringLiteral("{b7e05d42-1c8a-4f39-9e26-0a4c7d13e58f}")};
// Offered by the plug-in but refused over the network.
inline const QUuid LocalOnlyClassId{QStringLiteral("{61c4d0a7-93b2-4a5e-8d1f-2e7b9c0a46d3}")};

// Type 1, subtype 1, like the microscope node: exposure (8), XY position (204, reported back
// like a stage that has arrived), live resolution (19, named values) and a progress (300).
class Source : public ZuPipelineNode
{
    Q_OBJECT
public:
    // The id is an argument so that the plug-in can build its local-only class from this type as
    // well.
    explicit Source(const QUuid& classId = SourceClassId)
        : ZuPipelineNode(MicroscopeNode, Microscope, true, classId, QStringLiteral("Test source"))
    {
        setName(QStringLiteral("Test source"));
        addParam(std::make_shared<DeviceParamDescr>(8, QStringLiteral("Exposure"), int(QMetaType::Double), 10.0,
                                                    DeviceParamDescr::MinMax(0.1, 1000.0), 0));
        addParam(std::make_shared<DeviceParamDescr>(204, QStringLiteral("XY position"), int(QMetaType::QVariantList),
                                                    QVariantList{0, 0}, 0));
        // The parameter holds the number beside each name: it starts at 0, which is 640 x 480, and
        // 1 selects 1280 x 720.
        addParam(std::make_shared<DeviceParamDescr>(
            19, QStringLiteral("Live res"), int(QMetaType::Int), 0,
            DeviceParamDescr::NamedValues{{QStringLiteral("640 x 480"), 0}, {QStringLiteral("1280 x 720"), 1}}, 0));
        addParam(std::make_shared<DeviceParamDescr>(300, QStringLiteral("shot_progress"), int(QMetaType::Int), 0,
                                                    DeviceParamDescr::MinMax(0, 100), 0));
    }

    int getMaxConnectedNodes() override { return 2; }

    ZuAppStatus executeCommand(const QString& command, int argument) override
    {
        // Accepted without effect: frames come from produce(), not from a running state.
        if (command == QLatin1String("play") || command == QLatin1String("stop"))
            return ZuAppStatus();
        // Lets a test drive progress by hand: "report" with argument 40 reports 40 for parameter
        // 300.
        if (command == QLatin1String("report")) {
            reportParam(300, argument);
            return ZuAppStatus();
        }
        return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("Unnknown command"), QStringLiteral("Source::executeCommand"));
    }

    ZuAppStatus setNodeParamInternal(std::weak_ptr<DeviceParamDescr> parameter, const QVariant& value) override
    {
        // The base class goes first, so a refused value is not reported. The report reads the
        // value back from the parameter instead of passing on the argument, so listeners hear what
        // the parameter holds after the change.
        const ZuAppStatus status = ZuPipelineNode::setNodeParamInternal(parameter, value);
        // Like a stage: the position it reaches is reported.
        if (status.isOk() && parameter.lock()->getId() == 204)
            emit signalParamChanged(204, parameter.lock()->getValue());
        return status;
    }

    // Takes the place of a camera: the test decides when a frame is sent and gets the status of
    // the delivery back.
    ZuAppStatus produce(const std::shared_ptr<ZuImage>& image, const std::shared_ptr<ZuMediaInfo>& info)
    {
        return deliverToOutputs(image, info);
    }
};

// Keeps every frame it is given, with the thread it came on.
class Sink : public ZuPipelineNode
{
    Q_OBJECT
public:
    struct Frame
    {
        // Shared with the sender, not copied, so a sender that writes to the image afterwards
        // changes the stored frame too.
        std::shared_ptr<ZuImage> image;
        std::shared_ptr<ZuMediaInfo> info;
        // Meant for comparing with a known thread; the sink neither owns it nor keeps it alive.
        QThread* thread = nullptr;
    };

    Sink() : ZuPipelineNode(DisplayNode, Display, true, SinkClassId, QStringLiteral("Test sink"))
    {
        setName(QStringLiteral("Test sink"));
    }

    int getMaxConnectedNodes() override { return 0; }

    ZuAppStatus setImageDataInternal(std::shared_ptr<ZuImage> image, std::shared_ptr<ZuMediaInfo> info) override
    {
        // Frames may be delivered on a different thread from the one on which the test calls
        // frames() or count().
        QMutexLocker lock(&m_mutex);
        m_frames.append({image, info, QThread::currentThread()});
        return ZuAppStatus();
    }

    // Returns the list by value, so the caller can walk through it while further frames arrive.
    QList<Frame> frames() const
    {
        QMutexLocker lock(&m_mutex);
        return m_frames;
    }
    int count() const
    {
        QMutexLocker lock(&m_mutex);
        return m_frames.size();
    }

private:
    // Mutable because the const readers have to lock it.
    mutable QMutex m_mutex;
    QList<Frame> m_frames;
};

class Plugin : public QObject, public ZuNodePluginInterface
{
    Q_OBJECT
    Q_INTERFACES(ZuNodePluginInterface)
public:
    Plugin()
    {
        // The local-only entry has the source's type but passes false where the other two pass
        // true.
        m_classes = {std::make_shared<ZuNodeProxy>(ZuNodeProxy::MicroscopeNode, ZuNodeProxy::Microscope, true,
                                                   SourceClassId, QStringLiteral("Test source")),
                     std::make_shared<ZuNodeProxy>(ZuNodeProxy::DisplayNode, ZuNodeProxy::Display, true, SinkClassId,
                                                   QStringLiteral("Test sink")),
                     std::make_shared<ZuNodeProxy>(ZuNodeProxy::MicroscopeNode, ZuNodeProxy::Microscope, false,
                                                   LocalOnlyClassId, QStringLiteral("Local only"))};
    }

    ZuNodeClassList& getNodeClasses() override { return m_classes; }

    ZuAppStatus createNodeInstance(QUuid classId, std::shared_ptr<ZuPipelineNode>& node) override
    {
        // Both ids give a Source, which is told the requested id so that the node carries the
        // class it was created as. An unknown id leaves the caller's pointer untouched.
        if (classId == SourceClassId || classId == LocalOnlyClassId)
            node = std::make_shared<Source>(classId);
        else if (classId == SinkClassId)
            node = std::make_shared<Sink>();
        else
            return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("Wrong class ID"), QStringLiteral("Plugin::createNodeInstance"));
        return ZuAppStatus();
    }

private:
    ZuNodeClassList m_classes;
};

} // namespace ZuTestNodes
