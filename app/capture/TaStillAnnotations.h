#pragma once

// The operator's marks on the current image that its pixels do not hold: visible objects of a
// manipulator below the overlays, less those burned into the picture. What an annotated copy of a
// still adds to its file, and why saving the picture alone does not save a still with such marks.
class TaStillAnnotations
{
public:
    // The item type of the capture frame, the overlay that crops the next still.
    static constexpr int kCaptureFrameType = 66738;

    struct Found
    {
        bool any = false;
        // Only meaningful when any: every mark found is grey, so a single-channel still stays one.
        bool allGrey = true;
    };

    // Stops at the first coloured mark, which settles both answers. The capture frame, an overlay,
    // is looked at like a mark when asked for.
    static Found find(bool withCaptureFrame);
    // The capture frame is a tool of the next still, no mark of this one.
    static bool anyMarkBesideThePicture() { return find(false).any; }
};
