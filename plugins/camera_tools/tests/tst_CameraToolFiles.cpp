// The three plug-in files in the program's tool plug-in folder, loaded as the program loads them,
// each with its tool's title in the profile's language.
#include "TaGuiMainWindowBase.h"
#include "TaToolBase.h"
#include "TestProfile.h"
#include "ZuAppSettings.h"
#include "ZuPluginInterface.h"

#include <QPluginLoader>
#include <QtTest>

class TestCameraToolFiles : public QObject
{
    Q_OBJECT

private:
    TestProfile m_profile;

private slots:
    // The language is set before any plug-in file is loaded, because a tool takes its title when
    // createTool() runs.
    void initTestCase()
    {
        QVERIFY(m_profile.isValid());
        m_profile.renew();
        ZuAppSettings::setValue(QStringLiteral("GEN_Language"), QStringLiteral("German"));
    }

    // The id name is also the untranslated title. A plug-in that doesn't find its translation
    // would answer "Color" instead of "Farbe" and fail its row.
    void loadsAsAToolPlugin_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("toolName");
        QTest::addColumn<QString>("idName");
        QTest::addColumn<QString>("germanTitle");
        QTest::newRow("Huevar") << HUEVAR_FILE << "ColorToolPlugin" << "Color tool" << "Color" << "Farbe";
        QTest::newRow("Grisane") << GRISANE_FILE << "Grisane" << "Black White tool" << "Grayscale" << "Graustufen";
        QTest::newRow("Lumetta") << LUMETTA_FILE << "ExposureToolPlugin" << "Exposure tool" << "Exposure"
                                 << "Belichtung";
    }
    void loadsAsAToolPlugin()
    {
        QFETCH(QString, file);
        QFETCH(QString, className);
        QFETCH(QString, toolName);
        QPluginLoader loader(file);
        // QPluginLoader reads the metadata without loading the library, so a wrong interface id or
        // class name shows up before any plug-in code runs.
        const QJsonObject metaData = loader.metaData();
        QCOMPARE(metaData.value(QStringLiteral("IID")).toString(),
                 QStringLiteral("com.Fennoria.plugin.ManipulatorPluginInterface/1.0"));
        QCOMPARE(metaData.value(QStringLiteral("className")).toString(), className);
        QObject* instance = loader.instance();
        QVERIFY2(instance, qPrintable(loader.errorString()));
        // The cast goes by the interface id declared to Qt, so the test needs no plug-in class of
        // its own to reach the interface.
        auto* plugin = qobject_cast<ZuPluginInterface*>(instance);
        QVERIFY(plugin);
        QCOMPARE(plugin->toolNames(), QStringList{toolName});
        TaGuiMainWindowBase window;
        QVERIFY(plugin->createTool(toolName, &window, nullptr));
        QFETCH(QString, idName);
        // Checked separately, since the next line dereferences the tool and a missing entry would
        // crash the test rather than fail it.
        QVERIFY(TaToolBase::getTool(idName));
        QTEST(TaToolBase::getTool(idName)->getTitle(), "germanTitle");
    }
};

QTEST_MAIN(TestCameraToolFiles)
#include "tst_CameraToolFiles.moc"
