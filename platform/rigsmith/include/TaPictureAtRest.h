#pragma once

#include "RigsmithExport.h"
#include "ZuAppStatus.h"

#include <QObject>
#include <QVariant>
#include <memory>

class ZuAccessoryDriver;
class ZuImage;

// The first picture captured after the stage reported that it stands: the only picture that
// whatever measures or stitches pictures (a calibration and each of its measuring steps, a scan's
// tiles) or shows a place the program was just sent to (a still after a confirmed stage entry)
// takes.
//
// The stage. It stands when none of its drives is on its way. A drive is on its way from the
// moment a move is sent to it through sendMove() or startReferenceRun() (a target, a distance, a
// speed, a reference run), or it reports a position, until it reports the end of a move; a drive
// that is gone or switched off is on its way no longer. The stage's stand begins at the report
// that ends the last move, on the computer's monotonic clock. Only moves sent through here are
// known before their first report, so every move the program sends goes through here; a drive
// that never reports the end of a move it was sent (a reference run it does not have) stays on
// its way until its next report of an end, and whoever waits for it gives up at its time-out.
//
// The picture. A live frame counts when its capture time (ZuImage::getTimestampUs, the camera's
// monotonic clock in microseconds, the same clock for the simulated camera and for a camera
// server on this computer) is not before the stand, nor before a moment the caller names; a frame
// without a capture time counts only while nothing has moved since the program started. A still
// is captured after the call that asks for it, so a still asked for once the stage stands is
// captured after the stand: Kind::Still only says when that is.
//
// One object waits for one picture, from its making on; it keeps the event loop's pace and never
// blocks. It says it is ready from the event loop, never inside the stage's report or the frame's
// hand-over, so a receiver may ask the camera for a still, or open a box, at once; a receiver that
// lets go of the object inside that signal lets go through Owned. GUI thread only.
class RIGSMITH_EXPORT TaPictureAtRest : public QObject
{
    Q_OBJECT

public:
    enum class Kind { LiveFrame, Still };

    // Lets go of a wait safely, also inside its own signal: it says nothing more and is deleted
    // from the event loop.
    struct Later
    {
        void operator()(TaPictureAtRest* wait) const;
    };
    using Owned = std::unique_ptr<TaPictureAtRest, Later>;

    // Sends a move to a stage drive (204, 205, 214, a speed other than 0) and follows it: the
    // drive is on its way from before the call, so that an end reported inside it counts, unless
    // the drive refuses the move (an error), which leaves the drive as it was. The drive's answer.
    static ZuAppStatus sendMove(ZuAccessoryDriver* drive, int paramId, const QVariant& value);
    // The reference run of an XY stage or a Z drive, followed the same way.
    static void startReferenceRun(ZuAccessoryDriver* drive);
    // No drive is on its way.
    static bool stageStands();
    // Moves sent so far; work that confirms the operator's entries compares it before and after,
    // to tell whether that moved the stage.
    static quint64 movesSent();
    // The clock of the stand and of capture times, in microseconds.
    static qint64 monotonicNowUs();

    explicit TaPictureAtRest(Kind kind, QObject* parent = nullptr);
    ~TaPictureAtRest() override;
    TaPictureAtRest(const TaPictureAtRest&) = delete;
    TaPictureAtRest& operator=(const TaPictureAtRest&) = delete;

    // A live frame counts only when it was captured at or after this moment as well (a least
    // wait after a move, or after the picture looked at before).
    void setNotBeforeUs(qint64 momentUs) { m_notBeforeUs = momentUs; }
    // LiveFrame: the picture is there. Still: the stage stands, the still may be asked for.
    bool isReady() const;
    // LiveFrame: the picture, a copy of the frame that the caller owns; handed over once, null
    // before it is there.
    std::unique_ptr<ZuImage> takePicture();

signals:
    // Once, from the event loop, when the object is ready: at its making already, or later.
    void signalReady();

private:
    void slotLiveFrame(ZuImage* frame);
    void slotStageStands();
    void announceReady();
    bool countsAsAtRest(const ZuImage& frame) const;

    Kind m_kind;
    qint64 m_notBeforeUs = 0;
    std::unique_ptr<ZuImage> m_picture;
    bool m_pictureTaken = false;
    bool m_readySignalled = false;
};
