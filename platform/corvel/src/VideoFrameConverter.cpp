/*
 * Converts video frames between pixel formats and sizes with one libswscale context that is kept
 * from call to call. convert first has prepare make or reuse the context for the given sizes and
 * formats, then runs the frame through the start, send, receive and end calls, which must come in
 * that order. borrow is independent of the context: it wraps an image's pixels in a frame that
 * convert can take.
 */
#include "VideoFrameConverter.h"

#include "ZuImage.h"

#include <QtGlobal>

extern "C" {
#include <libavutil/buffer.h>
#include <libavutil/cpu.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace {

// A slice of fewer rows costs more to hand to a thread than to convert.
constexpr int kMinRowsPerThread = 64;

// The image owns its pixels: the borrowed buffer lets go of nothing.
void keepPixels(void*, uint8_t*) {}

// Divides the rows among threads, with at least one and at most the cores available. On 8 cores,
// 1080 rows give 1080 / 64 = 16, cut to 8; 100 rows give 1.
int threadsFor(int targetHeight)
{
    // av_cpu_count counts the cores the process may run on, not the machine's.
    return qBound(1, targetHeight / kMinRowsPerThread, av_cpu_count());
}

SwsContext* makeContext(int sourceWidth, int sourceHeight, AVPixelFormat sourceFormat, int targetWidth,
                        int targetHeight, AVPixelFormat targetFormat, int threads)
{
    SwsContext* context = sws_alloc_context();
    // The chain stops at the first option refused, and a null context skips all of them. The
    // thread count has to be set before sws_init_context, which builds the workers.
    const bool set = context && av_opt_set_int(context, "srcw", sourceWidth, 0) >= 0
                     && av_opt_set_int(context, "srch", sourceHeight, 0) >= 0
                     && av_opt_set_int(context, "src_format", sourceFormat, 0) >= 0
                     && av_opt_set_int(context, "dstw", targetWidth, 0) >= 0
                     && av_opt_set_int(context, "dsth", targetHeight, 0) >= 0
                     && av_opt_set_int(context, "dst_format", targetFormat, 0) >= 0
                     && av_opt_set_int(context, "sws_flags", SWS_BILINEAR, 0) >= 0
                     && av_opt_set_int(context, "threads", threads, 0) >= 0;
    if (!set || sws_init_context(context, nullptr, nullptr) < 0) {
        sws_freeContext(context);
        return nullptr;
    }
    return context;
}

} // namespace

VideoFrameConverter::~VideoFrameConverter()
{
    sws_freeContext(m_context);
}

bool VideoFrameConverter::prepare(int sourceWidth, int sourceHeight, AVPixelFormat sourceFormat, int targetWidth,
                                  int targetHeight, AVPixelFormat targetFormat)
{
    // Building a context is costly, so consecutive frames of the same shape share one. The stored
    // sizes count only while m_context is set: after a failed build it is null, and the next call
    // tries again.
    if (m_context && sourceWidth == m_sourceWidth && sourceHeight == m_sourceHeight && sourceFormat == m_sourceFormat
        && targetWidth == m_targetWidth && targetHeight == m_targetHeight && targetFormat == m_targetFormat)
        return true;
    sws_freeContext(m_context);
    m_context = makeContext(sourceWidth, sourceHeight, sourceFormat, targetWidth, targetHeight, targetFormat,
                            threadsFor(targetHeight));
    // One thread still converts where the system will not start more.
    if (!m_context)
        m_context = makeContext(sourceWidth, sourceHeight, sourceFormat, targetWidth, targetHeight, targetFormat, 1);
    if (!m_context)
        return false;
    m_sourceWidth = sourceWidth;
    m_sourceHeight = sourceHeight;
    m_sourceFormat = sourceFormat;
    m_targetWidth = targetWidth;
    m_targetHeight = targetHeight;
    m_targetFormat = targetFormat;
    return true;
}

int VideoFrameConverter::convert(const AVFrame& source, int sourceWidth, int sourceHeight, AVFrame& target,
                                 int targetWidth, int targetHeight)
{
    if (!prepare(sourceWidth, sourceHeight, AVPixelFormat(source.format), targetWidth, targetHeight,
                 AVPixelFormat(target.format)))
        return AVERROR(EINVAL);
    // The slice calls rather than sws_scale_frame: that one converts to the target frame's own
    // height, which the encoder's padding makes larger than the picture.
    int result = sws_frame_start(m_context, &target, &source);
    // Each step runs only if the one before it succeeded, so result keeps the first error.
    if (result >= 0)
        result = sws_send_slice(m_context, 0, unsigned(sourceHeight));
    if (result >= 0)
        result = sws_receive_slice(m_context, 0, unsigned(targetHeight));
    // Called after a failure too, since it drops the references to both frames that
    // sws_frame_start took.
    sws_frame_end(m_context);
    // Success may be reported as a positive number; callers get 0 for it, and negative codes pass
    // unchanged.
    return qMin(result, 0);
}

AVFrame* VideoFrameConverter::borrow(ZuImage& image, AVPixelFormat format)
{
    AVFrame* frame = av_frame_alloc();
    // swscale takes references to the frames, which needs a counted buffer behind the data
    // pointer. The buffer spans whole rows, padding included: step times height. keepPixels as its
    // free callback leaves the pixels to the image.
    if (frame)
        frame->buf[0] = av_buffer_create(image.getData(), size_t(image.getStep()) * size_t(image.getHeight()),
                                         &keepPixels, nullptr, 0);
    if (!frame || !frame->buf[0]) {
        // Also right when frame is null: av_frame_free then does nothing.
        av_frame_free(&frame);
        return nullptr;
    }
    frame->data[0] = image.getData();
    frame->linesize[0] = image.getStep();
    frame->width = image.getWidth();
    frame->height = image.getHeight();
    frame->format = format;
    return frame;
}
