#pragma once

#include "iZuVideoWriter.h"

#include <QMutex>
#include <atomic>
#include <memory>

// The kernel library's video writer for "mp4" files, on the system's FFmpeg libraries: H.264
// (libx264, "avc1") when FFmpeg has that encoder, and MPEG-4 part 2 ("mp4v"), in that order.
// Frames are converted to YUV 4:2:0; odd sizes are padded to even. Each frame stands in the slot
// of its own time at the rate given to open, the time base of the track; a frame whose slot is
// taken is left out and counted (ZuFrameSlots). The file is written through
// ZuAtomicFile (the muxer seeks back to complete its index), so it appears under its name only
// once finish has written every byte and synced it.
//
// Each call takes the writer's lock, so calls from different threads never overlap.
class ZuMp4VideoWriter : public iZuVideoWriter
{
public:
    ZuMp4VideoWriter();
    ~ZuMp4VideoWriter() override;

    ZuAppStatus open(const QString& file, const QSize& frameSize, const QPair<int, int>& frameRate, quint64 bitRate,
                     FourCC codec, int flags, const QString& compressorName) override;
    FormatTable getFormats() const override;
    bool isFormatSupported(const QString& suffix, FourCC codec) const override;
    ZuAppStatus start() override;
    ZuAppStatus finish(int flags) override;
    ZuAppStatus addFrame(ZuImage* frame, qint64 timeUs, qint64 durationUs) override;
    // Read without the writer's lock, which an encoding frame holds.
    quint64 framesInTakenSlots() const override { return m_framesInTakenSlots; }

    // The compressors the system's FFmpeg offers for "mp4", preferred first.
    static QList<Compressor> availableCompressors();

    // Limits of what open accepts.
    static constexpr int kMaxSidePx = 8192;
    static constexpr int kMaxFramesPerSecond = 1000;
    static constexpr quint64 kMinBitRate = 10000;
    static constexpr quint64 kMaxBitRate = 2000000000;

private:
    struct Session;

    mutable QMutex m_mutex;
    std::unique_ptr<Session> m_session;
    // Of the file being written or the last one: kept after finish, reset by start.
    std::atomic<quint64> m_framesInTakenSlots{0};
};
