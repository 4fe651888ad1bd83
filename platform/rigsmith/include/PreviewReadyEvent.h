#pragma once

#include "RigsmithExport.h"
#include "TransferData.h"
#include "ZuEvent.h"

#include <QSharedPointer>

// Posted to a live-view receiver for every live frame handed over (type 1105). The frame is
// either in the frame queue the event shares with its producer or, without a queue, in the
// event's own TransferData. The event also carries the producer's measured frame rate.
//
// Ownership: as TransferCompleteEvent for its own record; queued frames belong to the queue until
// popped. takeFrame() is how a receiver gets the one frame the event stands for.
class RIGSMITH_EXPORT PreviewReadyEvent : public ZuEvent
{
public:
    PreviewReadyEvent(TransferData* data, bool keepData);
    ~PreviewReadyEvent() override;

    TransferData* getTransferData() const;
    bool keepsData() const { return m_keepData; }

    const QSharedPointer<ZuFrameQueue>& getFrameQueue() const { return m_frameQueue; }
    void setFrameQueue(const QSharedPointer<ZuFrameQueue>& queue) { m_frameQueue = queue; }
    // Frames per second, 0 until the producer has measured it.
    float getFrameRate() const { return m_frameRate; }
    void setFrameRate(float frameRate) { m_frameRate = frameRate; }

    // The oldest queued frame when the event has a queue, else its own record; null when there
    // is none. The caller owns what it gets.
    TransferData* takeFrame();

private:
    bool m_keepData;
    QSharedPointer<ZuFrameQueue> m_frameQueue;
    float m_frameRate = 0.0f;
};
