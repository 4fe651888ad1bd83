/*
 * Reads the capture settings from the application's store and declares the values they may hold.
 * Each reader asks the store again on every call, so a changed setting counts from the next read.
 * The review time and the bit rate take their limits from the same constants in the reader and in
 * rules(); change the constant, not one use of it.
 */
#include "TaCaptureSettings.h"

#include "TaDeviceSetManager.h"
#include "TaGuiSloMoVideo.h"
#include "TaSnapshotMode.h"
#include "TaStillNaming.h"
#include "TimeLapseMode.h"
#include "ZuAppSettings.h"


int TaCaptureSettings::reviewSeconds()
{
    // The default is 3 seconds. Zero is within the range and means no review, which
    // TaCaptureRules::stillNotificationDelayMs handles without its extra time.
    return ZuAppSettings::boundedValue(QStringLiteral("ST_RevDuration"), 3, 0, kMaxReviewSeconds);
}

bool TaCaptureSettings::fastRecord()
{
    return ZuAppSettings::value(TaSnapshotMode::kKeyFastRec, false).toBool();
}

int TaCaptureSettings::imageQuality()
{
    return ZuAppSettings::choiceValue(QStringLiteral("ST_ImgQuality"), 3, 1, 3);
}

unsigned TaCaptureSettings::videoBitrate()
{
    // The cast to unsigned loses nothing, as both limits are positive and the upper one,
    // 1000000000, fits an int.
    return unsigned(ZuAppSettings::boundedValue(QStringLiteral("ST_VidBitrate"), 4000000, kMinVideoBitrate,
                                                kMaxVideoBitrate));
}

const QStringList& TaCaptureSettings::videoSuffixes()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The list must not become empty, because videoFormat() takes its first entry as the
    // default.
    static const QStringList recordable{QStringLiteral("mp4")};
    return recordable;
}

QString TaCaptureSettings::videoFormat()
{
    // The stored text is returned without a check here; the choice rule for this key in rules() is
    // what ties it to the recordable suffixes.
    return ZuAppSettings::value(QStringLiteral("ST_VideoFormat"), videoSuffixes().first()).toString();
}

QList<ZuSettingRule> TaCaptureSettings::rules()
{
    // The time-lapse fields of each device set.
    const QString series = TaDeviceSetManager::kKeyDeviceSets + QStringLiteral("/*/") + TimeLapseMode::kGroup
                           + QLatin1Char('/');
    // These keys have no device-set part, so slow motion has one set of values, while the
    // time-lapse keys above repeat for each device set.
    const QString slowMotion = TaGuiSloMoVideo::kGroup + QLatin1Char('/');
    // The lower limits differ on purpose of use: a series has at least 2 images, and its duration
    // and interval start at 1, but its delay may be 0.
    return {
        ZuSettingRule::whole(QStringLiteral("ST_RevDuration"), 0, kMaxReviewSeconds),
        ZuSettingRule::whole(QStringLiteral("ST_VidBitrate"), kMinVideoBitrate, kMaxVideoBitrate),
        // 0 a file dialog, 1 an automatic name, 2 the individual file-save options.
        ZuSettingRule::choice(QStringLiteral("ST_AutoSave"), 0, 2),
        ZuSettingRule::choice(QStringLiteral("ST_ImgFormat"), TaStillNaming::imageSuffixes()),
        // A suffix the recording cannot write fails every recording.
        ZuSettingRule::choice(QStringLiteral("ST_VideoFormat"), videoSuffixes()),
        ZuSettingRule::truth(QStringLiteral("ST_ShowImage")),
        ZuSettingRule::truth(QStringLiteral("ST_16BitColor")),
        ZuSettingRule::truth(QStringLiteral("SB_Settings_ConfirmCalibration")),
        ZuSettingRule::truth(QStringLiteral("LensChangeWarning")),
        ZuSettingRule::truth(TaSnapshotMode::kKeyFastRec),
        ZuSettingRule::whole(slowMotion + QStringLiteral("TimeLimit"), 1, kMaxSlowMotionSeconds),
        ZuSettingRule::whole(slowMotion + QStringLiteral("SlowRatio"), 1, TaGuiSloMoVideo::kMaxSlowRatio),
        ZuSettingRule::whole(series + QStringLiteral("ImageCount"), 2, TimeLapseMode::kMaxImageCount),
        ZuSettingRule::whole(series + QStringLiteral("Duration"), 1, TimeLapseMode::kMaxDurationMs),
        ZuSettingRule::whole(series + QStringLiteral("Interval"), 1, TimeLapseMode::kMaxMinuteFieldMs),
        ZuSettingRule::whole(series + QStringLiteral("Delay"), 0, TimeLapseMode::kMaxMinuteFieldMs),
        ZuSettingRule::choice(series + QStringLiteral("ButtonChecked"), 0, TimeLapseMode::kLastFollowedField),
    };
}
