#pragma once

#include "ZuAppStatus.h"

#include <QSize>
#include <QString>
#include <memory>
#include <vector>

class ZuImage;

// Reads the frames of a video file by number, decoding on demand with the system's FFmpeg
// libraries. Frame n is the n-th frame in presentation order; reading frame n + 1 after frame n
// decodes on, any other frame seeks to the key frame before it first. Frames come as 8-bit RGB.
//
// Nothing is trusted from the file before it is bounded: sizes beyond kMaxSidePx and frame counts
// beyond kMaxFrames are refused at open. One thread at a time.
class ZuVideoReader
{
public:
    static constexpr int kMaxSidePx = 16384;
    static constexpr qint64 kMaxFrames = 100000000;

    ZuVideoReader();
    ~ZuVideoReader();
    ZuVideoReader(const ZuVideoReader&) = delete;
    ZuVideoReader& operator=(const ZuVideoReader&) = delete;

    // Opens the file's first video stream.
    ZuAppStatus open(const QString& path);

    QSize frameSize() const { return m_frameSize; }
    qint64 frameCount() const { return m_frameCount; }
    double frameRate() const { return m_frameRate; }

    // Frame number frame (0 .. frameCount() - 1); the caller owns it. Null, with the status saying
    // why, when it cannot be decoded.
    std::unique_ptr<ZuImage> readFrame(qint64 frame, ZuAppStatus& status);

private:
    struct Decoder;

    // Presentation time of a frame number in the stream's time base.
    qint64 timeOfFrame(qint64 frame) const;

    std::unique_ptr<Decoder> m_decoder;
    QSize m_frameSize;
    qint64 m_frameCount = 0;
    double m_frameRate = 0.0;
    // Presentation times of the frames when the file indexes its samples, else empty (then frames
    // are taken to follow at the frame rate).
    std::vector<qint64> m_frameTimes;
};
