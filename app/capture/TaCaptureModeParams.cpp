/*
 * Moves the camera between still and recording settings and remembers what to put back. The two
 * saved fields are the only state, and they double as flags: -1 means no live resolution is saved,
 * 0 means no frame-rate limit is. A caller saves the live resolution before it switches to the
 * recording one, then enters video or slow motion. Entering still mode writes both back and clears
 * them.
 */
#include "TaCaptureModeParams.h"

#include "TaCameraIds.h"
#include "TaCameraParamAccess.h"

using namespace TaCameraIds;

void TaCaptureModeParams::enterStillMode(TaCameraParamAccess& params)
{
    restoreLiveResolution(params);
    params.set(kParamRecordFrameRate, 0);
    QVariant fpsLimit = params.get(kParamFpsLimit);
    if (!fpsLimit.isValid())
        return;
    // With nothing saved, the limit just read is written back unchanged.
    if (m_savedFpsLimit > 0)
        fpsLimit = m_savedFpsLimit;
    m_savedFpsLimit = 0;
    params.set(kParamFpsLimit, fpsLimit.toInt());
}

void TaCaptureModeParams::saveLiveResolution(TaCameraParamAccess& params)
{
    const QVariant resolution = params.get(kParamLiveResolution);
    m_savedLiveResolution = resolution.isValid() ? resolution.toInt() : -1;
}

void TaCaptureModeParams::restoreLiveResolution(TaCameraParamAccess& params)
{
    if (m_savedLiveResolution < 0)
        return;
    params.set(kParamLiveResolution, m_savedLiveResolution);
    // Clearing the field makes a second restore do nothing, so a resolution chosen later is not
    // overwritten.
    m_savedLiveResolution = -1;
}

void TaCaptureModeParams::saveFpsLimit(int value)
{
    // Switching between the two recording modes keeps the limit saved on the first entry.
    if (m_savedFpsLimit == 0)
        m_savedFpsLimit = value;
}

void TaCaptureModeParams::enterVideoMode(TaCameraParamAccess& params)
{
    const QVariant fpsLimit = params.get(kParamFpsLimit);
    params.set(kParamAutoExposure, false);
    params.set(kParamRecordFrameRate, 30);
    if (!fpsLimit.isValid())
        return;
    // The save must use the limit read before 60 is set. With a limit of 25, video saves 25; going
    // on to slow motion reads 60, but the saved 25 stays and still mode restores it.
    saveFpsLimit(fpsLimit.toInt());
    params.set(kParamFpsLimit, 60);
}

void TaCaptureModeParams::enterSlowMotionMode(TaCameraParamAccess& params)
{
    const QVariant fpsLimit = params.get(kParamFpsLimit);
    params.set(kParamRecordFrameRate, 30);
    // A camera without a frame-rate limit stays at 30 recorded frames per second, and its
    // automatic exposure is left as it was.
    if (!fpsLimit.isValid())
        return;
    params.set(kParamAutoExposure, false);
    saveFpsLimit(fpsLimit.toInt());
    const int highestFps = params.maximum(kParamFpsLimit).toInt();
    params.set(kParamRecordFrameRate, highestFps);
    params.set(kParamFpsLimit, highestFps);
}
