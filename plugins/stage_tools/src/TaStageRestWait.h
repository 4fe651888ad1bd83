#pragma once

#include "TaPictureAtRest.h"

#include <QList>
#include <QMetaObject>
#include <QPoint>
#include <QPointer>
#include <memory>

class ZuImage;
class ZuXYDriver;

// The calibration's wait for a picture of the stage at rest: the first live picture captured
// after the stage reported that it stands (TaPictureAtRest), not before a moment the run names.
// Made before a move is sent, so that an end reported at once counts; it also keeps where the XY
// driver reported the end of a move, and whether it was broken off there.
//
// The wait keeps the event loop running without user input and gives up at its time-out; on a
// busy computer the stage's report and the frames come late, and are waited for. GUI thread only.
class TaStageRestWait
{
public:
    enum class Outcome {
        AtRest,
        // A drive of the stage reported no end of its move within the time-out.
        MoveNotFinished,
        // The stage stood, but no frame captured after that came within the time-out.
        NoFrameAtRest,
        // The XY driver went away or was switched off meanwhile.
        DriveGone,
        // The program is closing.
        Closing
    };

    explicit TaStageRestWait(ZuXYDriver* driver);
    ~TaStageRestWait();
    TaStageRestWait(const TaStageRestWait&) = delete;
    TaStageRestWait& operator=(const TaStageRestWait&) = delete;

    // The picture counts only when captured at or after notBeforeUs; the wait gives up at
    // giveUpUs (both on TaPictureAtRest's clock).
    Outcome wait(qint64 notBeforeUs, qint64 giveUpUs);
    // The picture once the wait ended AtRest, handed over once.
    std::unique_ptr<ZuImage> takePicture();

    // Where the XY driver reported the end of a move, and whether the move was broken off there;
    // meaningful once an end was reported.
    bool moveFinished() const { return m_moveFinished; }
    QPoint finishedAt() const { return m_finishedAt; }
    bool finishedBroken() const { return m_finishedBroken; }

private:
    QPointer<ZuXYDriver> m_driver;
    TaPictureAtRest m_picture;
    QMetaObject::Connection m_finishConnection;
    bool m_moveFinished = false;
    QPoint m_finishedAt;
    bool m_finishedBroken = false;
};
