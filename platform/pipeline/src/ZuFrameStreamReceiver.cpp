/*
 * Controls a receiving worker that lives on its own thread. Settings are collected here and travel
 * as one copy with connectToSender(), so a callback, limit or timeout set later counts from the
 * next connect. Opening is posted, closing waits for the worker, and the worker's signals are
 * passed on through this object.
 */
#include "ZuFrameStreamReceiver.h"

#include "ZuFrameReceiverWorker.h"
#include "ZuIoThread.h"

ZuFrameStreamReceiver::ZuFrameStreamReceiver(QObject* parent)
    : QObject(parent),
      m_thread(std::make_unique<ZuIoThread>(QStringLiteral("ZuStreamReceiver"))),
      m_worker(new ZuFrameReceiverWorker)
{
    // Signals from the worker's thread arrive here queued, and a queued ZuAppStatus argument needs
    // a registered type.
    qRegisterMetaType<ZuAppStatus>();
    connect(m_worker, &ZuFrameReceiverWorker::signalConnected, this, &ZuFrameStreamReceiver::signalConnected);
    connect(m_worker, &ZuFrameReceiverWorker::signalDisconnected, this, &ZuFrameStreamReceiver::signalDisconnected);
    m_thread->start(m_worker);
}

ZuFrameStreamReceiver::~ZuFrameStreamReceiver()
{
    ZuFrameReceiverWorker* worker = m_worker;
    // The worker shuts its connection on its own thread before stop() deletes it; m_worker is
    // invalid after this.
    m_thread->stop([worker] { worker->shut(ZuAppStatus(), false); });
}

void ZuFrameStreamReceiver::setFrameCallback(FrameCallback callback)
{
    m_callback = std::move(callback);
}

void ZuFrameStreamReceiver::setProgressCallback(ProgressCallback callback)
{
    m_progressCallback = std::move(callback);
}

void ZuFrameStreamReceiver::setLimits(const ZuFrameLimits& limits)
{
    m_limits = limits;
}

void ZuFrameStreamReceiver::setStallTimeoutMs(int timeoutMs)
{
    m_stallTimeoutMs = timeoutMs;
}

void ZuFrameStreamReceiver::connectToSender(const QHostAddress& host, quint16 port, int timeoutMs)
{
    ZuFrameReceiverWorker::Settings settings;
    settings.callback = m_callback;
    settings.progressCallback = m_progressCallback;
    settings.limits = m_limits;
    settings.stallTimeoutMs = m_stallTimeoutMs;
    ZuFrameReceiverWorker* worker = m_worker;
    m_thread->post([worker, host, port, timeoutMs, settings] { worker->open(host, port, timeoutMs, settings); });
}

void ZuFrameStreamReceiver::disconnectFromSender()
{
    ZuFrameReceiverWorker* worker = m_worker;
    // Waits behind an open() posted earlier, so that one cannot connect after this returns.
    // Calling it on the worker's thread would deadlock.
    m_thread->run([worker] { worker->shut(ZuAppStatus(), false); });
}

bool ZuFrameStreamReceiver::isConnected() const
{
    return m_worker->m_connected;
}

quint64 ZuFrameStreamReceiver::framesReceived() const
{
    return m_worker->m_framesReceived;
}
