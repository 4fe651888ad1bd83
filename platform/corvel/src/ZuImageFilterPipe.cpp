/*
 * Passes frames on through a bounded queue: a push stores the frame and posts one deliverNext
 * call, which emits the oldest frame later from the event loop.
 */
#include "ZuImageFilterPipe.h"

#include "ZuImage.h"

#include <QMetaMethod>

ZuImageFilterPipe::ZuImageFilterPipe(QObject* parent) : QObject(parent) {}

ZuImageFilterPipe::~ZuImageFilterPipe()
{
    // Frames still waiting belong to the pipe.
    for (const FrameData& data : qAsConst(m_pending))
        delete data.image;
}

bool ZuImageFilterPipe::canProcess() const
{
    return m_pending.size() < kMaxPending;
}

bool ZuImageFilterPipe::pushImageToInput(const FrameData& aData)
{
    // On false the image stays the caller's; on true the pipe has taken it over.
    if (!aData.image || !canProcess())
        return false;
    m_pending.enqueue(aData);
    QMetaObject::invokeMethod(this, &ZuImageFilterPipe::deliverNext, Qt::QueuedConnection);
    return true;
}

void ZuImageFilterPipe::deliverNext()
{
    if (m_pending.isEmpty())
        return;
    const FrameData data = m_pending.dequeue();
    // Without a receiver nobody would take the image over, so it is deleted here.
    if (!isSignalConnected(QMetaMethod::fromSignal(&ZuImageFilterPipe::signalImageProcessed))) {
        delete data.image;
        return;
    }
    emit signalImageProcessed(data);
}
