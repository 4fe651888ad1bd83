#pragma once

#include "TaPictureAtRest.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

class ZuImage;

// A capture whose press sent the stage a move (the entry it confirmed first) starts once the
// stage has reported that it stands where the move took it, so that nothing it takes shows a move
// it started itself (TaPictureAtRest). A fast-record still waits for the first live frame
// captured after that report and takes it. The wait ends with its work, when the operator stops
// it, or at its time-out. GUI thread only.
class TaCaptureOnceStageStands : public QObject
{
    Q_OBJECT

public:
    // A stage that has not stood by then is not waited for any longer: a generous bound that a
    // busy computer and the longest move of a stage stay well within.
    static constexpr int kTimeOutMs = 60000;

    using Work = std::function<void(std::unique_ptr<ZuImage> picture)>;

    explicit TaCaptureOnceStageStands(QObject* parent = nullptr);
    ~TaCaptureOnceStageStands() override;

    // Waits for the picture of the kind, then runs the work (with the picture of a live frame,
    // null for a still); a wait under way is dropped first. The work runs from the event loop, never
    // inside the stage's report.
    void start(TaPictureAtRest::Kind kind, Work work);
    bool isWaiting() const { return m_picture != nullptr; }
    // Drops the wait and its work.
    void cancel();
    // Shortens the time-out for tests (100 to kTimeOutMs).
    void setTimeOutMs(int timeOutMs);

signals:
    // The stage did not stand, or no frame of it standing came, within the time-out; the work
    // was dropped.
    void signalTimedOut(int timeOutMs);

private:
    void slotReady();

    TaPictureAtRest::Owned m_picture;
    Work m_work;
    QTimer m_timeOut;
};
