// Slow motion follows the capability of each device set's camera: a camera without it switches
// the slow-motion tool off only while its set is active. Missing video writers switch video and
// slow motion off for the whole run. On the device library's fake cameras: Fake A cannot record
// slow motion, Fake B can.
#include "FakeDeviceLibrary.h"
#include "QtAdvancedStylesheet.h"
#include "TaCameraHandler.h"
#include "TaGuiMainWindow.h"
#include "TaToolPluginLoader.h"
#include "ZuSignalCenter.h"

#include <QTemporaryDir>
#include <QtTest>

class TestSlowMotionPerDeviceSet : public QObject
{
    Q_OBJECT

private:
    static TaDeviceSetManager* manager() { return TaDeviceSetManager::getInstance(); }

    // The program's main window with the fake cameras; recordable video as the clip exporter
    // offers it, unless told otherwise.
    void run(bool withVideoWriters, const QStringList& deviceSets, bool expectedAtEnd)
    {
        FakeDeviceLibrary devices;
        QVERIFY(devices.isValid());
        QTemporaryDir noTools;
        TaToolPluginLoader::setPluginFolder(noTools.path());
        acss::QtAdvancedStylesheet::getInstance()->setStylesDirPath(ORVANTA_STYLES_DIR);
        acss::QtAdvancedStylesheet::getInstance()->setCurrentStyle(QStringLiteral("WindowsStyle"));
        devices.start();
        QMetaObject::Connection offer;
        if (withVideoWriters)
            offer = connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalGetVideoRecordExtensions, this,
                            [](QStringList& suffixes) { suffixes << QStringLiteral("mp4"); });
        auto window = std::make_unique<TaGuiMainWindow>(nullptr, nullptr, Qt::Window);
        disconnect(offer);
        for (const QString& set : deviceSets)
            QVERIFY(manager()->activateDeviceSet(set).isOk());
        QCOMPARE(window->cameraHandler()->isSloMoAvailable(), expectedAtEnd);
        window->close();
    }

private slots:
    void availabilityFollowsTheActiveSet_data()
    {
        QTest::addColumn<bool>("withVideoWriters");
        QTest::addColumn<QStringList>("deviceSets");
        QTest::addColumn<bool>("available");
        QTest::newRow("camera without slow motion") << true << QStringList {"Fake A"} << false;
        QTest::newRow("camera with slow motion") << true << QStringList {"Fake B"} << true;
        QTest::newRow("with slow motion after without") << true << QStringList {"Fake A", "Fake B"} << true;
        QTest::newRow("without after with") << true << QStringList {"Fake B", "Fake A"} << false;
        QTest::newRow("no video writers") << false << QStringList {"Fake B"} << false;
    }
    void availabilityFollowsTheActiveSet()
    {
        QFETCH(bool, withVideoWriters);
        QFETCH(QStringList, deviceSets);
        QFETCH(bool, available);
        run(withVideoWriters, deviceSets, available);
    }
};

QTEST_MAIN(TestSlowMotionPerDeviceSet)
#include "tst_SlowMotionPerDeviceSet.moc"
