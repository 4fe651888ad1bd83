#pragma once

#include <QByteArray>
#include <chrono>
#include <mutex>
#include <optional>

// What one control session shares with the heartbeat keeper (ZuHeartbeatKeeper), so that its
// heartbeats go out while the owner's thread is held and its event loop cannot run.
//
// Every byte for the peer goes out under one mutex: straight to the socket as far as the socket
// takes it at once, the rest into the owner's socket buffer, which Qt writes out later. The
// keeper writes only while that buffer is empty (Qt writes on its own only while it is not), so
// no frame is ever cut into by another. The keeper writes to a duplicate of the descriptor that
// only detach() closes: however the owner's socket ends, the keeper never writes to a descriptor
// number that something else may have been given since.
//
// The keeping is bounded: once the owner has not run for the held-owner limit, the keeper stops,
// so that a hung program still loses its session at the peer's silence time-out.
class ZuKeptSession
{
public:
    using Clock = std::chrono::steady_clock;

    // `descriptor` is the owner socket's, duplicated here; `heartbeatFrame` is the whole encoded
    // heartbeat the keeper sends.
    ZuKeptSession(qintptr descriptor, QByteArray heartbeatFrame, int heartbeatIntervalMs, int heldOwnerLimitMs);
    ~ZuKeptSession();
    ZuKeptSession(const ZuKeptSession&) = delete;
    ZuKeptSession& operator=(const ZuKeptSession&) = delete;

    // --- Owner's thread ---
    // Sends `frame` behind whatever of a keeper's heartbeat is still unsent, writing what the
    // socket takes at once; returns what is left, which the owner must put into its socket
    // buffer. `ownerBufferEmpty` tells whether that buffer is empty now; when it is not, all is
    // returned, to queue behind it.
    QByteArray send(const QByteArray& frame, bool ownerBufferEmpty);
    // Qt has written (part of) the owner's buffer.
    void noteOwnerBuffer(bool empty);
    // The owner's event loop runs: its heartbeat timer fired.
    void noteOwnerRan();
    void setTimes(int heartbeatIntervalMs, int heldOwnerLimitMs);
    // The session ends: the keeper never writes again, and the duplicate is closed. Call it
    // before the owner's socket is closed.
    void detach();

    // --- Keeper's thread ---
    // Sends a heartbeat (or the rest of one) when due; returns when to look again, or nothing
    // once detached.
    std::optional<Clock::time_point> keepAlive(Clock::time_point now);

private:
    // What the socket takes without waiting; failures count as nothing written, for the owner's
    // socket to notice and report.
    qint64 writeNow(const char* data, qint64 size);

    std::mutex m_mutex;
    int m_descriptor = -1;
    const QByteArray m_heartbeat;
    // The rest of a heartbeat the keeper began: it goes out before anything else.
    QByteArray m_unsent;
    bool m_ownerBufferEmpty = true;
    // When a byte last went out (or the keeper last tried), and when the owner last ran.
    Clock::time_point m_lastWrite;
    Clock::time_point m_ownerRan;
    // Written nothing for this long, the session gets a heartbeat from the keeper.
    Clock::duration m_quietLimit{};
    Clock::duration m_heldOwnerLimit{};
};
