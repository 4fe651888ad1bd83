#pragma once

#include "TaSeriesClock.h"

#include <QString>
#include <atomic>
#include <functional>
#include <memory>

class QDomDocument;
class QDomElement;
class TimeLapseMode;
class ZuPendingWrite;
class ZuImage;
class ZuMediaInfo;

// Runs a time-lapse series for the camera handler: after the panel's delay it takes the panel's
// number of stills, one per interval tick, saves each as a numbered member of a folder of its
// own below "MediaPath", and ends by itself or at a press of the live button.
//
// Ticks run start to start on a monotonic clock: tick k is due at the series start + k x interval,
// whatever each tick and each still took; a tick whose still has not arrived yet takes none, and
// a tick that came too late to be on time is skipped; both are logged. The series ends at the
// first tick after its last still or after a stop. While it runs "ST_ShowImage" is true and
// "ST_RevDuration" 0; their values come back when it ends.
//
// The camera side (stills, control, header and tools) is the handler's; the runner calls it
// through the hooks. A series whose camera goes ends by itself: it cannot take another still. A
// program that ends while a series runs names the series as cut short, with how many of its stills
// were taken (ZuPendingWrite). GUI thread only.
class TaTimeLapseSeries
{
public:
    struct Hooks
    {
        // The calibration question; true to go on.
        std::function<bool()> confirmCalibration;
        // A warning box (title, text).
        std::function<void(const QString&, const QString&)> warn;
        // The delay begins: capture label, other tools off, live button "stop", full control.
        std::function<void()> delayStarted;
        // The first tick comes: live button "stop".
        std::function<void()> seriesStarted;
        // Asks the camera for the next still; false when it refused.
        std::function<bool()> takeStill;
        // Why the camera refused the last still, translated; empty when it gave no reason.
        // Optional.
        std::function<QString()> stillRefusal;
        // Whether the camera of the series has gone (lost or switched off). Optional: never.
        std::function<bool()> cameraGone;
        // The reason a series without its camera ends with, translated, one sentence.
        std::function<QString()> cameraGoneReason;
        // Runs the call from the event loop, after what is already waiting there (a loss of the
        // camera reported meanwhile). Optional: the call runs at once.
        std::function<void(std::function<void()>)> later;
        // A stop was pressed: control goes back to shared.
        std::function<void()> stopping;
        // The series is over: tools back, live button "rec", live view restarts.
        std::function<void()> finished;
    };

    static const QString kMetadataElement;

    // clock: null for the real one.
    TaTimeLapseSeries(TimeLapseMode* panel, Hooks hooks, std::unique_ptr<TaSeriesClock> clock = nullptr);
    ~TaTimeLapseSeries();

    // The live button in time-lapse mode: starts the delay, cancels it, or stops the series.
    void startStop();
    // The delay has run out: the folder is made and the first still asked for.
    void startSeries();
    // One interval tick.
    void tick();
    // Ends the series at once: settings back, tools back, live view on.
    void finish();

    // A still of the series has arrived and is saved as the next member. True when it was the
    // last one: the series then ends at its next tick.
    bool saveStill(const ZuImage* image, ZuMediaInfo record);
    // A still that failed: reported (one box at a time), not counted, asked for again at the next
    // tick. A series whose camera has gone ends instead (endWithoutCamera); so does one whose
    // camera turns out gone once the events waiting meanwhile are through (the loss of a camera
    // server is reported from the event loop, after the still it failed).
    void stillFailed(const QString& title, const QString& text);
    // The camera has gone: a series that is active ends at once and tells, in one box, why and
    // how many of its stills it kept where; the panel is ready for the next series. Nothing
    // happens when no series is active, so whoever notices the loss first ends it.
    void endWithoutCamera();
    // Adds the "TimeLapse" element with the interval to the metadata of a series still.
    void addMetadata(QDomDocument& doc, QDomElement& element) const;

    bool isRunning() const { return m_timeLapseRunning; }
    bool isDelayPending() const { return m_timeLapseDelayPending; }
    // Anything between the first press and the end: delay, series, or a stop waiting for its tick.
    bool isActive() const { return m_timeLapseDelayPending || m_timeLapseRunning || m_stopping; }
    int counter() const { return m_timeLapseCounter; }
    QString folderName() const { return m_timeLapseFolder; }
    // The folder of the current (or last) series.
    QString folderPath() const { return m_folderPath; }

private:
    bool cameraGone() const { return m_hooks.cameraGone && m_hooks.cameraGone(); }
    void warnOnce(const QString& title, const QString& text);
    void overrideSettings();
    void restoreSettings();
    // From the first still asked for to the end of the series: an end of the program cuts it.
    void registerWithTheEnd();

    TimeLapseMode* m_panel;
    Hooks m_hooks;
    std::unique_ptr<TaSeriesClock> m_clock;
    QString m_timeLapseFolder;
    QString m_folderPath;
    bool m_timeLapseRunning = false;
    bool m_timeLapseDelayPending = false;
    bool m_stopping = false;
    int m_timeLapseCounter = 0;
    bool m_readyForShot = false;
    bool m_overriding = false;
    bool m_savedShowImage = true;
    int m_savedReviewDuration = 3;
    bool m_warning = false;
    qint64 m_startMs = 0;
    qint64 m_tickIndex = 0;
    int m_intervalMs = 1;
    int m_imageCount = 0;
    // Stills taken, as the end of the program reads it from another thread.
    std::shared_ptr<std::atomic<int>> m_taken;
    std::unique_ptr<ZuPendingWrite> m_cutByTheEnd;
};
