#pragma once

#include "ZuAppStatus.h"
#include "ZuControlDecoder.h"
#include "ZuFrameDecoder.h"

#include <QObject>
#include <memory>

class QSocketNotifier;
class ZuVistrel;

// The window process's side of a relayed display node (ZuVistrelWindowProcess has the other):
// a display node of this process (ZuVistrel), whose window is this process's, fed from the two
// channels. It applies every "set" that comes on the control channel to its node, shows every
// frame of the frame channel, and tells the relay its screen ("shown") once the window shows.
// Either channel closing ends it (closed(ExitClosed)); a channel that breaks its framing ends it
// too (closed(ExitBrokenChannel)). GUI thread.
class ZuVistrelWindowHost : public QObject
{
    Q_OBJECT

public:
    // The descriptors are the host's from now on.
    ZuVistrelWindowHost(int controlFd, int framesFd, QObject* parent = nullptr);
    ~ZuVistrelWindowHost() override;

    // Makes the node (its window shows) and tells the relay the screen; the node's failure when
    // it cannot be made.
    ZuAppStatus open();
    ZuVistrel* node() const { return m_node.get(); }

signals:
    // The window process is to end with that exit code (ZuVistrelWindowProcess::ExitCode).
    void closed(int exitCode);

private:
    void readControl();
    void readFrames();
    void showReadyFrame();
    void close(int exitCode);

    int m_controlFd;
    int m_framesFd;
    std::shared_ptr<ZuVistrel> m_node;
    QSocketNotifier* m_controlNotifier = nullptr;
    QSocketNotifier* m_framesNotifier = nullptr;
    ZuControlDecoder m_control;
    ZuFrameDecoder m_frames;
    bool m_closed = false;
};
