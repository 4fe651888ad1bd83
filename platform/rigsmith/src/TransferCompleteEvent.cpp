/*
 * Carries transferred data in an event and frees it with the event, unless keepData was set or a
 * receiver took it first.
 */
#include "TransferCompleteEvent.h"

#include "TransferData.h"

TransferCompleteEvent::TransferCompleteEvent(TransferData* data, bool keepData)
    : ZuEvent(ZuEventType::TransferComplete, data), m_keepData(keepData)
{
}

TransferCompleteEvent::~TransferCompleteEvent()
{
    if (!m_keepData)
        TransferData::discard(takeTransferData());
}

TransferData* TransferCompleteEvent::getTransferData() const
{
    return static_cast<TransferData*>(getData());
}

TransferData* TransferCompleteEvent::takeTransferData()
{
    TransferData* data = getTransferData();
    // Emptied so that the destructor finds nothing left to discard.
    setData(nullptr);
    return data;
}
