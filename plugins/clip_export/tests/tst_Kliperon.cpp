// The clip export's suffix registration on the signal bus, and its plug-in file.
#include "TaKliperon.h"
#include "ZuSignalCenter.h"

#include <QPluginLoader>
#include <QtTest>

class TestKliperon : public QObject
{
    Q_OBJECT

private slots:
    void pluginInterface()
    {
        TaKliperon plugin;
        QCOMPARE(plugin.toolNames(), QStringList{"Kliperon"});
        QCOMPARE(plugin.loadOrder(), 201);
        QVERIFY(!plugin.createTool("Other", nullptr, nullptr));
        QUndoStack* stack = reinterpret_cast<QUndoStack*>(&plugin);
        QVERIFY(plugin.createTool("Kliperon", nullptr, stack));
        QCOMPARE(plugin.undoStack(), stack);
    }

    void recordSuffixAddedOnce_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("result");
        QTest::newRow("empty") << QStringList() << QStringList{"mp4"};
        QTest::newRow("another handler's") << QStringList{"avi"} << QStringList{"avi", "mp4"};
        QTest::newRow("already there") << QStringList{"mp4"} << QStringList{"mp4"};
        QTest::newRow("compared with its case") << QStringList{"MP4"} << QStringList{"MP4", "mp4"};
    }

    void recordSuffixAddedOnce()
    {
        QFETCH(QStringList, given);
        QFETCH(QStringList, result);
        TaKliperon plugin;
        emit ZuSignalCenter::getInstance()->signalGetVideoRecordExtensions(given);
        QCOMPARE(given, result);
    }

    void exportSuffixesAfterLoading()
    {
        TaKliperon plugin;
        QMap<QString, QStringList> groups{{"Images", {"msvi"}}};
        emit ZuSignalCenter::getInstance()->signalGetExportExtensions(groups);
        // Nothing before the plug-ins are loaded.
        QCOMPARE(groups.keys(), QStringList{"Images"});
        emit ZuSignalCenter::getInstance()->signalPluginsLoaded();
        QCOMPARE(plugin.exportExtensions(), QStringList{"mp4"});
        groups["Video"] = QStringList{"avi"};
        emit ZuSignalCenter::getInstance()->signalGetExportExtensions(groups);
        QCOMPARE(groups.value("Video"), (QStringList{"avi", "mp4"}));
        QCOMPARE(groups.value("Images"), QStringList{"msvi"});
    }

    void pluginFileLoads()
    {
        QPluginLoader loader(QStringLiteral(KLIPERON_PLUGIN_FILE));
        QObject* instance = loader.instance();
        QVERIFY2(instance, qPrintable(loader.errorString()));
        auto* plugin = qobject_cast<ZuPluginInterface*>(instance);
        QVERIFY(plugin);
        QCOMPARE(plugin->toolNames(), QStringList{"Kliperon"});
    }
};

QTEST_GUILESS_MAIN(TestKliperon)
#include "tst_Kliperon.moc"
