#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMetaObject>
#include <QPoint>
#include <QPointer>

class ZuXYDriver;

// Waits, after a stage move was sent, until the live image shows the stage at rest: the XY
// driver has reported the end of the move, and a live frame taken after that report has been
// shown. The frames shown first after the report may have been taken before it: those waiting in
// the camera's hand-over queue and the one it was making; only a frame beyond them shows the
// stage standing. On a busy computer both come late, so the wait is for them, never for a time.
//
// The wait lasts at least its minimum and gives up at its time-out; it keeps the event loop
// running without user input. GUI thread only.
class TaStageRestWait
{
public:
    enum class Outcome {
        AtRest,
        // The driver reported no end of the move within the time-out.
        MoveNotFinished,
        // The move ended, but no frame taken after it was shown within the time-out.
        NoFrameAtRest,
        // The XY driver went away or was switched off meanwhile.
        DriveGone,
        // The program is closing.
        Closing
    };

    // The camera's hand-over queue of 5 and the frame in the making.
    static constexpr int kFramesOnTheirWay = 6;

    // Listens from now on: made before the move is sent, so that an end reported at once counts.
    explicit TaStageRestWait(ZuXYDriver* driver);
    ~TaStageRestWait();
    TaStageRestWait(const TaStageRestWait&) = delete;
    TaStageRestWait& operator=(const TaStageRestWait&) = delete;

    // Both times are counted from the making of the wait.
    Outcome wait(int minimumMs, int timeOutMs);

    // Where the driver reported the end of the move, and whether the move was broken off there;
    // meaningful once the end was reported.
    QPoint finishedAt() const { return m_finishedAt; }
    bool finishedBroken() const { return m_finishedBroken; }

private:
    bool isAtRest() const { return m_moveFinished && m_framesSinceFinished > kFramesOnTheirWay; }

    QPointer<ZuXYDriver> m_driver;
    QList<QMetaObject::Connection> m_connections;
    bool m_moveFinished = false;
    QPoint m_finishedAt;
    bool m_finishedBroken = false;
    int m_framesSinceFinished = 0;
    QElapsedTimer m_clock;
};
