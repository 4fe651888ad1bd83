/*
 * Unpacks a posted preview event into a frame that lives for the length of one signal, and keeps
 * the measured rate on the way.
 */
#include "TaLiveVideoReceiver.h"

#include "PreviewReadyEvent.h"
#include "ZuImage.h"

#include <memory>

TaLiveVideoReceiver::TaLiveVideoReceiver(QObject* parent) : QObject(parent)
{
}

void TaLiveVideoReceiver::customEvent(QEvent* event)
{
    if (event->type() != QEvent::Type(ZuEventType::PreviewReady))
        return;
    auto* ready = static_cast<PreviewReadyEvent*>(event);
    // Stored before the frame is looked at, so an event without one still updates the rate.
    m_frameRate = ready->getFrameRate();
    TransferData* data = ready->takeFrame();
    if (!data)
        return;
    const quint64 frameNumber = data->getFrameNumber();
    std::unique_ptr<ZuImage> frame(data->takeImage());
    TransferData::discard(data);
    if (frame)
        emit signalFrameReady(frame.get(), frameNumber);
}
