#pragma once

#include "TaGuiSloMoVideoUi.h"

#include <QWidget>

class TaCameraParamAccess;
class TaGuiMainWindowBase;
class TaToolBase;

// The slow-motion capture mode's panel: how long to record (seconds of camera time) and how much
// slower the file plays. The camera records at its highest frame rate; the file's frame rate is
// that rate divided by the slow-down ratio.
//
// A camera without a highest frame rate counts as 60 frames per second; ratio and time limit are
// at least 1 and bounded by the camera (ratio up to highest rate / 25, time up to what parameter
// 47's maximum holds); values from the profile are bounded to the fields. The widget has no
// parent until its tool takes it.
class TaGuiSloMoVideo : public QWidget, public TaGuiSloMoVideoUi
{
    Q_OBJECT

public:
    static const QString kGroup;
    static constexpr int kFallbackHighestFps = 60;
    // The ratio takes the camera's highest frame rate down to a playable one: the recording runs
    // at up to kMaxRecordingFps, and a video plays at no fewer than kSlowestPlaybackFps.
    static constexpr int kMaxRecordingFps = 1000;
    static constexpr int kSlowestPlaybackFps = 25;
    static constexpr int kMaxSlowRatio = kMaxRecordingFps / kSlowestPlaybackFps;

    explicit TaGuiSloMoVideo(QWidget* mainWindow);

    TaToolBase* tool() const { return m_tool; }
    // The camera parameters the panel reads; the active camera unless a test gives others.
    void setCameraParams(TaCameraParamAccess* params);

    // Frames per second of the file.
    int getVideoFrameRate() const;
    // Frames to record, never more than the camera holds.
    int getFrameCount() const;
    int highestFrameRate() const { return m_maxFps; }
    void setResolution(const QSize& size);

public slots:
    void slotGuiExpanded(bool anExpanded);
    void slotToolActivated(bool active);

private:
    TaGuiMainWindowBase* m_mainWindow;
    TaToolBase* m_tool;
    TaCameraParamAccess* m_cameraParams = nullptr;
    bool m_expanded;
    int m_maxFps = kFallbackHighestFps;
    qint64 m_maxFrames = 0;
};
