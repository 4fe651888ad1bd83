// The plug-in file in the program's tool plug-in folder, loaded as the program loads it.
#include "ZuPluginInterface.h"

#include <QPluginLoader>
#include <QtTest>

// Checks the built plug-in library in two stages: first the metadata embedded in it, which Qt
// reads without running its code, then the live root object and what it reports about itself.
class TestScanvelPluginFile : public QObject
{
    Q_OBJECT

private slots:
    void loadsAsAToolPlugin()
    {
        QPluginLoader loader(QStringLiteral(SCANVEL_PLUGIN_FILE));
        const QJsonObject metaData = loader.metaData();
        QCOMPARE(metaData.value(QStringLiteral("IID")).toString(), QStringLiteral("NxScanvel"));
        QCOMPARE(metaData.value(QStringLiteral("className")).toString(), QStringLiteral("NxScanvel"));
        QObject* instance = loader.instance();
        QVERIFY2(instance, qPrintable(loader.errorString()));
        // The cast matches the interface's identifier string, so it gives null if the plug-in was
        // built without declaring this interface or with a different identifier.
        auto* plugin = qobject_cast<ZuPluginInterface*>(instance);
        QVERIFY(plugin);
        QCOMPARE(plugin->toolNames(), QStringList({"AutomationXY"}));
        QCOMPARE(plugin->loadOrder(), 600);
    }
};

QTEST_MAIN(TestScanvelPluginFile)
#include "tst_ScanvelPluginFile.moc"
