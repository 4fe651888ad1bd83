// The scan sequencer over the simulated microscope: the camera and the XY stage of the device
// library, with the handler's times shortened by one factor.
#include "NxScanCommand.h"
#include "NxScanHandler.h"
#include "SimCameraDriver.h"
#include "SimCameraRenderer.h"
#include "SimStage.h"
#include "SimTestRig.h"
#include "SimXYDriver.h"
#include "TaDeviceSetManager.h"
#include "TaPictureAtRest.h"
#include "ZuImage.h"
#include "ZuKernelData.h"
#include "ZuPhotoDevice.h"
#include "ZuPhotoDeviceDriver.h"
#include "iZUKernelImage.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

namespace {

// Settle waits are always shortened; time-outs only where a test watches one elapse. Elsewhere
// they are as long as a busy computer may take: the first simulated still of a run took 38 s beside
// load 50, beyond the product's first attempt (10 s), and a still later than all three attempts
// is questioned, which these tests decline.
constexpr double kWaitScale = 0.2;
constexpr double kShortTimeOutScale = 0.2;
constexpr double kBusyTimeOutScale = 10.0;
// How long a test waits for a scan to end: only a scan that never ends waits it out. The largest
// scan here takes seconds in an ordinary build, over half a minute in a sanitized one and more
// than two minutes beside heavy load.
constexpr int kScanWaitMs = 900000;

// An XY stage over the simulated one that can refuse moves and report a move to where it stands
// from inside the call, as a stage behind a camera server does.
class ScriptedXYDriver : public SimXYDriver
{
public:
    int refusals = 0;
    bool reportAtOnce = false;
    int moves = 0;

    // As the vendor stages have it.
    unsigned int getPosTolerance() override { return 2; }

    ZuAppStatus setParamValue(int id, const QVariant& value) override
    {
        if (id == AccParamXYPos) {
            ++moves;
            if (refusals > 0) {
                --refusals;
                return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("refused"), QStringLiteral("ScriptedXYDriver"));
            }
            const QVariantList at = getParamValue(AccParamXYPos).toList();
            if (reportAtOnce && value.toList() == at) {
                emit signalXYMoveFinished(at.at(0).toInt(), at.at(1).toInt(), false);
                return ZuAppStatus();
            }
        }
        return SimXYDriver::setParamValue(id, value);
    }
};

// The mosaic shows the picture unchanged with its top left at `at`: every pixel of it that lies
// inside the mosaic (both 8-bit RGB).
bool showsPictureAt(const ZuImage& mosaic, const ZuImage& picture, const QPoint& at)
{
    const QRect inside = QRect(at, picture.getSize()) & QRect(QPoint(0, 0), mosaic.getSize());
    if (inside.isEmpty())
        return false;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        if (std::memcmp(mosaic.getScanLine(y) + 3 * inside.left(), picture.getScanLine(y - at.y()) + 3 * (inside.left() - at.x()),
                        size_t(3 * inside.width()))
            != 0)
            return false;
    }
    return true;
}

} // namespace

class TestScanHandler : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SimTestRig> m_rig;
    std::unique_ptr<NxScanHandler> m_handler;
    QList<bool> m_answers;    // to the questions, in order; a missing answer declines
    QStringList m_questions;  // the messages asked about
    QList<int> m_states;      // the state after every signalScanStateChanged
    QList<QPoint> m_snapshotsAt; // stage position whenever a still arrives

    NxScanParameters parameters(int rows, int cols, bool withStage)
    {
        NxScanParameters p;
        p.overlap = 0.2;
        p.tileWidth = 640;
        p.tileHeight = 480;
        p.startX = 1000;
        p.startY = 2000;
        p.rows = rows;
        p.cols = cols;
        p.tileSizePx = QSize(320, 240);
        p.xyDriver = withStage ? m_rig->xy() : nullptr;
        return p;
    }

    NxScanHandler* makeHandler(const NxScanParameters& p, double timeOutScale = kBusyTimeOutScale)
    {
        m_handler = std::make_unique<NxScanHandler>(p);
        m_handler->setTimeScale(kWaitScale, timeOutScale);
        NxScanHandler* handler = m_handler.get();
        connect(handler, &NxScanHandler::signalReportScanStatus, this, [this](ZuAppStatus status, bool& repeat) {
            QCOMPARE(int(status.getCategory()), int(ZuAppStatus::Error));
            m_questions << status.getMessage();
            repeat = !m_answers.isEmpty() && m_answers.takeFirst();
        });
        connect(handler, &NxScanHandler::signalScanStateChanged, this,
                [this, handler] { m_states << handler->scanState(); });
        return handler;
    }

    bool waitForEnd() const
    {
        return QTest::qWaitFor([this] { return m_handler->scanState() == NxScanHandler::StateFinished
                                               || m_handler->scanState() == NxScanHandler::StateAborted; },
                               kScanWaitMs);
    }

    static QPoint stageAt()
    {
        return QPoint(qRound(SimStage::instance().position(SimAxis::X)), qRound(SimStage::instance().position(SimAxis::Y)));
    }

private slots:
    void init()
    {
        m_rig = std::make_unique<SimTestRig>();
        QVERIFY2(m_rig->failure().isEmpty(), qPrintable(m_rig->failure()));
        QVERIFY(m_rig->xy()->setParamValue(ZuAccessoryDriver::AccParamXVelocity, SimXYDriver::kMaxVelocityUmPerS).isOk());
        QVERIFY(m_rig->xy()->setParamValue(ZuAccessoryDriver::AccParamYVelocity, SimXYDriver::kMaxVelocityUmPerS).isOk());
        m_answers.clear();
        m_questions.clear();
        m_states.clear();
        m_snapshotsAt.clear();
        connect(TaDeviceSetManager::getInstance(), &TaDeviceSetManager::signalSnapshotTransferCompleted, this,
                [this](ZuImage* image) {
                    if (image)
                        m_snapshotsAt << stageAt();
                });
    }
    void cleanup()
    {
        m_handler.reset();
        m_rig.reset();
    }

    // The commands of a scan and the serpentine order of its tiles, with and without each device.
    void scansTilesInSerpentineOrder_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<bool>("camera");
        QTest::addColumn<bool>("stage");
        QTest::addColumn<int>("commands");
        QTest::addColumn<QList<QPoint>>("tiles"); // (column, row) of every still, in order

        QTest::newRow("1x1") << 1 << 1 << true << true << 3 << QList<QPoint>{{0, 0}};
        QTest::newRow("2x3") << 2 << 3 << true << true << 18
                             << QList<QPoint>{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {2, 0}, {2, 1}};
        QTest::newRow("no camera") << 2 << 2 << false << true << 8 << QList<QPoint>{};
        QTest::newRow("no stage") << 1 << 2 << true << false << 2 << QList<QPoint>{{-1, -1}, {-1, -1}};
    }

    void scansTilesInSerpentineOrder()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(bool, camera);
        QFETCH(bool, stage);
        QFETCH(int, commands);
        QFETCH(QList<QPoint>, tiles);
        if (!camera)
            QVERIFY(TaDeviceSetManager::getInstance()->deactivateDeviceSet().isOk());
        const QPoint before = stageAt();
        QSignalSpy moves(m_rig->xy(), &ZuXYDriver::signalXYMoveFinished);
        NxScanHandler* handler = makeHandler(parameters(rows, cols, stage));

        QVERIFY(handler->runScan().isOk());
        QCOMPARE(handler->commandsLeft() + 1, commands);
        QCOMPARE(handler->currentCommandType(), stage ? int(NxScanCommand::TypeMoveXY) : int(NxScanCommand::TypeSnapshot));
        QVERIFY(waitForEnd());
        QCOMPARE(m_states, QList<int>({NxScanHandler::StateRunning, NxScanHandler::StateFinished}));
        QVERIFY(m_questions.isEmpty());

        QList<QPoint> expected;
        for (const QPoint& tile : tiles)
            expected << (tile.x() < 0 ? before : QPoint(1000 + 512 * tile.x(), 2000 + 384 * tile.y()));
        QCOMPARE(m_snapshotsAt, expected);
        QCOMPARE(moves.size(), stage ? rows * cols : 0);
        if (!stage)
            QCOMPARE(stageAt(), before);
        if (camera) {
            // Every tile was drawn into the white mosaic.
            iZUKernelImage* mosaic = ZuKernelData::getInstance()->getImage();
            QVERIFY(mosaic);
            QCOMPARE(ZuKernelData::getInstance()->getCurrentImageSize(),
                     NxScanHandler::mosaicSize(parameters(rows, cols, stage)));
        }
        QCOMPARE(handler->runScan().getMessage(), QStringLiteral("Scan already run"));
    }

    // Where the stage stops counts within its tolerance (2); further off, the move is made twice
    // more without a word and then questioned; declining takes the tile where the stage stands.
    void checksTheStagePosition_data()
    {
        QTest::addColumn<int>("offTargetUm");
        QTest::addColumn<int>("moves");
        QTest::addColumn<QStringList>("questions");
        QTest::newRow("within") << 2 << 1 << QStringList();
        QTest::newRow("off") << 3 << 3 << QStringList{"XY move"};
    }

    void checksTheStagePosition()
    {
        QFETCH(int, offTargetUm);
        QFETCH(int, moves);
        QFETCH(QStringList, questions);
        QVERIFY(TaDeviceSetManager::getInstance()->deactivateDeviceSet().isOk());
        ScriptedXYDriver xy;
        QCOMPARE(xy.activateDevice(true), int(ZuAccessoryDriver::AccessoryActivationDone));
        QVERIFY(xy.setSwitch(QStringLiteral("OffTargetUm"), offTargetUm).isOk());
        QSignalSpy finished(&xy, &ZuXYDriver::signalXYMoveFinished);
        NxScanParameters p = parameters(1, 1, false);
        p.xyDriver = &xy;
        NxScanHandler* handler = makeHandler(p);
        QVERIFY(handler->runScan().isOk());
        QVERIFY(waitForEnd());
        QCOMPARE(handler->scanState(), int(NxScanHandler::StateFinished));
        QCOMPARE(finished.size(), moves);
        QCOMPARE(m_questions, questions);
    }

    // Time-outs: a move that does not end is questioned; a picture on its way keeps its snapshot
    // alive; a snapshot that times out is broken off and asked for again, and questioned only when
    // none of its attempts brings the picture; a camera
    // that stays silent after the break gets the time-out question. Declining aborts the scan.
    void questionsTimeouts_data()
    {
        QTest::addColumn<bool>("slowStage");
        QTest::addColumn<int>("slowTransferMs");
        QTest::addColumn<bool>("silentCamera");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<int>("endState");
        QTest::addColumn<double>("timeOutScale");
        QTest::newRow("move") << true << 0 << false << QStringList{"Timeout of MoveXY"} << int(NxScanHandler::StateAborted)
                              << kShortTimeOutScale;
        QTest::newRow("transfer reports") << false << 3000 << false << QStringList() << int(NxScanHandler::StateFinished)
                                          << kShortTimeOutScale;
        // A still later than its time-out is broken off and asked for again: one whose reports come
        // 1.5 s apart, beyond the first attempt's time-out of 1 s, is a tile like any other once
        // the camera answers the next attempt in time. The camera answers the attempts after the
        // break at once, so a busy computer's late reports cannot outlast every attempt.
        QTest::newRow("snapshot late") << false << -15000 << false << QStringList() << int(NxScanHandler::StateFinished)
                                       << kShortTimeOutScale / 2;
        // One whose reports come 6 s apart outlasts every attempt: it is questioned as what it is.
        QTest::newRow("snapshot broken") << false << 60000 << false << QStringList{"Timeout of Snapshot"}
                                         << int(NxScanHandler::StateAborted) << kShortTimeOutScale / 2;
        QTest::newRow("snapshot silent") << false << 60000 << true << QStringList{"Timeout of Snapshot"}
                                         << int(NxScanHandler::StateAborted) << kShortTimeOutScale;
    }

    void questionsTimeouts()
    {
        QFETCH(bool, slowStage);
        QFETCH(int, slowTransferMs);
        QFETCH(bool, silentCamera);
        QFETCH(QStringList, questions);
        QFETCH(int, endState);
        QFETCH(double, timeOutScale);
        if (slowStage)
            QVERIFY(m_rig->xy()->setParamValue(ZuAccessoryDriver::AccParamXVelocity, 1).isOk());
        // A negative figure: slow for the first attempt only.
        QVERIFY(m_rig->camera()->setSwitch(QStringLiteral("SlowTransferMs"), std::abs(slowTransferMs)).isOk());
        // Transfers that ended; the first attempt's, 15 s long, can only end by its break.
        int transfersEnded = 0;
        bool inTransfer = false;
        QMetaObject::Connection promptAfterBreak;
        if (slowTransferMs < 0) {
            // The break reports the camera out of its transfer before it answers, so the next
            // attempt, asked for in that answer, already finds the camera prompt.
            promptAfterBreak = connect(m_rig->camera(), &ZuPhotoDeviceDriver::signalPhotoDeviceStateChanged, this,
                                       [this, &transfersEnded, &inTransfer](int state) {
                                           const bool wasInTransfer = std::exchange(
                                               inTransfer, (state & ZuPhotoDeviceDriver::CamStateTransfer) != 0);
                                           if (!wasInTransfer || inTransfer)
                                               return;
                                           ++transfersEnded;
                                           QVERIFY(m_rig->camera()->setSwitch(QStringLiteral("SlowTransferMs"), 0).isOk());
                                       });
        }
        const auto disconnectPrompt = qScopeGuard([&promptAfterBreak] { QObject::disconnect(promptAfterBreak); });
        // Stills at the live resolution, a quarter of the default: made after the last transfer
        // report, a still must beat the short time-out even on a loaded machine.
        SimCameraDriver* camera = m_rig->camera();
        const int live = camera->getCameraParam(SimCameraDriver::kDeviceId, ZuPhotoDeviceDriver::CamParamLiveResolution).toInt();
        QVERIFY(camera->setCameraParam(SimCameraDriver::kDeviceId, ZuPhotoDeviceDriver::CamParamStillResolution, live).isOk());
        NxScanHandler* handler = makeHandler(parameters(1, 1, slowStage), timeOutScale);
        QVERIFY(handler->runScan().isOk());
        if (silentCamera)
            disconnect(TaDeviceSetManager::getInstance(), &TaDeviceSetManager::signalSnapshotTransferCompleted, handler,
                       nullptr);
        QVERIFY(waitForEnd());
        QCOMPARE(m_questions, questions);
        QCOMPARE(handler->scanState(), endState);
        QCOMPARE(m_states.size(), 2);
        if (slowTransferMs < 0)
            QVERIFY2(transfersEnded >= 2, "the late still was not broken off and taken again");
    }

    // A stop waits for the running command: a wait ends in its own time, a move that never
    // reports is given up after the stop's bounded wait. The wait's row keeps the stop's wait
    // whole (10 s), fifty times the settle wait, so that a stop that waited it out is told apart
    // however busy the computer; the silent move's is shortened, and bounds the stop ten times
    // over.
    void stopsAfterTheRunningCommand_data()
    {
        QTest::addColumn<bool>("silentStage");
        QTest::addColumn<int>("commandType");
        QTest::newRow("during a wait") << false << int(NxScanCommand::TypeWait);
        QTest::newRow("silent stage") << true << int(NxScanCommand::TypeMoveXY);
    }

    void stopsAfterTheRunningCommand()
    {
        QFETCH(bool, silentStage);
        QFETCH(int, commandType);
        QVERIFY(TaDeviceSetManager::getInstance()->deactivateDeviceSet().isOk());
        if (silentStage)
            QVERIFY(m_rig->xy()->setParamValue(ZuAccessoryDriver::AccParamXVelocity, 1).isOk());
        const double timeOutScale = silentStage ? kShortTimeOutScale : 1.0;
        NxScanHandler* handler = makeHandler(parameters(2, 2, true), timeOutScale);
        QVERIFY(handler->runScan().isOk());
        QTRY_COMPARE_WITH_TIMEOUT(handler->currentCommandType(), commandType, kScanWaitMs);
        QElapsedTimer clock;
        clock.start();
        handler->finishScan();
        const qint64 stopMs = clock.elapsed();
        QCOMPARE(handler->scanState(), int(NxScanHandler::StateAborted));
        QCOMPARE(m_states, QList<int>({NxScanHandler::StateRunning, NxScanHandler::StateAborted}));
        QCOMPARE(handler->currentCommandType(), 0);
        QCOMPARE(handler->commandsLeft(), 0);
        const int stopWaitMs = int(NxScanHandler::kStopWaitMs * timeOutScale);
        if (silentStage) {
            // Given up by the stop's bounded wait (or the move's own time-out, when that comes
            // first), not waited for until the move ends, which at this speed takes far longer.
            QVERIFY2(stopMs < 10 * stopWaitMs, qPrintable(QString::number(stopMs)));
        } else {
            // Ended by the wait's own end, long before the stop's time-out.
            QVERIFY2(stopMs < stopWaitMs, qPrintable(QString::number(stopMs)));
        }
    }

    // A move report that arrives while a snapshot runs (another tool moved the stage) changes
    // nothing: the snapshot's picture still lands in the mosaic.
    void ignoresAStrayMoveReport()
    {
        QVERIFY(m_rig->camera()->setSwitch(QStringLiteral("SlowTransferMs"), 600).isOk());
        NxScanParameters p = parameters(1, 1, true);
        NxScanHandler* handler = makeHandler(p);
        QVERIFY(handler->runScan().isOk());
        QTRY_COMPARE_WITH_TIMEOUT(handler->currentCommandType(), int(NxScanCommand::TypeSnapshot), kScanWaitMs);
        emit m_rig->xy()->signalXYMoveFinished(0, 0, false);
        QTest::qWait(50);
        QCOMPARE(handler->currentCommandType(), int(NxScanCommand::TypeSnapshot));
        QVERIFY(waitForEnd());
        QCOMPARE(handler->scanState(), int(NxScanHandler::StateFinished));
        QCOMPARE(m_snapshotsAt.size(), 1);
        float red = 1, green = 1, blue = 1;
        ZuKernelData::getInstance()->getImage()->getDataAt(p.tileSizePx.width() / 2, p.tileSizePx.height() / 2, red,
                                                           green, blue, false, 1);
        QVERIFY2(red < 0.99f || green < 0.99f || blue < 0.99f, "the tile was not drawn");
    }

    // A stage that reports a move to its own position from inside the call, and one that refuses
    // moves: the scan goes on once the operator repeats, and ends aborted when declined.
    void goesOnAfterScriptedStages_data()
    {
        QTest::addColumn<bool>("reportAtOnce");
        QTest::addColumn<int>("refusals");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<int>("endState");
        QTest::newRow("move to where it stands") << true << 0 << QList<bool>{} << QStringList() << 1;
        QTest::newRow("repeated after a refusal") << false << 2 << QList<bool>{true, true}
                                                  << QStringList{"MoveXY", "MoveXY"} << 1;
        QTest::newRow("declined after a refusal") << false << 1 << QList<bool>{false} << QStringList{"MoveXY"} << 3;
    }

    void goesOnAfterScriptedStages()
    {
        QFETCH(bool, reportAtOnce);
        QFETCH(int, refusals);
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, questions);
        QFETCH(int, endState);
        ScriptedXYDriver xy;
        QCOMPARE(xy.activateDevice(true), int(ZuAccessoryDriver::AccessoryActivationDone));
        xy.reportAtOnce = reportAtOnce;
        xy.refusals = refusals;
        NxScanParameters p = parameters(1, 1, false);
        p.xyDriver = &xy;
        const QPoint at = stageAt();
        p.startX = at.x();
        p.startY = at.y();
        m_answers = answers;
        NxScanHandler* handler = makeHandler(p);
        QVERIFY(handler->runScan().isOk());
        QVERIFY(waitForEnd());
        QCOMPARE(m_questions, questions);
        QCOMPARE(handler->scanState(), endState);
        QCOMPARE(m_states.size(), 2);
        QCOMPARE(xy.moves, refusals + (endState == 1 ? 1 : 0));
    }

    void matchesSeamsAgainstTheStage_data()
    {
        QTest::addColumn<int>("defocusUm");
        QTest::newRow("calibration 3 % off") << 0;
        QTest::newRow("focus far off") << 4000;
    }

    // A 3 x 4 scan whose tile size on the stage comes from a calibration 3 % off the truth, so the
    // nominal offsets miss: every matched offset lies within a pixel of the stage's own move. Far
    // out of focus nothing can be matched: every seam falls back to the nominal offset and is
    // logged. The last tile's place goes with the scan's end; drawn last and with hard seams, it
    // is found in the mosaic exactly as it was taken.
    void matchesSeamsAgainstTheStage()
    {
        QFETCH(int, defocusUm);
        const SimTestRig::Still still = m_rig->takeStill();
        QVERIFY(still.image);
        const double um = m_rig->camera()->stillUmPerPixel();
        if (defocusUm != 0) {
            QVERIFY(m_rig->camera()->setSwitch(QStringLiteral("FocusZUm"), defocusUm).isOk());
            QVERIFY(m_rig->camera()->setSwitch(QStringLiteral("DefocusBlurUmPerUmZ"), 1.0).isOk());
        }
        m_snapshotsAt.clear();
        NxScanParameters p = parameters(3, 4, true);
        p.tileSizePx = still.image->getSize();
        p.tileWidth = int(p.tileSizePx.width() * um * 1.03);
        p.tileHeight = int(p.tileSizePx.height() * um * 1.03);
        QStringList logged;
        ZuAppStatus::setLogCB([&logged](ZuAppStatus status) {
            if (status.getMessage().contains(QStringLiteral("not matched")))
                logged << status.getMessage();
        });
        NxScanHandler* handler = makeHandler(p);
        // When a still arrives the tiles before it are placed; the last one's place goes with the
        // scan's end, so the first eleven are compared.
        QList<QPoint> order;
        for (int c = 0; c < 4; ++c)
            for (int i = 0; i < 3; ++i)
                order << QPoint(c, c % 2 == 0 ? i : 2 - i);
        QList<QPoint> placedAt;
        std::unique_ptr<ZuImage> lastStill;
        // Heard only while this test runs: the lambda refers to its locals.
        QObject listening;
        connect(TaDeviceSetManager::getInstance(), &TaDeviceSetManager::signalSnapshotTransferCompleted, &listening,
                [&](ZuImage* image) {
                    if (image && m_snapshotsAt.size() == order.size())
                        lastStill = std::make_unique<ZuImage>(*image);
                    // A still broken off for its time-out on a busy computer arrives empty and is
                    // asked for again: only pictures place tiles.
                    if (image && (!placedAt.isEmpty() || m_snapshotsAt.size() > 1))
                        placedAt << handler->tileRect(order.at(placedAt.size()).y(), order.at(placedAt.size()).x()).topLeft();
                });
        QVERIFY(handler->runScan().isOk());
        QVERIFY(waitForEnd());
        ZuAppStatus::setLogCB(nullptr);
        QCOMPARE(placedAt.size(), 11);
        QCOMPARE(m_snapshotsAt.size(), 12);
        QCOMPARE(logged.size(), defocusUm != 0 ? 11 : 0);
        const QSize overlap(int(p.tileSizePx.width() * 0.2), int(p.tileSizePx.height() * 0.2));
        const auto nominalStep = [&](int k) {
            const QPoint step = order.at(k) - order.at(k - 1);
            return QPoint(step.x() * (p.tileSizePx.width() - overlap.width()),
                          step.y() * (p.tileSizePx.height() - overlap.height()));
        };
        // The last tile, searched as far from its nominal place as the seam match may move it.
        const iZUKernelImage::ProxyData mosaic = ZuKernelData::getInstance()->getImage()->getCurrentImage(false);
        QVERIFY(mosaic.image && lastStill);
        const QPoint around = placedAt.last() + nominalStep(11);
        for (int dy = -overlap.height() / 2; dy <= overlap.height() / 2 && placedAt.size() < 12; ++dy)
            for (int dx = -overlap.width() / 2; dx <= overlap.width() / 2 && placedAt.size() < 12; ++dx)
                if (showsPictureAt(*mosaic.image, *lastStill, around + QPoint(dx, dy)))
                    placedAt << around + QPoint(dx, dy);
        QVERIFY2(placedAt.size() == 12, "the last tile is not in the mosaic as it was taken");
        for (int k = 1; k < 12; ++k) {
            const QPointF truth = QPointF(m_snapshotsAt.at(k) - m_snapshotsAt.at(k - 1)) / um;
            const QPoint placed = placedAt.at(k) - placedAt.at(k - 1);
            const QPoint nominal = nominalStep(k);
            if (defocusUm != 0) {
                QCOMPARE(placed, nominal);
                continue;
            }
            QVERIFY2(std::abs(placed.x() - truth.x()) <= 1.0 && std::abs(placed.y() - truth.y()) <= 1.0,
                     qPrintable(QStringLiteral("tile %1: placed (%2, %3), truth (%4, %5), nominal (%6, %7)")
                                    .arg(k).arg(placed.x()).arg(placed.y()).arg(truth.x()).arg(truth.y())
                                    .arg(nominal.x()).arg(nominal.y())));
        }
    }

    // With strong vignetting the tiles' edges are darker than the middles of their neighbours, so
    // the mosaic steps at every seam; devignetting makes the steps smaller. Both are printed.
    void devignettingFlattensSeams()
    {
        QVERIFY(m_rig->camera()->setSwitch(QStringLiteral("Vignetting"), 0.3).isOk());
        const SimTestRig::Still still = m_rig->takeStill();
        QVERIFY(still.image);
        const double um = m_rig->camera()->stillUmPerPixel();
        double steps[2] = {0.0, 0.0};
        for (int devignetting = 0; devignetting < 2; ++devignetting) {
            NxScanParameters p = parameters(2, 3, true);
            p.tileSizePx = still.image->getSize();
            p.tileWidth = int(p.tileSizePx.width() * um);
            p.tileHeight = int(p.tileSizePx.height() * um);
            p.devignetting = devignetting == 1;
            m_states.clear();
            NxScanHandler* handler = makeHandler(p);
            QVERIFY(handler->runScan().isOk());
            QVERIFY(waitForEnd());
            const iZUKernelImage::ProxyData mosaic = ZuKernelData::getInstance()->getImage()->getCurrentImage(false);
            QVERIFY(mosaic.image);
            const ZuImage& image = *mosaic.image;
            const int step = p.tileSizePx.width() - int(p.tileSizePx.width() * p.overlap);
            // The green mean of a band of columns over the whole height.
            const auto band = [&image](int from, int to) {
                double sum = 0.0;
                for (int y = 0; y < image.getHeight(); ++y)
                    for (int x = from; x <= to; ++x)
                        sum += image.getScanLine(y)[x * image.getChannelNum() + 1];
                return sum / (double(image.getHeight()) * (to - from + 1));
            };
            for (int c = 1; c < p.cols; ++c)
                steps[devignetting] += std::abs(band(c * step + 3, c * step + 8) - band(c * step - 8, c * step - 3));
            steps[devignetting] /= p.cols - 1;
        }
        qInfo("mean brightness step across the seams: %.2f without devignetting, %.2f with it", steps[0], steps[1]);
        QVERIFY(steps[1] < steps[0]);
    }

    // Whole-pixel steps (a custom objective at 0.5 um per still pixel), no noise, no vignetting,
    // smooth seams: the mosaic shows what the renderer makes of the same area in one picture.
    void mosaicMatchesADirectRendering()
    {
        SimCameraDriver* camera = m_rig->camera();
        QVERIFY(camera->setSwitch(QStringLiteral("NoiseStdDev"), 0.0).isOk());
        QVERIFY(camera->setSwitch(QStringLiteral("Vignetting"), 0.0).isOk());
        // Stills at the live resolution, whose scale the calibration gives.
        const int live = camera->getCameraParam(SimCameraDriver::kDeviceId, ZuPhotoDeviceDriver::CamParamLiveResolution).toInt();
        QVERIFY(camera->setCameraParam(SimCameraDriver::kDeviceId, ZuPhotoDeviceDriver::CamParamStillResolution, live).isOk());
        TaDeviceSetManager* devices = TaDeviceSetManager::getInstance();
        QVERIFY(devices->setMeasurementCalibration(QStringLiteral("Custom"), 0.5).isOk());
        QVERIFY(devices->setCurrentObjective(QStringLiteral("Custom")).isOk());
        const double um = camera->stillUmPerPixel();
        QCOMPARE(um, 0.5);
        const SimTestRig::Still still = m_rig->takeStill();
        QVERIFY(still.image);

        NxScanParameters p = parameters(3, 4, true);
        p.smoothSeams = true;
        p.tileSizePx = still.image->getSize();
        p.tileWidth = int(p.tileSizePx.width() * um);
        p.tileHeight = int(p.tileSizePx.height() * um);
        NxScanHandler* handler = makeHandler(p);
        QVERIFY(handler->runScan().isOk());
        QVERIFY(waitForEnd());
        QCOMPARE(handler->scanState(), int(NxScanHandler::StateFinished));
        const iZUKernelImage::ProxyData mosaic = ZuKernelData::getInstance()->getImage()->getCurrentImage(false);
        QVERIFY(mosaic.image);
        const ZuImage& assembled = *mosaic.image;
        QCOMPARE(assembled.getSize(), NxScanHandler::mosaicSize(p));

        // The first tile's top left is the mosaic's; the stage position that centres the mosaic.
        SimStageSnapshot stage = SimStage::instance().snapshot();
        stage.xUm = p.startX + (assembled.getWidth() - p.tileSizePx.width()) / 2.0 * um;
        stage.yUm = p.startY + (assembled.getHeight() - p.tileSizePx.height()) / 2.0 * um;
        ZuImage direct(assembled.getWidth(), assembled.getHeight(), 3, ZuImage::Depth8);
        SimFrameBuffer target;
        target.data = direct.getData();
        target.width = direct.getWidth();
        target.height = direct.getHeight();
        target.rowStepBytes = direct.getStep();
        SimCameraRenderer renderer(
            SimVirtualSpecimen::shared(camera->getSwitch(QStringLiteral("SpecimenSeed")).toULongLong()));
        QVERIFY(renderer.render(camera->stillSettings(), stage, 0, target).isOk());

        const auto psnr = [&](const QRect& area) {
            double squares = 0.0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                const uchar* a = assembled.getScanLine(y);
                const uchar* b = direct.getScanLine(y);
                for (int x = 3 * area.left(); x < 3 * (area.right() + 1); ++x)
                    squares += double(int(a[x]) - int(b[x])) * double(int(a[x]) - int(b[x]));
            }
            const double meanSquare = squares / (3.0 * area.width() * area.height());
            return meanSquare > 0.0 ? 10.0 * std::log10(255.0 * 255.0 / meanSquare)
                                    : std::numeric_limits<double>::infinity();
        };
        const double whole = psnr(QRect(QPoint(0, 0), assembled.getSize()));
        // A tile a pixel off shows in its own area far more than in the whole mosaic.
        const QSize step = p.tileSizePx - QSize(int(p.tileSizePx.width() * p.overlap), int(p.tileSizePx.height() * p.overlap));
        double worstTile = std::numeric_limits<double>::infinity();
        for (int r = 0; r < p.rows; ++r)
            for (int c = 0; c < p.cols; ++c)
                worstTile = std::min(worstTile, psnr(QRect(QPoint(c * step.width(), r * step.height()), p.tileSizePx)));
        qInfo("PSNR of the %d x %d mosaic against a direct rendering: %.1f dB, %.1f dB in its worst tile",
              direct.getWidth(), direct.getHeight(), whole, worstTile);
        QVERIFY2(whole >= 40.0 && worstTile >= 40.0, qPrintable(QStringLiteral("%1, %2").arg(whole).arg(worstTile)));
    }

    void refusesASecondRunWhileScanning()
    {
        NxScanHandler* handler = makeHandler(parameters(1, 2, true));
        QVERIFY(handler->runScan().isOk());
        const ZuAppStatus again = handler->runScan();
        QCOMPARE(int(again.getCategory()), int(ZuAppStatus::Warning));
        QCOMPARE(again.getMessage(), QStringLiteral("Scan in progress"));
        QCOMPARE(again.getSource(), QStringLiteral("NxScanHandler::runScan"));
        QVERIFY(waitForEnd());
        QCOMPARE(m_states, QList<int>({NxScanHandler::StateRunning, NxScanHandler::StateFinished}));
    }

    // A move under way when the scan is asked for (a position the operator confirmed with the
    // press that starts the scan, Home, a stored position) keeps its target: the scan says why it
    // does not start, and the stage goes on to where it was sent. From there a scan starts.
    void aScanStartsOnlyFromAStandingStage()
    {
        QVERIFY(m_rig->xy()->setParamValue(ZuAccessoryDriver::AccParamXVelocity, 5000).isOk());
        QSignalSpy moves(m_rig->xy(), &ZuXYDriver::signalXYMoveFinished);
        QVERIFY(TaPictureAtRest::sendMove(m_rig->xy(), ZuAccessoryDriver::AccParamXYPos, QVariantList{8000, 3000}).isOk());
        NxScanHandler* handler = makeHandler(parameters(1, 1, true));

        const ZuAppStatus refused = handler->runScan();
        QVERIFY(refused.isError());
        QCOMPARE(refused.getMessage(), QStringLiteral("The stage is still on its way. Start the scan once it stands."));
        QCOMPARE(refused.getSource(), QStringLiteral("NxScanHandler::runScan"));
        QCOMPARE(handler->scanState(), int(NxScanHandler::StateNotStarted));
        QVERIFY(moves.wait(kScanWaitMs));
        QCOMPARE(moves.size(), 1);
        QCOMPARE(QPoint(moves.first().at(0).toInt(), moves.first().at(1).toInt()), QPoint(8000, 3000));
        QVERIFY(m_snapshotsAt.isEmpty());

        handler = makeHandler(parameters(1, 1, true));
        QVERIFY(handler->runScan().isOk());
        QVERIFY(waitForEnd());
        QCOMPARE(m_snapshotsAt, QList<QPoint>{QPoint(1000, 2000)});
    }

    // A tile is the first picture captured after the stage reported that it stands: a move made
    // while the scan waits after its own (here one sent beside the scan) is waited for, and the
    // still is captured once the stage has arrived.
    void aTileWaitsForTheStageToStand()
    {
        QVERIFY(m_rig->xy()->setParamValue(ZuAccessoryDriver::AccParamXVelocity, 500).isOk());
        qint64 capturedUs = 0;
        connect(TaDeviceSetManager::getInstance()->getActiveCamera(), &ZuPhotoDevice::signalPhotoDeviceTransferComplete,
                this, [&capturedUs](ZuImage* image) {
                    if (image)
                        capturedUs = image->getTimestampUs();
                });
        // Sent once the scan's move has ended, from the event loop, before the scan takes that end.
        SimAxisState onItsWay;
        bool sent = false;
        connect(
            m_rig->xy(), &ZuXYDriver::signalXYMoveFinished, this,
            [this, &onItsWay, &sent] {
                if (sent)
                    return;
                sent = TaPictureAtRest::sendMove(m_rig->xy(), ZuAccessoryDriver::AccParamXYPos, QVariantList{1300, 2000})
                           .isOk();
                onItsWay = SimStage::instance().axisState(SimAxis::X);
            },
            Qt::QueuedConnection);
        NxScanHandler* handler = makeHandler(parameters(1, 1, true));
        QVERIFY(handler->runScan().isOk());
        QVERIFY(waitForEnd());
        QVERIFY(sent);
        QVERIFY(onItsWay.busy);
        QCOMPARE(m_states, QList<int>({NxScanHandler::StateRunning, NxScanHandler::StateFinished}));
        QVERIFY2(capturedUs * 1000 >= onItsWay.arrivalNs,
                 qPrintable(QStringLiteral("captured at %1 us, arrived at %2 us").arg(capturedUs).arg(onItsWay.arrivalNs / 1000)));
        QCOMPARE(m_snapshotsAt, QList<QPoint>{QPoint(1300, 2000)});
    }

    // A mosaic the image library cannot hold (here a row of tiles wider than any image may be,
    // though far below the big-image limit) ends the scan before the stage moves: the tiles would
    // otherwise land in whatever image is current and be saved as a panorama.
    void aMosaicThatCannotBeHeldStopsTheScanBeforeItsFirstMove()
    {
        NxScanParameters p = parameters(1, 2, true);
        p.tileSizePx = QSize(ZuImage::kMaxSidePx, 4);
        const QSize mosaic = NxScanHandler::mosaicSize(p);
        QVERIFY(mosaic.width() > ZuImage::kMaxSidePx);
        QVERIFY(qint64(mosaic.width()) * mosaic.height() <= NxScanHandler::kMaxPlainMosaicPixels);
        const iZUKernelImage* before = ZuKernelData::getInstance()->getImage();
        const QPoint stageBefore = stageAt();
        QSignalSpy moves(m_rig->xy(), &ZuXYDriver::signalXYMoveFinished);
        NxScanHandler* handler = makeHandler(p);

        const ZuAppStatus status = handler->runScan();
        QVERIFY(status.isError());
        QVERIFY2(status.getMessage().startsWith(QStringLiteral("Cannot create the mosaic image of %1 x %2\u00A0pixels: ")
                                                    .arg(mosaic.width())
                                                    .arg(mosaic.height())),
                 qPrintable(status.getMessage()));
        QCOMPARE(status.getSource(), QStringLiteral("NxScanHandler::runScan"));
        QCOMPARE(handler->scanState(), int(NxScanHandler::StateNotStarted));
        QCOMPARE(handler->currentCommandType(), 0);
        QCOMPARE(handler->commandsLeft(), 0);
        QVERIFY(m_states.isEmpty());
        QCOMPARE(ZuKernelData::getInstance()->getImage(), before);
        QTest::qWait(200);
        QCOMPARE(moves.size(), 0);
        QCOMPARE(stageAt(), stageBefore);
        QVERIFY(m_snapshotsAt.isEmpty());
    }
};

QTEST_MAIN(TestScanHandler)
#include "tst_ScanHandler.moc"
