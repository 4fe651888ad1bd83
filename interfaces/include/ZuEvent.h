#pragma once

#include <QEvent>

// Base of every custom event of the system. It carries one untyped pointer whose ownership is
// stated by each event type; the destructor never frees it, so a receiver that owns the data
// must free it itself.
class ZuEvent : public QEvent
{
public:
    explicit ZuEvent(int type, void* data = nullptr)
        : QEvent(static_cast<QEvent::Type>(type)), m_data(data)
    {
    }
    ~ZuEvent() override = default;

    void* getData() const { return m_data; }
    void setData(void* data) { m_data = data; }

private:
    void* m_data;
};

namespace ZuEventType {
constexpr int DisplayHelp = 1001;
constexpr int DisplayStatusDialog = 1002;
constexpr int GridMode = 1003;
constexpr int TransferComplete = 1101;
constexpr int PreviewReady = 1105;
constexpr int XYMoveFinished = 1204;
constexpr int ZMoveFinished = 1205;
constexpr int FrameTransfer = 2000;
}
