#pragma once

#include "ZUKernelImage.h"

#include <memory>

class ZuVideoReader;

// The kernel image of a video file: a standard kernel image holding the frame shown, decoding
// another frame from the file when the medium moves to it (showFrame), so that only one frame is
// kept in memory.
class ZuVideoKernelImage : public ZUKernelImage
{
    Q_OBJECT

public:
    // Shows firstFrame; takes the reader the frames come from.
    ZuVideoKernelImage(std::unique_ptr<ZuImage> firstFrame, std::unique_ptr<ZuVideoReader> reader);
    ~ZuVideoKernelImage() override;

    ZuAppStatus showFrame(qint64 frame, bool refresh) override;

private:
    std::unique_ptr<ZuVideoReader> m_reader;
};
