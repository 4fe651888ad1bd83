// The big image plug-in's translation, installed at its first tool as the plug-in convention asks:
// the language of "GEN_Language", names compared lower-cased, a new translator installed only
// when its file loaded.
#include "TaMosvane.h"
#include "TaMosvanePlugin.h"
#include "TestProfile.h"
#include "ZuAppSettings.h"

#include <QApplication>
#include <QTranslator>
#include <QtTest>

class TestMosvaneTranslation : public QObject
{
    Q_OBJECT

private:
    TestProfile m_profile;

    static QString folderTitle() { return QCoreApplication::translate("TaMosvane", "Create new image folder"); }

    // Creates the plug-in's tool (the handler has no window to belong to here).
    static void createTool(TaMosvanePlugin& plugin)
    {
        QVERIFY(plugin.createTool(QStringLiteral("Mosvane"), nullptr, nullptr));
        delete plugin.mosvane();
    }

private slots:
    void init()
    {
        QVERIFY(m_profile.isValid());
        m_profile.renew();
    }

    void installedAtTheFirstTool()
    {
        ZuAppSettings::setValue(QStringLiteral("GEN_Language"), QStringLiteral("German"));
        TaMosvanePlugin plugin;
        QVERIFY(!plugin.translation().translator());
        QCOMPARE(folderTitle(), QStringLiteral("Create new image folder"));
        createTool(plugin);
        QCOMPARE(plugin.translation().language(), QStringLiteral("German"));
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/mosvaneimage/German.qm")));
        QCOMPARE(folderTitle(), german.translate("TaMosvane", "Create new image folder"));
        QVERIFY(folderTitle() != QStringLiteral("Create new image folder"));

        // The same language written otherwise keeps the translator; another one replaces it.
        QTranslator* installed = plugin.translation().translator();
        ZuAppSettings::setValue(QStringLiteral("GEN_Language"), QStringLiteral("GERMAN"));
        createTool(plugin);
        QCOMPARE(plugin.translation().translator(), installed);
        ZuAppSettings::setValue(QStringLiteral("GEN_Language"), QStringLiteral("Polish"));
        createTool(plugin);
        QCOMPARE(plugin.translation().language(), QStringLiteral("Polish"));
    }

    void aLanguageWithoutFileInstallsNothing()
    {
        ZuAppSettings::setValue(QStringLiteral("GEN_Language"), QStringLiteral("Klingon"));
        TaMosvanePlugin plugin;
        createTool(plugin);
        QVERIFY(plugin.translation().translator());
        QVERIFY(plugin.translation().language().isEmpty());
    }
};

QTEST_MAIN(TestMosvaneTranslation)
#include "tst_MosvaneTranslation.moc"
