#include "QuilveDeviceRig.h"
#include "QuilveReports.h"
#include "SimStage.h"
#include "ZuAccessoryDriver.h"
#include "ZuControlServer.h"
#include "ZuImage.h"
#include "ZuLocalPipeline.h"
#include "ZuMediaInfo.h"
#include "ZuNodePluginInterface.h"
#include "ZuPhotoDeviceDriver.h"
#include "ZuQuilve.h"
#include "ZuQuilvePlugin.h"
#include "ZuRemoteNode.h"
#include "ZuRemotePipeline.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const QHostAddress kLocal(QHostAddress::LocalHost);
constexpr int kWaitMs = 60000;
const QUuid kGapSinkClass{QStringLiteral("{c3b9e7a2-51d4-4f08-9a6e-2d7f1b83c054}")};

// A node that sessions create behind their microscope node: it notes when each live frame
// arrives and how large it is.
class GapSink : public ZuPipelineNode
{
    Q_OBJECT

public:
    GapSink() : ZuPipelineNode(DisplayNode, Display, true, kGapSinkClass, QStringLiteral("Gap sink"))
    {
        m_clock.start();
    }
    int getMaxConnectedNodes() override { return 0; }

    ZuAppStatus setImageDataInternal(std::shared_ptr<ZuImage> image, std::shared_ptr<ZuMediaInfo>) override
    {
        QMutexLocker lock(&m_mutex);
        if (image) {
            m_arrivalsMs.append(m_clock.elapsed());
            m_lastSize = image->getSize();
        }
        return ZuAppStatus();
    }

    // Frames that arrived from `fromMs` on (on this sink's clock).
    int framesSince(qint64 fromMs) const
    {
        QMutexLocker lock(&m_mutex);
        return int(std::count_if(m_arrivalsMs.cbegin(), m_arrivalsMs.cend(),
                                 [fromMs](qint64 arrival) { return arrival >= fromMs; }));
    }
    qint64 nowMs() const { return m_clock.elapsed(); }
    QSize lastSize() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lastSize;
    }

private:
    mutable QMutex m_mutex;
    QElapsedTimer m_clock;
    QList<qint64> m_arrivalsMs;
    QSize m_lastSize;
};

class GapSinkPlugin : public QObject, public ZuNodePluginInterface
{
    Q_OBJECT
    Q_INTERFACES(ZuNodePluginInterface)

public:
    GapSinkPlugin()
    {
        m_classes = {std::make_shared<ZuNodeProxy>(ZuNodeProxy::DisplayNode, ZuNodeProxy::Display, true, kGapSinkClass,
                                                   QStringLiteral("Gap sink"))};
    }
    ZuNodeClassList& getNodeClasses() override { return m_classes; }
    ZuAppStatus createNodeInstance(QUuid classId, std::shared_ptr<ZuPipelineNode>& node) override
    {
        if (classId != kGapSinkClass)
            return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("Wrong class"), QStringLiteral("GapSinkPlugin"));
        node = std::make_shared<GapSink>();
        return ZuAppStatus();
    }

private:
    ZuNodeClassList m_classes;
};

// One desktop program's session: its microscope node streaming to its gap sink on the server.
struct Session
{
    ZuAppStatus open(int liveResolution)
    {
        ZuAppStatus status = ZuRemotePipeline::createRemotePipeline(kLocal, ZuLocalPipeline::getInstance()->getControlPort(),
                                                                    pipeline);
        if (status.isOk())
            status = pipeline->createNode(ZuQuilve::kClassId, camera);
        std::weak_ptr<ZuRemoteNode> remoteSink;
        if (status.isOk())
            status = pipeline->createNode(kGapSinkClass, remoteSink);
        if (status.isOk())
            status = pipeline->connectNodes(camera, remoteSink);
        if (status.isOk())
            status = camera.lock()->setNodeParameter(ZuPhotoDeviceDriver::CamParamLiveResolution, liveResolution, 5000);
        if (status.isOk())
            status = camera.lock()->executeCommand(QStringLiteral("play"), 0);
        if (status.isOk())
            sink = std::dynamic_pointer_cast<GapSink>(
                ZuLocalPipeline::getInstance()->findNode(remoteSink.lock()->getInstanceId()).lock());
        return status;
    }

    std::shared_ptr<ZuRemotePipeline> pipeline;
    std::weak_ptr<ZuRemoteNode> camera;
    // The server's side of the session's sink (the server runs in this process).
    std::shared_ptr<GapSink> sink;
};

// Frames per second that arrived in the last `windowMs`.
double recentRate(const GapSink& sink, int windowMs)
{
    QTest::qWait(windowMs);
    return sink.framesSince(sink.nowMs() - windowMs) * 1000.0 / windowMs;
}

// The frames one sink gets while another gets `count`, as a share of those: two streams of one
// camera, which a busy computer slows alike, so the share is the stream's own.
double shareOf(const GapSink& watched, const GapSink& reference, int count)
{
    const qint64 watchedFromMs = watched.nowMs();
    const qint64 referenceFromMs = reference.nowMs();
    if (!QTest::qWaitFor([&] { return reference.framesSince(referenceFromMs) >= count; }, kWaitMs))
        return 0.0;
    return double(watched.framesSince(watchedFromMs)) / reference.framesSince(referenceFromMs);
}

} // namespace

// Several sessions on one camera server, in this process on loopback: what one session does
// (leave, run a script, trickle bytes) must not harm the others.
class TestQuilveSessions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void aSessionThatLeavesTakesNothingFromTheOthers();
    void aRunningScriptLeavesOtherStreamsAlone();
    void aGoodClientGetsInPastSixteenTricklers();

private:
    ZuQuilvePlugin m_quilve;
    GapSinkPlugin m_sinks;
    std::unique_ptr<QuilveDeviceRig> m_rig;
};

void TestQuilveSessions::initTestCase()
{
    ZuLocalPipeline* server = ZuLocalPipeline::getInstance();
    QVERIFY(server->addNodePlugin(&m_quilve).isOk());
    QVERIFY(server->addNodePlugin(&m_sinks).isOk());
    QVERIFY(server->setRemoteCtrlConnection(kLocal, 0).isOk());
}

void TestQuilveSessions::init()
{
    m_rig = std::make_unique<QuilveDeviceRig>(QuilveDeviceRig::Options());
}

void TestQuilveSessions::cleanup()
{
    // The sessions' nodes go before the devices they use.
    ZuLocalPipeline::getInstance()->resetPipeline();
    m_rig.reset();
}

void TestQuilveSessions::aSessionThatLeavesTakesNothingFromTheOthers()
{
    Session leaving;
    Session staying;
    // A third session's stream measures the camera's pace, whatever the computer's load.
    Session measuring;
    QVERIFY(leaving.open(2).isOk());
    QVERIFY(staying.open(2).isOk());
    QVERIFY(measuring.open(2).isOk());
    QTRY_VERIFY_WITH_TIMEOUT(staying.sink->framesSince(0) >= 10 && leaving.sink->framesSince(0) >= 10
                                 && measuring.sink->framesSince(0) >= 10,
                             kWaitMs);
    const double shareBefore = shareOf(*staying.sink, *measuring.sink, 30);

    leaving.pipeline.reset();
    QTRY_COMPARE_WITH_TIMEOUT(ZuLocalPipeline::getInstance()
                                  ->getNodeInstances(ZuNodeProxy::AnyNodeType, ZuNodeProxy::AnySubtype)
                                  .size(),
                              4, kWaitMs);
    // The stream of the session that stays goes on at its pace and size.
    const double shareAfter = shareOf(*staying.sink, *measuring.sink, 30);
    QVERIFY2(shareBefore > 0.0 && shareAfter >= 0.7 * shareBefore,
             qPrintable(QStringLiteral("%1 -> %2").arg(shareBefore).arg(shareAfter)));
    QCOMPARE(staying.sink->lastSize(), QSize(1280, 720));
    // Its stage moves, and the session hears where it arrived.
    const std::shared_ptr<ZuRemoteNode> camera = staying.camera.lock();
    QSignalSpy changes(camera.get(), &ZuPipelineNode::signalParamChanged);
    QVERIFY(camera->setNodeParameter(ZuAccessoryDriver::AccParamXYPos, QVariantList{250, -150}, 5000).isOk());
    QTRY_COMPARE_WITH_TIMEOUT(QuilveReports::last(changes, ZuAccessoryDriver::AccParamXYPos), QVariant(QVariantList{250, -150}),
                              kWaitMs);
    QCOMPARE(qRound(SimStage::instance().position(SimAxis::X)), 250);
}

void TestQuilveSessions::aRunningScriptLeavesOtherStreamsAlone()
{
    Session scripting;
    Session watching;
    QVERIFY(scripting.open(4).isOk());
    QVERIFY(watching.open(4).isOk());
    QTRY_VERIFY_WITH_TIMEOUT(watching.sink->framesSince(0) >= 10, kWaitMs);
    const double rateBefore = recentRate(*watching.sink, 2000);

    QVERIFY(scripting.pipeline->evaluateScript(QStringLiteral("Busy"), QStringLiteral("while (true) {}")).isOk());
    const qint64 startMs = watching.sink->nowMs();
    QCOMPARE(scripting.pipeline->executeScript(QStringLiteral("Busy")).getCode(), 3);
    const qint64 endMs = watching.sink->nowMs();
    QVERIFY2(endMs - startMs >= 4900, qPrintable(QString::number(endMs - startMs)));
    // The frames kept coming while the script ran, at about the rate they came before (a busy
    // computer lowers both alike, and the script itself takes a processor). A stream the script
    // held up would miss its whole five seconds; a loaded computer may delay single frames by far
    // more than one frame's time, so no gap between frames is compared.
    const int frames = watching.sink->framesSince(startMs);
    const double expected = rateBefore * double(endMs - startMs) / 1000.0;
    QVERIFY2(frames >= 0.5 * expected, qPrintable(QStringLiteral("%1 of about %2").arg(frames).arg(expected)));
}

void TestQuilveSessions::aGoodClientGetsInPastSixteenTricklers()
{
    // Sixteen peers take every session and send a byte a second, never a whole message.
    std::vector<std::unique_ptr<QTcpSocket>> tricklers;
    for (int i = 0; i < ZuControlServer::DefaultMaxConnections; ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(kLocal, quint16(ZuLocalPipeline::getInstance()->getControlPort()));
        QVERIFY(socket->waitForConnected(kWaitMs));
        tricklers.push_back(std::move(socket));
    }
    QTimer drip;
    int drips = 0;
    connect(&drip, &QTimer::timeout, this, [&tricklers, &drips] {
        for (const auto& socket : tricklers)
            socket->write("{", 1);
        ++drips;
    });
    drip.start(1000);
    // The good client comes once every peer has begun its message.
    QTRY_VERIFY_WITH_TIMEOUT(drips >= 1, kWaitMs);

    Session good;
    QVERIFY2(good.open(4).isOk(), "no session for a good client");
    QTRY_VERIFY_WITH_TIMEOUT(good.sink->framesSince(0) >= 5, kWaitMs);
}

QTEST_MAIN(TestQuilveSessions)
#include "tst_QuilveSessions.moc"
