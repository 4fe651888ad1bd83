#pragma once

#include "FrameData.h"
#include "ZuEvent.h"
#include "ZuImage.h"

// Carries a finished image, or a part of one, from a worker thread to an object on the GUI
// thread as a posted event (type 2000). The event owns the record's image until a receiver takes
// it with takeFrame(); an event that is dropped or destroyed untaken frees the image, so nothing
// leaks when the receiver is gone before the event is delivered.
class FrameTransferEvent : public ZuEvent
{
public:
    explicit FrameTransferEvent(const FrameData& frame)
        : ZuEvent(ZuEventType::FrameTransfer, nullptr), m_frame(frame)
    {
    }
    ~FrameTransferEvent() override { delete m_frame.image; }

    FrameTransferEvent(const FrameTransferEvent&) = delete;
    FrameTransferEvent& operator=(const FrameTransferEvent&) = delete;

    // The record as it travels; its image still belongs to the event.
    const FrameData& frame() const { return m_frame; }

    // Hands the record to the receiver, who owns its image from then on.
    FrameData takeFrame()
    {
        FrameData frame = m_frame;
        m_frame.image = nullptr;
        return frame;
    }

private:
    FrameData m_frame;
};
