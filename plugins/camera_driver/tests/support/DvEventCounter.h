#pragma once

#include "PreviewReadyEvent.h"
#include "TransferCompleteEvent.h"
#include "TransferData.h"
#include "ZuImage.h"

#include <QEvent>
#include <QList>
#include <QObject>

// Counts the frame events of one type (ZuEventType::PreviewReady or ZuEventType::TransferComplete)
// that reach it, as their receiver or as an event filter of another object (it then takes the
// events away), and keeps the frames they carry. GUI thread.
class DvEventCounter : public QObject
{
public:
    explicit DvEventCounter(int eventType) : m_type(eventType) {}
    ~DvEventCounter() override { qDeleteAll(frames); }

    int events = 0;
    QList<ZuImage*> frames;
    // Of the last PreviewReadyEvent; -1 before one came.
    float lastFrameRate = -1.0f;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != m_type)
            return false;
        take(event);
        return true;
    }

protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() == m_type)
            take(event);
    }

private:
    void take(QEvent* event)
    {
        ++events;
        TransferData* data = nullptr;
        if (m_type == ZuEventType::PreviewReady) {
            auto* ready = static_cast<PreviewReadyEvent*>(event);
            lastFrameRate = ready->getFrameRate();
            data = ready->takeFrame();
        } else {
            data = static_cast<TransferCompleteEvent*>(event)->takeTransferData();
        }
        if (data)
            frames.append(data->takeImage());
        TransferData::discard(data);
    }

    int m_type;
};
