#pragma once

#include <QMutex>
#include <memory>

class ZuImage;
class ZuMediaInfo;

// Where the frames of a display node wait for the GUI thread when they arrive on another one (a
// stream reader's): only the newest frame waits, an older one that was not shown yet is dropped,
// so a slow screen never builds a queue. A media record that matters (of a kind other than "no
// medium") waits until a frame takes it along, even when the frame it came with is dropped.
// Any thread may put; the GUI thread takes.
class ZuVistrelFrameSlot
{
public:
    struct Waiting
    {
        std::shared_ptr<ZuImage> image;
        std::shared_ptr<ZuMediaInfo> record;
        bool hasFrame = false;
    };

    // True when the slot was empty: the caller then has the GUI thread take it.
    bool put(std::shared_ptr<ZuImage> image, std::shared_ptr<ZuMediaInfo> record);
    // What waits (hasFrame false when nothing does); the slot is empty afterwards.
    Waiting take();
    // Frames replaced before they were taken.
    quint64 dropped() const;

    // A record that the display keeps until the next frame is shown.
    static bool keepsRecord(const std::shared_ptr<ZuMediaInfo>& record);

private:
    mutable QMutex m_mutex;
    Waiting m_waiting;      // guarded by m_mutex
    quint64 m_dropped = 0;  // guarded by m_mutex
};
