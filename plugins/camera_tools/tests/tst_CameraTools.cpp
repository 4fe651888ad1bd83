// The colour, exposure and black-and-white tools on the device library's fake cameras.
#include "PageCameraLibrary.h"
#include "TaCameraPageToolPlugin.h"
#include "TaGrayscaleToolPlugin.h"
#include "TaGuiMainWindowBase.h"
#include "TaToolBase.h"

#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

using Cam = ZuPhotoDeviceDriver;
using PageKind = TaCameraPageToolPlugin::Page;

} // namespace

class TestCameraTools : public QObject
{
    Q_OBJECT

private:
    PageCameraLibrary m_library;
    std::unique_ptr<TaGuiMainWindowBase> m_window;

    TaDeviceSetManager* manager() const { return TaDeviceSetManager::getInstance(); }

    void activate(const QString& set) { QVERIFY(manager()->activateDeviceSet(set).isOk()); }

private slots:
    void init()
    {
        m_library.start();
        m_window = std::make_unique<TaGuiMainWindowBase>();
    }
    void cleanup()
    {
        m_window.reset();
        PageCameraLibrary::stop();
    }

    void eachPluginOffersOneTool_data()
    {
        QTest::addColumn<int>("plugin");
        QTest::addColumn<QString>("toolName");
        QTest::addColumn<int>("loadOrder");
        QTest::addColumn<QString>("idName");
        QTest::newRow("colour") << 0 << "Color tool" << 20 << "Color";
        QTest::newRow("exposure") << 1 << "Exposure tool" << 10 << "Exposure";
        QTest::newRow("black and white") << 2 << "Black White tool" << 80 << "Grayscale";
    }
    // Each plug-in names its tool and its load order, creates only that tool, and the tool's
    // entry takes its id name and its title.
    void eachPluginOffersOneTool()
    {
        QFETCH(int, plugin);
        QFETCH(QString, toolName);
        QFETCH(int, loadOrder);
        QFETCH(QString, idName);
        std::unique_ptr<ZuPluginInterface> instance;
        if (plugin == 2)
            instance = std::make_unique<TaGrayscaleToolPlugin>(QStringLiteral(":/none/"));
        else
            instance = std::make_unique<TaCameraPageToolPlugin>(plugin == 0 ? PageKind::Color : PageKind::Exposure,
                                                                QStringLiteral(":/none/"));
        QCOMPARE(instance->toolNames(), QStringList{toolName});
        QCOMPARE(instance->loadOrder(), loadOrder);
        QVERIFY(!instance->createTool(toolName.toLower(), m_window.get(), nullptr));
        QVERIFY(!TaToolBase::getTool(idName));
        QVERIFY(instance->createTool(toolName, m_window.get(), nullptr));
        TaToolBase* tool = TaToolBase::getTool(idName);
        QVERIFY(tool);
        QCOMPARE(tool->getTitle(), idName);
    }

    // The page comes with the camera and stays while the same camera type returns (0x180); the
    // tool is enabled by live video, left alone by a pause and disabled by a transfer. Another
    // camera type deletes the old page, so that its driver builds one for the new camera.
    void thePageFollowsTheCamera()
    {
        TaCameraPageToolPlugin plugin(PageKind::Color, QStringLiteral(":/none/"));
        QVERIFY(plugin.createTool(QStringLiteral("Color tool"), m_window.get(), nullptr));
        TaToolBase* tool = plugin.getTool();
        activate(QStringLiteral("Fake A"));
        QPointer<QWidget> first = plugin.getPage();
        QVERIFY(first);
        QCOMPARE(tool->getGuiWidget(), first.data());
        QCOMPARE(plugin.getCameraName(), QStringLiteral("Fake A"));
        QVERIFY(!tool->isEnabled());

        plugin.slotCameraStateChanged(Cam::CamStateLive);
        QVERIFY(tool->isEnabled());
        plugin.slotCameraStateChanged(Cam::CamStatePaused);
        QVERIFY(tool->isEnabled());
        plugin.slotCameraStateChanged(Cam::CamStateLive | Cam::CamStateTransfer);
        QVERIFY(!tool->isEnabled());

        plugin.slotDeviceSetModified(TaDeviceSetManager::DeviceSetActivated | TaDeviceSetManager::DeviceSetDeactivated);
        QCOMPARE(plugin.getPage(), first.data());
        QCOMPARE(m_library.driver()->pagesBuilt, 1);

        activate(QStringLiteral("Fake B"));
        QVERIFY(!first);
        QVERIFY(plugin.getPage());
        QCOMPARE(tool->getGuiWidget(), plugin.getPage());
        QCOMPARE(plugin.getCameraName(), QStringLiteral("Fake B"));
        QCOMPARE(m_library.driver()->pagesBuilt, 2);

        QVERIFY(manager()->deactivateDeviceSet().isOk());
        QVERIFY(!plugin.getPage());
        QVERIFY(!tool->getGuiWidget());
        QVERIFY(!tool->isEnabled());
    }

    // The tool remembers whether the operator had it open and opens it again when live video
    // comes back.
    void theActivationIsRemembered()
    {
        TaCameraPageToolPlugin plugin(PageKind::Exposure, QStringLiteral(":/none/"));
        QVERIFY(plugin.createTool(QStringLiteral("Exposure tool"), m_window.get(), nullptr));
        activate(QStringLiteral("Fake A"));
        QCOMPARE(plugin.getPage()->objectName(), QStringLiteral("theExposureGui"));
        plugin.slotCameraStateChanged(Cam::CamStateLive);
        plugin.getTool()->slotActivate(true);
        plugin.slotCameraStateChanged(0);
        QVERIFY(!plugin.getTool()->isEnabled());
        plugin.slotCameraStateChanged(Cam::CamStateLive);
        QVERIFY(plugin.getTool()->isActive());
    }

    // The colour tool's reset button resets the colour group; after the page is dropped the
    // button is no longer connected.
    void theColourResetResetsTheColourGroup()
    {
        TaCameraPageToolPlugin plugin(PageKind::Color, QStringLiteral(":/none/"));
        QVERIFY(plugin.createTool(QStringLiteral("Color tool"), m_window.get(), nullptr));
        activate(QStringLiteral("Fake A"));
        emit plugin.getTool()->resetButtonClicked();
        QCOMPARE(m_library.driver()->resets, (QList<QPair<int, int>>{{FakeCameraDriver::kDeviceA, Cam::ResetColor}}));
        QVERIFY(manager()->deactivateDeviceSet().isOk());
        emit plugin.getTool()->resetButtonClicked();
        QCOMPARE(m_library.driver()->resets.size(), 1);
    }

    void theGreyToolFollowsTheCamera_data()
    {
        QTest::addColumn<int>("capabilities");
        QTest::addColumn<bool>("grey");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("active");
        QTest::newRow("colour camera, live") << 0 << false << 1 << true << false;
        QTest::newRow("colour camera in grey mode") << 0 << true << 1 << true << true;
        QTest::newRow("transfer after following grey mode") << 0 << true << 3 << false << true;
        QTest::newRow("monochrome camera, live") << 0x80 << false << 1 << false << false;
        QTest::newRow("monochrome camera, paused") << 0x80 << false << 5 << false << false;
        QTest::newRow("no state") << 0 << true << 0 << false << true;
    }
    // Enabled only for a colour camera, its activation showing the camera's grey mode without
    // setting it again; a transfer disables it.
    void theGreyToolFollowsTheCamera()
    {
        QFETCH(int, capabilities);
        QFETCH(bool, grey);
        QFETCH(int, state);
        QFETCH(bool, enabled);
        QFETCH(bool, active);
        TaGrayscaleToolPlugin plugin(QStringLiteral(":/none/"));
        QVERIFY(plugin.createTool(QStringLiteral("Black White tool"), m_window.get(), nullptr));
        PageCameraDriver* driver = m_library.driver();
        driver->setDirect(FakeCameraDriver::kDeviceA, Cam::CamParamCapabilities, capabilities);
        driver->setDirect(FakeCameraDriver::kDeviceA, Cam::CamParamMonochrome, grey);
        QSignalSpy changes(driver, &ZuPhotoDeviceDriver::signalPhotoDeviceParameterChanged);
        activate(QStringLiteral("Fake A"));
        plugin.slotCameraStateChanged(state);
        QCOMPARE(plugin.getTool()->isEnabled(), enabled);
        QCOMPARE(plugin.getTool()->isActive(), active);
        QCOMPARE(changes.count(), 0);
    }

    // The operator's switch sets the camera's grey mode.
    void theGreySwitchSetsTheCamera()
    {
        TaGrayscaleToolPlugin plugin(QStringLiteral(":/none/"));
        QVERIFY(plugin.createTool(QStringLiteral("Black White tool"), m_window.get(), nullptr));
        activate(QStringLiteral("Fake A"));
        plugin.slotCameraStateChanged(Cam::CamStateLive);
        plugin.getTool()->slotActivate(true);
        QCOMPARE(manager()->getCameraParam(Cam::CamParamMonochrome), QVariant(true));
        plugin.getTool()->slotActivate(false);
        QCOMPARE(manager()->getCameraParam(Cam::CamParamMonochrome), QVariant(false));
    }
};

QTEST_MAIN(TestCameraTools)
#include "tst_CameraTools.moc"
