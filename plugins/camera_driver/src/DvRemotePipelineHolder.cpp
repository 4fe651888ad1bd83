#include "DvRemotePipelineHolder.h"

#include "ZuRemotePipeline.h"

DvRemotePipelineHolder::DvRemotePipelineHolder() : QObject(nullptr)
{
}

DvRemotePipelineHolder::~DvRemotePipelineHolder()
{
    release();
}

ZuAppStatus DvRemotePipelineHolder::connectToHost(const QHostAddress& host, int controlPort)
{
    if (m_pipeline && m_pipeline->getHostAddress() == host)
        return ZuAppStatus();
    release();
    const ZuAppStatus status = ZuRemotePipeline::createRemotePipeline(host, controlPort, m_pipeline);
    if (m_pipeline)
        connect(m_pipeline.get(), &ZuRemotePipeline::signalDisconnectedFromHost, this,
                &DvRemotePipelineHolder::signalPipelineDisconnected);
    return status;
}

void DvRemotePipelineHolder::disconnectFromHost()
{
    release();
}

void DvRemotePipelineHolder::release()
{
    if (!m_pipeline)
        return;
    disconnect(m_pipeline.get(), nullptr, this, nullptr);
    // The pipeline may outlive this call (a call of its own still running keeps it): whatever it
    // reports from now on is no longer this holder's.
    const std::shared_ptr<ZuRemotePipeline> pipeline = std::move(m_pipeline);
    m_pipeline.reset();
    pipeline->resetPipeline();
}
