#pragma once

#include "ZuPipelineNode.h"

#include <QRect>
#include <QUuid>

// What the display node is, wherever its window lives: the node class, its parameters and their
// messages, and the rule of one display node per process. ZuVistrel shows the window in this
// process; ZuVistrelRelay, in a camera server that runs without a screen of its own, has it shown
// by a window process on the screen the server was started on (ZuWindowScreen).
//
// Threads: the GUI thread, as every node; frames may come on any thread.
class ZuVistrelNode : public ZuPipelineNode
{
    Q_OBJECT

public:
    enum Param { ParamPosition = 0, ParamSize = 1, ParamFullscreen = 2, ParamZoom = 3, ParamWindow = 4 };
    // What the window is doing (parameter "Window", reported by the node, never set by a client):
    // WindowEnded when the window's process ended while its screen stayed (killed, crashed),
    // WindowScreenEnded when the screen under it ended.
    enum WindowState { WindowOpening = 0, WindowShown = 1, WindowNoScreen = 2, WindowEnded = 3, WindowScreenEnded = 4 };

    static const QUuid kClassId;
    static QString classDescription() { return QStringLiteral("ZuGsEditor display window node"); }
    // The window before any parameter moved it.
    static const QRect kInitialGeometry;

    ~ZuVistrelNode() override;

    // A sink: it hands frames to nobody.
    int getMaxConnectedNodes() override { return 0; }
    // Node parameter messages; the node has no commands.
    ZuAppStatus setControlData(const QJsonObject& message) override;

protected:
    // Throws (ZuAppStatus from `source`) while another display node of this process lives.
    explicit ZuVistrelNode(const QString& source);
    void addParameters(WindowState window);
    // The value a Position or Size takes on `screen` (unchanged when the screen is not known):
    // the window stays on it (ZuVistrelWindowBounds).
    static QVariant fittedValue(int id, const QVariant& value, const QSize& windowSize, const QRect& screen);
    // The descriptor of a parameter a client sets, when it is there and the value fits it; null
    // with `status` saying why not (`source` names the operation).
    static std::shared_ptr<DeviceParamDescr> checkedParameter(const std::weak_ptr<DeviceParamDescr>& parameter,
                                                              const QVariant& value, const QString& source,
                                                              ZuAppStatus& status);
    // The failure for a parameter the node does not take (`source` names the operation): one it
    // does not know, or "Window", which it reports and nobody sets.
    static ZuAppStatus notTaken(const DeviceParamDescr& parameter, const QString& source);
};
