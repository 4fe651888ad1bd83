#pragma once

#include "ZuAppStatus.h"
#include "ZuControlDecoder.h"
#include "ZuVistrelFrameSlot.h"

#include <QByteArrayList>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <QVariant>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class ZuChildProcess;
class QSocketNotifier;
class ZuImage;
class ZuMediaInfo;

// The window process of a display node that relays (ZuVistrelRelay): the program
// OrvantaDisplayWindow, started on an X display, fed over two socket pairs that it finds as its
// file descriptors 3 and 4 (ZuVistrelWindowHost is its side):
//
//   3, both ways, control messages in the pipeline's control framing (ZuControlCodec):
//      to the window: the notification "set" {"id": parameter id, "value": value}, one parameter;
//      from the window: the notification "shown" {"screen": QRect}, once its window shows.
//   4, to the window: frames in the pipeline's frame stream format (ZuFrameHeader, pixels,
//      metadata), raw.
//
// The window process ends when a channel closes; its exit code tells how it ended (ExitCode).
// Its standard error goes to this process's log, a few lines at most.
//
// Neither the GUI thread nor a thread that moves frames ever waits for the window: frames wait in
// a slot that keeps only the newest (a slow window drops frames, it never builds a queue) and
// parameters in order, both for a thread of this object's own that writes them.
//
// Threads: created, fed with parameters and destroyed on the GUI thread; frames from any thread.
class ZuVistrelWindowProcess : public QObject
{
    Q_OBJECT

public:
    enum ExitCode { ExitClosed = 0, ExitScreenEnded = 1, ExitNoScreen = 2, ExitBrokenChannel = 3 };
    // How the window process ended by itself, as ended() tells: no screen could be opened, its
    // screen ended, or the process alone ended (killed, crashed, a broken channel).
    enum Ending { EndedWithoutScreen, EndedWithItsScreen, EndedAlone };
    // Standard error lines of the window process kept for the log.
    static constexpr int kKeptErrorLines = 20;

    static QString programName() { return QStringLiteral("OrvantaDisplayWindow"); }
    // The program: beside the running program's file unless set (tests).
    static void setProgram(const QString& path);
    static QString program();

    explicit ZuVistrelWindowProcess(const QString& display, QObject* parent = nullptr);
    // Closes the channels and ends the window process at once (nothing of it needs keeping).
    ~ZuVistrelWindowProcess() override;

    // Starts the window process; its failure to start comes as ended().
    void start();
    void sendParameter(int id, const QVariant& value);
    void sendFrame(std::shared_ptr<ZuImage> image, std::shared_ptr<ZuMediaInfo> record);

    quint64 framesSent() const;
    quint64 framesDropped() const { return m_slot.dropped(); }

signals:
    // The window shows on a screen of that geometry.
    void shown(const QRect& screen);
    // The window process ended by itself (`how`: an Ending); `reason` says what it said.
    void ended(int how, const QString& reason);

private:
    void writeLoop();
    bool writeAll(int fd, const char* data, qint64 size);
    bool writeFrame(const ZuVistrelFrameSlot::Waiting& waiting);
    void readControl();
    void readErrors();
    void processEnded(int exitCode, bool crashed);

    QString m_display;
    ZuChildProcess* m_process = nullptr;
    // Our ends of the two channels, and the window's ends until the process has them.
    int m_controlFd = -1;
    int m_framesFd = -1;
    int m_childControlFd = -1;
    int m_childFramesFd = -1;
    QSocketNotifier* m_controlNotifier = nullptr;
    ZuControlDecoder m_decoder;
    QStringList m_errorLines;
    bool m_ended = false;

    // Shared with the writing thread.
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    QByteArrayList m_controls;
    bool m_framePending = false;
    bool m_stopping = false;
    quint64 m_sent = 0;
    ZuVistrelFrameSlot m_slot;
    quint64 m_sequence = 0;
    std::thread m_writer;
};
