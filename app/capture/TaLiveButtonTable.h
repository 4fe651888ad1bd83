#pragma once

// What a press of the header's live button does, from the camera state (parameter 4), the
// capture mode and whether a time-lapse series runs. First matching row wins.
class TaLiveButtonTable
{
public:
    enum class Action {
        None,
        StartLive,        // live view is off
        StartStill,       // live view runs, still mode
        StartStopSeries,  // start, or stop a running series
        StartRecording,   // live view runs, video or slow motion
        StopRecording,    // keep what was recorded
        AbandonRecording, // slow motion: stop without keeping
        CancelStill       // a still transfer runs
    };

    static Action actionFor(int cameraState, int mode, bool seriesRunning);
};
