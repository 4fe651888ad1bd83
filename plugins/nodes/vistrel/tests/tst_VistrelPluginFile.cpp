/*
 * Loads the plug-in from its folder through the pipeline library, finds its class by id among the
 * registered ones, checks what that class reports, then makes a node and drops it again. The node
 * is reached only through the general pipeline interface.
 */
#include "ZuLocalPipeline.h"
#include "ZuPipelineNode.h"

#include <QTemporaryDir>
#include <QtTest>

// The plug-in file in the node plug-in folder, loaded by the pipeline library.
class TestVistrelPluginFile : public QObject
{
    Q_OBJECT

private slots:
    void loadsAndMakesItsNode();
};

void TestVistrelPluginFile::loadsAndMakesItsNode()
{
    QTemporaryDir dataDir;
    qputenv("ORVANTA_DATA_DIR", dataDir.path().toUtf8());
    ZuLocalPipeline* pipeline = ZuLocalPipeline::getInstance();
    QVERIFY(pipeline->loadNodePlugins(QStringLiteral(VISTREL_PLUGIN_DIR)).isOk());
    const QUuid classId(QStringLiteral("{2D5ED8CE-E53A-47E2-95D3-367C1E555BAB}"));
    std::shared_ptr<ZuNodeProxy> display;
    for (const auto& nodeClass : pipeline->getNodeClasses()) {
        if (nodeClass->getClassId() == classId)
            display = nodeClass;
    }
    QVERIFY(display);
    QCOMPARE(display->getNodeType(), ZuNodeProxy::DisplayNode);
    QCOMPARE(display->getNodeSubtype(), ZuNodeProxy::Display);
    QVERIFY(display->isRemoteAllowed());
    QCOMPARE(display->getDescription(), QStringLiteral("ZuGsEditor display window node"));

    std::weak_ptr<ZuPipelineNode> node;
    // The strong pointer made from this weak one lives only in the inner block. Held any longer,
    // it would keep the node alive past resetPipeline() and the expired() check would fail.
    QVERIFY(pipeline->createNode(classId, node).isOk());
    {
        const auto created = node.lock();
        QVERIFY(created);
        QCOMPARE(created->getNodeParameters(), QList<int>({0, 1, 2, 3, 4}));
        QVERIFY(created->setNodeParameter(QStringLiteral("Fullscreen"), true).isOk());
    }
    pipeline->resetPipeline();
    QVERIFY(node.expired());
}

QTEST_MAIN(TestVistrelPluginFile)
#include "tst_VistrelPluginFile.moc"
