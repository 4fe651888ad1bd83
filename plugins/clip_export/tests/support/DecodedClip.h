/*
 * Lets a test compare the frames of a written video with those it should hold. decode yields a
 * list in the order the decoder delivers the pictures, expected builds the list to compare it
 * with, and toString prints a frame where they differ.
 */
#pragma once

// Every frame of a video file decoded with FFmpeg's own libraries, as the number it shows
// (NumberedFrames) and its presentation time in seconds.

#include "NumberedFrames.h"

#include <QFile>
#include <QList>
#include <QPair>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace DecodedClip {

// The defaults of -1 lie outside what a decoded picture can give as its number. Times compare with
// a tolerance of a microsecond, because one side comes from a stream's time base and the other
// from a division.
struct Frame
{
    int number = -1;
    double seconds = -1.0;
    bool operator==(const Frame& other) const { return number == other.number && qAbs(seconds - other.seconds) < 1e-6; }
};

// Returns an empty list when the file cannot be opened or has no video stream that can be decoded.
inline QList<Frame> decode(const QString& path)
{
    QList<Frame> frames;
    AVFormatContext* demuxer = nullptr;
    // On failure FFmpeg frees the context itself, so nothing is left to close.
    if (avformat_open_input(&demuxer, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return frames;
    const AVCodec* codec = nullptr;
    const int index = avformat_find_stream_info(demuxer, nullptr) >= 0
        ? av_find_best_stream(demuxer, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0)
        : -1;
    AVCodecContext* decoder = index >= 0 && codec ? avcodec_alloc_context3(codec) : nullptr;
    if (!decoder || avcodec_parameters_to_context(decoder, demuxer->streams[index]->codecpar) < 0
        || avcodec_open2(decoder, codec, nullptr) < 0) {
        // Accepts a null decoder, so all three failures above can share this exit.
        avcodec_free_context(&decoder);
        avformat_close_input(&demuxer);
        return frames;
    }
    const AVRational timeBase = demuxer->streams[index]->time_base;
    AVPacket* packet = av_packet_alloc();
    AVFrame* picture = av_frame_alloc();
    SwsContext* converter = nullptr;
    std::vector<uchar> rgb;
    // One packet may yield no picture or several, so this takes pictures until the decoder wants
    // more input or has ended.
    auto receive = [&]() {
        while (avcodec_receive_frame(decoder, picture) == 0) {
            const QSize size(picture->width, picture->height);
            converter = sws_getCachedContext(converter, size.width(), size.height(), AVPixelFormat(picture->format),
                                             size.width(), size.height(), AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr,
                                             nullptr, nullptr);
            // Rows are packed without padding, so the stride is width * 3: 3840 bytes for 1280
            // pixels.
            rgb.assign(size_t(size.width()) * size.height() * 3, 0);
            uint8_t* planes[4] = {rgb.data(), nullptr, nullptr, nullptr};
            const int strides[4] = {size.width() * 3, 0, 0, 0};
            sws_scale(converter, picture->data, picture->linesize, 0, size.height(), planes, strides);
            frames << Frame{NumberedFrames::readNumber(rgb.data(), size.width() * 3, size),
                            double(picture->best_effort_timestamp) * av_q2d(timeBase)};
        }
    };
    while (av_read_frame(demuxer, packet) >= 0) {
        if (packet->stream_index == index)
            avcodec_send_packet(decoder, packet);
        av_packet_unref(packet);
        receive();
    }
    // A null packet starts the flush; without it the pictures the decoder holds back for
    // reordering would be missing from the end.
    avcodec_send_packet(decoder, nullptr);
    receive();
    sws_freeContext(converter);
    av_frame_free(&picture);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&demuxer);
    return frames;
}

// Frames numbered first, first ± 1, ... at 0, 1, 2 ... frame durations.
inline QList<Frame> expected(int first, int last, int framesPerSecond)
{
    // Counts down when last is below first: expected(5, 3, 25) gives 5 at 0 s, 4 at 0.04 s and 3
    // at 0.08 s. Equal ends give one frame.
    QList<Frame> frames;
    const int step = last < first ? -1 : 1;
    for (int n = first, k = 0;; n += step, ++k) {
        frames << Frame{n, double(k) / framesPerSecond};
        if (n == last)
            break;
    }
    return frames;
}

// How QCOMPARE names a frame.
inline char* toString(const Frame& frame)
{
    // Qt Test releases the string with delete[], so it must be a qstrdup copy.
    return qstrdup(QStringLiteral("#%1 at %2 s").arg(frame.number).arg(frame.seconds).toLatin1().constData());
}

} // namespace DecodedClip
