/*
 * Keeps a record for each drive from its first marked move and derives from these whether the
 * stage as a whole stands. The drives' own signals set and clear the flags; the stage stands when
 * no living, activated drive has its flag set, so an empty list stands too. The start of the stand
 * is stamped when an end report or the deletion of a drive leaves nothing on its way. A refused
 * move or a drive switched off can change stands() without a signal.
 */
#include "TaStageMotion.h"

#include "TaPictureAtRest.h"
#include "ZuXYDriver.h"
#include "ZuZDriver.h"

TaStageMotion& TaStageMotion::instance()
{
    // Never deleted, so drives destroyed late in the shutdown still find the record they are
    // connected to.
    static TaStageMotion* record = new TaStageMotion;
    return *record;
}

bool TaStageMotion::markOnItsWay(ZuAccessoryDriver* drive)
{
    Drive& followed = follow(drive);
    const bool was = followed.onItsWay;
    followed.onItsWay = true;
    // Counts refused moves as well: restore() puts the flag back but leaves this number.
    ++m_movesSent;
    return was;
}

void TaStageMotion::restore(ZuAccessoryDriver* drive, bool wasOnItsWay)
{
    if (Drive* followed = find(drive))
        followed->onItsWay = wasOnItsWay;
}

bool TaStageMotion::isOnItsWay(const Drive& drive)
{
    // A drive that is gone or switched off reports nothing more: it is not waited for.
    return drive.onItsWay && drive.driver && drive.driver->isDeviceActivated();
}

bool TaStageMotion::stands() const
{
    for (const Drive& drive : m_drives) {
        if (isOnItsWay(drive))
            return false;
    }
    return true;
}

TaStageMotion::Drive* TaStageMotion::find(const ZuAccessoryDriver* drive)
{
    for (Drive& followed : m_drives) {
        if (followed.driver == drive)
            return &followed;
    }
    return nullptr;
}

TaStageMotion::Drive& TaStageMotion::follow(ZuAccessoryDriver* drive)
{
    if (Drive* followed = find(drive))
        return *followed;
    Drive followed;
    followed.driver = drive;
    if (auto* xy = qobject_cast<ZuXYDriver*>(drive)) {
        followed.connections << connect(xy, &ZuXYDriver::signalXYPosition, this,
                                        [this, xy](int, int) { positionReported(xy); });
        followed.connections << connect(xy, &ZuXYDriver::signalXYMoveFinished, this,
                                        [this, xy](int, int, bool) { endReported(xy); });
    } else if (auto* z = qobject_cast<ZuZDriver*>(drive)) {
        followed.connections << connect(z, &ZuZDriver::signalZPosition, this, [this, z](int) { positionReported(z); });
        followed.connections << connect(z, &ZuZDriver::signalZMoveFinished, this,
                                        [this, z](int, bool) { endReported(z); });
    }
    followed.connections << connect(drive, &QObject::destroyed, this, &TaStageMotion::forget);
    m_drives.append(followed);
    return m_drives.last();
}

// Any position counts as movement, so a drive has to report its end after its last position for
// stands() to turn true again.
void TaStageMotion::positionReported(ZuAccessoryDriver* drive)
{
    if (Drive* followed = find(drive))
        followed->onItsWay = true;
}

void TaStageMotion::endReported(ZuAccessoryDriver* drive)
{
    Drive* followed = find(drive);
    if (!followed)
        return;
    // Asked before the flag is cleared. With two drives moving, the first end still finds the
    // other on its way and returns below; the second turns moving into standing and is the one
    // that stamps the time.
    const bool stoodBefore = stands();
    followed->onItsWay = false;
    // The stand begins with the report that ends the last move; an end reported while the stage
    // stood already (a drive's second report of the same end) moves nothing.
    if (stoodBefore || !stands())
        return;
    m_standsSinceUs = TaPictureAtRest::monotonicNowUs();
    emit signalStands();
}

void TaStageMotion::forget(QObject* drive)
{
    // The drive going is past asking: it was waited for when it was on its way.
    bool wasWaitedFor = false;
    for (int i = m_drives.size() - 1; i >= 0; --i) {
        const Drive& followed = m_drives.at(i);
        // A QPointer is already null when destroyed() is emitted, so the entry is recognised by
        // its empty pointer as well as by address. Walking backwards keeps the remaining indices
        // valid after removeAt().
        if (followed.driver && followed.driver != drive)
            continue;
        wasWaitedFor = wasWaitedFor || followed.onItsWay;
        m_drives.removeAt(i);
    }
    if (!wasWaitedFor || !stands())
        return;
    m_standsSinceUs = TaPictureAtRest::monotonicNowUs();
    emit signalStands();
}
