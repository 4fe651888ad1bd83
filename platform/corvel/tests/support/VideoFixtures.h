#pragma once

// Test videos written through the kernel library's writer and checked with FFmpeg's own tools:
// libavformat for reading back, the ffprobe program for a second opinion.

#include "FourCC.h"
#include "ZuImage.h"
#include "ZuSignalCenter.h"
#include "iZuVideoWriter.h"

#include <QFileInfo>
#include <QProcess>
#include <QSize>
#include <QStringList>
#include <memory>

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
};

// Writes frame k with levelOfFrame(k) at k / rate seconds; the status of the first failing step.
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
    for (int k = 0; k < shape.frames && status.isOk(); ++k) {
        ZuImage frame = greyFrame(shape.size, shape.channels, shape.depth, levelOfFrame(k));
        status = writer->addFrame(&frame, k * durationUs, durationUs);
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
