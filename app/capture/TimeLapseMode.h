#pragma once

#include "TaGuiTimeLapseUi.h"

#include <QMap>
#include <QWidget>

class TaCameraParamAccess;
class TaGuiMainWindow;
class TaToolBase;

// The time-lapse capture mode's panel: how many images a series takes, how long it lasts, the
// interval between shots and the delay before the first. Duration = image count x interval; one
// of the three is held fixed by its radio button and an edit recomputes the others, warning when
// a value cannot be met. Every shown value is stored at once in the settings of the active
// device set ("Timelapse_parameters"), so that each device set keeps its own. While a series
// runs the panel shows the images and time left; it always shows the still resolution.
//
// Values read from the profile are bounded to the fields' ranges; the interval is at least 1 ms
// and every product is formed in 64 bits. The widget has no parent until its tool takes it.
class TimeLapseMode : public QWidget, public Ui_TaGuiTimeLapseUi
{
    Q_OBJECT

public:
    enum SpinBoxId_t {
        ImgCount = 0,
        DurationHours,
        DurationMins,
        DurationSecs,
        DurationMSecs,
        IntervalMins,
        IntervalSecs,
        IntervalMSecs,
        DelayMins,
        DelaySecs,
        DelayMSecs
    };

    static const QString kGroup;
    static constexpr int kDefaultImageCount = 4;
    static constexpr int kDefaultDurationMs = 12000;
    static constexpr int kDefaultIntervalMs = 3000;
    static constexpr int kDefaultDelayMs = 3000;
    // Below 24 hours.
    static constexpr qint64 kMaxDurationMs = 86399999;
    static constexpr int kMaxImageCount = 86400000;
    static constexpr int kMaxMinuteFieldMs = 5999999;
    // "ButtonChecked": the field the series follows, 0 the image count, 1 the duration, 2 the interval.
    static constexpr int kLastFollowedField = 2;

    explicit TimeLapseMode(QObject* mainWindow);

    TaToolBase* tool() const { return m_tool; }
    // The camera parameters the panel reads (exposure, still resolution); the device library's
    // active camera unless a test gives others. Not owned.
    void setCameraParams(TaCameraParamAccess* params);

    int getDelay() const;
    int getInterval() const { return m_interval; }
    int getImageCount() const { return m_imageCount; }
    qint64 getDuration() const { return m_duration; }
    // Shows images and time left after shotsTaken shots.
    void updateTimeLeft(int shotsTaken);

public slots:
    void slotGuiExpanded(bool anExpanded);
    void slotToolActivated();
    void slotResetClicked();
    void slotRadioButtonClicked(int aId);
    void slotSpinBoxChanged(int aId);
    void recalcValues(SpinBoxId_t aId);
    void updateResolution();

private:
    void showImageCount(int count);
    void showDuration(qint64 durationMs);
    void showInterval(int intervalMs);
    void setDelay(int delayMs);
    void storeDelay();
    bool adjustInterval(int exposureMs);
    bool adjustDuration();
    bool adjustImageCount();
    void showWarning(const QString& message);
    void showSplit(qint64 ms, SpinBoxId_t first, int fields);
    qint64 fieldsValue(SpinBoxId_t first, int fields) const;
    void updatePrefix(SpinBoxId_t id);
    int fixedId() const;

    TaGuiMainWindow* m_mainWindow;
    TaToolBase* m_tool;
    TaCameraParamAccess* m_cameraParams;
    int m_imageCount = kDefaultImageCount;
    int m_interval = kDefaultIntervalMs;
    qint64 m_duration = kDefaultDurationMs;
    QMap<SpinBoxId_t, TaCustomSpinBox*> m_spinBoxes;
    QMap<int, QRadioButton*> m_radioButtons;
};
