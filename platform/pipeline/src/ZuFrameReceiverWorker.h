#pragma once

#include "ZuAppStatus.h"
#include "ZuFrameDecoder.h"
#include "ZuFrameStreamReceiver.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <atomic>

class QTcpSocket;
class QTimer;

// The receiving end of one frame stream, living on the receiver's thread: reads the socket
// straight into the decoder's frame buffers and hands each finished frame to the callback.
class ZuFrameReceiverWorker : public QObject
{
    Q_OBJECT
public:
    struct Settings
    {
        ZuFrameStreamReceiver::FrameCallback callback;
        ZuFrameStreamReceiver::ProgressCallback progressCallback;
        ZuFrameLimits limits;
        int stallTimeoutMs = ZuFrameStreamReceiver::DefaultStallTimeoutMs;
    };

    void open(const QHostAddress& host, quint16 port, int timeoutMs, const Settings& settings);
    // Drops the socket; signals only when `notify` is set.
    void shut(const ZuAppStatus& reason, bool notify);

    std::atomic<bool> m_connected{false};
    std::atomic<quint64> m_framesReceived{0};

signals:
    void signalConnected();
    void signalDisconnected(const ZuAppStatus& reason);

private:
    void readAvailable();
    // Reads up to `room` bytes of a payload or metadata block into `target`.
    qint64 readDirect(char* target, qint64 room);
    bool feedCarry();
    bool deliverReadyFrame();
    void reportProgress();
    // Wakes the thread only once the rest of the block being read, up to a bound, is there.
    void awaitBlockRest();
    void checkStall();
    void failStream(const ZuAppStatus& cause);

    QTcpSocket* m_socket = nullptr;
    QTimer* m_connectTimer = nullptr;
    QTimer* m_stallTimer = nullptr;
    QElapsedTimer m_lastByte;
    Settings m_settings;
    ZuFrameDecoder m_decoder;
    QString m_peerText;
    // Bytes read while a header was wanted, fed to the decoder before the next read.
    char m_carry[4096] = {};
    qsizetype m_carrySize = 0;
    qsizetype m_carryUsed = 0;
    // The socket's receive low-water mark as last set.
    int m_lowWater = 1;
};
