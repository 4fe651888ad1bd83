/*
 * Encodes images into an mp4 file through FFmpeg, one file at a time. open checks the request and
 * stores it in a new Session, start builds the encoder, the muxer and the output file, addFrame
 * converts and encodes one image, and finish flushes the encoder, writes the trailer and commits.
 * Packets pass from the encoder through drain to the muxer, whose bytes reach the ZuAtomicFile
 * through the Session's two I/O callbacks. Once converting, encoding or writing a frame has
 * failed, the Session keeps that status in failed and later frames get it back at once.
 */
#include "ZuMp4VideoWriter.h"

#include "ZuAtomicFile.h"
#include "ZuFileError.h"
#include "FfmpegStatus.h"
#include "VideoFrameConverter.h"
#include "ZuFrameSlots.h"
#include "ZuImage.h"

#include <QFileInfo>
#include <QMutexLocker>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

namespace {

constexpr char kSuffix[] = "mp4";
constexpr int kIoBufferBytes = 1 << 16;

// The room a recording keeps for its finish: what the encoder still holds (its look-ahead, frame
// threads and reordering: fewer than kHeldFrames frames, each at most kFrameBytesFactor times the
// average of the bit rate, never more than a raw frame), the muxer's buffer, the index (at most
// kIndexBytesPerFrame per frame) and a fixed part for the rest of the trailer.
constexpr int kHeldFrames = 48;
constexpr double kFrameBytesFactor = 3.0;
constexpr qint64 kIndexBytesPerFrame = 32;
constexpr qint64 kTrailerBytes = 1 << 20;

// The 16-bit names stand for the byte order of the machine. Any channel count but 1, 3 and 4 gives
// AV_PIX_FMT_NONE, which addFrame refuses.
AVPixelFormat sourceFormat(const ZuImage& image)
{
    const bool deep = image.getBitDepth() == ZuImage::Depth16;
    switch (image.getChannelNum()) {
    case 1: return deep ? AV_PIX_FMT_GRAY16 : AV_PIX_FMT_GRAY8;
    case 3: return deep ? AV_PIX_FMT_RGB48 : AV_PIX_FMT_RGB24;
    case 4: return deep ? AV_PIX_FMT_RGBA64 : AV_PIX_FMT_RGBA;
    default: return AV_PIX_FMT_NONE;
    }
}

// The encoder behind each compressor code.
const AVCodec* encoderFor(FourCC code)
{
    // Asked for by name, so another H.264 encoder in FFmpeg does not count: start sets the
    // "preset" option, which belongs to libx264.
    if (code == FourCC("avc1"))
        return avcodec_find_encoder_by_name("libx264");
    if (code == FourCC("mp4v"))
        return avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    return nullptr;
}

// Copies the last real column and row into the padding, so that the padded edge does not bleed
// a dark seam into the picture when it is scaled.
void fillPadding(AVFrame& frame, int width, int height)
{
    // Only the luma plane needs this: a picture 5 wide is padded to 6, and 4:2:0 has 3 chroma
    // columns for either width.
    uint8_t* luma = frame.data[0];
    const int stride = frame.linesize[0];
    if (width < frame.width) {
        for (int y = 0; y < height; ++y)
            luma[y * stride + width] = luma[y * stride + width - 1];
    }
    // Runs after the column pass and copies the padded width, so the corner pixel is filled too.
    if (height < frame.height)
        std::copy(luma + (height - 1) * stride, luma + (height - 1) * stride + frame.width, luma + height * stride);
}

} // namespace

// The state of one file from start to finish.
struct ZuMp4VideoWriter::Session
{
    // What open accepted.
    QString path;
    QSize frameSize;
    AVRational frameRate{0, 1};
    quint64 bitRate = 0;
    FourCC codec;
    bool opened = false;

    // What start built.
    std::unique_ptr<ZuAtomicFile> file;
    AVIOContext* io = nullptr;
    AVFormatContext* muxer = nullptr;
    AVCodecContext* encoder = nullptr;
    AVStream* stream = nullptr;
    AVFrame* picture = nullptr;
    AVPacket* packet = nullptr;
    VideoFrameConverter converter;
    ZuFrameSlots frameSlots;
    // Counts the frames the encoder took, not those left out for a taken slot; roomToFinish sizes
    // the index by it.
    qint64 frames = 0;
    bool started = false;
    // Once set it ends the recording: addFrame returns it for each later frame, and finish then
    // commits nothing, except for a full disk when the caller passes kFinishWhatFits.
    ZuAppStatus failed;
    // The disk has room only to finish: failed holds the refusal (kDiskFullCode).
    bool full = false;

    ~Session() { release(); }

    // Frees what start built but keeps what open accepted, so start can be tried again after a
    // failure. The order matters: the muxer refers to io, and io holds a bare pointer to file, so
    // the file goes last.
    void release()
    {
        av_packet_free(&packet);
        av_frame_free(&picture);
        avcodec_free_context(&encoder);
        if (muxer) {
            // The I/O context belongs to the Session and is freed below, so the muxer must not
            // keep a pointer to it.
            muxer->pb = nullptr;
            avformat_free_context(muxer);
            muxer = nullptr;
        }
        if (io) {
            // The buffer is freed through io, not through the pointer start allocated, because
            // FFmpeg may have replaced it. avio_context_free does not free it.
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
        // An uncommitted file removes its temporary and leaves the target as it was.
        file.reset();
        stream = nullptr;
        started = false;
    }

    // At 8,000,000 bit/s and 25 frames per second an average frame is 40,000 bytes, so a held one
    // counts 120,000; a raw 1920 x 1080 frame is about 3.1 million, so the smaller figure holds.
    // 48 of them make 5,760,000 bytes, to which come 1,048,576 for the trailer, 65,536 for the
    // buffer and 32 for each frame so far.
    qint64 roomToFinish() const
    {
        const double rate = frameRate.den > 0 && frameRate.num > 0 ? double(frameRate.num) / frameRate.den : 1.0;
        const double averageBytes = double(bitRate) / 8.0 / rate;
        // YUV 4:2:0 takes 1.5 bytes per pixel; the added 1 on each side covers the padding of odd
        // sizes.
        const double rawBytes = 1.5 * double(frameSize.width() + 1) * double(frameSize.height() + 1);
        const double heldBytes = kHeldFrames * qMin(kFrameBytesFactor * averageBytes, rawBytes);
        return kTrailerBytes + kIoBufferBytes + qint64(heldBytes) + frames * kIndexBytesPerFrame;
    }

    ZuAppStatus diskFull(const char* source) const
    {
        // The reason alone is the cause, for whoever tells the operator why the recording ended.
        const QString reason = ZuFileError::reason(file->shortOfRoomError());
        return ZuAppStatus(ZuAppStatus::Error, iZuVideoWriter::kDiskFullCode, ZuFileError::cannotWrite(path, reason),
                           QString::fromLatin1(source),
                           ZuAppStatus(ZuAppStatus::Error, file->shortOfRoomError(), reason, QString::fromLatin1(source)));
    }

    // FFmpeg's write callback. A short write counts as a failure, since the muxer has no way to
    // send the rest again.
    static int writeBytes(void* opaque, uint8_t* bytes, int size)
    {
        auto* device = static_cast<ZuAtomicFile*>(opaque);
        return device->write(reinterpret_cast<const char*>(bytes), size) == size ? size : AVERROR(EIO);
    }

    // FFmpeg's seek callback, which the muxer needs to go back and complete sizes it wrote
    // earlier. AVSEEK_SIZE is no move but a question for the file's length, so it is answered
    // before whence is read as a position.
    static int64_t seekBytes(void* opaque, int64_t offset, int whence)
    {
        auto* device = static_cast<ZuAtomicFile*>(opaque);
        whence &= ~AVSEEK_FORCE;
        if (whence == AVSEEK_SIZE)
            return device->size();
        qint64 target = offset;
        if (whence == SEEK_CUR)
            target += device->pos();
        else if (whence == SEEK_END)
            target += device->size();
        else if (whence != SEEK_SET)
            return AVERROR(EINVAL);
        return target >= 0 && device->seek(target) ? target : AVERROR(EIO);
    }

    // Hands every packet the encoder has ready to the muxer.
    ZuAppStatus drain(const char* source)
    {
        for (;;) {
            const int received = avcodec_receive_packet(encoder, packet);
            // EAGAIN means that the encoder wants another frame first, EOF that it has given its
            // last packet after the flush in finish. Both are the normal end of the loop.
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
                return ZuAppStatus();
            if (received < 0)
                return FfmpegStatus::failure(QStringLiteral("The encoder failed: %1").arg(FfmpegStatus::text(received)), source);
            // One tick of the encoder's time base is one frame slot. This must be set before the
            // rescaling, which converts the duration along with the time stamps.
            if (packet->duration <= 0)
                packet->duration = 1;
            // The muxer may have chosen another time base when it wrote the header. If it took
            // 1/12800 for 25 frames per second, slot 3 becomes 1536.
            av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // Takes over the packet's data and leaves the packet blank, on failure too, so the
            // next round can reuse it without an unref.
            const int written = av_interleaved_write_frame(muxer, packet);
            if (written < 0)
                return FfmpegStatus::failure(file->hasFailed()
                                                 ? file->errorString()
                                                 : ZuFileError::cannotWrite(path, FfmpegStatus::text(written)),
                                             source);
        }
    }
};

ZuMp4VideoWriter::ZuMp4VideoWriter() = default;

// Defined here, where Session is complete, as the unique_ptr needs. Destroying a writer that is
// still recording drops the file uncommitted.
ZuMp4VideoWriter::~ZuMp4VideoWriter() = default;

// The order is the preference: open takes the first entry that matches, so H.264 wins when the
// caller names neither a code nor a compressor.
QList<iZuVideoWriter::Compressor> ZuMp4VideoWriter::availableCompressors()
{
    QList<Compressor> compressors;
    if (encoderFor(FourCC("avc1")))
        compressors.append({QStringLiteral("H.264"), FourCC("avc1")});
    if (encoderFor(FourCC("mp4v")))
        compressors.append({QStringLiteral("MPEG-4"), FourCC("mp4v")});
    return compressors;
}

iZuVideoWriter::FormatTable ZuMp4VideoWriter::getFormats() const
{
    FormatTable table;
    const QList<Compressor> compressors = availableCompressors();
    if (!compressors.isEmpty())
        table.insert(QString::fromLatin1(kSuffix), compressors);
    return table;
}

// The suffix is compared without regard to case. A null codec asks for any compressor, and is
// still refused when FFmpeg has neither encoder.
bool ZuMp4VideoWriter::isFormatSupported(const QString& suffix, FourCC codec) const
{
    if (suffix.toLower() != QLatin1String(kSuffix))
        return false;
    for (const Compressor& compressor : availableCompressors()) {
        if (codec.isNull() || compressor.second == codec)
            return true;
    }
    return false;
}

// Touches no file: the target is first opened in start. The unnamed int argument is not used.
ZuAppStatus ZuMp4VideoWriter::open(const QString& file, const QSize& frameSize, const QPair<int, int>& frameRate,
                                   quint64 bitRate, FourCC codec, int, const QString& compressorName)
{
    const char* source = "ZuMp4VideoWriter::open";
    QMutexLocker lock(&m_mutex);
    if (m_session && m_session->started)
        return FfmpegStatus::failure(QStringLiteral("The writer is recording %1").arg(m_session->path), source);
    if (file.isEmpty() || QFileInfo(file).suffix().toLower() != QLatin1String(kSuffix))
        return FfmpegStatus::failure(QStringLiteral("Cannot write %1: not an mp4 file").arg(file), source);
    if (frameSize.width() < 1 || frameSize.height() < 1 || frameSize.width() > kMaxSidePx
        || frameSize.height() > kMaxSidePx)
        return FfmpegStatus::failure(QStringLiteral("Frame size %1 x %2 is outside 1 .. %3")
                           .arg(frameSize.width())
                           .arg(frameSize.height())
                           .arg(kMaxSidePx),
                       source);
    if (frameRate.first < 1 || frameRate.second < 1 || frameRate.first / frameRate.second > kMaxFramesPerSecond)
        return FfmpegStatus::failure(QStringLiteral("Frame rate %1/%2 is outside 1 .. %3 frames per second")
                           .arg(frameRate.first)
                           .arg(frameRate.second)
                           .arg(kMaxFramesPerSecond),
                       source);
    if (bitRate < kMinBitRate || bitRate > kMaxBitRate)
        return FfmpegStatus::failure(QStringLiteral("Bit rate %1 is outside %2 .. %3").arg(bitRate).arg(kMinBitRate).arg(kMaxBitRate),
                       source);
    const QList<Compressor> compressors = availableCompressors();
    FourCC chosen;
    for (const Compressor& compressor : compressors) {
        // Code and name must both fit when both are given: "avc1" together with "MPEG-4" finds
        // nothing.
        if ((codec.isNull() || compressor.second == codec)
            && (compressorName.isEmpty() || compressor.first == compressorName)) {
            chosen = compressor.second;
            break;
        }
    }
    if (chosen.isNull())
        return FfmpegStatus::failure(QStringLiteral("No compressor %1 %2 for mp4 files").arg(codec.toString(), compressorName),
                       source);

    auto session = std::make_unique<Session>();
    session->path = file;
    session->frameSize = frameSize;
    session->frameRate = AVRational{frameRate.first, frameRate.second};
    session->bitRate = bitRate;
    session->codec = chosen;
    session->opened = true;
    // Replaced only after every check has passed, so a refused open leaves an earlier accepted one
    // in place.
    m_session = std::move(session);
    return ZuAppStatus();
}

ZuAppStatus ZuMp4VideoWriter::start()
{
    const char* source = "ZuMp4VideoWriter::start";
    QMutexLocker lock(&m_mutex);
    if (!m_session || !m_session->opened)
        return FfmpegStatus::failure(QStringLiteral("The writer was not opened"), source);
    Session& s = *m_session;
    if (s.started)
        return FfmpegStatus::failure(QStringLiteral("The writer is recording %1 already").arg(s.path), source);

    // The steps run in a lambda so that each failing return goes through the one release below,
    // whatever had been built by then.
    const ZuAppStatus status = [&s, source]() -> ZuAppStatus {
        s.file = std::make_unique<ZuAtomicFile>(s.path);
        if (!s.file->open(QIODevice::WriteOnly))
            return FfmpegStatus::failure(s.file->errorString(), source);
        // Must come from av_malloc, since FFmpeg may free or replace the buffer itself.
        auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferBytes));
        s.io = buffer ? avio_alloc_context(buffer, kIoBufferBytes, 1, s.file.get(), nullptr, &Session::writeBytes,
                                           &Session::seekBytes)
                      : nullptr;
        if (!s.io) {
            // Without a context nothing else owns the buffer. av_free accepts null, the case where
            // the buffer itself could not be had.
            av_free(buffer);
            return FfmpegStatus::failure(QStringLiteral("No memory for writing %1").arg(s.path), source);
        }
        if (avformat_alloc_output_context2(&s.muxer, nullptr, kSuffix, nullptr) < 0 || !s.muxer)
            return FfmpegStatus::failure(QStringLiteral("FFmpeg offers no mp4 muxer"), source);
        s.muxer->pb = s.io;
        // Tells FFmpeg that pb is the caller's, so it neither opens nor closes it.
        s.muxer->flags |= AVFMT_FLAG_CUSTOM_IO;

        const AVCodec* codec = encoderFor(s.codec);
        s.encoder = codec ? avcodec_alloc_context3(codec) : nullptr;
        s.stream = avformat_new_stream(s.muxer, nullptr);
        s.picture = av_frame_alloc();
        s.packet = av_packet_alloc();
        if (!s.encoder || !s.stream || !s.picture || !s.packet)
            return FfmpegStatus::failure(QStringLiteral("No memory for the encoder of %1").arg(s.path), source);
        // 4:2:0 needs even sides; the padding repeats the last real column or row.
        s.encoder->width = (s.frameSize.width() + 1) & ~1;
        // Rounds up to even: 1081 becomes 1082, and 1080 stays 1080.
        s.encoder->height = (s.frameSize.height() + 1) & ~1;
        s.encoder->pix_fmt = AV_PIX_FMT_YUV420P;
        // The inverse of the rate, so one tick is one frame slot and addFrame can use the slot
        // number as the time stamp.
        s.encoder->time_base = av_inv_q(s.frameRate);
        s.encoder->framerate = s.frameRate;
        s.encoder->bit_rate = qint64(s.bitRate);
        // A key frame at least about every two seconds: 30000/1001 gives 59 frames. A slow rate
        // such as 1/5 would give 0, hence the minimum of 1.
        s.encoder->gop_size = qMax(1, 2 * s.frameRate.num / s.frameRate.den);
        // Frames are decoded in the order they are shown: a file whose frames stand at their own
        // times, with gaps, then has its presentation times in its index, where a reader finds
        // frame n without decoding the file first.
        s.encoder->max_b_frames = 0;
        // As many encoder threads as the encoder finds useful: one would not keep up at 1080p.
        s.encoder->thread_count = 0;
        // mp4 keeps the codec's headers once in the file's index, not in the packets. The flag
        // only works when set before avcodec_open2.
        if (s.muxer->oformat->flags & AVFMT_GLOBALHEADER)
            s.encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        AVDictionary* options = nullptr;
        if (s.codec == FourCC("avc1"))
            av_dict_set(&options, "preset", "veryfast", 0);
        const int opened = avcodec_open2(s.encoder, codec, &options);
        // avcodec_open2 leaves the options it did not use in the dictionary, so it is freed on
        // success and failure alike.
        av_dict_free(&options);
        if (opened < 0)
            return FfmpegStatus::failure(QStringLiteral("The encoder refused %1: %2").arg(s.path, FfmpegStatus::text(opened)), source);
        // Must follow avcodec_open2, which produces the codec headers that are copied here.
        if (avcodec_parameters_from_context(s.stream->codecpar, s.encoder) < 0)
            return FfmpegStatus::failure(QStringLiteral("No memory for the stream of %1").arg(s.path), source);
        s.stream->time_base = s.encoder->time_base;
        s.stream->avg_frame_rate = s.frameRate;
        s.picture->format = s.encoder->pix_fmt;
        s.picture->width = s.encoder->width;
        s.picture->height = s.encoder->height;
        // Allocates by the format and size set just above, so those come first.
        if (av_frame_get_buffer(s.picture, 0) < 0)
            return FfmpegStatus::failure(QStringLiteral("No memory for a frame of %1").arg(s.path), source);
        const int header = avformat_write_header(s.muxer, nullptr);
        if (header < 0)
            return FfmpegStatus::failure(QStringLiteral("Cannot write %1: %2").arg(s.path, FfmpegStatus::text(header)), source);
        // A recording that could not be finished does not begin.
        s.frames = 0;
        s.file->keepRoom(s.roomToFinish());
        if (s.file->isShortOfRoom())
            return s.diskFull(source);
        return ZuAppStatus();
    }();
    if (!status.isOk()) {
        s.release();
        return status;
    }
    s.started = true;
    s.frameSlots = ZuFrameSlots(s.frameRate.num, s.frameRate.den);
    m_framesInTakenSlots = 0;
    s.failed = ZuAppStatus();
    s.full = false;
    return status;
}

ZuAppStatus ZuMp4VideoWriter::addFrame(ZuImage* frame, qint64 timeUs, qint64)
{
    const char* source = "ZuMp4VideoWriter::addFrame";
    QMutexLocker lock(&m_mutex);
    if (!m_session || !m_session->started)
        return FfmpegStatus::failure(QStringLiteral("The writer is not recording"), source);
    Session& s = *m_session;
    // A frame refused below for its size or channel count does not set failed, so the recording
    // can go on with the next one.
    if (!s.failed.isOk())
        return s.failed;
    if (!frame || frame->isNull() || frame->getSize() != s.frameSize)
        return FfmpegStatus::failure(QStringLiteral("A frame of %1 x %2 does not fit the recording of %3 x %4")
                           .arg(frame ? frame->getWidth() : 0)
                           .arg(frame ? frame->getHeight() : 0)
                           .arg(s.frameSize.width())
                           .arg(s.frameSize.height()),
                       source);
    const AVPixelFormat format = sourceFormat(*frame);
    if (format == AV_PIX_FMT_NONE)
        return FfmpegStatus::failure(QStringLiteral("Frames of %1 channels cannot be recorded").arg(frame->getChannelNum()), source);
    // The frame stands at its own time; one that came faster than the file's rate is left out
    // before anything is spent on it.
    const qint64 pts = s.frameSlots.take(timeUs);
    // A left-out frame is no error: the caller gets an ok status and sees the loss only in
    // framesInTakenSlots.
    if (pts < 0) {
        m_framesInTakenSlots = s.frameSlots.dropped();
        return ZuAppStatus();
    }

    const int width = frame->getWidth();
    const int height = frame->getHeight();
    AVFrame* borrowed = VideoFrameConverter::borrow(*frame, format);
    // The encoder may still hold the picture's buffer from an earlier frame.
    // av_frame_make_writable then gives the picture a new one; without it the conversion would
    // overwrite a frame that is yet to be encoded.
    const int converted = borrowed && av_frame_make_writable(s.picture) >= 0
                              ? s.converter.convert(*borrowed, width, height, *s.picture, width, height)
                              : AVERROR(ENOMEM);
    av_frame_free(&borrowed);
    if (converted < 0)
        return s.failed = FfmpegStatus::failure(
                   QStringLiteral("A frame of %1 cannot be converted: %2").arg(s.path, FfmpegStatus::text(converted)),
                   source);
    fillPadding(*s.picture, width, height);

    s.picture->pts = pts;
    const int sent = avcodec_send_frame(s.encoder, s.picture);
    if (sent < 0)
        return s.failed = FfmpegStatus::failure(QStringLiteral("The encoder refused a frame: %1").arg(FfmpegStatus::text(sent)), source);
    // Emptying the encoder after each frame keeps it ready to take the next one.
    const ZuAppStatus drained = s.drain(source);
    if (!drained.isOk()) {
        s.failed = drained;
        return drained;
    }
    // The index grows with every frame, and so does the room kept for the finish. Once the disk
    // has no more, this frame is the last.
    ++s.frames;
    s.file->keepRoom(s.roomToFinish());
    if (s.file->isShortOfRoom()) {
        s.full = true;
        // This frame was taken, so the call still returns ok; the next addFrame reports the full
        // disk.
        s.failed = s.diskFull(source);
    }
    return drained;
}

ZuAppStatus ZuMp4VideoWriter::finish(int flags)
{
    const char* source = "ZuMp4VideoWriter::finish";
    QMutexLocker lock(&m_mutex);
    // Finishing what was never started is ok, and also forgets a file that was only opened.
    if (!m_session || !m_session->started) {
        m_session.reset();
        return ZuAppStatus();
    }
    Session& s = *m_session;
    // Cut short by a full disk: the room kept for it takes the rest.
    ZuAppStatus status = s.full && (flags & kFinishWhatFits) ? ZuAppStatus() : s.failed;
    if (status.isOk()) {
        // A null frame ends the input, so the drain that follows gets the packets the encoder
        // still held.
        const int flushed = avcodec_send_frame(s.encoder, nullptr);
        status = flushed < 0 ? FfmpegStatus::failure(QStringLiteral("The encoder failed: %1").arg(FfmpegStatus::text(flushed)), source)
                             : s.drain(source);
    }
    if (status.isOk()) {
        const int trailer = av_write_trailer(s.muxer);
        avio_flush(s.io);
        // The last bytes may leave the buffer only in avio_flush, which returns nothing; their
        // failure shows in io->error alone.
        if (trailer < 0 || s.io->error < 0)
            status = FfmpegStatus::failure(
                s.file->hasFailed() ? s.file->errorString()
                                    : ZuFileError::cannotWrite(s.path, FfmpegStatus::text(trailer < 0 ? trailer : s.io->error)),
                source);
    }
    // Reached with an ok status only when flush, trailer and writes all succeeded. Otherwise the
    // reset below discards the temporary file and the target stays as it was.
    if (status.isOk() && !s.file->commit())
        status = FfmpegStatus::failure(s.file->errorString(), source);
    m_session.reset();
    return status;
}
