// The plug-in file in the program's tool plug-in folder, loaded as the program loads it.
#include "ZuPluginInterface.h"

#include <QPluginLoader>
#include <QtTest>

class TestTabulorPluginFile : public QObject
{
    Q_OBJECT

private slots:
    void loadsAsAToolPlugin()
    {
        // TABULOR_PLUGIN_FILE must be a string literal, as QStringLiteral takes nothing else.
        QPluginLoader loader(QStringLiteral(TABULOR_PLUGIN_FILE));
        // Qt reads the metadata without running the plug-in's code, so a wrong interface id shows
        // up here, ahead of instance().
        QCOMPARE(loader.metaData().value(QStringLiteral("IID")).toString(), QStringLiteral(ZuPluginInterface_iid));
        QObject* instance = loader.instance();
        // The loader's own text tells why, for example a library that can't be found.
        QVERIFY2(instance, qPrintable(loader.errorString()));
        auto* plugin = qobject_cast<ZuPluginInterface*>(instance);
        QVERIFY(plugin);
        QCOMPARE(plugin->toolNames(), QStringList({"Statistics tools"}));
        QCOMPARE(plugin->loadOrder(), 75);
    }
};

QTEST_MAIN(TestTabulorPluginFile)
#include "tst_TabulorPluginFile.moc"
