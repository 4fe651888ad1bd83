#pragma once

#include <QMetaType>
#include <QRect>
#include <QtGlobal>

class ZuImage;

// A finished image, or a fragment of one, on its way from the thread or object that made it to
// its receiver. A plain copyable record: copying it never copies or frees the image. The image
// belongs to whoever holds the record and travels with it until a receiver takes it out; a
// receiver that does not keep it deletes it.
struct FrameData
{
    // Bits of flags.
    enum Flag {
        ComposerResult = 0x1,   // set on every result of a composing worker
        ProcessingBit1 = 0x2,   // request bits passed through to the image processing
        ProcessingBit2 = 0x4,
        PartialResult = 0x8,    // the time budget ran out before the picture was complete
        ThumbnailRequest = 0x40,
        AuxiliaryRequest = 0x80,
        FragmentRequest = 0x100,
        ToFilterPipe = 0x200    // with FragmentRequest: deliver to the image filter pipe
    };

    FrameData() = default;
    FrameData(ZuImage* anImage, qint64 aFrame, int aFlags, double aScale, const QRect& aRegion, int aTag)
        : image(anImage), frame(aFrame), flags(aFlags), scale(aScale), region(aRegion), tag(aTag)
    {
    }

    ZuImage* image = nullptr; // null when no image could be delivered
    qint64 frame = 0;         // frame number of the image, passed on unchanged
    int flags = 0;            // Flag bits
    double scale = 1.0;       // pyramid level of a composer result, or the fragment's scale
    QRect region;             // placement of the image (the fragment's rectangle in the whole image)
    int tag = 0;              // the requester's number (fragment or request number), returned unchanged
};

Q_DECLARE_METATYPE(FrameData)
