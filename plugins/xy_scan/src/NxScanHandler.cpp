/*
 * Runs a scan as a queue of small commands driven by events rather than by a loop. runScan
 * prepares the mosaic, builds the queue, connects the devices and starts the first command; after
 * that a stage report, a picture or the timer ends the running command, and processNextCommand
 * takes the next one. m_current is the command being waited for, and stage reports and pictures
 * that do not fit it are dropped. Failures go to the receiver through askToRepeat; declining ends
 * the scan, except for a stage that stopped off target, where the scan goes on. clearScan waits
 * for a running command before it takes the connections down.
 */
#include "NxScanHandler.h"

#include "NxScanCommand.h"
#include "NxScanGrid.h"
#include "TaDeviceSetManager.h"
#include "TaProgressIndicator.h"
#include "ZuImage.h"
#include "ZuImageFile.h"
#include "ZuPhotoDevice.h"
#include "ZuPhotoDeviceDriver.h"
#include "ZuXYDriver.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <cstdlib>

// A mosaic kept as one image is saved as an image file, which must open again.
static_assert(NxScanHandler::kMaxPlainMosaicPixels <= ZuImageFile::kMaxPixels,
              "image files refuse mosaics that the scan keeps as one image");

namespace {

TaDeviceSetManager* devices()
{
    return TaDeviceSetManager::getInstance();
}

TaProgressIndicator* progress()
{
    return TaProgressIndicator::getInstance();
}

// The wait cursor for as long as the object lives.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

NxScanHandler::NxScanHandler(const NxScanParameters& parameters) : QObject(nullptr), m_params(parameters)
{
    m_timer.setSingleShot(true);
}

// Stops a scan that still runs: clearScan may spin an event loop here for up to kStopWaitMs,
// scaled, before the members go. No state change is signalled.
NxScanHandler::~NxScanHandler()
{
    clearScan();
}

void NxScanHandler::setTimeScale(double waits, double timeOuts)
{
    m_waitScale = qBound(0.001, waits, 1.0);
    m_timeOutScale = qBound(0.001, timeOuts, kMaxTimeOutScale);
}

int NxScanHandler::scaledTimeOutMs(int ms) const
{
    return int(ms * m_timeOutScale);
}

int NxScanHandler::commandTimeOutMs(const NxScanCommand& command) const
{
    // A wait's time-out is its duration.
    if (command.type() == NxScanCommand::TypeWait)
        return int(command.timeoutMs() * m_waitScale);
    return attemptTimeOutMs(command.timeoutMs());
}

// Snapshot attempts wait 10, 20 and 30 seconds at scale 1, as m_snapshotRetries goes 0, 1, 2; for
// a move it is 0 and the time stays unchanged.
int NxScanHandler::attemptTimeOutMs(int ms) const
{
    return scaledTimeOutMs(ms) * (1 + m_snapshotRetries);
}

// Also 0 while the operator is asked about a time-out, because slotTimeout has detached the
// command by then.
int NxScanHandler::currentCommandType() const
{
    return m_current ? m_current->type() : 0;
}

void NxScanHandler::buildCommands()
{
    m_commands.clear();
    ZuXYDriver* driver = m_params.xyDriver;
    const double startX = driver ? m_params.startX : 0.0;
    const double startY = driver ? m_params.startY : 0.0;
    const bool cameraActive = devices()->getActiveCamera() != nullptr;
    m_tileRects = QVector<QRect>(m_params.rows * m_params.cols);

    const double stepX = m_params.tileWidth - m_params.tileWidth * m_params.overlap;
    const double stepY = m_params.tileHeight - m_params.tileHeight * m_params.overlap;
    // Two rows and two columns give the order (0,0), (1,0), (1,1), (0,1). With a tile width of 100
    // and an overlap of 0.1 the columns lie 90 units apart.
    for (int c = 0; c < m_params.cols; ++c) {
        const double x = stepX * c + startX;
        for (int i = 0; i < m_params.rows; ++i) {
            // Serpentine: even columns run down, odd columns up, so every move is one tile long.
            const int r = c % 2 == 0 ? i : m_params.rows - 1 - i;
            const double y = stepY * r + startY;
            // The wait stands between move and snapshot so that the stage can settle before the
            // picture. Without a stage only snapshots are queued, without a camera only moves and
            // waits; with neither the queue stays empty and the scan finishes at once.
            if (driver) {
                m_commands.push_back(std::make_unique<NxScanCommandMoveXY>(x, y, driver));
                m_commands.push_back(std::make_unique<NxScanCommandWait>(double(kSettleWaitMs)));
            }
            if (cameraActive)
                m_commands.push_back(std::make_unique<NxScanCommandSnapshot>(r, c));
        }
    }
}

ZuAppStatus NxScanHandler::runScan()
{
    if (!m_commands.empty() || m_current)
        return ZuAppStatus(ZuAppStatus::Warning, 0, tr("Scan in progress"), QStringLiteral("NxScanHandler::runScan"));
    // This also catches a call made while the last command is detached in slotTimeout, when the
    // queue and m_current are both empty. A refused mosaic leaves StateNotStarted, so runScan may
    // then be tried again.
    if (m_state != StateNotStarted)
        return ZuAppStatus(ZuAppStatus::Warning, 0, tr("Scan already run"), QStringLiteral("NxScanHandler::runScan"));
    // Bounded first, because the mosaic size, the tile rectangles and the command list must all be
    // built from the same counts.
    m_params.rows = NxScanGrid::boundedCount(m_params.rows);
    m_params.cols = NxScanGrid::boundedCount(m_params.cols);
    const ZuAppStatus mosaic = prepareMosaic();
    if (mosaic.isError())
        return mosaic;
    buildCommands();
    devices()->setCameraParam(ZuPhotoDeviceDriver::CamParamAutoExposure, false);
    {
        const WaitCursor cursor;
        connectDevices();
        installMosaic();
    }
    m_retryCount = 0;
    // Must be set before the first command starts: if that one fails and the operator declines,
    // finishScan reports an abort only from StateRunning. The OK returned below can therefore
    // belong to a scan that has already ended.
    m_state = StateRunning;
    emit signalScanStateChanged();
    progress()->startProgress(0.0, double(m_commands.size()), false, 0, false);
    processNextCommand();
    return ZuAppStatus();
}

void NxScanHandler::connectDevices()
{
    // Every device report is queued: a driver may report a move to where it stands, or a camera a
    // refused still, from inside the call that started the command.
    m_deviceConnections << connect(
        devices(), &TaDeviceSetManager::signalSnapshotTransferCompleted, this,
        [this](ZuImage* image, const QVector<QVariant>& params, bool formatKnown, int result) {
            // Dropped with the queued call when the handler is gone first, so the picture is freed.
            auto picture = std::make_shared<std::unique_ptr<ZuImage>>(image);
            QMetaObject::invokeMethod(
                this,
                [this, picture, params, formatKnown, result] {
                    slotPictureTaken(picture->release(), params, formatKnown,
                                     result == ZuPhotoDeviceDriver::TransferCancelled);
                },
                Qt::QueuedConnection);
        });
    m_camera = devices()->getActiveCamera();
    if (m_camera)
        m_deviceConnections << connect(m_camera, &ZuPhotoDevice::signalPhotoDeviceTransferProgress, this,
                                       &NxScanHandler::slotSnapshotTransfer, Qt::QueuedConnection);
    if (m_params.xyDriver)
        m_deviceConnections << connect(
            m_params.xyDriver, &ZuXYDriver::signalXYMoveFinished, this,
            [this](int x, int y, bool) { slotXYMoveFinished(x, y); }, Qt::QueuedConnection);
    m_deviceConnections << connect(&m_timer, &QTimer::timeout, this, &NxScanHandler::slotTimeout);
}

void NxScanHandler::disconnectDevices()
{
    for (const QMetaObject::Connection& connection : qAsConst(m_deviceConnections))
        disconnect(connection);
    m_deviceConnections.clear();
}

bool NxScanHandler::startCommand(NxScanCommand* command)
{
    m_snapshotBroken = false;
    if (!command->execute())
        return false;
    m_timer.start(commandTimeOutMs(*command));
    return true;
}

bool NxScanHandler::askToRepeat(const QString& message, const QString& source)
{
    // Stays false when no receiver answers, which counts as declining. The answer is read right
    // after the emit, so the receiver must be connected directly.
    bool repeat = false;
    emit signalReportScanStatus(ZuAppStatus(ZuAppStatus::Error, 0, message, source), repeat);
    return repeat;
}

bool NxScanHandler::restartCurrent()
{
    // m_current is tested again on each round because the receiver may have ended the scan while
    // it was asked.
    while (m_current && !startCommand(m_current.get())) {
        if (!askToRepeat(m_current->name(), QStringLiteral("NxScanHandler::processNextCommand"))) {
            finishScan();
            return false;
        }
    }
    return m_current != nullptr;
}

void NxScanHandler::processNextCommand()
{
    m_timer.stop();
    if (m_commands.empty()) {
        completeMosaic();
        // Reset before finishScan, which would otherwise count this command as left, wait for it
        // and report an abort.
        m_current.reset();
        finishScan();
        emit signalScanStateChanged();
        return;
    }
    m_current.reset();
    m_snapshotRetries = 0;
    // The queue still holds the next command here, so the difference is the number of finished
    // ones: 18 in total with 15 queued shows 3.
    progress()->slotSetProgress(progress()->getEndValue() - double(m_commands.size()), false, 0);
    m_current = std::move(m_commands.front());
    m_commands.pop_front();
    restartCurrent();
}

void NxScanHandler::slotXYMoveFinished(int aX, int aY)
{
    // Only a move waits for this report: a stray one (another tool's move) must not end a wait or
    // a snapshot, whose picture would then be lost.
    if (!m_current || m_current->type() != NxScanCommand::TypeMoveXY)
        return;
    m_timer.stop();
    if (m_abortPending) {
        endStopWait();
        return;
    }
    const auto* move = static_cast<const NxScanCommandMoveXY*>(m_current.get());
    const unsigned tolerance = m_params.xyDriver ? m_params.xyDriver->getPosTolerance() : 0;
    // Compared with the truncated target, as that is what execute() sent: 90.7 goes out as 90, so
    // a stop at 90 is exact.
    const bool off = unsigned(std::abs(int(move->x()) - aX)) > tolerance
                     || unsigned(std::abs(int(move->y()) - aY)) > tolerance;
    if (!off) {
        m_retryCount = 0;
        processNextCommand();
        return;
    }
    // Two silent repeats, then the operator is asked. The count keeps growing after a yes, so each
    // further miss asks again at once.
    if (m_retryCount < 2) {
        ++m_retryCount;
        restartCurrent();
        return;
    }
    if (askToRepeat(tr("XY move"), QStringLiteral("NxScanHandler::slotXYMoveFinished"))) {
        ++m_retryCount;
        restartCurrent();
        return;
    }
    // The tile is taken where the stage stopped.
    m_retryCount = 0;
    processNextCommand();
}

void NxScanHandler::slotTimeout()
{
    m_timer.stop();
    if (!m_current)
        return;
    if (m_abortPending) {
        m_current->abort();
        endStopWait();
        return;
    }
    switch (m_current->type()) {
    case NxScanCommand::TypeWait:
        processNextCommand();
        return;
    case NxScanCommand::TypeSnapshot:
        if (!m_snapshotBroken) {
            // The camera answers the break with its completion report; give it one more time-out.
            m_snapshotBroken = true;
            m_current->abort();
            m_timer.start(commandTimeOutMs(*m_current));
            return;
        }
        break;
    default:
        break;
    }
    // Detached while the operator is asked: device reports that arrive meanwhile find no command.
    std::unique_ptr<NxScanCommand> command = std::move(m_current);
    m_snapshotRetries = 0;
    const bool repeat = askToRepeat(tr("Timeout of %0").arg(command->name()), QStringLiteral("NxScanHandler::slotTimeout"));
    // The scan may have been stopped while the question was open; the detached command is then
    // simply destroyed.
    if (m_state != StateRunning)
        return;
    // Put back before the answer is used: restartCurrent runs it again, and finishScan must see it
    // to count the scan as aborted.
    m_current = std::move(command);
    if (repeat) {
        restartCurrent();
        return;
    }
    m_current->abort();
    finishScan();
}

void NxScanHandler::slotSnapshotTransfer(int)
{
    // A picture on its way gives the running command another full time-out.
    if (m_current)
        m_timer.start(attemptTimeOutMs(kTransferTimeoutMs));
}

void NxScanHandler::slotPictureTaken(ZuImage* aImage, QVector<QVariant>, bool aFormatKnown, bool)
{
    std::unique_ptr<ZuImage> picture(aImage);
    if (!m_current || m_current->type() != NxScanCommand::TypeSnapshot)
        return;
    m_timer.stop();
    if (m_abortPending) {
        endStopWait();
        return;
    }
    QString failure;
    // A broken snapshot can still bring a picture; with a known format it is placed as usual.
    if (m_snapshotBroken && !picture) {
        // The answer to our own break: the still was late, not undecodable.
        if (m_snapshotRetries < kSnapshotRetries) {
            ++m_snapshotRetries;
            restartCurrent();
            return;
        }
        failure = tr("Timeout of %0").arg(m_current->name());
    } else if (!aFormatKnown) {
        failure = tr("Image decode");
    } else if (!picture) {
        failure = tr("Image snapshot");
    }
    if (!failure.isEmpty()) {
        picture.reset();
        m_snapshotRetries = 0;
        if (!askToRepeat(failure, QStringLiteral("NxScanHandler::slotPictureTaken"))) {
            finishScan();
            return;
        }
        restartCurrent();
        return;
    }
    const auto* snapshot = static_cast<const NxScanCommandSnapshot*>(m_current.get());
    placeTile(picture.release(), snapshot->row(), snapshot->column());
    processNextCommand();
}

void NxScanHandler::finishScan()
{
    if (m_state != StateRunning) {
        clearScan();
        return;
    }
    // The command that runs counts as left: a scan stopped during its last command is aborted.
    const bool commandsLeft = !m_commands.empty() || m_current;
    // Empties both the queue and m_current, hence the test before it; the state is still
    // StateRunning during its wait.
    clearScan();
    if (commandsLeft) {
        progress()->breakProgress(true);
        m_state = StateAborted;
        emit signalScanStateChanged();
    } else {
        progress()->slotSetProgress(progress()->getEndValue(), false, 0);
        // No signal here: processNextCommand sends it after this returns.
        m_state = StateFinished;
    }
}

void NxScanHandler::endStopWait()
{
    m_abortPending = false;
    if (m_stopWait)
        m_stopWait->quit();
}

void NxScanHandler::clearScan()
{
    if (m_current && !m_abortPending) {
        // The running command ends by its own report or its time-out, never cut off mid-way.
        const WaitCursor cursor;
        // From here on the slots end the wait instead of going on with the scan, so their
        // connections must live until the loop is left. The flag also keeps a nested call from
        // waiting a second time.
        m_abortPending = true;
        QEventLoop loop;
        m_stopWait = &loop;
        QTimer::singleShot(scaledTimeOutMs(kStopWaitMs), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        if (m_abortPending)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        m_stopWait = nullptr;
        m_abortPending = false;
    }
    m_timer.stop();
    m_commands.clear();
    clearMosaic();
    m_current.reset();
    disconnectDevices();
}
