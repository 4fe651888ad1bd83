// The XY scan plug-in: its one tool, load order, exact name and translation.
#include "NxScanvel.h"
#include "QShadowLabel.h"
#include "TaGuiAutomationXY.h"
#include "TaGuiMainWindowBase.h"
#include "TaToolBase.h"
#include "TestProfile.h"
#include "ZuAppSettings.h"

#include <QtTest>

// Checks the plug-in by asking it for its tool by name and then looking the result up in the
// static tool registry of TaToolBase. One test covers which names are accepted and the state of
// the new tool and its panel, the other the German texts. Each builds its own plug-in and window.
class TestNxScanvel : public QObject
{
    Q_OBJECT

private:
    TestProfile m_profile;

private slots:
    // Qt Test calls this before every test function, so each starts from a renewed profile.
    void init() { m_profile.renew(); }

    // Only "AutomationXY", spelt exactly, makes the tool; without a live camera it stays disabled.
    void createsOnlyItsOwnTool()
    {
        NxScanvel plugin;
        QCOMPARE(plugin.toolNames(), QStringList({"AutomationXY"}));
        QCOMPARE(plugin.loadOrder(), 600);
        // Declared after the plug-in, so it is destroyed first, while the plug-in still exists.
        TaGuiMainWindowBase window;
        for (const QString& name : {QStringLiteral("automationxy"), QStringLiteral("XY Scan"), QStringLiteral("")})
            QVERIFY(!plugin.createTool(name, &window, nullptr));
        // Must come before the valid name is tried: it shows that the refused names registered
        // nothing.
        QVERIFY(TaToolBase::getToolsList().isEmpty());
        QVERIFY(plugin.createTool(QStringLiteral("AutomationXY"), &window, nullptr));
        // The registry key differs from the name createTool takes.
        TaToolBase* tool = TaToolBase::getTool(QStringLiteral("XYScan"));
        QVERIFY(tool);
        auto* panel = qobject_cast<TaGuiAutomationXY*>(tool->getGuiWidget());
        QVERIFY(panel);
        QVERIFY(!tool->isEnabled());
        QCOMPARE(panel->windowTitle(), QStringLiteral("Device Automation"));
        QVERIFY(panel->width() >= 152 && panel->width() <= 166);
    }

    void translatesItsTexts()
    {
        // Set before the plug-in is constructed, so the language is already chosen whenever its
        // translation is loaded.
        ZuAppSettings::setValue(QStringLiteral("GEN_Language"), QStringLiteral("German"));
        NxScanvel plugin;
        TaGuiMainWindowBase window;
        QVERIFY(plugin.createTool(QStringLiteral("AutomationXY"), &window, nullptr));
        QCOMPARE(plugin.translation().language(), QStringLiteral("German"));
        TaToolBase* tool = TaToolBase::getTool(QStringLiteral("XYScan"));
        QCOMPARE(tool->getTitle(), QStringLiteral("XY-Scan"));
        QCOMPARE(qobject_cast<TaGuiAutomationXY*>(tool->getGuiWidget())->label_2->text(), QStringLiteral("Spalten"));
    }
};

QTEST_MAIN(TestNxScanvel)
#include "tst_NxScanvel.moc"
