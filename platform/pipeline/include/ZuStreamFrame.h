#pragma once

#include "ZuFrameHeader.h"

#include <QByteArray>
#include <memory>

class ZuImage;

// One frame as the stream carries it: the header, the pixel bytes (raw or JPEG, as the header's
// codec says) and the serialized media record as an opaque blob.
struct ZuStreamFrame
{
    ZuFrameHeader header;
    QByteArray pixels;
    QByteArray metadata;
    // A sender may point `pixels` at memory it does not copy (QByteArray::fromRawData over an
    // image's buffer); this then keeps that memory alive until the frame has been written.
    std::shared_ptr<const void> pixelOwner;
    // A receiver reads raw pixels that an image can hold as they are straight into that image's
    // buffer: `pixels` then views this image's memory (QByteArray::fromRawData), valid while the
    // frame or the image lives, and a decoder takes the image over without a copy.
    std::shared_ptr<ZuImage> pixelImage;
};
