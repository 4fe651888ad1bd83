/*
 * Exercises the process-wide ZuLocalPipeline with a well-behaved plug-in, a faulty one and one
 * loaded from a folder. The plug-ins are registered once before the first test and stay
 * registered, while cleanup resets the pipeline after each test, so every test starts without
 * nodes. Tests create nodes by class id and receive weak pointers only, since the pipeline is the
 * owner. The remaining tests cover calls that must fail with an error status and leave the
 * pipeline as it was.
 */
#include "ZuLocalPipeline.h"

#include "ZuPipelineError.h"
#include "ZuPipelineNode.h"
#include "ZuStreamNodes.h"
#include "support/ZuTestNodes.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// A plug-in whose node creation goes wrong in the ways a faulty plug-in can.
class FaultyPlugin : public QObject, public ZuNodePluginInterface
{
    Q_OBJECT
    Q_INTERFACES(ZuNodePluginInterface)
public:
    static inline const QUuid Throws{QStringLiteral("{a0000000-0000-4000-8000-000000000001}")};
    static inline const QUuid WrongClass{QStringLiteral("{a0000000-0000-4000-8000-000000000002}")};
    static inline const QUuid Nothing{QStringLiteral("{a0000000-0000-4000-8000-000000000003}")};

    // Offers the three faulty classes as ordinary display nodes, so nothing in the class list
    // warns the pipeline; the trouble shows only when a node is created.
    FaultyPlugin()
    {
        for (const QUuid& id : {Throws, WrongClass, Nothing})
            m_classes.append(std::make_shared<ZuNodeProxy>(ZuNodeProxy::DisplayNode, ZuNodeProxy::Display, true, id,
                                                           QStringLiteral("Faulty")));
        // The library's reader class id, offered a second time: the first offer keeps it.
        m_classes.append(std::make_shared<ZuNodeProxy>(ZuNodeProxy::DisplayNode, ZuNodeProxy::Display, true,
                                                       ZuStreamNodes::ReaderClassId, QStringLiteral("Impostor")));
    }
    ZuNodeClassList& getNodeClasses() override { return m_classes; }
    // Each id leads to another failure: Throws leaves by an exception, WrongClass delivers a node
    // under a false id, and Nothing falls through to a good status with node untouched. The caller
    // therefore cannot rely on the returned status alone.
    ZuAppStatus createNodeInstance(QUuid classId, std::shared_ptr<ZuPipelineNode>& node) override
    {
        if (classId == Throws)
            throw ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("ctor exception"), QStringLiteral("FaultyPlugin"));
        if (classId == WrongClass)
            node = std::make_shared<ZuTestNodes::Sink>();
        return ZuAppStatus();
    }

private:
    ZuNodeClassList m_classes;
};

// Lists the subtypes in the order in which the classes are offered, so that a test can compare the
// order as well as the content.
QList<int> subtypes(const ZuNodeClassList& classes)
{
    QList<int> result;
    for (const auto& nodeClass : classes)
        result.append(nodeClass->getNodeSubtype());
    return result;
}

} // namespace

class tst_ZuLocalPipeline : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void offersItsOwnClassesFirst();
    void refusesWhatIsNoNodePlugin();
    void survivesFaultyPlugins_data();
    void survivesFaultyPlugins();
    void createsConnectsAndRemovesNodes();
    void queriesMatchAnyTypeWithZero();
    void loadsPluginLibraryFromFolder();
    void refusesWildcardControlAddress();
    void attachWithoutReaderFails();

private:
    // The pipeline is given the addresses of these two and calls them in later tests, so they are
    // members and not locals of initTestCase.
    ZuTestNodes::Plugin m_plugin;
    FaultyPlugin m_faulty;
};

void tst_ZuLocalPipeline::initTestCase()
{
    ZuLocalPipeline* pipeline = ZuLocalPipeline::getInstance();
    QVERIFY(pipeline->addNodePlugin(&m_plugin).isOk());
    QVERIFY(pipeline->addNodePlugin(&m_faulty).isOk());
}

// Qt Test calls this after each test function and each data row, also after a failed one. Nodes
// left behind would spoil the instance counts that later tests expect.
void tst_ZuLocalPipeline::cleanup()
{
    ZuLocalPipeline::getInstance()->resetPipeline();
}

void tst_ZuLocalPipeline::offersItsOwnClassesFirst()
{
    const ZuNodeClassList& classes = ZuLocalPipeline::getInstance()->getNodeClasses();
    // Just the first five classes are compared, so plug-in classes listed behind them do not
    // matter. The parentheses around the list keep the macro from splitting it at its commas.
    QCOMPARE(subtypes(classes).mid(0, 5), (QList<int>{3, 4, 6, 1, 2}));
    // The impostor did not take the reader's class id.
    int readers = 0;
    for (const auto& nodeClass : classes)
        readers += nodeClass->getClassId() == ZuStreamNodes::ReaderClassId ? 1 : 0;
    QCOMPARE(readers, 1);
}

void tst_ZuLocalPipeline::refusesWhatIsNoNodePlugin()
{
    QObject notAPlugin;
    // Kept as a number because the list is owned by the pipeline; the count afterwards shows that
    // neither refused call added a class.
    const int before = ZuLocalPipeline::getInstance()->getNodeClasses().size();
    QCOMPARE(ZuLocalPipeline::getInstance()->addNodePlugin(&notAPlugin).getCode(), int(ZuPipelineError::Unsupported));
    QVERIFY(ZuLocalPipeline::getInstance()->addNodePlugin(nullptr).isError());
    QCOMPARE(ZuLocalPipeline::getInstance()->getNodeClasses().size(), before);
}

void tst_ZuLocalPipeline::survivesFaultyPlugins_data()
{
    QTest::addColumn<QUuid>("classId");
    QTest::newRow("constructor throws") << FaultyPlugin::Throws;
    QTest::newRow("node of another class") << FaultyPlugin::WrongClass;
    QTest::newRow("ok without a node") << FaultyPlugin::Nothing;
    // A fresh random id belongs to no offered class, which covers the lookup failing before any
    // plug-in is asked.
    QTest::newRow("unknown class") << QUuid::createUuid();
}

void tst_ZuLocalPipeline::survivesFaultyPlugins()
{
    QFETCH(QUuid, classId);
    std::weak_ptr<ZuPipelineNode> node;
    // All four rows must end in an error status. For the throwing class this means that createNode
    // catches the exception, as one that escaped would end the test here.
    QVERIFY(ZuLocalPipeline::getInstance()->createNode(classId, node).isError());
    QVERIFY(node.expired());
    // A node that was made but rejected may not stay listed either; the WrongClass row is the one
    // that could leave such a node.
    QVERIFY(ZuLocalPipeline::getInstance()->getNodeInstances(ZuNodeProxy::AnyNodeType, ZuNodeProxy::AnySubtype).isEmpty());
}

void tst_ZuLocalPipeline::createsConnectsAndRemovesNodes()
{
    ZuLocalPipeline* pipeline = ZuLocalPipeline::getInstance();
    // Only weak pointers are held, and each lock() below is a temporary. A shared pointer kept in
    // this test would keep its node alive and make the expired() checks fail.
    std::weak_ptr<ZuPipelineNode> source;
    std::weak_ptr<ZuPipelineNode> sink;
    QVERIFY(pipeline->createNode(ZuTestNodes::SourceClassId, source).isOk());
    QVERIFY(pipeline->createNode(ZuTestNodes::SinkClassId, sink).isOk());
    QCOMPARE(source.lock()->getClassId(), ZuTestNodes::SourceClassId);
    QVERIFY(pipeline->connectNodes(source, sink).isOk());
    // A sink takes no outputs.
    QVERIFY(pipeline->connectNodes(sink, source).isError());
    QCOMPARE(pipeline->findNode(sink.lock()->getInstanceId()).lock(), sink.lock());

    // Removing the sink takes it out of its source's outputs, and the pipeline held the last
    // strong reference.
    QVERIFY(pipeline->removeNode(sink).isOk());
    QVERIFY(sink.expired());
    QVERIFY(source.lock()->getOutputNodes().isEmpty());
    // The pointer has expired by now, so removing the same node twice must give an error and not
    // pass as done.
    QVERIFY(pipeline->removeNode(sink).isError());

    QVERIFY(pipeline->resetPipeline().isOk());
    QVERIFY(source.expired());
}

void tst_ZuLocalPipeline::queriesMatchAnyTypeWithZero()
{
    ZuLocalPipeline* pipeline = ZuLocalPipeline::getInstance();
    std::weak_ptr<ZuPipelineNode> source;
    std::weak_ptr<ZuPipelineNode> writer;
    QVERIFY(pipeline->createNode(ZuTestNodes::SourceClassId, source).isOk());
    QVERIFY(pipeline->createNode(ZuStreamNodes::WriterClassId, writer).isOk());
    QCOMPARE(pipeline->getNodeInstances(ZuNodeProxy::AnyNodeType, ZuNodeProxy::Microscope).size(), 1);
    QCOMPARE(pipeline->getNodeInstances(ZuNodeProxy::MicroscopeNode, ZuNodeProxy::Microscope).size(), 1);
    // Type and subtype must both match: the source has the Microscope subtype but not the
    // DisplayNode type, so it is not found.
    QCOMPARE(pipeline->getNodeInstances(ZuNodeProxy::DisplayNode, ZuNodeProxy::Microscope).size(), 0);
    QCOMPARE(pipeline->getNodeInstances(ZuNodeProxy::AnyNodeType, ZuNodeProxy::StreamWriter).size(), 1);
    // With both filters open the query returns all nodes, here the source and the writer.
    QCOMPARE(pipeline->getNodeInstances(ZuNodeProxy::AnyNodeType, ZuNodeProxy::AnySubtype).size(), 2);
}

void tst_ZuLocalPipeline::loadsPluginLibraryFromFolder()
{
    ZuLocalPipeline* pipeline = ZuLocalPipeline::getInstance();
    QVERIFY(pipeline->loadNodePlugins(QStringLiteral(ZU_TEST_PLUGIN_DIR)).isOk());
    // Has to equal the class id that the library in the test folder offers, otherwise createNode
    // finds no class.
    const QUuid libraryClass(QStringLiteral("{0d9e4b17-5a62-4c83-b7f0-18a3c6e2d954}"));
    std::weak_ptr<ZuPipelineNode> node;
    QVERIFY(pipeline->createNode(libraryClass, node).isOk());
    QCOMPARE(node.lock()->getName(), QStringLiteral("Library node"));
    // Goes through the base class pointer into code of the loaded library, which shows that the
    // node works and not just that its class is listed.
    QVERIFY(node.lock()->setNodeParameter(QStringLiteral("Position"), QPoint(5, 6)).isOk());
    // Loading the folder again adds nothing twice.
    const int classes = pipeline->getNodeClasses().size();
    QVERIFY(pipeline->loadNodePlugins(QStringLiteral(ZU_TEST_PLUGIN_DIR)).isOk());
    QCOMPARE(pipeline->getNodeClasses().size(), classes);
    QVERIFY(pipeline->loadNodePlugins(QStringLiteral("/nonexistent/folder")).isError());
}

void tst_ZuLocalPipeline::refusesWildcardControlAddress()
{
    ZuLocalPipeline* pipeline = ZuLocalPipeline::getInstance();
    // The wildcard address stands for all interfaces of the machine. It is refused with its own
    // code, even though the port is 0.
    QCOMPARE(pipeline->setRemoteCtrlConnection(QHostAddress(QHostAddress::Any), 0).getCode(), int(ZuPipelineError::Refused));
    // 70000 is above 65535, the highest port. Squeezed into 16 bits it would become 4464, so it
    // has to be rejected and not wrapped.
    QVERIFY(pipeline->setRemoteCtrlConnection(QHostAddress(QHostAddress::LocalHost), 70000).isError());
    // Remote control cannot start before it has an address.
    QVERIFY(pipeline->startRemoteControl(45454).isError());
    // Neither refused call above may have stored its address. This also relies on no earlier test
    // having set one, since the pipeline is shared.
    QVERIFY(pipeline->getControlAddress().isNull());
}

void tst_ZuLocalPipeline::attachWithoutReaderFails()
{
    // The pipeline holds no nodes at this point, so there is no reader that could take the stream,
    // and attaching must report that as an error.
    QVERIFY(ZuLocalPipeline::getInstance()->attachToPipeline(QHostAddress(QHostAddress::LocalHost), 49681, false).isError());
}

QTEST_MAIN(tst_ZuLocalPipeline)
#include "tst_ZuLocalPipeline.moc"
