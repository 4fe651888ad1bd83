#pragma once

#include <QList>
#include <QVariant>

// Which question a close of the main window asks, if any: while a capture or recording runs, or
// while measurement objects are not saved (on live video or on a still, with a camera or without).
class TaCloseQuestion
{
public:
    enum class Kind { None, Recording, Measurements };

    // Item types that never count as the operator's measurements: the grid and the capture frame.
    static constexpr int kGridItemType = 66564;
    static constexpr int kCaptureFrameItemType = 66738;

    // One graphics object of the editor as the question sees it.
    struct Object
    {
        int itemType = 0;
        // Object parameter 4 of its manipulator; true passes the object over.
        bool passedOver = false;
    };

    // cameraState is camera parameter 4 (bit 1 live, bit 2 transfer), invalid without a camera.
    static Kind ask(const QVariant& cameraState, bool savedState, const QList<Object>& objects);

    // The title and text of a question (translated).
    static QString title();
    static QString text(Kind kind);
};
