/*
 * Drives the preferences page through its widgets and checks the result in the device set manager,
 * and the other way round. Each test hands a fresh window to the device director, then emits
 * signalPluginsLoaded, which is what makes the page appear; before that, cameras() finds nothing.
 * From there a choice in the camera list activates a device set, while activations and lost
 * cameras change the list.
 */
#include "FakeCameraDriver.h"
#include "FakeDeviceLibrary.h"
#include "PostedEvents.h"
#include "TaDeviceSetManager.h"
#include "TaPreferencePages.h"
#include "TestMainWindow.h"
#include "ZuDeviceDirector.h"
#include "ZuPhotoDevice.h"
#include "ZuSignalCenter.h"

#include <QAction>
#include <QComboBox>
#include <QtTest>
#include <memory>

using PostedEvents::kWaitMs;

// The "Device Configuration" page over the fake cameras, in a test main window.
class TestTaDeviceConfigurationPage : public QObject
{
    Q_OBJECT

private:
    FakeDeviceLibrary m_library;
    std::unique_ptr<TestMainWindow> m_window;

    static TaDeviceSetManager* manager() { return TaDeviceSetManager::getInstance(); }

    // Looks only at the first page of the stack, where the library's page belongs, and returns
    // null while the stack is empty.
    QComboBox* cameras() const
    {
        QWidget* page = m_window->getPreferencesPageStack()->widget(0);
        return page ? page->findChild<QComboBox*>(QStringLiteral("theCameraCB")) : nullptr;
    }

    static QStringList itemsOf(const QComboBox* combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }

    // Imitates the operator. Setting the index from code does not make Qt emit activated, which
    // stands for a user's choice, so it is emitted by hand. A failed QVERIFY leaves only this
    // helper; the calling test runs on.
    void choose(const QString& camera)
    {
        QComboBox* combo = cameras();
        const int index = combo->findText(camera);
        QVERIFY(index >= 0);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

private slots:
    void initTestCase() { QVERIFY(m_library.isValid()); }

    void init()
    {
        m_library.start();
        m_window = std::make_unique<TestMainWindow>();
        ZuDeviceDirector::setMainWindow(m_window.get(), nullptr);
    }

    void cleanup()
    {
        // The library goes first, then the director forgets the window, and only then is the
        // window deleted, so that neither is left with a pointer to a deleted one.
        m_library.stop();
        ZuDeviceDirector::setMainWindow(nullptr, nullptr);
        m_window.reset();
    }

    // Added once, when the tool plug-ins are loaded, however often the window is handed over,
    // with a menu entry that opens the dialog on it.
    void pageIsAddedOnce()
    {
        // The second handover, after the one in init(). Neither adds the page by itself, hence the
        // count of 0.
        ZuDeviceDirector::setMainWindow(m_window.get(), nullptr);
        QCOMPARE(m_window->getPreferencesPageList()->count(), 0);
        emit ZuSignalCenter::getInstance()->signalPluginsLoaded();
        emit ZuSignalCenter::getInstance()->signalPluginsLoaded();
        QListWidget* list = m_window->getPreferencesPageList();
        QCOMPARE(list->count(), 1);
        QCOMPARE(m_window->getPreferencesPageStack()->count(), 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Device Configuration"));
        QCOMPARE(list->item(0)->sizeHint().height(), 25);
        QVERIFY(cameras());

        const QList<QAction*> actions = m_window->getPreferencesMenu()->actions();
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions.first()->text(), QStringLiteral("Device Configuration"));
        // The entry has to select the page's row as well as show the dialog.
        actions.first()->trigger();
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(m_window->getPreferencesDialog()->isVisible());
        m_window->getPreferencesDialog()->hide();
    }

    // A driver plug-in that heard of the loaded tool plug-ins before the device library did still
    // finds its page below the library's: the list reads the same in every program.
    void libraryPageComesBeforeAPlugInsPage()
    {
        TestMainWindow window;
        QWidget* plugInPage = nullptr;
        // The window is the connection's context object: the lambda refers to locals of this test
        // and must not be called once they are gone.
        connect(ZuSignalCenter::getInstance(), &ZuSignalCenter::signalPluginsLoaded, &window, [&window, &plugInPage] {
            plugInPage = TaPreferencePages::add(&window, QStringLiteral("Network camera"), QString(),
                                                [](QDialog* dialog) { return new QWidget(dialog); });
        });
        ZuDeviceDirector::setMainWindow(&window, nullptr);
        emit ZuSignalCenter::getInstance()->signalPluginsLoaded();
        QListWidget* list = window.getPreferencesPageList();
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Device Configuration"));
        QCOMPARE(list->item(1)->text(), QStringLiteral("Network camera"));
        QVERIFY(window.getPreferencesPageStack()->widget(0)->findChild<QComboBox*>(QStringLiteral("theCameraCB")));
        QVERIFY(plugInPage);
        // List and stack are paired by index, so the page must take the same position in both, or
        // the row would open another page.
        QCOMPARE(window.getPreferencesPageStack()->widget(1), plugInPage);
        // The window is local and dies at the end of this test, before cleanup() runs, so it is
        // withdrawn here.
        ZuDeviceDirector::setMainWindow(nullptr, nullptr);
    }

    // The list follows the camera map and shows the active camera.
    void listFollowsCamerasAndActiveSet()
    {
        emit ZuSignalCenter::getInstance()->signalPluginsLoaded();
        QComboBox* combo = cameras();
        QCOMPARE(itemsOf(combo), (QStringList{QStringLiteral("Fake A"), QStringLiteral("Fake B")}));
        // Cameras are listed before any set is active, and none may appear chosen.
        QCOMPARE(combo->currentIndex(), -1);
        // No camera is stored for this set, so its name selects the camera. The list must follow
        // although nobody touched it.
        QVERIFY(manager()->activateDeviceSet(QStringLiteral("Fake B")).isOk());
        QCOMPARE(combo->currentText(), QStringLiteral("Fake B"));

        // The cast holds because the fake plug-in offers one camera driver, and it is of this
        // class.
        auto* driver = static_cast<FakeCameraDriver*>(ZuDeviceDirector::getInstance()->getPhotoDeviceDrivers().first());
        driver->unplug(FakeCameraDriver::kDeviceA);
        // The loss reaches the library through the event loop, so the list is waited for.
        QTRY_COMPARE_WITH_TIMEOUT(itemsOf(combo), QStringList{QStringLiteral("Fake B")}, kWaitMs);
        // Removing "Fake A" moves "Fake B" from index 1 to 0; the selection must stay with the
        // camera, not with the index.
        QCOMPARE(combo->currentText(), QStringLiteral("Fake B"));
    }

    // Choosing a camera activates its device set and live video; a camera that refuses leaves
    // none active, and the page says so.
    void choosingACameraActivatesIt()
    {
        emit ZuSignalCenter::getInstance()->signalPluginsLoaded();
        choose(QStringLiteral("Fake A"));
        QCOMPARE(manager()->getActiveDeviceSetName(), QStringLiteral("Fake A"));
        QCOMPARE(manager()->getActiveCamera()->getName(), QStringLiteral("Fake A"));
        // The state is a set of bits, so the live bit is masked out instead of comparing the whole
        // value.
        QVERIFY(manager()->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt() & ZuPhotoDeviceDriver::CamStateLive);

        // Switching ends the first camera's set, and live video must run again on the new one.
        choose(QStringLiteral("Fake B"));
        QCOMPARE(manager()->getActiveCamera()->getName(), QStringLiteral("Fake B"));
        QVERIFY(manager()->getCameraParam(ZuPhotoDeviceDriver::CamParamState).toInt() & ZuPhotoDeviceDriver::CamStateLive);

        // Both cameras share one driver, so the flag set through the active "Fake B" also makes
        // "Fake A" refuse.
        static_cast<FakeCameraDriver*>(manager()->getActiveCamera()->getDriver())->refuseActivation = true;
        choose(QStringLiteral("Fake A"));
        // There is no return to "Fake B": its set had ended before "Fake A" refused.
        QCOMPARE(manager()->getActiveCamera(), nullptr);
        QCOMPARE(cameras()->currentIndex(), -1);
    }
};

// The page and its window are widgets, so this test needs the full GUI application.
QTEST_MAIN(TestTaDeviceConfigurationPage)
#include "tst_TaDeviceConfigurationPage.moc"
