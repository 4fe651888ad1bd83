#pragma once

#include "ZuFrameHeader.h"

#include <QByteArray>
#include <memory>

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
};
