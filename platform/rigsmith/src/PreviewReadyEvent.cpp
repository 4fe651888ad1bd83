/*
 * Carries a preview frame that the receiver collects with takeFrame; a frame left in the event is
 * discarded with it unless keepData was set.
 */
#include "PreviewReadyEvent.h"

PreviewReadyEvent::PreviewReadyEvent(TransferData* data, bool keepData)
    : ZuEvent(ZuEventType::PreviewReady, data), m_keepData(keepData)
{
}

PreviewReadyEvent::~PreviewReadyEvent()
{
    if (!m_keepData)
        TransferData::discard(getTransferData());
}

TransferData* PreviewReadyEvent::getTransferData() const
{
    return static_cast<TransferData*>(getData());
}

TransferData* PreviewReadyEvent::takeFrame()
{
    // With a queue the frame comes from there, and the event's own data stays untouched.
    if (m_frameQueue)
        return m_frameQueue->pop();
    TransferData* data = getTransferData();
    // The caller owns the frame now; the destructor must not find it.
    setData(nullptr);
    return data;
}
