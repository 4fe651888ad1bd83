// The plug-in file in the program's tool plug-in folder, loaded as the program loads it.
#include "ZuPluginInterface.h"

#include <QPluginLoader>
#include <QtTest>

// The checks go through the built library rather than a linked class, so they also cover its
// embedded metadata and the interface casts across the library boundary.
class TestTalliskPluginFile : public QObject
{
    Q_OBJECT

private slots:
    void loadsAsAToolPlugin()
    {
        QPluginLoader loader(QStringLiteral(TALLISK_PLUGIN_FILE));
        // Reading the metadata creates no plug-in object, so a wrong IID shows up before any
        // plug-in instance exists.
        const QJsonObject metaData = loader.metaData();
        QCOMPARE(metaData.value(QStringLiteral("IID")).toString(), QStringLiteral("TaTallisk"));
        QCOMPARE(metaData.value(QStringLiteral("className")).toString(), QStringLiteral("TaTallisk"));
        QObject* instance = loader.instance();
        QVERIFY2(instance, qPrintable(loader.errorString()));
        auto* plugin = qobject_cast<ZuPluginInterface*>(instance);
        QVERIFY(plugin);
        // The cast above asks by type; this asks by the interface's identifier string, which must
        // match character for character.
        QVERIFY(instance->qt_metacast("com.Fennoria.plugin.ManipulatorPluginInterface/1.0"));
        QCOMPARE(plugin->toolNames(), QStringList({"Counter Tool"}));
        QCOMPARE(plugin->loadOrder(), 75);
    }
};

QTEST_MAIN(TestTalliskPluginFile)
#include "tst_TalliskPluginFile.moc"
