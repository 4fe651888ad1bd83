/*
 * Decides from its three arguments alone and changes nothing, so the caller carries out the
 * returned action.
 */
#include "TaLiveButtonTable.h"

#include "TaCameraIds.h"

using namespace TaCameraIds;

TaLiveButtonTable::Action TaLiveButtonTable::actionFor(int state, int mode, bool seriesRunning)
{
    const bool seriesMode = mode == ModeTimeLapse && seriesRunning;
    // With live view off a press starts it; the handler ends a running series on the way.
    if (state == 0)
        return Action::StartLive;

    const bool live = state & kStateLive;
    const bool paused = state & kStatePaused;
    const bool transfer = state & kStateTransfer;
    // Paused counts like live here. Whether a series runs makes no difference, since one action
    // covers both start and stop.
    if ((live || paused) && !transfer) {
        switch (mode) {
        case ModeStill: return Action::StartStill;
        case ModeTimeLapse: return Action::StartStopSeries;
        case ModeVideo:
        case ModeSlowMotion: return Action::StartRecording;
        default: return Action::None;
        }
    }
    if (live && transfer) {
        if (seriesMode)
            return Action::StartStopSeries;
        if (mode == ModeVideo)
            return Action::StopRecording;
        if (mode == ModeSlowMotion)
            return Action::AbandonRecording;
        return Action::None;
    }
    // An exact comparison: transfer with any other bit set does not match.
    if (state == kStateTransfer) {
        if (mode == ModeSlowMotion)
            return Action::AbandonRecording;
        if (seriesMode)
            return Action::StartStopSeries;
        // Reached in video mode too, and in time-lapse mode without a running series.
        return Action::CancelStill;
    }
    // Paused together with transfer, but not live, ends here.
    return Action::None;
}
