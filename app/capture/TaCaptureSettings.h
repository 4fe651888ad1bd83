#pragma once

// The numeric settings of the capture code, each read in this one place and used only within its
// range (ZuAppSettings::boundedValue and choiceValue log and drop a value outside it).
class TaCaptureSettings
{
public:
    // "ST_RevDuration": seconds a saved still stays on screen before live view returns, 0 to an hour.
    static int reviewSeconds();
    // "ST_ImgQuality": the still quality 1 to 3 that a request of quality 0 means.
    static int imageQuality();
    // "ST_VidBitrate": bits per second of recorded video.
    static unsigned videoBitrate();
};
