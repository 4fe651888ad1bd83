#pragma once

#include "ZuAppStatus.h"

#include <QHostAddress>
#include <QObject>
#include <memory>

class ZuRemotePipeline;

// The one control connection to the camera server whose camera is active. The camera driver and
// the remote accessory drivers share it (each through a plain pointer to the holder), so that
// all of them talk to the same server over one session. Owned by the driver plug-in; GUI thread.
class DvRemotePipelineHolder : public QObject
{
    Q_OBJECT

public:
    DvRemotePipelineHolder();
    ~DvRemotePipelineHolder() override;

    // Keeps a pipeline to the same host as it is (the port is not compared); otherwise resets and
    // drops the pipeline it holds and connects to the host. The status is the connection's.
    ZuAppStatus connectToHost(const QHostAddress& host, int controlPort);
    // Resets and drops the pipeline it holds, without signalPipelineDisconnected.
    void disconnectFromHost();
    // Empty when no pipeline is held; lock it for each use.
    std::weak_ptr<ZuRemotePipeline> getRemotePipeline() const { return m_pipeline; }

signals:
    // The server ended the session of the held pipeline (it went away or stopped answering).
    void signalPipelineDisconnected();

private:
    void release();

    std::shared_ptr<ZuRemotePipeline> m_pipeline;
};
