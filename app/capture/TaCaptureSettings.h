#pragma once

#include "ZuSettingRule.h"

#include <QList>
#include <QString>
#include <QStringList>

// The settings of the capture code: what each may hold (declared once at start-up, so that the
// profile never keeps a value outside it), and the numbers read in this one place and used only
// within their range (ZuAppSettings::boundedValue and choiceValue log and bound a value outside it).
class TaCaptureSettings
{
public:
    // "ST_RevDuration": seconds a saved still stays on screen before live view returns, 0 to an hour.
    static constexpr int kMaxReviewSeconds = 3600;
    static constexpr int kMinVideoBitrate = 100000;
    static constexpr int kMaxVideoBitrate = 1000000000;
    // The slow-motion time limit in seconds: at most a day.
    static constexpr int kMaxSlowMotionSeconds = 86400000;

    static int reviewSeconds();
    // "ST_ImgQuality": the still quality 1 to 3 that a request of quality 0 means.
    static int imageQuality();
    // "ST_VidBitrate": bits per second of recorded video.
    static unsigned videoBitrate();
    // "SB_Fast_Rec": a still is the live frame shown, not a camera shot.
    static bool fastRecord();

    // The suffixes of the videos a recording writes (the kernel's video writer makes mp4 files).
    static const QStringList& videoSuffixes();
    // "ST_VideoFormat": the suffix of a recording's file, the first recordable one by default.
    static QString videoFormat();

    // What the capture settings may hold: the still and video options, the time-lapse and
    // slow-motion fields, the review and the warnings.
    static QList<ZuSettingRule> rules();
};
