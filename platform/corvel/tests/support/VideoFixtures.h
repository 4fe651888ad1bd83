#pragma once

// Test videos written through the kernel library's writer and checked with FFmpeg's own tools:
// libavformat for reading back, the ffprobe program for a second opinion.

#include "FourCC.h"
#include "ZuImage.h"
#include "ZuSignalCenter.h"
#include "iZuVideoWriter.h"

#include <QFileInfo>
#include <QMetaType>
#include <QProcess>
#include <QSize>
#include <QStringList>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
}

namespace VideoFixtures {

// The grey level of frame k of a test video: far enough apart to survive compression.
inline int levelOfFrame(int frame)
{
    return 16 + (frame * 37) % 224;
}

inline std::shared_ptr<iZuVideoWriter> requestWriter(const QString& path)
{
    QList<std::shared_ptr<iZuVideoWriter>> writers;
    emit ZuSignalCenter::getInstance()->signalVideoWriterRequest(path, writers);
    return writers.isEmpty() ? nullptr : writers.first();
}

inline ZuImage greyFrame(const QSize& size, int channels, ZuImage::BitDepth depth, int level)
{
    ZuImage frame(size.width(), size.height(), channels, depth);
    frame.fillColor(level / 255.0f, level / 255.0f, level / 255.0f);
    return frame;
}

struct VideoShape
{
    QSize size{64, 48};
    int frames = 10;
    int framesPerSecond = 25;
    int channels = 3;
    ZuImage::BitDepth depth = ZuImage::Depth8;
    FourCC codec;
    // When given, frame k's time in microseconds (a recording with gaps), for as many frames.
    QList<qint64> timesUs;
};

// Writes frame k with levelOfFrame(k) at k / rate seconds, or at its time of shape.timesUs; the
// status of the first failing step.
inline ZuAppStatus writeVideo(const QString& path, const VideoShape& shape)
{
    const std::shared_ptr<iZuVideoWriter> writer = requestWriter(path);
    if (!writer)
        return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("no writer"), QStringLiteral("writeVideo"));
    ZuAppStatus status = writer->open(path, shape.size, qMakePair(shape.framesPerSecond, 1), 2000000, shape.codec, 0,
                                      QString());
    if (status.isOk())
        status = writer->start();
    const qint64 durationUs = 1000000 / shape.framesPerSecond;
    const int frames = shape.timesUs.isEmpty() ? shape.frames : shape.timesUs.size();
    for (int k = 0; k < frames && status.isOk(); ++k) {
        ZuImage frame = greyFrame(shape.size, shape.channels, shape.depth, levelOfFrame(k));
        status = writer->addFrame(&frame, shape.timesUs.isEmpty() ? k * durationUs : shape.timesUs.at(k), durationUs);
    }
    const ZuAppStatus finished = writer->finish(0);
    return status.isOk() ? finished : status;
}

// What libavformat reads back: frame size, frames counted packet by packet, the frame rate and
// the codec's name.
struct ReadBack
{
    bool ok = false;
    QSize size;
    int packets = 0;
    double framesPerSecond = 0.0;
    QString codec;
};

inline ReadBack readBack(const QString& path)
{
    ReadBack result;
    AVFormatContext* demuxer = nullptr;
    if (avformat_open_input(&demuxer, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return result;
    if (avformat_find_stream_info(demuxer, nullptr) >= 0) {
        const int index = av_find_best_stream(demuxer, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (index >= 0) {
            AVStream* stream = demuxer->streams[index];
            result.size = QSize(stream->codecpar->width, stream->codecpar->height);
            result.framesPerSecond = av_q2d(stream->avg_frame_rate);
            result.codec = QString::fromLatin1(avcodec_get_name(stream->codecpar->codec_id));
            AVPacket* packet = av_packet_alloc();
            while (av_read_frame(demuxer, packet) >= 0) {
                if (packet->stream_index == index)
                    ++result.packets;
                av_packet_unref(packet);
            }
            av_packet_free(&packet);
            result.ok = true;
        }
    }
    avformat_close_input(&demuxer);
    return result;
}

// How long the file plays, in seconds, as libavformat reads its packets: from the first frame
// shown to the end of the last one. 0 when it cannot be read.
inline double playedSeconds(const QString& path)
{
    AVFormatContext* demuxer = nullptr;
    if (avformat_open_input(&demuxer, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return 0.0;
    double seconds = 0.0;
    const int index = avformat_find_stream_info(demuxer, nullptr) >= 0
                          ? av_find_best_stream(demuxer, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0)
                          : -1;
    if (index >= 0) {
        qint64 first = std::numeric_limits<qint64>::max();
        qint64 end = std::numeric_limits<qint64>::min();
        AVPacket* packet = av_packet_alloc();
        while (av_read_frame(demuxer, packet) >= 0) {
            if (packet->stream_index == index && packet->pts != AV_NOPTS_VALUE) {
                first = qMin<qint64>(first, packet->pts);
                end = qMax<qint64>(end, packet->pts + packet->duration);
            }
            av_packet_unref(packet);
        }
        av_packet_free(&packet);
        if (end > first)
            seconds = double(end - first) * av_q2d(demuxer->streams[index]->time_base);
    }
    avformat_close_input(&demuxer);
    return seconds;
}

// ffprobe's duration of the file in seconds; -1 when it gives none.
inline double probedSeconds(const QString& path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                              QStringLiteral("format=duration"), QStringLiteral("-of"),
                                              QStringLiteral("default=noprint_wrappers=1:nokey=1"), path});
    if (!ffprobe.waitForFinished(30000))
        return -1.0;
    bool ok = false;
    const double seconds = QString::fromUtf8(ffprobe.readAllStandardOutput()).trimmed().toDouble(&ok);
    return ok ? seconds : -1.0;
}

// Empty when the file plays for `seconds` within 5 %, as libavformat and ffprobe both read it;
// else what they read.
inline QString playsFor(const QString& path, double seconds)
{
    for (const double played : {playedSeconds(path), probedSeconds(path)}) {
        if (!(std::abs(played - seconds) <= 0.05 * seconds))
            return QStringLiteral("%1 s recorded, %2 s played (%3 s by libavformat, %4 s by ffprobe)")
                .arg(seconds)
                .arg(played)
                .arg(playedSeconds(path))
                .arg(probedSeconds(path));
    }
    return QString();
}

// A camera stand-in's pace: `framesPerSecond` for `seconds`, then the next part (its exposure or
// rate changed). A part of a busy computer takes each frame up to `jitterMs` after its time, by
// a fixed uneven pattern (0: on time).
struct CameraPace
{
    double framesPerSecond = 25.0;
    double seconds = 1.0;
    double jitterMs = 0.0;
};

// The capture times of the stand-in's frames in microseconds from startUs: the clock the test
// gives, so that the machine's load changes nothing. The frames of a part start at the part's
// start, one frame period apart.
inline std::vector<qint64> captureTimesUs(const QList<CameraPace>& pace, qint64 startUs = 0)
{
    std::vector<qint64> times;
    double partStart = 0.0;
    for (const CameraPace& part : pace) {
        const int frames = int(std::lround(part.framesPerSecond * part.seconds));
        for (int k = 0; k < frames; ++k) {
            const double lateSeconds = part.jitterMs * 1e-3 * ((k * 37) % 100) / 100.0;
            times.push_back(startUs + qint64(std::llround((partStart + k / part.framesPerSecond + lateSeconds) * 1e6)));
        }
        partStart += part.seconds;
    }
    return times;
}

// The time the stand-in recorded: its parts one after the other.
inline double recordedSeconds(const QList<CameraPace>& pace)
{
    double seconds = 0.0;
    for (const CameraPace& part : pace)
        seconds += part.seconds;
    return seconds;
}

// ffprobe's count of decoded frames, size and frame rate ("25/1"), as "frames,width,height,rate".
inline QString probe(const QString& path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                   QStringLiteral("-select_streams"), QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                   QStringLiteral("stream=nb_read_frames,width,height,r_frame_rate"), QStringLiteral("-of"),
                   QStringLiteral("default=noprint_wrappers=1"), path});
    if (!ffprobe.waitForFinished(30000))
        return QStringLiteral("ffprobe did not finish");
    QStringList fields;
    const QStringList lines = QString::fromUtf8(ffprobe.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString& key : {QStringLiteral("nb_read_frames="), QStringLiteral("width="), QStringLiteral("height="),
                               QStringLiteral("r_frame_rate=")}) {
        for (const QString& line : lines) {
            if (line.startsWith(key))
                fields << line.mid(key.size()).trimmed();
        }
    }
    return fields.join(QLatin1Char(','));
}

} // namespace VideoFixtures

Q_DECLARE_METATYPE(VideoFixtures::CameraPace)
