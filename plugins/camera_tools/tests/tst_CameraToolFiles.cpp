// The three plug-in files in the program's tool plug-in folder, loaded as the program loads them.
#include "ZuPluginInterface.h"

#include <QPluginLoader>
#include <QtTest>

class TestCameraToolFiles : public QObject
{
    Q_OBJECT

private slots:
    void loadsAsAToolPlugin_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("toolName");
        QTest::newRow("Huevar") << HUEVAR_FILE << "ColorToolPlugin" << "Color tool";
        QTest::newRow("Grisane") << GRISANE_FILE << "Grisane" << "Black White tool";
        QTest::newRow("Lumetta") << LUMETTA_FILE << "ExposureToolPlugin" << "Exposure tool";
    }
    void loadsAsAToolPlugin()
    {
        QFETCH(QString, file);
        QFETCH(QString, className);
        QFETCH(QString, toolName);
        QPluginLoader loader(file);
        const QJsonObject metaData = loader.metaData();
        QCOMPARE(metaData.value(QStringLiteral("IID")).toString(),
                 QStringLiteral("com.Fennoria.plugin.ManipulatorPluginInterface/1.0"));
        QCOMPARE(metaData.value(QStringLiteral("className")).toString(), className);
        QObject* instance = loader.instance();
        QVERIFY2(instance, qPrintable(loader.errorString()));
        auto* plugin = qobject_cast<ZuPluginInterface*>(instance);
        QVERIFY(plugin);
        QCOMPARE(plugin->toolNames(), QStringList{toolName});
    }
};

QTEST_MAIN(TestCameraToolFiles)
#include "tst_CameraToolFiles.moc"
