/*
 * Loads the built plug-in from its folder, finds its class in the pipeline's list, checks how it
 * describes itself, then creates a node and checks that resetting the pipeline destroys it. The
 * steps build on each other, and a failed check ends the test at once.
 */
#include "ZuLocalPipeline.h"
#include "ZuPipelineNode.h"

#include <QTemporaryDir>
#include <QtTest>

// The plug-in file in the node plug-in folder, loaded by the pipeline library.
class TestQuilvePluginFile : public QObject
{
    Q_OBJECT

private slots:
    void loadsAndMakesItsNode();
};

void TestQuilvePluginFile::loadsAndMakesItsNode()
{
    QTemporaryDir dataDir;
    // Set before this test first asks for the pipeline, so code that reads the variable from then
    // on finds the temporary folder.
    qputenv("ORVANTA_DATA_DIR", dataDir.path().toUtf8());
    ZuLocalPipeline* pipeline = ZuLocalPipeline::getInstance();
    QVERIFY(pipeline->loadNodePlugins(QStringLiteral(QUILVE_PLUGIN_DIR)).isOk());
    // Written out because the test includes none of the plug-in's headers and knows the class by
    // its id alone.
    const QUuid classId(QStringLiteral("{01D6EEA8-1597-444A-BA42-A60356C65266}"));
    std::shared_ptr<ZuNodeProxy> microscope;
    for (const auto& nodeClass : pipeline->getNodeClasses()) {
        if (nodeClass->getClassId() == classId)
            microscope = nodeClass;
    }
    // Returns from the test on null, which keeps the lines below from dereferencing it.
    QVERIFY(microscope);
    QCOMPARE(microscope->getNodeType(), ZuNodeProxy::MicroscopeNode);
    QCOMPARE(microscope->getNodeSubtype(), ZuNodeProxy::Microscope);
    QCOMPARE(microscope->getDescription(), QStringLiteral("Microscope camera and accessories node"));

    // No device plug-ins beside the tests: a node without camera and stage.
    std::weak_ptr<ZuPipelineNode> node;
    QVERIFY(pipeline->createNode(classId, node).isOk());
    {
        // The lock holds a strong reference. The inner block drops it before the reset; otherwise
        // the node would live on and the expired() check would fail.
        const auto created = node.lock();
        QVERIFY(created);
        QCOMPARE(created->getName(), QStringLiteral("Ostrelle node"));
        // Just the node's own four parameters: with no camera, the resolution lists from 304 on
        // are absent as well.
        QCOMPARE(created->getNodeParameters(), QList<int>({300, 301, 302, 303}));
    }
    pipeline->resetPipeline();
    QVERIFY(node.expired());
}

QTEST_GUILESS_MAIN(TestQuilvePluginFile)
#include "tst_QuilvePluginFile.moc"
