#include "AbsentControllerCheck.h"
#include "SimDevicePlugin.h"
#include "SimStageChoice.h"
#include "TaTangoDevice.h"
#include "TaTangoXYDevice.h"
#include "TaTangoZDevice.h"
#include "TaTessaryPlugin.h"
#include "TessaryTestRig.h"
#include "ZuAppSettings.h"
#include "ZuDeviceDirector.h"

#include <QtTest>

namespace {

// QObject::receivers is protected; the test only counts, through a pointer to the member (a cast
// of the sender to this class would be undefined: it is none).
class ReceiverCount : public QObject
{
public:
    static int of(QObject* sender, const char* signal)
    {
        int (QObject::*count)(const char*) const = &ReceiverCount::receivers;
        return (sender->*count)(signal);
    }
};

} // namespace

// The Tango plug-in: its names, the drivers it makes and what it reports when it cannot, and the
// one stage the device library then holds.
class TestTaTessaryPlugin : public QObject
{
    Q_OBJECT

private:
    TessaryTestRig m_rig;

private slots:
    void initTestCase() { QVERIFY(m_rig.isValid()); }
    void init() { m_rig.renew(); }

    void namesAreExact_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("other case") << "Tango device XY driver";
        QTest::newRow("a trailing space") << "TANGO device Z driver ";
        QTest::newRow("the other vendor's") << "PRIOR device XY driver";
    }

    void namesAreExact()
    {
        QFETCH(QString, name);
        TaTessaryPlugin plugin;
        QVERIFY(plugin.getPhotoDeviceDriverNames().isEmpty());
        QCOMPARE(plugin.getAccessoryDriverNames(),
                 (QStringList{QStringLiteral("TANGO device XY driver"), QStringLiteral("TANGO device Z driver")}));
        auto* untouched = reinterpret_cast<ZuAccessoryDriver*>(0x1);
        ZuAccessoryDriver* driver = untouched;
        ZuAppStatus status(ZuAppStatus::Info, 7, QStringLiteral("as it was"), QString());
        QVERIFY(!plugin.createAccessoryDriver(name, &driver, status));
        QCOMPARE(driver, untouched);
        QCOMPARE(status.getMessage(), QStringLiteral("as it was"));
        ZuPhotoDeviceDriver* camera = nullptr;
        QVERIFY(!plugin.createPhotoDeviceDriver(QStringLiteral("TANGO device XY driver"), camera));
        QVERIFY(!camera);
        QVERIFY(!plugin.setMainWindow(nullptr));
        QCOMPARE(m_rig.controller().totalCalls(), 0);
    }

    // Every call makes a new driver; all of them share the one connection, and the plug-in follows
    // no setting.
    void everyCallMakesADriverOnTheSharedConnection()
    {
        TaTessaryPlugin plugin;
        ZuAppStatus status;
        ZuAccessoryDriver* first = nullptr;
        ZuAccessoryDriver* second = nullptr;
        ZuAccessoryDriver* z = nullptr;
        QVERIFY(plugin.createAccessoryDriver(TaTessaryPlugin::kXYDriverName, &first, status));
        QVERIFY(plugin.createAccessoryDriver(TaTessaryPlugin::kXYDriverName, &second, status));
        QVERIFY(plugin.createAccessoryDriver(TaTessaryPlugin::kZDriverName, &z, status));
        std::unique_ptr<ZuAccessoryDriver> owned[] = {std::unique_ptr<ZuAccessoryDriver>(first),
                                                     std::unique_ptr<ZuAccessoryDriver>(second),
                                                     std::unique_ptr<ZuAccessoryDriver>(z)};
        QVERIFY(qobject_cast<TaTangoXYDevice*>(first));
        QVERIFY(qobject_cast<TaTangoXYDevice*>(second));
        QVERIFY(qobject_cast<TaTangoZDevice*>(z));
        QVERIFY(first != second);
        QVERIFY(status.isOk());
        QCOMPARE(m_rig.controller().callCount(QStringLiteral("LSX_CreateLSID")), 1);
        QCOMPARE(m_rig.controller().callCount(QStringLiteral("LSX_ConnectSimple")), 1);
        ZuAppSettings* settings = ZuAppSettings::getInstance();
        QCOMPARE(ReceiverCount::of(settings, SIGNAL(signalValueSet(QString, QVariant))), 0);
        QCOMPARE(ReceiverCount::of(settings, SIGNAL(signalProfileChanged())), 0);
    }

    void unreachableControllerGivesTheCause_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("XY") << TaTessaryPlugin::kXYDriverName << "Cannot create XY driver";
        QTest::newRow("Z") << TaTessaryPlugin::kZDriverName << "Cannot create Z driver";
    }

    void unreachableControllerGivesTheCause()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        // A controller the profile configures, unplugged.
        TessaryTestRig::setSetting(QStringLiteral("XReverse"), false);
        m_rig.controller().setUnplugged(true);
        TaTessaryPlugin plugin;
        ZuAccessoryDriver* driver = nullptr;
        ZuAppStatus status;
        QVERIFY(!plugin.createAccessoryDriver(name, &driver, status));
        QVERIFY(!driver);
        QCOMPARE(status.getCategory(), ZuAppStatus::Error);
        QCOMPARE(status.getCode(), 0);
        QCOMPARE(status.getMessage(), message);
        QCOMPARE(status.getSource(), QStringLiteral("TaTessaryPlugin::createAccessoryDriver"));
        QCOMPARE(status.getCause().getMessage(), QStringLiteral("No Tango device object"));
        QCOMPARE(status.getCause().getCause().getMessage(), QStringLiteral("Failed to connect to Tango device."));
        QCOMPARE(status.getCause().getCause().getCode(), int(tango::kNoController));
        // The constructor logged its failure; the plug-in writes no second line.
        QVERIFY(m_rig.logWith(message).isEmpty());
        QCOMPARE(m_rig.logWith(QStringLiteral("No Tango device object")).size(), 1);
    }

    // A controller without an XY stage still offers its focus drive.
    void missingAxesGiveTheirOwnCause()
    {
        m_rig.controller().setActiveAxes(4);
        TaTessaryPlugin plugin;
        ZuAccessoryDriver* driver = nullptr;
        ZuAppStatus status;
        QVERIFY(!plugin.createAccessoryDriver(TaTessaryPlugin::kXYDriverName, &driver, status));
        QCOMPARE(status.getCause().getMessage(), QStringLiteral("X or Y not active"));
        QVERIFY(plugin.createAccessoryDriver(TaTessaryPlugin::kZDriverName, &driver, status));
        delete driver;
    }

    // With the Tango controller chosen the device library holds one XY stage and one focus drive,
    // both the controller's, beside the microscope's illumination.
    // Neither there nor configured: the device library holds the microscope's own stage, and the
    // log holds one plain line about the controller, no error.
    void controllerNotConfiguredIsOneLine()
    {
        TaTessaryPlugin plugin;
        verifyAbsentControllerIsOneLine(plugin, QStringLiteral("Tango"), [this] { return m_rig.log(); });
    }

    void deviceLibraryHoldsOneStage()
    {
        SimDevicePlugin simulated;
        TaTessaryPlugin tango;
        QVERIFY(ZuDeviceDirector::registerPlugin(&simulated));
        QVERIFY(ZuDeviceDirector::registerPlugin(&tango));
        ZuDeviceDirector::getInstance()->createPhotoDevices();
        const QMap<int, ZuAccessoryDriver*>& drivers = ZuDeviceDirector::getInstance()->getLocalAccessoryDrivers();
        QCOMPARE(drivers.count(ZuAccessoryDriver::AccTypeXY), 1);
        QCOMPARE(drivers.count(ZuAccessoryDriver::AccTypeZ), 1);
        QCOMPARE(drivers.count(ZuAccessoryDriver::AccTypeLight), 1);
        QVERIFY(qobject_cast<TaTangoXYDevice*>(drivers.value(ZuAccessoryDriver::AccTypeXY)));
        QVERIFY(qobject_cast<TaTangoZDevice*>(drivers.value(ZuAccessoryDriver::AccTypeZ)));
        ZuDeviceDirector::release();
        ZuDeviceDirector::unregisterPlugin(&simulated);
        ZuDeviceDirector::unregisterPlugin(&tango);
    }
};

QTEST_MAIN(TestTaTessaryPlugin)
#include "tst_TaTessaryPlugin.moc"
