/*
 * Tests the plug-in object that hands out camera and accessory drivers and extends the preferences
 * of a main window. Each test builds its own plug-in, so drivers and pages do not carry over; what
 * the tests share is the profile readied in initTestCase and the process-wide signal centre. The
 * page tests depend on the order of calls: setMainWindow first, then signalPluginsLoaded, which
 * makes the plug-in build its page. Drivers come back as plain pointers that the tests delete
 * themselves.
 */
#include "DvPipelineDriverPlugin.h"
#include "DvPlineCamera.h"
#include "TestMainWindow.h"
#include "DvGroupSettings.h"
#include "TestProfile.h"
#include "PrefCameraPage.h"
#include "ZuAppStatus.h"
#include "ZuSignalCenter.h"

#include <QAction>
#include <QPointer>
#include "ZuAccessoryDriver.h"

#include <QtTest>

using Kind = DvPipelineDriverPlugin::AccessoryKind;
// QTest::addColumn and QFETCH carry the kind in a QVariant, which needs the type declared to Qt's
// meta-type system. The macro has to stand at global scope, before the first such use.
Q_DECLARE_METATYPE(DvPipelineDriverPlugin::AccessoryKind)

// The driver plug-in: the drivers it makes and remembers, and the page it adds to the
// preferences.
class TestDvPipelineDriverPlugin : public QObject
{
    Q_OBJECT

private:
    TestProfile m_profile;

    // Returns null both when the plug-in refuses and when the driver it made is of another class,
    // so callers need one check only. The caller owns the camera and has to delete it.
    static DvPlineCamera* createCamera(DvPipelineDriverPlugin& plugin, const QString& name = QString())
    {
        ZuPhotoDeviceDriver* driver = nullptr;
        if (!plugin.createPhotoDeviceDriver(name, driver))
            return nullptr;
        return qobject_cast<DvPlineCamera*>(driver);
    }

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip all the test functions, so none of them runs on a
        // profile that is not valid.
        QVERIFY(m_profile.isValid());
        m_profile.renew();
        // Discovery listens on loopback only.
        DvGroupSettings::setValue(QStringLiteral("NetworkCamera"), QStringLiteral("Network"), QStringLiteral("lo"));
    }

    void accessoryNamesAreExact_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Kind>("kind");
        QTest::newRow("Z") << "Remote Pipeline Z Driver" << Kind::Z;
        QTest::newRow("XY") << "Remote Pipeline XY Driver" << Kind::XY;
        QTest::newRow("illumination") << "Remote Pipeline Illumination Driver" << Kind::Light;
        // The last three rows pin down that the match is neither case-insensitive nor trimmed, and
        // that the camera driver's own name is not an accessory's.
        QTest::newRow("lower case") << "remote pipeline xy driver" << Kind::None;
        QTest::newRow("trailing space") << "Remote Pipeline XY Driver " << Kind::None;
        QTest::newRow("camera") << "Remote Pipeline Camera Driver" << Kind::None;
    }
    void accessoryNamesAreExact()
    {
        QFETCH(QString, name);
        QFETCH(Kind, kind);
        QCOMPARE(DvPipelineDriverPlugin::accessoryKindOf(name), kind);
        DvPipelineDriverPlugin plugin;
        // A non-null start value that must not be dereferenced: only with it does the null check
        // below prove that a refusal clears the caller's pointer.
        ZuAccessoryDriver* driver = reinterpret_cast<ZuAccessoryDriver*>(&plugin);
        // Neither success nor refusal may write to the status, so it starts with a text that any
        // write would replace.
        ZuAppStatus status(ZuAppStatus::Info, 5, QStringLiteral("untouched"), QStringLiteral("test"));
        QCOMPARE(plugin.createAccessoryDriver(name, &driver, status), kind != Kind::None);
        QCOMPARE(status.getMessage(), QStringLiteral("untouched"));
        if (kind == Kind::None) {
            QCOMPARE(driver, nullptr);
            return;
        }
        // Takes ownership before the next check, since a failing QVERIFY returns from the function
        // at once. Declared after the plug-in, the driver also goes before it.
        std::unique_ptr<ZuAccessoryDriver> made(driver);
        QVERIFY(plugin.getAccessoryDriverNames().contains(name));
        // Parameter 201 tells the kinds apart. None needs no entry, as its rows have returned
        // above.
        const QMap<Kind, int> types = {{Kind::XY, 1}, {Kind::Z, 2}, {Kind::Light, 6}};
        QCOMPARE(made->getParamValue(201).toInt(), types.value(kind));
        QVERIFY(made->isRemote());
        QVERIFY(!made->isDeviceConnected());
    }

    // The device library creates the accessory drivers in the order of this list.
    void accessoryNamesInCreationOrder()
    {
        DvPipelineDriverPlugin plugin;
        QCOMPARE(plugin.getAccessoryDriverNames(),
                 (QStringList{QStringLiteral("Remote Pipeline Z Driver"), QStringLiteral("Remote Pipeline XY Driver"),
                              QStringLiteral("Remote Pipeline Illumination Driver")}));
    }

    // Every call makes a further camera driver, whatever the name; the plug-in remembers the
    // newest until it is destroyed.
    void newestCameraDriverIsRemembered()
    {
        DvPipelineDriverPlugin plugin;
        QCOMPARE(plugin.getPhotoDeviceDriverNames(), QStringList{QStringLiteral("Remote Pipeline Camera Driver")});
        // QPointer becomes null when its object is deleted, so neither variable dangles after the
        // deletes below.
        QPointer<DvPlineCamera> older = createCamera(plugin);
        QPointer<DvPlineCamera> newer = createCamera(plugin, QStringLiteral("anything"));
        QVERIFY(older && newer && older != newer);
        QCOMPARE(older->getDriverName(), QStringLiteral("Remote camera"));
        QCOMPARE(plugin.getCameraDriver(), newer.data());
        // The remembered driver is the newer one, so the end of the older must leave it alone.
        delete older;
        QCOMPARE(plugin.getCameraDriver(), newer.data());
        // With the remembered driver gone, the plug-in has to answer null instead of a dangling
        // pointer.
        delete newer;
        QCOMPARE(plugin.getCameraDriver(), nullptr);
    }

    // The page needs the main window when the tool plug-ins are loaded; one that comes later
    // adds none.
    void noPageWithoutMainWindow()
    {
        TestMainWindow window;
        DvPipelineDriverPlugin plugin;
        QVERIFY(!plugin.setMainWindow(nullptr));
        // The one moment at which a page could be added passes here without a window. The window
        // set next is accepted, yet list and stack stay empty.
        emit ZuSignalCenter::getInstance()->signalPluginsLoaded();
        QVERIFY(plugin.setMainWindow(&window));
        QCOMPARE(window.getPreferencesPageList()->count(), 0);
        QCOMPARE(window.getPreferencesPageStack()->count(), 0);
        QCOMPARE(plugin.getPreferencesPage(), nullptr);
    }

    // The list item, the page at the same index and the menu entry that opens the dialog on it;
    // every camera driver follows the page, also one made after it.
    void pageAndMenuEntry()
    {
        TestMainWindow window;
        // An item and a page already in place put the new ones at index 1, so code that assumed
        // index 0 would fail.
        window.getPreferencesPageList()->addItem(QStringLiteral("General"));
        window.getPreferencesPageStack()->addWidget(new QWidget);
        DvPipelineDriverPlugin plugin;
        QVERIFY(plugin.setMainWindow(&window));
        // Made before the page exists, so it can get the page only when the plug-in passes it on
        // later.
        DvPlineCamera* before = createCamera(plugin);
        emit ZuSignalCenter::getInstance()->signalPluginsLoaded();
        // The repeated signal must add nothing: the counts below are 1 + 1 = 2 for list and stack,
        // and one action in the menu.
        emit ZuSignalCenter::getInstance()->signalPluginsLoaded();

        QListWidget* list = window.getPreferencesPageList();
        QCOMPARE(list->count(), 2);
        QListWidgetItem* item = list->item(1);
        QCOMPARE(item->text(), QStringLiteral("Network camera"));
        QCOMPARE(item->whatsThis(), QStringLiteral("Network camera settings"));
        QCOMPARE(item->sizeHint().height(), 25);
        PrefCameraPage* page = plugin.getPreferencesPage();
        QVERIFY(page);
        QCOMPARE(window.getPreferencesPageStack()->count(), 2);
        QCOMPARE(window.getPreferencesPageStack()->widget(1), page);
        QCOMPARE(page->parentWidget(), window.getPreferencesDialog());

        const QList<QAction*> actions = window.getPreferencesMenu()->actions();
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions.first()->text(), QStringLiteral("Network camera"));
        QVERIFY(actions.first()->shortcut().isEmpty());
        // The action's slot runs inside trigger(), so row, page and dialog can be checked without
        // running an event loop.
        actions.first()->trigger();
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(window.getPreferencesPageStack()->currentWidget(), page);
        QVERIFY(window.getPreferencesDialog()->isVisible());
        window.getPreferencesDialog()->hide();

        QCOMPARE(before->getPreferencesPage(), page);
        // This camera is made when the page is already there and has to receive it on creation.
        std::unique_ptr<DvPlineCamera> after(createCamera(plugin));
        QCOMPARE(after->getPreferencesPage(), page);
        delete before;
    }

    // Without a preferences menu the page is still added.
    void pageWithoutMenu()
    {
        TestMainWindow window(false);
        DvPipelineDriverPlugin plugin;
        QVERIFY(plugin.setMainWindow(&window));
        emit ZuSignalCenter::getInstance()->signalPluginsLoaded();
        QCOMPARE(window.getPreferencesPageList()->count(), 1);
        QVERIFY(plugin.getPreferencesPage());
    }
};

// Supplies main() with the application object that the widgets in these tests need.
QTEST_MAIN(TestDvPipelineDriverPlugin)
#include "tst_DvPipelineDriverPlugin.moc"
