#pragma once

#include "NxScanParameters.h"
#include "ZuAppStatus.h"
#include "ZuImage.h"
#include "ZuMediaInfo.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QVariant>
#include <QVector>
#include <deque>
#include <memory>

class NxScanCommand;
class QEventLoop;
class ZuPhotoDevice;
class iZUKernelImage;

// The engine of one XY scan: turns the parameters into stage moves, waits and snapshots in
// serpentine order (down the first column, up the second, ...), runs them one at a time with a
// time-out each, checks where the stage stopped, asks its receiver whether to repeat a failed
// command (signalReportScanStatus) and places every picture into the mosaic, which it makes the
// current image when the scan starts.
//
// States: 0 not started, 2 running, 1 finished, 3 aborted; every change is followed by one
// signalScanStateChanged. A handler runs one scan. Device reports reach it queued, never inside the
// command that caused them, and a receiver must not delete it inside one of its signals (use
// deleteLater). GUI thread only.
class NxScanHandler : public QObject
{
    Q_OBJECT

public:
    enum State { StateNotStarted = 0, StateFinished = 1, StateRunning = 2, StateAborted = 3 };
    // Mosaics above this many pixels are requested from the big-image plug-in as tiled images.
    static constexpr qint64 kMaxPlainMosaicPixels = 300000000;
    // Lowers the limit above which the mosaic is a tiled big image, so that tests can make one of
    // a few tiles; 0 restores kMaxPlainMosaicPixels. The message keeps naming the real limit.
    static void setPlainMosaicLimit(qint64 pixels);
    static constexpr int kSettleWaitMs = 1000;
    // A seam match scoring below this is not trusted: the tile goes to its nominal place.
    static constexpr float kMinSeamScore = 0.5f;
    static constexpr float kTrustedSeamScore = 0.95f;
    static constexpr int kTransferTimeoutMs = 10000;
    static constexpr int kStopWaitMs = 10000;
    // A snapshot broken off for its time-out is asked for again this often before the operator is
    // asked; each new attempt waits one time-out longer than the one before. A busy computer makes
    // a still late, and a late still is no reason to question the operator or end the scan.
    static constexpr int kSnapshotRetries = 2;

    explicit NxScanHandler(const NxScanParameters& parameters);
    ~NxScanHandler() override;

    ZuAppStatus runScan();
    void finishScan();
    int scanState() const { return m_state; }

    // Scales the handler's times for tests on the simulated microscope (1.0 in the program): the
    // settle waits by one factor (0.001 .. 1), the time-outs (of the commands, after a transfer
    // report, of the stop's wait) by the other (0.001 .. kMaxTimeOutScale). A test that watches a
    // time-out shortens them; one that does not lengthens them to what a busy computer may take,
    // since a simulated still can take a minute there and is late, not lost.
    void setTimeScale(double waits, double timeOuts);
    static constexpr double kMaxTimeOutScale = 100.0;
    // The type of the running command, 0 when none runs; the commands still queued.
    int currentCommandType() const;
    int commandsLeft() const { return int(m_commands.size()); }
    // The mosaic's size in pixels for the parameters (0 x 0 without a still size).
    static QSize mosaicSize(const NxScanParameters& parameters);
    // The mosaic rectangle of a placed tile; null before it is placed and after the scan.
    QRect tileRect(int row, int column) const;

signals:
    // A failure, with the question whether to repeat the command: set aContinue to repeat.
    void signalReportScanStatus(ZuAppStatus aStatus, bool& aContinue);
    void signalScanStateChanged();

public slots:
    // Takes ownership of the picture.
    void slotPictureTaken(ZuImage* aImage, QVector<QVariant> aCameraParams, bool aFormatKnown, bool aCancelled);
    void slotXYMoveFinished(int aX, int aY);
    void slotSnapshotTransfer(int aProgressPercent);
    void slotTimeout();

private:
    void buildCommands();
    void processNextCommand();
    bool startCommand(NxScanCommand* command);
    void clearScan();
    void connectDevices();
    void disconnectDevices();
    // Asks the receiver; true when it wants the command repeated.
    bool askToRepeat(const QString& message, const QString& source);
    // Starts the current command again until it starts or the operator declines, who then ends the
    // scan as aborted. False when the scan ended.
    bool restartCurrent();
    int scaledTimeOutMs(int ms) const;
    int commandTimeOutMs(const NxScanCommand& command) const;
    // The patience of the running attempt: a time-out grown by the snapshot's earlier attempts.
    int attemptTimeOutMs(int ms) const;
    void endStopWait();

    // Mosaic assembly.
    ZuAppStatus prepareMosaic();
    ZuAppStatus allocatePlainMosaic(const QSize& size);
    void installMosaic();
    void placeTile(ZuImage* picture, int row, int column);
    void completeMosaic();
    void clearMosaic();
    QRect& tileRectRef(int row, int column);
    // The tile's offset from the previous tile: matched, or nominal when the tiles share no pixels
    // along the move or the match is not trusted (logged).
    QPoint matchedOffset(int row, int column, const QSize& overlap) const;
    // Where the tile lies from the previous one when the tiles overlap exactly as planned.
    QPoint nominalOffset(const QSize& overlap) const;
    // Gives the tile an alpha channel that ramps in along the seams named by the flags.
    void addSeamRamps(int seamFlags, const QSize& seam);

    NxScanParameters m_params;
    std::deque<std::unique_ptr<NxScanCommand>> m_commands;
    std::unique_ptr<NxScanCommand> m_current;
    int m_retryCount = 0;
    QTimer m_timer;
    bool m_abortPending = false;
    // A timed-out snapshot was broken off; its completion report is awaited for one more time-out.
    bool m_snapshotBroken = false;
    // How often the running snapshot has been asked for again after its time-out.
    int m_snapshotRetries = 0;
    int m_state = StateNotStarted;
    double m_waitScale = 1.0;
    double m_timeOutScale = 1.0;
    QPointer<ZuPhotoDevice> m_camera;
    QEventLoop* m_stopWait = nullptr;
    QList<QMetaObject::Connection> m_deviceConnections;

    // Mosaic: the big image when the plug-in made one, else the ordinary image until it is made
    // current; the direction to the next tile, and the placed tiles' rectangles in mosaic pixels
    // (row-major).
    iZUKernelImage* m_bigMosaic = nullptr;
    std::unique_ptr<ZuImage> m_plainMosaic;
    ZuMediaInfo m_mosaicInfo;
    int m_lastMove = 0;
    QRect m_lastRect;
    QVector<QRect> m_tileRects;
    // The picture being placed, and a copy of the last placed one as it was before blending.
    std::unique_ptr<ZuImage> m_tileImage;
    std::unique_ptr<ZuImage> m_previousTile;
    // The seams of the last placed tile: flags (the moves that meet it) and the ramped size.
    int m_lastSeamFlags = 0;
    QSize m_lastSeam;

    static qint64 s_plainMosaicLimit;

    friend class TestMosaicAssembly;
    friend class PlaceTileTimer;
};
