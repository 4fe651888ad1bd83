#include "ZuKeptSession.h"

#include <QtTest>
#include <array>
#include <chrono>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = ZuKeptSession::Clock;
using std::chrono::milliseconds;

const QByteArray kHeartbeat("<heartbeat>");
constexpr int kIntervalMs = 100;
// Past the quiet limit of 1.5 intervals.
constexpr milliseconds kQuiet(2 * kIntervalMs);

// Both ends of a local stream socket; the session writes to the first, the test reads the second.
struct SocketPair
{
    SocketPair()
    {
        std::array<int, 2> ends{-1, -1};
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()) == 0) {
            writer = ends[0];
            reader = ends[1];
        }
    }
    ~SocketPair()
    {
        for (int end : {writer, reader})
            if (end >= 0)
                ::close(end);
    }
    // Everything the session's end has sent so far.
    QByteArray received() const
    {
        QByteArray all;
        char buffer[4096];
        for (;;) {
            const ssize_t count = ::recv(reader, buffer, sizeof(buffer), MSG_DONTWAIT);
            if (count <= 0)
                return all;
            all.append(buffer, int(count));
        }
    }
    // Fills the writer's buffer until it takes nothing more; returns what went in.
    QByteArray fill() const
    {
        const QByteArray chunk(1, 'x');
        QByteArray all;
        while (::send(writer, chunk.constData(), size_t(chunk.size()), MSG_DONTWAIT | MSG_NOSIGNAL) > 0)
            all.append(chunk);
        return all;
    }

    int writer = -1;
    int reader = -1;
};

} // namespace

class tst_ZuKeptSession : public QObject
{
    Q_OBJECT
private slots:
    void heartbeatOnlyAfterQuietAndBetweenFrames();
    void heartbeatBegunGoesBeforeTheNextFrame();
    void heldOwnerIsKeptOnlyForTheLimit();
    void detachedSessionIsLetGo();
};

void tst_ZuKeptSession::heartbeatOnlyAfterQuietAndBetweenFrames()
{
    SocketPair pair;
    QVERIFY(pair.writer >= 0);
    ZuKeptSession session(pair.writer, kHeartbeat, kIntervalMs, 60000);
    QVERIFY(session.keepAlive(Clock::now()).has_value());
    QCOMPARE(pair.received(), QByteArray());

    QVERIFY(session.keepAlive(Clock::now() + kQuiet).has_value());
    QCOMPARE(pair.received(), kHeartbeat);

    // A frame of the owner waits in its own buffer: nothing may cut into it, however quiet.
    QCOMPARE(session.send("<frame>", false), QByteArray("<frame>"));
    session.keepAlive(Clock::now() + 10 * kQuiet);
    QCOMPARE(pair.received(), QByteArray());
    // The owner's socket writes it out; then the keeper may follow.
    QCOMPARE(::send(pair.writer, "<frame>", 7, MSG_NOSIGNAL), ssize_t(7));
    session.noteOwnerBuffer(true);
    session.keepAlive(Clock::now() + kQuiet);
    QCOMPARE(pair.received(), QByteArray("<frame>") + kHeartbeat);

    // A frame the socket takes whole leaves nothing for the owner's buffer.
    QCOMPARE(session.send("<next>", true), QByteArray());
    QCOMPARE(pair.received(), QByteArray("<next>"));
}

void tst_ZuKeptSession::heartbeatBegunGoesBeforeTheNextFrame()
{
    SocketPair pair;
    QVERIFY(pair.writer >= 0);
    ZuKeptSession session(pair.writer, kHeartbeat, kIntervalMs, 60000);
    // The peer reads nothing for a while: the heartbeat goes out in part, or not at all.
    const QByteArray filler = pair.fill();
    session.keepAlive(Clock::now() + kQuiet);
    QByteArray stream = pair.received();
    // Whatever of it is left goes out first, the frame after it, whole.
    const QByteArray rest = session.send("<frame>", true);
    stream += pair.received();
    stream += rest;
    QCOMPARE(stream, filler + kHeartbeat + "<frame>");
}

void tst_ZuKeptSession::heldOwnerIsKeptOnlyForTheLimit()
{
    SocketPair pair;
    QVERIFY(pair.writer >= 0);
    const Clock::time_point start = Clock::now();
    ZuKeptSession session(pair.writer, kHeartbeat, kIntervalMs, 1000);
    session.keepAlive(start + kQuiet);
    QCOMPARE(pair.received(), kHeartbeat);
    // The owner has not run for longer than the limit: the peer is let to find out.
    session.keepAlive(start + milliseconds(1500));
    QCOMPARE(pair.received(), QByteArray());
    // It runs again: it is kept again, within the limit of that.
    session.noteOwnerRan();
    session.keepAlive(Clock::now() + milliseconds(500));
    QCOMPARE(pair.received(), kHeartbeat);
}

void tst_ZuKeptSession::detachedSessionIsLetGo()
{
    SocketPair pair;
    QVERIFY(pair.writer >= 0);
    ZuKeptSession session(pair.writer, kHeartbeat, kIntervalMs, 60000);
    session.detach();
    QVERIFY(!session.keepAlive(Clock::now() + kQuiet).has_value());
    // Everything is left to the owner's socket.
    QCOMPARE(session.send("<frame>", true), QByteArray("<frame>"));
    QCOMPARE(pair.received(), QByteArray());
}

QTEST_GUILESS_MAIN(tst_ZuKeptSession)
#include "tst_ZuKeptSession.moc"
