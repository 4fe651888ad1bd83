#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

class ZuAccessoryDriver;

// Which stage drives of the process are on their way (see TaPictureAtRest): a drive sent a move
// is on its way until it reports the end of a move; one that reports a position is on its way as
// well, for moves others started. The record follows a drive from the first move sent to it.
// GUI thread only.
class TaStageMotion : public QObject
{
    Q_OBJECT

public:
    static TaStageMotion& instance();

    // Before a move is sent: the drive is on its way. Whether it was before, for restore().
    bool markOnItsWay(ZuAccessoryDriver* drive);
    // The drive refused the move: back to the state it had.
    void restore(ZuAccessoryDriver* drive, bool wasOnItsWay);

    bool stands() const;
    // Where the stage's stand began on the monotonic clock (microseconds); 0 while nothing has
    // moved since the start.
    qint64 standsSinceUs() const { return m_standsSinceUs; }
    quint64 movesSent() const { return m_movesSent; }

signals:
    // The report that ended the last move on the way.
    void signalStands();

private:
    struct Drive
    {
        QPointer<ZuAccessoryDriver> driver;
        bool onItsWay = false;
        QList<QMetaObject::Connection> connections;
    };

    TaStageMotion() = default;
    Drive& follow(ZuAccessoryDriver* drive);
    Drive* find(const ZuAccessoryDriver* drive);
    void positionReported(ZuAccessoryDriver* drive);
    void endReported(ZuAccessoryDriver* drive);
    void forget(QObject* drive);
    static bool isOnItsWay(const Drive& drive);

    QList<Drive> m_drives;
    qint64 m_standsSinceUs = 0;
    quint64 m_movesSent = 0;
};
