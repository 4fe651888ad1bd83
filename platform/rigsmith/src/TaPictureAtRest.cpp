/*
 * Sends stage moves and waits until the stage stands or a live frame captured at rest has been
 * copied. Both ways of sending mark the drive in the TaStageMotion record before the drive is
 * called. That record's signalStands and the live frames then bring a waiting object to a single,
 * queued signalReady. A Still wait needs standing drives alone; otherwise the first frame that
 * passes countsAsAtRest() is copied and held for takePicture().
 */
#include "TaPictureAtRest.h"

#include "TaDeviceSetManager.h"
#include "TaStageMotion.h"
#include "ZuImage.h"
#include "ZuXYDriver.h"
#include "ZuZDriver.h"

#include <QPointer>
#include <chrono>

ZuAppStatus TaPictureAtRest::sendMove(ZuAccessoryDriver* drive, int paramId, const QVariant& value)
{
    if (!drive)
        return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("No stage drive"),
                           QStringLiteral("TaPictureAtRest::sendMove"));
    TaStageMotion& motion = TaStageMotion::instance();
    // Marked before the call: a drive that reports its end inside setParamValue() must find the
    // mark already set. Marking afterwards would overwrite that report and leave the drive on its
    // way.
    const bool wasOnItsWay = motion.markOnItsWay(drive);
    // If the drive is deleted during the call, the guard turns null and restore() is skipped.
    const QPointer<ZuAccessoryDriver> guard(drive);
    const ZuAppStatus answer = drive->setParamValue(paramId, value);
    if (answer.isError() && guard)
        motion.restore(drive, wasOnItsWay);
    return answer;
}

void TaPictureAtRest::startReferenceRun(ZuAccessoryDriver* drive)
{
    if (auto* xy = qobject_cast<ZuXYDriver*>(drive)) {
        TaStageMotion::instance().markOnItsWay(xy);
        xy->moveToReference();
    } else if (auto* z = qobject_cast<ZuZDriver*>(drive)) {
        TaStageMotion::instance().markOnItsWay(z);
        z->moveToReference();
    }
}

bool TaPictureAtRest::stageStands()
{
    return TaStageMotion::instance().stands();
}

quint64 TaPictureAtRest::movesSent()
{
    return TaStageMotion::instance().movesSent();
}

qint64 TaPictureAtRest::monotonicNowUs()
{
    // The clock the simulated camera and the camera server stamp their frames with.
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

TaPictureAtRest::TaPictureAtRest(Kind kind, QObject* parent) : QObject(parent), m_kind(kind)
{
    connect(TaDeviceSetManager::getInstance(), &TaDeviceSetManager::signalLiveFrameReady, this,
            [this](ZuImage* frame, qulonglong) { slotLiveFrame(frame); });
    connect(&TaStageMotion::instance(), &TaStageMotion::signalStands, this, &TaPictureAtRest::slotStageStands);
    if (isReady())
        announceReady();
}

// Retires a wait without deleting it at once, so it can be let go from a handler of its own
// signal. The flag makes slotLiveFrame() and announceReady() return early until the deletion, and
// disconnect() removes the receivers, so a signalReady already queued reaches nobody.
void TaPictureAtRest::Later::operator()(TaPictureAtRest* wait) const
{
    if (!wait)
        return;
    wait->m_readySignalled = true;
    wait->disconnect();
    wait->deleteLater();
}

void TaPictureAtRest::announceReady()
{
    if (m_readySignalled)
        return;
    // Set when the signal is queued rather than when it is emitted, so frames or stands arriving
    // in between cannot queue a second one.
    m_readySignalled = true;
    // Posted to the object itself: dropped with it when it is deleted first.
    QMetaObject::invokeMethod(this, [this] { emit signalReady(); }, Qt::QueuedConnection);
}

TaPictureAtRest::~TaPictureAtRest() = default;

bool TaPictureAtRest::isReady() const
{
    if (m_kind == Kind::Still)
        return stageStands();
    return m_picture || m_pictureTaken;
}

std::unique_ptr<ZuImage> TaPictureAtRest::takePicture()
{
    // Keeps isReady() true after the picture has been handed over. A call before there is a
    // picture returns null and leaves the wait open.
    if (m_picture)
        m_pictureTaken = true;
    return std::move(m_picture);
}

bool TaPictureAtRest::countsAsAtRest(const ZuImage& frame) const
{
    const TaStageMotion& motion = TaStageMotion::instance();
    if (!motion.stands())
        return false;
    const qint64 capturedUs = frame.getTimestampUs();
    const qint64 standsSinceUs = motion.standsSinceUs();
    // A frame without a time stamp cannot be ordered against a move, so it counts only while no
    // stand has been recorded and no earliest time is set.
    if (capturedUs <= 0)
        return standsSinceUs == 0 && m_notBeforeUs == 0;
    // With a stand since 5000000 and m_notBeforeUs at 0, a frame stamped 4990000 is refused and
    // one stamped 5000000 is accepted.
    return capturedUs >= standsSinceUs && capturedUs >= m_notBeforeUs;
}

void TaPictureAtRest::slotLiveFrame(ZuImage* frame)
{
    if (m_readySignalled || !frame)
        return;
    if (m_kind == Kind::Still) {
        // A drive switched off ends its way without a report; the live image's pace looks again.
        slotStageStands();
        return;
    }
    if (m_picture || m_pictureTaken || !countsAsAtRest(*frame))
        return;
    try {
        m_picture = std::make_unique<ZuImage>(*frame);
    } catch (const ZuAppStatus&) {
        // No memory for the copy now: a later frame captured at rest serves as well.
        return;
    }
    m_picture->resetRoi();
    announceReady();
}

void TaPictureAtRest::slotStageStands()
{
    if (m_kind == Kind::Still && stageStands())
        announceReady();
}
