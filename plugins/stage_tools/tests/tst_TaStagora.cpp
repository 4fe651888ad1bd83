// The stage tool plug-in: its tools, load order, exact names and translation.
#include "TaGuiIllumination.h"
#include "TaGuiMainWindowBase.h"
#include "TaGuiXYZStage.h"
#include "TaStagora.h"
#include "TaToolBase.h"
#include "TestProfile.h"
#include "ZuAppSettings.h"

#include <QTranslator>
#include <QtTest>

// Checks, with Qt Test, which tools the stage plug-in offers, which names it accepts and how it
// loads its translation. The tests that create tools hand the plug-in a main window, then look the
// result up through the static registry of TaToolBase and inspect its panel. That registry and the
// application settings are shared by all tests, so a test that depends on the language sets
// GEN_Language before it creates its first tool.
class TestTaStagora : public QObject
{
    Q_OBJECT

private:
    TestProfile m_profile;

    // The registry key is "XYZ", while createTool expects "XYZ Stage". The result is null both
    // when no such tool is registered and when its widget has another type, so call this only
    // after a successful creation if the result is dereferenced.
    static TaGuiXYZStage* stagePanel()
    {
        TaToolBase* tool = TaToolBase::getTool(QStringLiteral("XYZ"));
        return tool ? qobject_cast<TaGuiXYZStage*>(tool->getGuiWidget()) : nullptr;
    }

private slots:
    // Qt Test runs this slot before each test function.
    void init() { m_profile.renew(); }

    void offersBothToolsAt500()
    {
        TaStagora plugin;
        QCOMPARE(plugin.toolNames(), QStringList({"XYZ Stage", "Illumination"}));
        QCOMPARE(plugin.loadOrder(), 500);
    }

    // Names are compared exactly: another spelling creates nothing.
    void createsOnlyItsOwnTools()
    {
        // Locals are destroyed in reverse order, so the window goes before the plug-in that filled
        // it.
        TaStagora plugin;
        TaGuiMainWindowBase window;
        // The near misses cover case and trailing space: "XYZ Stage " would match if the name were
        // trimmed, "illumination" if case were ignored.
        for (const QString& name : {QStringLiteral("xyz stage"), QStringLiteral("XYZ Stage "), QStringLiteral("Counter"),
                                    QStringLiteral("illumination")})
            QVERIFY(!plugin.createTool(name, &window, nullptr));
        // The list is static, so this also requires that no tool from an earlier test is still
        // registered.
        QVERIFY(TaToolBase::getToolsList().isEmpty());
        QVERIFY(window.findChildren<TaGuiXYZStage*>().isEmpty());

        QVERIFY(plugin.createTool(QStringLiteral("XYZ Stage"), &window, nullptr));
        QCOMPARE(TaToolBase::getToolsList().size(), 1);
        TaGuiXYZStage* panel = stagePanel();
        QVERIFY(panel);
        QVERIFY(!panel->tool()->isEnabled());
        QVERIFY(plugin.createTool(QStringLiteral("Illumination"), &window, nullptr));
        QCOMPARE(TaToolBase::getToolsList().size(), 2);
        TaToolBase* illumination = TaToolBase::getTool(QStringLiteral("Illumination"));
        QVERIFY(illumination && qobject_cast<TaGuiIllumination*>(illumination->getGuiWidget()));
        QVERIFY(!illumination->isEnabled());
    }

    // A language without a file among the resources: the tool is made, its texts untranslated.
    void aLanguageWithoutFileLeavesTheTextsUntranslated()
    {
        ZuAppSettings::setValue(QStringLiteral("GEN_Language"), QStringLiteral("Klingon"));
        TaStagora plugin;
        TaGuiMainWindowBase window;
        QVERIFY(plugin.createTool(QStringLiteral("XYZ Stage"), &window, nullptr));
        // A translator object exists even when nothing was loaded; the empty language is what
        // tells the two cases apart.
        QVERIFY(plugin.translation().translator());
        QVERIFY(plugin.translation().language().isEmpty());
        QCOMPARE(stagePanel()->tool()->getTitle(), QStringLiteral("XYZ Stage"));
        QCOMPARE(stagePanel()->thePbBasic->text(), QStringLiteral("Basic"));
    }

    // The translation is loaded at the first tool and kept: the second tool and a later change of
    // the language do not load again.
    void theTranslationIsLoadedOnce()
    {
        ZuAppSettings::setValue(QStringLiteral("GEN_Language"), QStringLiteral("German"));
        TaStagora plugin;
        TaGuiMainWindowBase window;
        QVERIFY(plugin.createTool(QStringLiteral("Illumination"), &window, nullptr));
        const QTranslator* translator = plugin.translation().translator();
        QCOMPARE(plugin.translation().language(), QStringLiteral("German"));
        QCOMPARE(TaToolBase::getTool(QStringLiteral("Illumination"))->getTitle(), QStringLiteral("Beleuchtung"));
        QVERIFY(plugin.createTool(QStringLiteral("XYZ Stage"), &window, nullptr));
        // Comparing addresses shows that the second tool did not replace the translator.
        QCOMPARE(plugin.translation().translator(), translator);
        TaGuiXYZStage* panel = stagePanel();
        QCOMPARE(panel->tool()->getTitle(), QStringLiteral("XYZ-Tisch"));
        QCOMPARE(panel->thePbBasic->text(), QStringLiteral("Basis"));
        QCOMPARE(panel->thePbExpert->toolTip(), QStringLiteral("Expertenmodus"));
        QCOMPARE(panel->groupBox_4->title(), QStringLiteral("Z"));

        ZuAppSettings::setValue(QStringLiteral("GEN_Language"), QStringLiteral("Polish"));
        // The refused name also leaves the loaded translation alone: the setting now says Polish,
        // the plug-in still reports German.
        QVERIFY(!plugin.createTool(QStringLiteral("Counter"), &window, nullptr));
        QCOMPARE(plugin.translation().translator(), translator);
        QCOMPARE(plugin.translation().language(), QStringLiteral("German"));
    }
};

QTEST_MAIN(TestTaStagora)
#include "tst_TaStagora.moc"
