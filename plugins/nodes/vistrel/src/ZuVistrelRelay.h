#pragma once

#include "ZuVistrelNode.h"

#include <QRect>

class ZuVistrelWindowProcess;

// The display node of a camera server that runs without a screen of its own (ZuWindowScreen): its
// window lives in a window process on the screen the server was started on
// (ZuVistrelWindowProcess), which gets its frames and parameters. The end of that screen ends the
// window process, never the server; the node stays, shows nothing more, and says so through its
// parameter "Window" (a change notification to its client). A server started without a screen
// refuses the node: the cause of the refusal has the code ZuPipelineError::NoScreen.
//
// Parameters are taken as the in-process node takes them: Position and Size fitted to the screen
// once the window process has told its size (before that, as asked; the window fits them itself).
class ZuVistrelRelay : public ZuVistrelNode
{
    Q_OBJECT

public:
    ZuVistrelRelay();
    ~ZuVistrelRelay() override;

    ZuAppStatus setNodeParamInternal(std::weak_ptr<DeviceParamDescr> parameter, const QVariant& value) override;
    ZuAppStatus setImageDataInternal(std::shared_ptr<ZuImage> image, std::shared_ptr<ZuMediaInfo> media) override;

    ZuVistrelWindowProcess* windowProcess() const { return m_window; }

private:
    void windowShown(const QRect& screen);
    void windowEnded(int how, const QString& reason);

    QString m_display;
    ZuVistrelWindowProcess* m_window = nullptr;
    QRect m_screen;
};
