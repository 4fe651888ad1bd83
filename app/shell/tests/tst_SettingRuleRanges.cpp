// Every setting the program and its plug-ins declare has the range its meaning gives: no rule is
// bounded only by the type the value is stored in (a stage position by the int range, say). The
// rules are gathered as the program gathers them: its own at start-up, the libraries' as they
// start, and each plug-in's when it is loaded.
#include "TaCaptureSettings.h"
#include "TaDeviceSetManager.h"
#include "TaGuiMainWindowBase.h"
#include "TaShellSettingRules.h"
#include "ZuAppSettings.h"
#include "ZuAppStatus.h"

#include <QDir>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <QtTest>

class TestSettingRuleRanges : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dataDir;

private slots:
    void initTestCase()
    {
        qputenv("ORVANTA_DATA_DIR", m_dataDir.path().toUtf8());
        ZuAppSettings::initialize("Marvedel", "ORVANTA", 2, 3, 0, 455, "PELMORA ORVANTA", false);
        ZuAppStatus::setLogCB([](ZuAppStatus) {});
        ZuAppSettings::declareRules(TaShellSettingRules::rules() + TaCaptureSettings::rules());
        TaDeviceSetManager::getInstance();
        const TaGuiMainWindowBase window;
        int loaded = 0;
        for (const QString& folder : {QStringLiteral(ORVANTA_TOOL_PLUGIN_DIR), QStringLiteral(ORVANTA_DRIVER_PLUGIN_DIR)}) {
            const QDir plugins(folder);
            for (const QString& file : plugins.entryList({"*.so"}, QDir::Files)) {
                QPluginLoader loader(plugins.filePath(file));
                QVERIFY2(loader.instance(), qPrintable(file + ": " + loader.errorString()));
                ++loaded;
            }
        }
        QVERIFY(loaded > 0);
    }

    void noRuleIsBoundedByItsTypeOnly()
    {
        const QList<ZuSettingRule> rules = ZuAppSettings::declaredRules();
        QStringList keys;
        QStringList typeOnly;
        for (const ZuSettingRule& rule : rules) {
            keys << rule.key();
            if (rule.isBoundedByTypeOnly())
                typeOnly << rule.key() + ": " + rule.describe();
        }
        QVERIFY2(typeOnly.isEmpty(), qPrintable(typeOnly.join("\n")));
        // The walk saw the program, the libraries and the plug-ins.
        for (const char* key :
             {"ST_VideoFormat", "SlowMotionVideo/SlowRatio", "DeviceSets/*/Timelapse_parameters/ButtonChecked",
              "DeviceSets/*/ObjectiveUmPerPixel", "AutomationXY/startX", "AutomationXY/startY",
              "*/XYStagePosition1", "PriorDevices/*/LastZPos", "GridSize", "MagnifierScale", "Counter/LineWidth"})
            QVERIFY2(keys.contains(key), qPrintable(key + QString(" is not declared; declared: ") + keys.join(", ")));
    }

    // What a stored value that is no place, no ratio or no option turns into.
    void valuesOutsideTheirMeaningAreBrought_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        // Invalid: the key is dropped.
        QTest::addColumn<QVariant>("kept");
        const QVariant none;
        QTest::newRow("video format unknown") << "ST_VideoFormat" << QVariant("xyz") << none;
        QTest::newRow("video format in exponent form") << "ST_VideoFormat" << QVariant("1e12") << none;
        QTest::newRow("video format recordable") << "ST_VideoFormat" << QVariant("mp4") << QVariant("mp4");
        QTest::newRow("slow ratio beyond int") << "SlowMotionVideo/SlowRatio" << QVariant(2147483647) << QVariant(40);
        QTest::newRow("slow ratio in range") << "SlowMotionVideo/SlowRatio" << QVariant(8) << QVariant(8);
        QTest::newRow("scan start beyond any stage") << "AutomationXY/startX" << QVariant(2147483647)
                                                     << QVariant(1000000);
        QTest::newRow("scan start far below") << "AutomationXY/startY" << QVariant("-1e12") << QVariant(-1000000);
        QTest::newRow("followed field unknown") << "DeviceSets/set/Timelapse_parameters/ButtonChecked" << QVariant(3) << none;
        QTest::newRow("focus height beyond any drive") << "PriorDevices/focus/LastZPos" << QVariant(-2147483647)
                                                       << QVariant(-1000000);
        QTest::newRow("focus height none") << "PriorDevices/focus/MaxZPos" << QVariant(12345678)
                                           << QVariant(12345678);
    }
    void valuesOutsideTheirMeaningAreBrought()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, kept);
        ZuAppSettings::setProfile(new QSettings(m_dataDir.filePath(QTest::currentDataTag() + QString(".ini")),
                                                QSettings::IniFormat));
        ZuAppSettings::setValue(key, stored);
        const QVariant inProfile = ZuAppSettings::getProfile()->value(ZuAppSettings::getVersionGroup() + '/' + key);
        QCOMPARE(inProfile.isValid(), kept.isValid());
        if (kept.isValid())
            QCOMPARE(inProfile.toString(), kept.toString());
    }
};

QTEST_MAIN(TestSettingRuleRanges)
#include "tst_SettingRuleRanges.moc"
