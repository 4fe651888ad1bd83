#pragma once

extern "C" {
#include <libavutil/pixfmt.h>
}

struct AVFrame;
struct SwsContext;
class ZuImage;

// Converts the video code's pictures between pixel formats and sizes, on as many threads as the
// cores the process may run on. Turning a 1080p RGB picture into the encoder's 4:2:0 takes about
// 7 ms on one core, about what the encoder needs for the frame on all the other cores together:
// on the one thread that feeds the encoder, the conversion would set the pace of every recording
// and export. The picture is cut into slices of rows, each converted with the whole picture in
// view, so the result does not depend on the number of threads.
class VideoFrameConverter
{
public:
    VideoFrameConverter() = default;
    ~VideoFrameConverter();
    VideoFrameConverter(const VideoFrameConverter&) = delete;
    VideoFrameConverter& operator=(const VideoFrameConverter&) = delete;

    // Converts the first sourceWidth x sourceHeight pixels of source into the first targetWidth x
    // targetHeight pixels of target, whose format they take. Target may be larger: its rows below
    // are left as they were, but vector code may write a few bytes past each row's end. Both
    // frames must hold buffers (see borrow). Returns an FFmpeg error code (negative) when the
    // formats cannot be converted or memory is short, else 0.
    int convert(const AVFrame& source, int sourceWidth, int sourceHeight, AVFrame& target, int targetWidth,
                int targetHeight);

    // A frame over the pixels of image, in format, without copying them; to be freed with
    // av_frame_free before image goes. Null when memory is short.
    static AVFrame* borrow(ZuImage& image, AVPixelFormat format);

private:
    bool prepare(int sourceWidth, int sourceHeight, AVPixelFormat sourceFormat, int targetWidth, int targetHeight,
                 AVPixelFormat targetFormat);

    SwsContext* m_context = nullptr;
    // What m_context was made for.
    int m_sourceWidth = 0;
    int m_sourceHeight = 0;
    AVPixelFormat m_sourceFormat = AV_PIX_FMT_NONE;
    int m_targetWidth = 0;
    int m_targetHeight = 0;
    AVPixelFormat m_targetFormat = AV_PIX_FMT_NONE;
};
