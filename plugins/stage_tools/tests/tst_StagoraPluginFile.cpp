// The plug-in file in the program's tool plug-in folder, loaded as the program loads it.
#include "ZuPluginInterface.h"

#include <QPluginLoader>
#include <QtTest>

// Compares the metadata embedded in the plug-in binary first, which needs no loading, then loads
// the library and queries its root object through the tool interface.
class TestStagoraPluginFile : public QObject
{
    Q_OBJECT

private slots:
    void loadsAsAToolPlugin()
    {
        QPluginLoader loader(QStringLiteral(STAGORA_PLUGIN_FILE));
        const QJsonObject metaData = loader.metaData();
        QCOMPARE(metaData.value(QStringLiteral("IID")).toString(),
                 QStringLiteral("com.Fennoria.plugin.ManipulatorPluginInterface/1.0"));
        QCOMPARE(metaData.value(QStringLiteral("className")).toString(), QStringLiteral("TaStagora"));
        QObject* instance = loader.instance();
        // A failed load gives null; the test stops here and reports the loader's reason, such as
        // an unresolved symbol.
        QVERIFY2(instance, qPrintable(loader.errorString()));
        auto* plugin = qobject_cast<ZuPluginInterface*>(instance);
        QVERIFY(plugin);
        // List equality includes order, so the same two names swapped would fail.
        QCOMPARE(plugin->toolNames(), QStringList({"XYZ Stage", "Illumination"}));
        QCOMPARE(plugin->loadOrder(), 500);
    }
};

QTEST_MAIN(TestStagoraPluginFile)
#include "tst_StagoraPluginFile.moc"
