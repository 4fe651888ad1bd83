#pragma once

#include <QList>
#include <QPair>
#include <QSize>
#include <QVariant>

// Small decisions of the capture code that depend only on values.
class TaCaptureRules
{
public:
    // Slow motion needs the capability bit, a camera of its own (not behind a camera server) and
    // a highest frame rate above 25.
    static bool isSlowMotionAvailable(const QVariant& capabilities, const QVariant& highestFps);

    // How long the device library waits before it announces a lasting camera state after a still:
    // the exposure plus a second, and with a review time 1.1 times that time on top.
    static int stillNotificationDelayMs(int exposureMs, int reviewSeconds);

    // The live resolution for recording: the current one when it is a video size, else the video
    // size whose aspect ratio comes nearest the current image size's (the first of equals); -1
    // when there is no video size.
    static int recordingResolution(const QList<QPair<QSize, int>>& videoSizes, int currentResolution,
                                   const QSize& imageSize);

    // What brings live view back after a still was saved or dropped, by the camera state: live
    // view starts when it is off (0) and is unpaused when the paused bit is set; it is left alone
    // in any other state.
    enum class LiveResume { Start, Unpause, None };
    static LiveResume liveResume(int cameraState);

    // A colour is grey when its red, green and blue are equal.
    static bool isGrey(int red, int green, int blue) { return red == green && green == blue; }
};
