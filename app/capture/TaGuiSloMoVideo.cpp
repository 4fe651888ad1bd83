/*
 * Works out the playback rate and frame count of a slow motion recording from the panel's time
 * limit and slow ratio and the camera's limits. Activating the tool reads those limits, sets the
 * fields' ranges and loads the saved values; deactivating it saves them. The getters use the
 * limits kept from the last activation that found a valid camera state.
 */
#include "TaGuiSloMoVideo.h"

#include "TaCameraIds.h"
#include "TaCaptureSettings.h"
#include "TaCameraParamAccess.h"
#include "TaDeviceSetManager.h"
#include "TaGuiMainWindowBase.h"
#include "TaPanelFont.h"
#include "TaToolBase.h"
#include "ZuAppSettings.h"

using namespace TaCameraIds;

const QString TaGuiSloMoVideo::kGroup = QStringLiteral("SlowMotionVideo");

TaGuiSloMoVideo::TaGuiSloMoVideo(QWidget* mainWindow)
    : m_mainWindow(qobject_cast<TaGuiMainWindowBase*>(mainWindow))
{
    setupUi(this);
    useCompactPanelFont(this);
    m_tool = new TaToolBase(m_mainWindow, QStringLiteral("slomo"), tr("Slow motion video"), QStringLiteral("slowmotion"),
                            true);
    m_tool->blockDeactivationByButton(true);
    m_tool->setResetVisible(false);
    m_expanded = m_tool->isExpanded();
    connect(m_tool, &TaToolBase::guiExpanded, this, &TaGuiSloMoVideo::slotGuiExpanded);
    connect(m_tool, &TaToolBase::toolActivated, this, &TaGuiSloMoVideo::slotToolActivated);
}

void TaGuiSloMoVideo::setCameraParams(TaCameraParamAccess* params)
{
    m_cameraParams = params;
}

int TaGuiSloMoVideo::getVideoFrameRate() const
{
    // 240 frames per second at ratio 8 play back at 30. The inner bound prevents a division by
    // zero, the outer one a rate of 0.
    return qMax(1, m_maxFps / qMax(1, theSBSlowRatio->value()));
}

int TaGuiSloMoVideo::getFrameCount() const
{
    // Multiplied in 64 bits so that it cannot overflow before it is bounded: 3 seconds at 240 give
    // 720 frames, or 500 if the camera allows no more.
    const qint64 frames = qint64(theSBTimeLimit->value()) * m_maxFps;
    const qint64 limit = m_maxFrames > 0 ? m_maxFrames : std::numeric_limits<int>::max();
    return int(qBound<qint64>(1, frames, limit));
}

void TaGuiSloMoVideo::setResolution(const QSize& size)
{
    resolutionValLbl->setText(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()));
}

void TaGuiSloMoVideo::slotGuiExpanded(bool anExpanded)
{
    m_expanded = anExpanded;
}

void TaGuiSloMoVideo::slotToolActivated(bool active)
{
    m_tool->slotExpandGui(m_expanded);
    TaDeviceCameraParams device;
    TaCameraParamAccess& params = m_cameraParams ? *m_cameraParams : device;
    ZuAppSettings::beginGroup(kGroup);
    if (active && params.get(kParamState).isValid()) {
        const int highest = params.maximum(kParamFpsLimit).toInt();
        m_maxFps = highest > 0 ? highest : kFallbackHighestFps;
        m_maxFrames = params.maximum(kParamSlowMotionFrames).toLongLong();
        // Whole seconds that fit the camera's frame limit: 1000 frames at 240 per second give 4,
        // and less than one second still gives 1. The ranges are set before the values, which
        // would otherwise be cut to the old ones.
        theSBTimeLimit->setMaximum(int(qBound<qint64>(1, m_maxFrames / m_maxFps, TaCaptureSettings::kMaxSlowMotionSeconds)));
        theSBSlowRatio->setMaximum(qMax(1, m_maxFps / kSlowestPlaybackFps));
        // Values from the profile are bounded by the fields' ranges.
        theSBTimeLimit->setValue(ZuAppSettings::value(QStringLiteral("TimeLimit"), 1).toInt());
        theSBSlowRatio->setValue(ZuAppSettings::value(QStringLiteral("SlowRatio"), 1).toInt());
    } else if (!active) {
        ZuAppSettings::setValue(QStringLiteral("TimeLimit"), theSBTimeLimit->value());
        ZuAppSettings::setValue(QStringLiteral("SlowRatio"), theSBSlowRatio->value());
    }
    ZuAppSettings::endGroup();
}
