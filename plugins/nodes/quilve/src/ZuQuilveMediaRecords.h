#pragma once

#include <QSize>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

class ZuImage;
class ZuMediaInfo;

// Writes the camera's own data into a record (ZuPhotoDevice::updateMediaInfo); may be empty.
using ZuCameraDataWriter = std::function<void(ZuMediaInfo&)>;

// Which live frames carry a media record: the first one, and the first after the frame size or
// the camera state changed; the frames between travel without one, so a client keeps the record
// it has. GUI thread, like the live frames' events.
class ZuQuilveLiveRecord
{
public:
    // The next frame gets a record (the camera went live, or came out of pause).
    void requestRecord() { m_needed = true; }

    // The record for a live frame of that size, null when it may go without one: a video record
    // (pixel format "RGB2", gamma 2.2) of media kind 51 with the camera's data.
    std::shared_ptr<ZuMediaInfo> recordFor(const QSize& frameSize, float frameRate, const ZuCameraDataWriter& cameraData);

private:
    QSize m_lastFrameSize;
    bool m_needed = false;
};

// The record of a still: media kind 0, named "Quilve camera snapshot", with the camera's data and
// what the still's camera parameters tell (index = camera parameter id; each value is written
// only when it is valid).
namespace ZuQuilveStillRecord {

std::shared_ptr<ZuMediaInfo> create(const ZuImage& image, const QVector<QVariant>& cameraParams,
                                    const ZuCameraDataWriter& cameraData);

} // namespace ZuQuilveStillRecord
