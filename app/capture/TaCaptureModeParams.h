#pragma once

class TaCameraParamAccess;

// The camera parameters that follow the capture mode: live resolution (19), record frame rate
// (46), frame-rate limit (45) and automatic exposure (10). Entering a recording mode saves the
// live resolution and the frame-rate limit; entering still or time-lapse mode puts them back.
class TaCaptureModeParams
{
public:
    // Still and time-lapse: restores what a recording mode saved, record frame rate 0.
    void enterStillMode(TaCameraParamAccess& params);
    // First part of entering video or slow motion: remembers the live resolution.
    void saveLiveResolution(TaCameraParamAccess& params);
    // After a failed switch to the recording resolution: the live resolution goes back.
    void restoreLiveResolution(TaCameraParamAccess& params);
    // Video: 30 frames per second recorded, frame-rate limit 60, automatic exposure off.
    void enterVideoMode(TaCameraParamAccess& params);
    // Slow motion: recorded and limited at the camera's highest frame rate.
    void enterSlowMotionMode(TaCameraParamAccess& params);

    int savedLiveResolution() const { return m_savedLiveResolution; }
    int savedFpsLimit() const { return m_savedFpsLimit; }

private:
    void saveFpsLimit(int value);

    int m_savedLiveResolution = -1;
    int m_savedFpsLimit = 0;
};
