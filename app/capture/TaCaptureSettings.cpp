#include "TaCaptureSettings.h"

#include "ZuAppSettings.h"

int TaCaptureSettings::reviewSeconds()
{
    return ZuAppSettings::boundedValue(QStringLiteral("ST_RevDuration"), 3, 0, 3600);
}

int TaCaptureSettings::imageQuality()
{
    return ZuAppSettings::choiceValue(QStringLiteral("ST_ImgQuality"), 3, 1, 3);
}

unsigned TaCaptureSettings::videoBitrate()
{
    return unsigned(ZuAppSettings::boundedValue(QStringLiteral("ST_VidBitrate"), 4000000, 100000, 1000000000));
}
