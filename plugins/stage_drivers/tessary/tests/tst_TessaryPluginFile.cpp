#include "ZuDeviceDriverPluginInterface.h"

#include <QJsonObject>
#include <QPluginLoader>
#include <QtTest>

// The plug-in file as the device library finds it: its metadata name its class and nothing else,
// and its object answers to the driver interface by both its names.
class TestTessaryPluginFile : public QObject
{
    Q_OBJECT

private slots:
    void fileCarriesTheClassAndTheInterface()
    {
        QPluginLoader loader(QStringLiteral(TESSARY_PLUGIN_FILE));
        const QJsonObject metaData = loader.metaData();
        QCOMPARE(metaData.value(QStringLiteral("IID")).toString(), QStringLiteral("TaTessaryPlugin"));
        QCOMPARE(metaData.value(QStringLiteral("className")).toString(), QStringLiteral("TaTessaryPlugin"));
        QVERIFY(metaData.value(QStringLiteral("MetaData")).toObject().isEmpty());

        QObject* instance = loader.instance();
        QVERIFY2(instance, qPrintable(loader.errorString()));
        QVERIFY(instance->qt_metacast("TaTessaryPlugin"));
        QVERIFY(instance->qt_metacast("ZuDeviceDriverPluginInterface"));
        QVERIFY(instance->qt_metacast(ZuDeviceDriverPluginInterface_iid));
        auto* plugin = qobject_cast<ZuDeviceDriverPluginInterface*>(instance);
        QVERIFY(plugin);
        QCOMPARE(plugin->getAccessoryDriverNames(),
                 (QStringList{QStringLiteral("TANGO device XY driver"), QStringLiteral("TANGO device Z driver")}));
        QVERIFY(plugin->getPhotoDeviceDriverNames().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTessaryPluginFile)
#include "tst_TessaryPluginFile.moc"
