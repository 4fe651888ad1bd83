/*
 * Decodes single video frames by number through FFmpeg. open checks the file and builds a table of
 * frame times from the container's index; readFrame turns a number into a time, seeks or decodes
 * on to it, and converts the picture to 8-bit RGB. The Decoder keeps the position between calls,
 * so stepping forward is cheap and jumping back costs a seek. A successful open has to come before
 * readFrame.
 */
#include "ZuVideoReader.h"

#include "FfmpegStatus.h"
#include "VideoFrameConverter.h"
#include "ZuImage.h"
#include "ZuImageFile.h"

#include <QFile>
#include <algorithm>
#include <cmath>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

// A frame is an image read from a file like any other: the side limit keeps it within the budget.
static_assert(qint64(ZuVideoReader::kMaxSidePx) * ZuVideoReader::kMaxSidePx <= ZuImageFile::kMaxPixels,
              "video frames may be larger than image files");

namespace {

const char* const kSourceOpen = "ZuVideoReader::open";
const char* const kSourceRead = "ZuVideoReader::readFrame";
// Frames ahead of the last one read that are reached by decoding on rather than by seeking.
constexpr qint64 kDecodeAheadFrames = 16;

} // namespace

// Owns the FFmpeg objects of one open file and its decoding position.
struct ZuVideoReader::Decoder
{
    AVFormatContext* demuxer = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    VideoFrameConverter converter;
    // Belongs to the demuxer and is released with it, so the destructor does not free it.
    AVStream* stream = nullptr;
    // Set once the file has run out of packets and the decoder is only giving back the frames it
    // still holds.
    bool draining = false;
    // Number of the frame readFrame last returned, or -1 when the position is unknown and the next
    // read must seek.
    qint64 lastFrame = -1;

    ~Decoder()
    {
        // These functions accept null pointers, so a decoder that open abandoned halfway can be
        // destroyed too.
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        avformat_close_input(&demuxer);
    }

    // The next frame in presentation order into `frame`: 0, AVERROR_EOF at the end, or an error.
    int pull()
    {
        // A decoder may need several packets before it gives a frame, so packets are fed until one
        // comes out.
        for (;;) {
            const int received = avcodec_receive_frame(codec, frame);
            if (received != AVERROR(EAGAIN))
                return received;
            if (draining)
                return AVERROR_EOF;
            const int read = av_read_frame(demuxer, packet);
            if (read == AVERROR_EOF) {
                draining = true;
                // A null packet tells the decoder that no more input follows, which makes it
                // release its delayed frames.
                avcodec_send_packet(codec, nullptr);
                continue;
            }
            if (read < 0)
                return read;
            // Packets of other streams, such as sound, are read past; they still have to be
            // released below.
            const int sent = packet->stream_index == stream->index ? avcodec_send_packet(codec, packet) : 0;
            av_packet_unref(packet);
            // Invalid data costs only the packet concerned, and decoding goes on with the next
            // one.
            if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_INVALIDDATA)
                return sent;
        }
    }

    int seek(qint64 time)
    {
        // Backward lands on a key frame at or before the time, since decoding can only start
        // there. The caller has to decode forward to the frame it wants.
        const int sought = av_seek_frame(demuxer, stream->index, time, AVSEEK_FLAG_BACKWARD);
        // Without the flush, frames from the old position would still come out after the jump, and
        // a drained decoder would accept no packets.
        avcodec_flush_buffers(codec);
        draining = false;
        lastFrame = -1;
        return sought;
    }
};

ZuVideoReader::ZuVideoReader() = default;

ZuVideoReader::~ZuVideoReader() = default;

ZuAppStatus ZuVideoReader::open(const QString& path)
{
    // Kept local until all checks have passed: an early return frees it, and a video opened before
    // stays usable.
    auto decoder = std::make_unique<Decoder>();
    const QByteArray name = QFile::encodeName(path);
    int result = avformat_open_input(&decoder->demuxer, name.constData(), nullptr, nullptr);
    if (result < 0)
        return FfmpegStatus::failure(QStringLiteral("Cannot open the video %1: %2").arg(path, FfmpegStatus::text(result)), kSourceOpen);
    result = avformat_find_stream_info(decoder->demuxer, nullptr);
    if (result < 0)
        return FfmpegStatus::failure(QStringLiteral("Cannot read the video %1: %2").arg(path, FfmpegStatus::text(result)), kSourceOpen);
    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(decoder->demuxer, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (index < 0 || !codec)
        return FfmpegStatus::failure(QStringLiteral("The file %1 holds no video that can be decoded").arg(path), kSourceOpen);
    AVStream* stream = decoder->demuxer->streams[index];
    const AVCodecParameters* parameters = stream->codecpar;
    if (parameters->width < 1 || parameters->height < 1 || parameters->width > kMaxSidePx
        || parameters->height > kMaxSidePx)
        return FfmpegStatus::failure(QStringLiteral("The video %1 has a frame size of %2 x %3")
                           .arg(path)
                           .arg(parameters->width)
                           .arg(parameters->height),
                       kSourceOpen);
    AVRational rate = stream->avg_frame_rate.num > 0 && stream->avg_frame_rate.den > 0 ? stream->avg_frame_rate
                                                                                          : stream->r_frame_rate;
    // timeOfFrame and readFrame divide by this rate, so zero must not get through.
    if (rate.num <= 0 || rate.den <= 0 || av_q2d(rate) > 10000.0)
        return FfmpegStatus::failure(QStringLiteral("The video %1 has no usable frame rate").arg(path), kSourceOpen);

    decoder->stream = stream;
    decoder->codec = avcodec_alloc_context3(codec);
    decoder->frame = av_frame_alloc();
    decoder->packet = av_packet_alloc();
    if (!decoder->codec || !decoder->frame || !decoder->packet
        || avcodec_parameters_to_context(decoder->codec, parameters) < 0)
        return FfmpegStatus::failure(QStringLiteral("No memory to decode %1").arg(path), kSourceOpen);
    // As many decoding threads as the decoder finds useful: a video stepped frame by frame (an
    // export) is decoded on as fast as the frames are taken.
    decoder->codec->thread_count = 0;
    result = avcodec_open2(decoder->codec, codec, nullptr);
    if (result < 0)
        return FfmpegStatus::failure(QStringLiteral("Cannot decode %1: %2").arg(path, FfmpegStatus::text(result)), kSourceOpen);

    std::vector<qint64> times;
    const int entries = avformat_index_get_entries_count(stream);
    for (int i = 0; i < entries && qint64(times.size()) < kMaxFrames; ++i) {
        const AVIndexEntry* entry = avformat_index_get_entry(stream, i);
        // Discarded entries are never shown; counting them would shift the number of each later
        // frame.
        if (entry && !(entry->flags & AVINDEX_DISCARD_FRAME))
            times.push_back(entry->timestamp);
    }
    // The position in this table is the frame number, so the times have to ascend.
    std::sort(times.begin(), times.end());
    qint64 count = qint64(times.size());
    // Without an index the container's own count is used, or else duration times rate: 10 s at 25
    // frames per second gives 250. An unknown duration is negative, becomes 0 and is refused
    // below.
    if (count == 0)
        count = stream->nb_frames > 0 ? stream->nb_frames
                                      : qint64(std::llround(av_q2d(stream->time_base) * qMax<int64_t>(0, stream->duration)
                                                            * av_q2d(rate)));
    if (count < 1 || count > kMaxFrames)
        return FfmpegStatus::failure(QStringLiteral("The video %1 has %2 frames").arg(path).arg(count), kSourceOpen);

    m_decoder = std::move(decoder);
    m_frameSize = QSize(parameters->width, parameters->height);
    m_frameRate = av_q2d(rate);
    m_frameCount = count;
    m_frameTimes = std::move(times);
    // Sample times in the index are decode times; presentation follows by the decoder's delay,
    // which the first frame shows.
    if (!m_frameTimes.empty()) {
        // Decodes the first frame to measure the delay. With index times 0, 512, 1024 and a first
        // frame shown at 1024, the table becomes 1024, 1536, 2048. If the trial fails, the times
        // stay as they are.
        const qint64 firstDecodeTime = m_frameTimes.front();
        if (m_decoder->seek(firstDecodeTime) >= 0 && m_decoder->pull() == 0) {
            const qint64 shown = m_decoder->frame->best_effort_timestamp;
            if (shown != AV_NOPTS_VALUE)
                for (qint64& time : m_frameTimes)
                    time += shown - firstDecodeTime;
        }
        // The trial decode moved the position, so go back to the start.
        m_decoder->seek(m_frameTimes.front());
    }
    return ZuAppStatus();
}

// Returns the time in units of the stream's time base. Beyond the table it assumes an even rate:
// frame 50 at 25 frames per second and a base of 1/12800 lies 25600 after the start.
qint64 ZuVideoReader::timeOfFrame(qint64 frame) const
{
    if (frame < qint64(m_frameTimes.size()))
        return m_frameTimes[size_t(frame)];
    const AVStream* stream = m_decoder->stream;
    const qint64 start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    return start + qint64(std::llround(frame / m_frameRate / av_q2d(stream->time_base)));
}

// Returns null with the reason in status on failure. On success the image has the frame size found
// by open, even if the decoded picture differs from it.
std::unique_ptr<ZuImage> ZuVideoReader::readFrame(qint64 frame, ZuAppStatus& status)
{
    if (!m_decoder) {
        status = FfmpegStatus::failure(QStringLiteral("No video is open"), kSourceRead);
        return nullptr;
    }
    if (frame < 0 || frame >= m_frameCount) {
        status = FfmpegStatus::failure(QStringLiteral("Frame %1 is outside 0 .. %2").arg(frame).arg(m_frameCount - 1), kSourceRead);
        return nullptr;
    }
    Decoder& d = *m_decoder;
    const qint64 target = timeOfFrame(frame);
    // The first frame shown after the middle between the frame before and this one: frames of a
    // recording stand at their own times, with gaps, so the distance to the frame before is the
    // file's own, not one period of its average rate.
    const qint64 halfFrame = qMax<qint64>(0, qint64(0.5 / m_frameRate / av_q2d(d.stream->time_base)));
    // With the frame before at 1000 and this one at 1500, frames from 1251 on are accepted. The
    // minimum keeps the bound from passing the target when both times are equal. Frame 0 and files
    // without a table use half an average period instead.
    const qint64 earliest = frame > 0 && frame < qint64(m_frameTimes.size())
                                ? qMin(target, timeOfFrame(frame - 1) + (target - timeOfFrame(frame - 1)) / 2 + 1)
                                : target - halfFrame;
    // After frame 10, frames 11 to 26 are reached by decoding on. Frame 27, an earlier frame or
    // frame 10 again needs a seek.
    if (d.lastFrame < 0 || frame <= d.lastFrame || frame - d.lastFrame > kDecodeAheadFrames)
        d.seek(target);
    for (;;) {
        const int pulled = d.pull();
        if (pulled < 0) {
            status = FfmpegStatus::failure(QStringLiteral("Frame %1 cannot be decoded: %2").arg(frame).arg(FfmpegStatus::text(pulled)),
                             kSourceRead);
            // The position is no longer known after an error, so the next read is made to seek.
            d.lastFrame = -1;
            return nullptr;
        }
        const qint64 shown = d.frame->best_effort_timestamp;
        // After a seek, decoding starts at an earlier key frame, and the frames before the wanted
        // one are thrown away here. A frame without a time cannot be compared and is taken as it
        // is.
        if (shown != AV_NOPTS_VALUE && shown < earliest)
            continue;
        break;
    }
    // The conversion below writes every pixel.
    auto image = std::make_unique<ZuImage>(ZuImage::uninitialized(m_frameSize.width(), m_frameSize.height(), 3, ZuImage::Depth8));
    AVFrame* picture = VideoFrameConverter::borrow(*image, AV_PIX_FMT_RGB24);
    const int converted = picture ? d.converter.convert(*d.frame, d.frame->width, d.frame->height, *picture,
                                                       m_frameSize.width(), m_frameSize.height())
                                 : AVERROR(ENOMEM);
    // Releases only the frame wrapped around the image; the pixels stay with image, which is
    // returned. It runs before the error check so that both paths release it.
    av_frame_free(&picture);
    if (converted < 0) {
        status = FfmpegStatus::failure(QStringLiteral("Frame %1 has a pixel format that cannot be converted").arg(frame), kSourceRead);
        return nullptr;
    }
    d.lastFrame = frame;
    status = ZuAppStatus();
    return image;
}
