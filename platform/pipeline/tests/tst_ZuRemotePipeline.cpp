#include "ZuRemotePipeline.h"

#include "DeviceParamDescr.h"
#include "ZuControlConnection.h"
#include "ZuLocalPipeline.h"
#include "ZuPipelineError.h"
#include "ZuRemoteNode.h"
#include "ZuStreamNodes.h"
#include "support/ZuTestNodes.h"
#include "support/ZuTestServerProcess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QHostAddress kLocal(QHostAddress::LocalHost);
// As long as a busy computer may take to serve a request: a passing test never waits it out.
constexpr int kWaitMs = 60000;

// A server process and a session with it, holding one node of the test source class.
struct Session
{
    bool open()
    {
        if (!server.start())
            return false;
        if (ZuRemotePipeline::createRemotePipeline(kLocal, server.port(), pipeline).isError())
            return false;
        return pipeline->createNode(ZuTestNodes::SourceClassId, source).isOk();
    }

    // A second session with the same server, holding a sink.
    bool openOther()
    {
        return ZuRemotePipeline::createRemotePipeline(kLocal, server.port(), other).isOk()
            && other->createNode(ZuTestNodes::SinkClassId, otherSink).isOk();
    }

    ZuTestServerProcess server;
    std::shared_ptr<ZuRemotePipeline> pipeline;
    std::weak_ptr<ZuRemoteNode> source;
    std::shared_ptr<ZuRemotePipeline> other;
    std::weak_ptr<ZuRemoteNode> otherSink;
};

bool offers(const ZuNodeClassList& classes, const QUuid& classId)
{
    return std::any_of(classes.cbegin(), classes.cend(),
                       [&classId](const std::shared_ptr<ZuNodeProxy>& nodeClass) { return nodeClass->getClassId() == classId; });
}

} // namespace

class tst_ZuRemotePipeline : public QObject
{
    Q_OBJECT
private slots:
    void discoveredOnLoopbackAndLostAfterStop();
    void createsNodesOfOfferedClassesOnly();
    void parametersRoundTripWithBothTimeouts();
    void commandsAndReportsRoundTrip();
    void stalledServerFailsAWaitingCall();
    void disconnectMidRequestFailsAndSignals();
    void lostSessionResetsItsNodes();
    void sessionsCannotReachOtherSessionsNodes();
    void eachSessionHasItsShareOfNodes();
    void attachesOnlyBackToThePeer();
    void scriptsAreBoundedAndSeeOnlyTheirNodes();
    void aRunningScriptHoldsUpNoSession();
    void readingNeedsAParameterId();
    void refusesMalformedRequests_data();
    void refusesMalformedRequests();
};

void tst_ZuRemotePipeline::discoveredOnLoopbackAndLostAfterStop()
{
    ZuLocalPipeline* local = ZuLocalPipeline::getInstance();
    QSignalSpy detected(local, &ZuLocalPipeline::signalPipelineDetected);
    QSignalSpy lost(local, &ZuLocalPipeline::signalPipelineLost);
    QVERIFY(local->monitorRemotePipelines(true, QStringLiteral("lo"), ZuPipelinePorts::Discovery).isOk());
    ZuTestServerProcess server;
    QVERIFY(server.start(ZuPipelinePorts::Discovery));

    // Announced at once on start: heard as soon as the server runs.
    QVERIFY(detected.wait(kWaitMs) || !detected.isEmpty());
    const QList<ZuLocalPipeline::RemotePipelineDescr> found = local->findRemotePipelines();
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().host, kLocal);
    QCOMPARE(found.first().controlPort, server.port());
    QCOMPARE(found.first().streamPort, int(ZuPipelinePorts::Stream));
    QVERIFY(found.first().nodeSubtypes.contains(ZuNodeProxy::Microscope));
    QVERIFY(found.first().nodeSubtypes.contains(ZuNodeProxy::StreamWriter));

    // The server says goodbye when it stops.
    QVERIFY(server.quit());
    QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, kWaitMs);
    QCOMPARE(lost.first().first().toString(), kLocal.toString());
    QVERIFY(local->findRemotePipelines().isEmpty());
    QVERIFY(local->monitorRemotePipelines(false).isOk());
}

void tst_ZuRemotePipeline::createsNodesOfOfferedClassesOnly()
{
    Session session;
    QVERIFY(session.open());
    const ZuNodeClassList& classes = session.pipeline->getNodeClasses();
    QVERIFY(offers(classes, ZuTestNodes::SourceClassId));
    QVERIFY(offers(classes, ZuStreamNodes::WriterClassId));
    // A class that may not be created over the network is not offered, nor created when asked.
    QVERIFY(!offers(classes, ZuTestNodes::LocalOnlyClassId));
    std::weak_ptr<ZuRemoteNode> node;
    QVERIFY(session.pipeline->createNode(ZuTestNodes::LocalOnlyClassId, node).isError());
    QVERIFY(session.pipeline->createNode(QUuid::createUuid(), node).isError());
    QVERIFY(node.expired());

    const std::shared_ptr<ZuRemoteNode> source = session.source.lock();
    QCOMPARE(source->getName(), QStringLiteral("Test source"));
    QCOMPARE(source->getNodeType(), ZuNodeProxy::MicroscopeNode);
    QCOMPARE(source->getNodeSubtype(), ZuNodeProxy::Microscope);
    QCOMPARE(source->getMaxConnectedNodes(), 2);
    QCOMPARE(source->getNodeParameters(), (QList<int>{8, 19, 204, 300}));
    const auto liveRes = source->getParamDescription(19).lock();
    QVERIFY(liveRes);
    QCOMPARE(liveRes->getRange().size(), 2);
    QCOMPARE(liveRes->getRange().at(1).first, QStringLiteral("1280 x 720"));
    QCOMPARE(liveRes->getRange().at(1).second, QVariant(1));
    QCOMPARE(source->getParamDescription(QStringLiteral("Exposure")).lock()->getMinMax().second, QVariant(1000.0));

    // Type 0 matches any type: the remote accessory drivers ask that way.
    QCOMPARE(session.pipeline->getRemoteNodeInstances(ZuNodeProxy::AnyNodeType, ZuNodeProxy::Microscope).size(), 1);
    QCOMPARE(session.pipeline->getRemoteNodeInstances(ZuNodeProxy::DisplayNode, ZuNodeProxy::Microscope).size(), 0);
    QCOMPARE(session.server.nodeCount(), 1);
}

void tst_ZuRemotePipeline::parametersRoundTripWithBothTimeouts()
{
    Session session;
    QVERIFY(session.open());
    const std::shared_ptr<ZuRemoteNode> source = session.source.lock();
    QVariant value;

    // Confirmed: the copy takes the server's value when the call returns.
    QVERIFY(source->setNodeParameter(8, 25.0, kWaitMs).isOk());
    QVERIFY(source->getNodeParameter(8, value).isOk());
    QCOMPARE(value, QVariant(25.0));
    const ZuAppStatus refused = source->setNodeParameter(8, 5000.0, kWaitMs);
    QVERIFY(refused.isError());
    QVERIFY(refused.getMessage().contains(QStringLiteral("outside")));
    QVERIFY(source->getNodeParameter(8, value).isOk());
    QCOMPARE(value, QVariant(25.0));

    // Not waited for: sent, and the copy follows once the server has applied it.
    QVERIFY(source->setNodeParameter(QStringLiteral("exposure"), 30.0, 0).isOk());
    QTRY_COMPARE_WITH_TIMEOUT((source->getNodeParameter(8, value), value), QVariant(30.0), kWaitMs);
    // A refused value sent without waiting changes nothing there.
    QVERIFY(source->setNodeParameter(8, -1.0, 0).isOk());
    QVERIFY(source->setNodeParameter(19, 1, kWaitMs).isOk());
    QVERIFY(source->getNodeParameter(8, value).isOk());
    QCOMPARE(value, QVariant(30.0));

    // The two-argument form waits too.
    QVERIFY(source->setNodeParameter(19, 7).isError());
    QVERIFY(source->setNodeParameter(QStringLiteral("no such"), 1, 0).isError());
}

void tst_ZuRemotePipeline::commandsAndReportsRoundTrip()
{
    Session session;
    QVERIFY(session.open());
    const std::shared_ptr<ZuRemoteNode> source = session.source.lock();
    QSignalSpy changed(source.get(), &ZuPipelineNode::signalParamChanged);

    QVERIFY(source->executeCommand(QStringLiteral("report"), 42).isOk());
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, kWaitMs);
    QCOMPARE(changed.at(0).at(0).toInt(), 300);
    QCOMPARE(changed.at(0).at(1), QVariant(42));

    // A stage-like report of the position that was set.
    QVERIFY(source->setNodeParameter(204, QVariantList{100, -50}, 0).isOk());
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 2, kWaitMs);
    QCOMPARE(changed.at(1).at(0).toInt(), 204);
    QCOMPARE(changed.at(1).at(1).toList(), (QVariantList{100, -50}));
    QVariant value;
    QVERIFY(source->getNodeParameter(204, value).isOk());
    QCOMPARE(value.toList(), (QVariantList{100, -50}));

    const ZuAppStatus unknown = source->executeCommand(QStringLiteral("zoom"), 0);
    QCOMPARE(unknown.getMessage(), QStringLiteral("Unnknown command"));
    const QJsonObject play = QJsonDocument::fromJson(
        QStringLiteral(R"({"node_id":"%1","command":{"cmd":"play"}})").arg(source->getInstanceId().toString()).toUtf8()).object();
    QVERIFY(source->setControlData(play).isOk());
    const ZuAppStatus bad = source->setControlData(QJsonObject{{QStringLiteral("command"), QJsonObject()}});
    QVERIFY(bad.getMessage().startsWith(QStringLiteral("Cannot interpret json: ")));
    QCOMPARE(bad.getCause().getMessage(), QStringLiteral("Invalid command"));

    // A long refusal arrives cut to the length the replies allow, the cut marked.
    QJsonArray params;
    for (int i = 0; i < 100; ++i)
        params.append(QJsonObject{{QStringLiteral("p_typ"), 8}, {QStringLiteral("p_val"), 20.0}});
    params.append(QJsonObject{{QStringLiteral("p_typ"), 999}, {QStringLiteral("p_val"), 1}});
    const ZuAppStatus long_ = source->setControlData(QJsonObject{{QStringLiteral("params"), params}});
    QVERIFY(long_.getMessage().startsWith(QStringLiteral("Cannot interpret json: ")));
    QCOMPARE(long_.getMessage().size(), 1024);
    QVERIFY(long_.getMessage().endsWith(QStringLiteral("...")));
}

void tst_ZuRemotePipeline::stalledServerFailsAWaitingCall()
{
    Session session;
    QVERIFY(session.open());
    const std::shared_ptr<ZuRemoteNode> source = session.source.lock();
    session.server.stall();
    const ZuAppStatus status = source->setNodeParameter(8, 20.0, 5000);
    QCOMPARE(status.getCode(), int(ZuPipelineError::Timeout));
    // Sending without waiting still succeeds: the bytes wait for the server.
    QVERIFY(source->setNodeParameter(8, 21.0, 0).isOk());
    // Silent since the call went out, the server is not waited for again while it stays silent.
    QCOMPARE(source->setNodeParameter(8, 21.5, 5000).getCode(), int(ZuPipelineError::Timeout));
    session.server.resume();
    // The session survived the stall (it was shorter than the silence limit); once the server is
    // heard from again (its late reply, its heartbeats), it is asked as before.
    QVERIFY(session.pipeline->isConnected());
    QTRY_VERIFY_WITH_TIMEOUT(source->setNodeParameter(8, 22.0, kWaitMs).isOk(), kWaitMs);
}

void tst_ZuRemotePipeline::disconnectMidRequestFailsAndSignals()
{
    Session session;
    QVERIFY(session.open());
    const std::shared_ptr<ZuRemoteNode> source = session.source.lock();
    QSignalSpy disconnected(session.pipeline.get(), &ZuRemotePipeline::signalDisconnectedFromHost);
    // The server is held so that the request waits, then killed while it does.
    session.server.stall();
    QTimer::singleShot(300, [&session] { session.server.kill(); });
    const ZuAppStatus status = source->setNodeParameter(8, 20.0, kWaitMs);
    QCOMPARE(status.getCode(), int(ZuPipelineError::Disconnected));
    QTRY_COMPARE_WITH_TIMEOUT(disconnected.size(), 1, kWaitMs);
    QVERIFY(!session.pipeline->isConnected());
    // The session's nodes went with it.
    QVERIFY(session.pipeline->getRemoteNodeInstances(ZuNodeProxy::AnyNodeType, ZuNodeProxy::AnySubtype).isEmpty());
    QVariant value;
    QCOMPARE(source->getNodeParameter(8, value).getCode(), int(ZuPipelineError::NotConnected));
    QCOMPARE(source->executeCommand(QStringLiteral("play"), 0).getCode(), int(ZuPipelineError::NotConnected));
}

void tst_ZuRemotePipeline::lostSessionResetsItsNodes()
{
    Session session;
    QVERIFY(session.open());
    std::weak_ptr<ZuRemoteNode> sink;
    QVERIFY(session.pipeline->createNode(ZuTestNodes::SinkClassId, sink).isOk());
    QVERIFY(session.openOther());
    QCOMPARE(session.server.nodeCount(), 3);

    // The other session ends without a word: its node goes, these stay.
    session.other.reset();
    QTRY_COMPARE_WITH_TIMEOUT(session.server.nodeCount(), 2, kWaitMs);
    QVERIFY(session.pipeline->resetPipeline().isOk());
    QVERIFY(session.source.expired());
    QCOMPARE(session.server.nodeCount(), 0);
}

void tst_ZuRemotePipeline::sessionsCannotReachOtherSessionsNodes()
{
    Session session;
    QVERIFY(session.open());
    QVERIFY(session.openOther());
    // The first session names the other's node: the server answers as if it did not exist.
    const ZuAppStatus status = session.pipeline->connectNodes(session.source, session.otherSink);
    QCOMPARE(status.getCode(), int(ZuPipelineError::Refused));
    QVERIFY(session.pipeline->removeNode(session.otherSink).isError());
    QCOMPARE(session.server.nodeCount(), 2);
}

void tst_ZuRemotePipeline::eachSessionHasItsShareOfNodes()
{
    Session session;
    QVERIFY(session.open());
    // The session holds its source; it fills its share with sinks.
    std::weak_ptr<ZuRemoteNode> node;
    for (int i = 1; i < ZuLocalPipeline::MaxNodesPerSession; ++i)
        QVERIFY2(session.pipeline->createNode(ZuTestNodes::SinkClassId, node).isOk(), qPrintable(QString::number(i)));
    const ZuAppStatus full = session.pipeline->createNode(ZuTestNodes::SinkClassId, node);
    QCOMPARE(full.getCode(), int(ZuPipelineError::Busy));
    QVERIFY2(full.getMessage().contains(QStringLiteral("share")), qPrintable(full.getMessage()));
    QCOMPARE(session.server.nodeCount(), ZuLocalPipeline::MaxNodesPerSession);

    // Another session still makes its own, and the first one again once it has let one go.
    QVERIFY(session.openOther());
    QVERIFY(session.pipeline->removeNode(node).isOk());
    QVERIFY(session.pipeline->createNode(ZuTestNodes::SinkClassId, node).isOk());
}

void tst_ZuRemotePipeline::attachesOnlyBackToThePeer()
{
    Session session;
    QVERIFY(session.open());
    std::weak_ptr<ZuRemoteNode> reader;
    QVERIFY(session.pipeline->createNode(ZuStreamNodes::ReaderClassId, reader).isOk());
    const ZuAppStatus thirdHost = session.pipeline->attachToPipeline(QHostAddress(QStringLiteral("192.0.2.7")), 49681, false);
    QCOMPARE(thirdHost.getCode(), int(ZuPipelineError::Refused));
    // Back to this computer the attach is made; nothing serves that port here, so it fails.
    const ZuAppStatus peer = session.pipeline->attachToPipeline(kLocal, 1, true);
    QVERIFY(peer.isError());
    QVERIFY(peer.getCode() != int(ZuPipelineError::Refused));
    // The session's own address is the one the server attaches back to; none once it has ended.
    QCOMPARE(session.pipeline->getLocalAddress(), kLocal);
    session.pipeline->disconnectFromHost();
    QVERIFY(session.pipeline->getLocalAddress().isNull());
}

void tst_ZuRemotePipeline::scriptsAreBoundedAndSeeOnlyTheirNodes()
{
    Session session;
    QVERIFY(session.open());
    QVERIFY(session.openOther());

    const QString id = session.source.lock()->getInstanceId().toString();
    QVERIFY(session.pipeline->evaluateScript(QStringLiteral("MyScript"),
                                             QStringLiteral("var nodes = pipeline.nodes();\n"
                                                            "pipeline.setParameter(nodes[0].id, 8, 12.5);\n"
                                                            "pipeline.setParameter(nodes[0].id, 204, [3, -4]);\n"
                                                            "var position = pipeline.getParameter('%1', 204);\n"
                                                            "var deep = [];\n"
                                                            "for (var i = 0; i < 200000; ++i) deep = [deep];\n"
                                                            "pipeline.setParameter(nodes[0].id, 204, deep);\n"
                                                            "return nodes.length + ':' + pipeline.getParameter('%1', 'Exposure')"
                                                            " + ':' + typeof Qt + ':' + typeof console + ':' + position;")
                                                 .arg(id))
                .isOk());
    QString result;
    QVERIFY(session.pipeline->executeScript(QStringLiteral("MyScript"), &result).isOk());
    // A list from the script reaches the node as a list; one nested without end is cut short.
    QCOMPARE(result, QStringLiteral("1:12.5:undefined:undefined:3,-4"));

    QVERIFY(session.pipeline->evaluateScript(QStringLiteral("Forever"), QStringLiteral("while (true) {}")).isOk());
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(session.pipeline->executeScript(QStringLiteral("Forever")).getCode(), int(ZuPipelineError::Timeout));
    // Stopped at its limit, not before (a busy computer only makes it later).
    QVERIFY2(clock.elapsed() >= 4900, qPrintable(QString::number(clock.elapsed())));
    // The engine is usable again after the interruption.
    QVERIFY(session.pipeline->executeScript(QStringLiteral("MyScript")).isOk());

    QVERIFY(session.pipeline->evaluateScript(QStringLiteral("Broken"), QStringLiteral("return (;")).isError());
    // A text that closes its function early runs its rest while compiling: bounded all the same.
    QCOMPARE(session.pipeline->evaluateScript(QStringLiteral("Escape"), QStringLiteral("}); while (true) {} (function () {"))
                 .getCode(),
             int(ZuPipelineError::Timeout));
    QVERIFY(session.pipeline->deleteScript(QStringLiteral("MyScript")).isOk());
    QVERIFY(session.pipeline->deleteScript(QStringLiteral("MyScript")).isError());
    QVERIFY(session.pipeline->executeScript(QStringLiteral("MyScript")).isError());
}

void tst_ZuRemotePipeline::aRunningScriptHoldsUpNoSession()
{
    Session session;
    QVERIFY(session.open());
    QVERIFY(session.openOther());
    const QString id = session.source.lock()->getInstanceId().toString();
    QVERIFY(session.source.lock()->setNodeParameter(8, 1.0, kWaitMs).isOk());
    // The script runs until its own session has been served, which a server held up by the
    // script could do only after stopping it at its time limit.
    QVERIFY(session.pipeline
                ->evaluateScript(QStringLiteral("Waiting"),
                                 QStringLiteral("while (pipeline.getParameter('%1', 8) != 12) {}\n"
                                                "return 'served';")
                                     .arg(id))
                .isOk());

    // While the script runs, the other session and the script's own are served, in that order.
    bool otherServed = false;
    bool ownServed = false;
    QTimer::singleShot(500, this, [&] {
        std::weak_ptr<ZuRemoteNode> sink;
        otherServed = session.other->createNode(ZuTestNodes::SinkClassId, sink).isOk();
        ownServed = otherServed && session.source.lock()->setNodeParameter(8, 12.0, kWaitMs).isOk();
    });
    QString result;
    const ZuAppStatus ran = session.pipeline->executeScript(QStringLiteral("Waiting"), &result);
    QVERIFY2(ran.isOk(), qPrintable(ran.getMessage()));
    QCOMPARE(result, QStringLiteral("served"));
    QVERIFY(otherServed);
    QVERIFY(ownServed);
    QCOMPARE(session.server.nodeCount(), 3);
}

void tst_ZuRemotePipeline::readingNeedsAParameterId()
{
    ZuTestServerProcess server;
    QVERIFY(server.start());
    ZuControlConnection connection;
    QVERIFY(connection.connectAndWait(kLocal, quint16(server.port()), kWaitMs).isOk());
    QVariantMap created;
    QVERIFY(connection.call(QStringLiteral("pipeline.create"), {{QStringLiteral("class"), ZuTestNodes::SourceClassId}},
                            kWaitMs, &created)
                .isOk());
    const QVariant node = created.value(QStringLiteral("node")).toMap().value(QStringLiteral("id"));
    QCOMPARE(node.userType(), int(QMetaType::QUuid));

    QVariantMap reply;
    QCOMPARE(connection.call(QStringLiteral("node.get"), {{QStringLiteral("node"), node}}, kWaitMs, &reply).getCode(),
             int(ZuPipelineError::Malformed));
    QVERIFY(!reply.contains(QStringLiteral("value")));
    QCOMPARE(connection
                 .call(QStringLiteral("node.get"), {{QStringLiteral("node"), node}, {QStringLiteral("id"), QStringLiteral("8")}},
                       kWaitMs)
                 .getCode(),
             int(ZuPipelineError::Malformed));
    QVERIFY(connection.call(QStringLiteral("node.get"), {{QStringLiteral("node"), node}, {QStringLiteral("id"), 8}}, kWaitMs,
                            &reply)
                .isOk());
    QVERIFY(reply.value(QStringLiteral("value")).isValid());
}

void tst_ZuRemotePipeline::refusesMalformedRequests_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QVariantMap>("values");
    QTest::newRow("unknown operation") << QStringLiteral("pipeline.format") << QVariantMap();
    QTest::newRow("create with class as text")
        << QStringLiteral("pipeline.create") << QVariantMap{{QStringLiteral("class"), ZuTestNodes::SourceClassId.toString()}};
    QTest::newRow("command to no node") << QStringLiteral("node.command")
                                        << QVariantMap{{QStringLiteral("node"), QUuid::createUuid()},
                                                       {QStringLiteral("command"), QStringLiteral("play")}};
    QTest::newRow("control data as text") << QStringLiteral("node.control")
                                          << QVariantMap{{QStringLiteral("node"), QUuid::createUuid()},
                                                         {QStringLiteral("data"), QStringLiteral("{}")}};
    QTest::newRow("attach to port 0") << QStringLiteral("pipeline.attach")
                                      << QVariantMap{{QStringLiteral("host"), QString()}, {QStringLiteral("port"), 0},
                                                     {QStringLiteral("wait"), false}};
    QTest::newRow("attach without wait") << QStringLiteral("pipeline.attach")
                                         << QVariantMap{{QStringLiteral("host"), QString()}, {QStringLiteral("port"), 49681}};
    QTest::newRow("script without text") << QStringLiteral("script.evaluate")
                                         << QVariantMap{{QStringLiteral("name"), QStringLiteral("s")}};
    QTest::newRow("script too long") << QStringLiteral("script.evaluate")
                                     << QVariantMap{{QStringLiteral("name"), QStringLiteral("s")},
                                                    {QStringLiteral("text"), QString(300 * 1024, QLatin1Char(' '))}};
}

void tst_ZuRemotePipeline::refusesMalformedRequests()
{
    QFETCH(QString, operation);
    QFETCH(QVariantMap, values);
    ZuTestServerProcess server;
    QVERIFY(server.start());
    ZuControlConnection connection;
    QVERIFY(connection.connectAndWait(kLocal, quint16(server.port()), kWaitMs).isOk());
    QVERIFY(connection.call(operation, values, kWaitMs).isError());
    // The session goes on: a well-formed request after it is served.
    QVariantMap reply;
    QVERIFY(connection.call(QStringLiteral("pipeline.classes"), {}, kWaitMs, &reply).isOk());
    QVERIFY(!reply.value(QStringLiteral("classes")).toList().isEmpty());
    QCOMPARE(server.nodeCount(), 0);
}

QTEST_MAIN(tst_ZuRemotePipeline)
#include "tst_ZuRemotePipeline.moc"
