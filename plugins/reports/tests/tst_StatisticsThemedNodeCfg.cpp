/*
 * Checks how a statistics configuration keeps its chart theme through saving, loading and direct
 * setting. Each test builds its own object with a null context, feeds it JSON or calls setTheme(),
 * then compares the saved object, the theme or the count of change signals from themes(). A
 * subclass with an extra key shows in which order base and derived class write.
 */
#include "TaStatisticsThemedNodeCfg.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

using taCharts::TaChartThemes;

namespace {

// A statistic configuration with one key of its own, saved and loaded after the base's.
class OwnKeyCfg : public TaStatisticsThemedNodeCfg
{
public:
    using TaStatisticsThemedNodeCfg::TaStatisticsThemedNodeCfg;

    bool saveToJson(QJsonObject& json) const override
    {
        TaStatisticsThemedNodeCfg::saveToJson(json);
        // Copied before the own key goes in, so a base call that left the theme out would show
        // here as Undefined.
        themeBeforeOwnKeys = json.value("theme");
        json.insert("widthPercent", 75);
        return true;
    }

    mutable QJsonValue themeBeforeOwnKeys;
};

QJsonObject parsed(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

class TestStatisticsThemedNodeCfg : public QObject
{
    Q_OBJECT

private slots:
    void newConfigurationWritesDarkFirst()
    {
        OwnKeyCfg cfg(nullptr);
        QCOMPARE(cfg.context(), nullptr);
        QJsonObject json;
        QVERIFY(cfg.saveToJson(json));
        QCOMPARE(cfg.themeBeforeOwnKeys, QJsonValue("Dark"));
        QCOMPARE(json, parsed(R"({"theme": "Dark", "widthPercent": 75})"));

        TaStatisticsThemedNodeCfg base(nullptr);
        QJsonObject baseJson;
        QVERIFY(base.saveToJson(baseJson));
        QCOMPARE(baseJson, parsed(R"({"theme": "Dark"})"));
    }

    void loadingAnnouncesAChangeOnce()
    {
        TaStatisticsThemedNodeCfg cfg(nullptr);
        QSignalSpy changed(cfg.themes(), &TaChartThemes::signalThemeChanged);
        QVERIFY(cfg.loadFromJson(parsed(R"({"theme": "Light"})")));
        // The theme is Light already, so this second load succeeds without a signal.
        QVERIFY(cfg.loadFromJson(parsed(R"({"theme": "Light"})")));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(cfg.theme(), TaChartThemes::Light);

        // A missing theme key differs from an unknown one: Light stays and nothing is emitted.
        QVERIFY(cfg.loadFromJson(parsed(R"({"alignment": 1})")));
        QCOMPARE(cfg.theme(), TaChartThemes::Light);
        QCOMPARE(changed.count(), 1);
    }

    void unknownThemeDrawsDarkAndSavesEmpty_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("unknown name") << QByteArray(R"({"theme": "Sepia"})");
        QTest::newRow("not a string") << QByteArray(R"({"theme": 1})");
    }

    void unknownThemeDrawsDarkAndSavesEmpty()
    {
        QFETCH(QByteArray, json);
        TaStatisticsThemedNodeCfg cfg(nullptr);
        // Starting from Light shows that the bad value replaces the theme instead of being skipped
        // like a missing key.
        cfg.setTheme(TaChartThemes::Light);
        QVERIFY(cfg.loadFromJson(QJsonDocument::fromJson(json).object()));
        QCOMPARE(int(cfg.theme()), -1);
        QCOMPARE(cfg.themes()->currentColors()[0], QColor("#262626"));
        QJsonObject saved;
        cfg.saveToJson(saved);
        QCOMPARE(saved, parsed(R"({"theme": ""})"));
    }

    void setThemeTellsWhetherItChanged()
    {
        TaStatisticsThemedNodeCfg cfg(nullptr);
        QSignalSpy changed(cfg.themes(), &TaChartThemes::signalThemeChanged);
        // Dark is the starting theme, so the three calls give false, true, false, and one signal.
        QCOMPARE(cfg.setTheme(TaChartThemes::Dark), false);
        QCOMPARE(cfg.setTheme(TaChartThemes::Light), true);
        QCOMPARE(cfg.setTheme(TaChartThemes::Light), false);
        QCOMPARE(changed.count(), 1);
    }
};

QTEST_MAIN(TestStatisticsThemedNodeCfg)
#include "tst_StatisticsThemedNodeCfg.moc"
