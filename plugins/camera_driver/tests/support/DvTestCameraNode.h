#pragma once

#include "DeviceParamDescr.h"
#include "ZuNodePluginInterface.h"
#include "ZuPipelineNode.h"

#include <QSize>
#include <QTimer>
#include <functional>

// Lines the test nodes tell about themselves: "command <cmd>", "display created", ...
using DvTestTeller = std::function<void(const QByteArray&)>;

// A camera node for the network camera's tests, with the parameters of a server camera: the
// identity the driver keeps for itself (0, 1), capabilities 0x80 (3), a live state (4),
// exposure with limits (8), automatic exposure (10), rotation that the node refuses to change
// (15), gamma (18), live and still resolution (19, 20), image size (23), gain (24), the frame-rate limit (45), a
// parameter beyond the camera's (50), the live sizes "L_sizes" (1920 x 1080, 1280 x 720,
// 3840 x 2160 and 640 x 360, the last without a live resolution name), the video sizes
// "V_sizes" and the still size lists "S_sizes" and "FS_sizes". Every value set on it is told to
// `onSet`; a new exposure is reported back as a camera reports it.
//
// Commands, each told as "command <cmd>": "play" sends live frames of kLiveFrameSize every
// kLiveFrameMs (the first with a live record) until "stop"; "shot" sends one still of
// kStillSize unless stills are switched off; a command fails while it is refused. The state (4)
// is reported as a camera's would be.
class DvTestCameraNode : public ZuPipelineNode
{
    Q_OBJECT
public:
    static const QUuid kClassId;
    static const QSize kLiveFrameSize;
    static const QSize kStillSize;
    static constexpr int kLiveFrameMs = 50;

    explicit DvTestCameraNode(std::function<void(int, const QVariant&)> onSet = {}, DvTestTeller tell = {});

    ZuAppStatus executeCommand(const QString& command, int argument) override;
    // Tells "output <name of the node>".
    ZuAppStatus connectOutputNode(std::weak_ptr<ZuPipelineNode> node) override;
    ZuAppStatus setNodeParamInternal(std::weak_ptr<DeviceParamDescr> parameter, const QVariant& value) override;

    // Adds or replaces a description, as a test needs it.
    void describe(const DeviceParamDescr& descr, const QVariant& value);
    // Whether "shot" sends a still (the default) or leaves it to never come.
    static void setStillsSent(bool sent);
    // Whether a command ("stop", "shot") fails with the camera's reason and does nothing (live
    // video goes on, no still comes), or is carried out (the default).
    static void setRefused(const QString& command, bool refused);

private:
    void sendLiveFrame();
    void sendStill();

    std::function<void(int, const QVariant&)> m_onSet;
    DvTestTeller m_tell;
    QTimer m_liveTimer;
    bool m_recordSent = false;
};

// A display node (subtype 2) with a "Fullscreen" switch and the "Window" it reports (4: 1 shown,
// 3 its window ended, 4 its screen ended); tells "display created", "display gone" and "display fullscreen <value>".
// A server "without a screen" refuses it as the camera server does (cause code NoScreen).
class DvTestDisplayNode : public ZuPipelineNode
{
    Q_OBJECT
public:
    static const QUuid kClassId;

    explicit DvTestDisplayNode(DvTestTeller tell);
    ~DvTestDisplayNode() override;

    ZuAppStatus setNodeParamInternal(std::weak_ptr<DeviceParamDescr> parameter, const QVariant& value) override;
    ZuAppStatus setImageDataInternal(std::shared_ptr<ZuImage> image, std::shared_ptr<ZuMediaInfo> info) override;

    // Whether the server has a screen for a display node (the default).
    static void setScreen(bool screen);
    static bool hasScreen();
    // The window of the display node that lives ends, with its screen or alone: it reports
    // "Window" 4 or 3.
    static void endWindow(bool withItsScreen);

private:
    DvTestTeller m_tell;
};

// Offers the test camera node and, when asked, the test display node; with `cameraFails` the
// camera class is listed but cannot be made.
class DvTestCameraPlugin : public QObject, public ZuNodePluginInterface
{
    Q_OBJECT
    Q_INTERFACES(ZuNodePluginInterface)
public:
    DvTestCameraPlugin(bool cameraFails, std::function<void(int, const QVariant&)> onSet, DvTestTeller tell = {},
                       bool withDisplay = false);

    ZuNodeClassList& getNodeClasses() override { return m_classes; }
    ZuAppStatus createNodeInstance(QUuid classId, std::shared_ptr<ZuPipelineNode>& node) override;

private:
    bool m_cameraFails;
    std::function<void(int, const QVariant&)> m_onSet;
    DvTestTeller m_tell;
    ZuNodeClassList m_classes;
};
