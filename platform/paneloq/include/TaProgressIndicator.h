#pragma once

#include "PaneloqExport.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// The program's one progress indicator: the state of the work in progress, which the status bar
// shows. A run is one of:
//  - a range run (startProgress with a start and an end value), advanced by slotSetProgress;
//  - a timed run (startProgress with a time in ms above 0), which advances by itself and stops
//    at 100 % when the time is over;
//  - a busy run (startProgress with 0 ms), without percentage, until it is broken.
// Every run ends with signalProgressStopped (the percentage reached, 100 or more when the work or
// the time was complete) unless breakProgress is told not to report.
//
// GUI thread only.
class PANELOQ_EXPORT TaProgressIndicator : public QObject
{
    Q_OBJECT

public:
    static TaProgressIndicator* getInstance();

    // A range run from startValue to endValue. showPercent shows the percentage as text;
    // expectedSeconds (above 0) is the expected duration, from which the remaining time is shown
    // until slotSetProgress gives one; cancelable offers a cancel button (signalCancelRequested).
    void startProgress(double startValue, double endValue, bool showPercent, int expectedSeconds, bool cancelable);
    // A timed run of timeMs (above 0) or a busy run (0).
    void startProgress(unsigned int timeMs, bool showPercent);

    bool isRunning() const { return m_running; }
    // A busy run has no percentage.
    bool isBusy() const { return m_running && m_busy; }
    bool isShowPercent() const { return m_showPercent; }
    bool isCancelable() const { return m_cancelable; }
    double getStartValue() const { return m_startValue; }
    double getEndValue() const { return m_endValue; }
    double getValue() const { return m_value; }
    // 0..100 of the run, 0 for a busy run.
    int getPercent() const;
    // Remaining time in ms as last known; negative when unknown.
    int getRemainingMs() const;

public slots:
    // Sets the value of a range run (clipped to its range); reaching the end value does not stop
    // the run. remainingMs above 0 is shown as the remaining time.
    void slotSetProgress(double value, bool showPercent, int remainingMs);
    // Stops the run early; with notify, signalProgressStopped reports the percentage reached,
    // without it only signalProgressChanged tells (isRunning() is false by then).
    void breakProgress(bool notify);
    // The operator asked to cancel a cancelable run.
    void requestCancel();

signals:
    void signalProgressStarted();
    void signalProgressChanged(int aPercent);
    void signalProgressStopped(int aPercent, double aValue);
    void signalCancelRequested();

private:
    TaProgressIndicator();
    void begin(double startValue, double endValue, bool showPercent, bool busy, bool cancelable);
    void stop(bool notify);
    void onTick();

    bool m_running = false;
    bool m_busy = false;
    bool m_showPercent = false;
    bool m_cancelable = false;
    double m_startValue = 0.0;
    double m_endValue = 0.0;
    double m_value = 0.0;
    int m_remainingMs = -1;
    qint64 m_timedMs = 0;
    qint64 m_expectedMs = 0;
    QElapsedTimer m_clock;
    QTimer m_ticker;
};
