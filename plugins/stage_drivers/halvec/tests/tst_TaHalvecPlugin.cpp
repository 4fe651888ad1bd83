#include "AbsentControllerCheck.h"
#include "HalvecTestRig.h"
#include "SimDevicePlugin.h"
#include "SimStageChoice.h"
#include "TaHalvecPlugin.h"
#include "TaPriorScanDevice.h"
#include "TaPriorXYDevice.h"
#include "TaPriorZDevice.h"
#include "ZuAppSettings.h"
#include "ZuDeviceDirector.h"

#include <QCoreApplication>
#include <QDialog>
#include <QSettings>
#include <QTranslator>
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

QString translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

void setLanguage(const QString& language)
{
    ZuAppSettings::setValue(QStringLiteral("GEN_Language"), language);
}

} // namespace

// The Prior plug-in: its names, the drivers it makes and what it reports when it cannot, its own
// translation following "GEN_Language", and the one stage the device library then holds.
class TestTaHalvecPlugin : public QObject
{
    Q_OBJECT

private:
    HalvecTestRig m_rig;

private slots:
    void initTestCase() { QVERIFY(m_rig.isValid()); }
    void init() { m_rig.renew(); }
    void cleanup() { QCOMPARE(TaPriorScanDevice::getUseCount(), 0); }

    void namesAreExact()
    {
        TaHalvecPlugin plugin;
        QVERIFY(plugin.getPhotoDeviceDriverNames().isEmpty());
        QCOMPARE(plugin.getAccessoryDriverNames(),
                 (QStringList{QStringLiteral("PRIOR device XY driver"), QStringLiteral("PRIOR device Z driver")}));
        auto* untouched = reinterpret_cast<ZuAccessoryDriver*>(0x1);
        ZuAccessoryDriver* driver = untouched;
        ZuAppStatus status(ZuAppStatus::Info, 7, QStringLiteral("as it was"), QString());
        QVERIFY(!plugin.createAccessoryDriver(QStringLiteral("Prior device XY driver"), &driver, status));
        QVERIFY(!plugin.createAccessoryDriver(QStringLiteral("PRIOR device XY driver "), &driver, status));
        QCOMPARE(driver, untouched);
        QCOMPARE(status.getMessage(), QStringLiteral("as it was"));
        ZuPhotoDeviceDriver* camera = nullptr;
        QVERIFY(!plugin.createPhotoDeviceDriver(QStringLiteral("PRIOR device XY driver"), camera));
        QVERIFY(!camera);
        QVERIFY(!plugin.setMainWindow(nullptr));
        QCOMPARE(m_rig.controller().createdObjects(QStringLiteral("Scan")), 0);
    }

    void everyCallMakesADriverOnTheSharedConnection()
    {
        TaHalvecPlugin plugin;
        ZuAppStatus status;
        ZuAccessoryDriver* first = nullptr;
        ZuAccessoryDriver* second = nullptr;
        ZuAccessoryDriver* z = nullptr;
        QVERIFY(plugin.createAccessoryDriver(TaHalvecPlugin::kXYDriverName, &first, status));
        QVERIFY(plugin.createAccessoryDriver(TaHalvecPlugin::kXYDriverName, &second, status));
        QVERIFY(plugin.createAccessoryDriver(TaHalvecPlugin::kZDriverName, &z, status));
        QVERIFY(qobject_cast<TaPriorXYDevice*>(first));
        QVERIFY(qobject_cast<TaPriorXYDevice*>(second));
        QVERIFY(qobject_cast<TaPriorZDevice*>(z));
        QVERIFY(first != second);
        QCOMPARE(TaPriorScanDevice::getUseCount(), 3);
        QCOMPARE(m_rig.controller().createdObjects(QStringLiteral("Scan")), 1);
        QVERIFY(status.isOk());
        // The settings are followed from the first driver on, by one connection each.
        ZuAppSettings* settings = ZuAppSettings::getInstance();
        QCOMPARE(ReceiverCount::of(settings, SIGNAL(signalValueSet(QString, QVariant))), 1);
        QCOMPARE(ReceiverCount::of(settings, SIGNAL(signalProfileChanged())), 1);
        delete first;
        delete second;
        delete z;
    }

    void unreachableControllerGivesTheCause_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("XY") << TaHalvecPlugin::kXYDriverName << "Cannot create XY driver";
        QTest::newRow("Z") << TaHalvecPlugin::kZDriverName << "Cannot create Z driver";
    }

    void unreachableControllerGivesTheCause()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        // A controller the profile configures, unplugged.
        HalvecTestRig::setSetting(TaPriorScanDevice::kSettingsGroup, QStringLiteral("ScanPort"), 1);
        m_rig.controller().setUnplugged(true);
        TaHalvecPlugin plugin;
        ZuAccessoryDriver* driver = nullptr;
        ZuAppStatus status;
        QVERIFY(!plugin.createAccessoryDriver(name, &driver, status));
        QVERIFY(!driver);
        QCOMPARE(status.getCategory(), ZuAppStatus::Error);
        QCOMPARE(status.getCode(), 0);
        QCOMPARE(status.getMessage(), message);
        QCOMPARE(status.getSource(), QStringLiteral("TaHalvecPlugin::createAccessoryDriver"));
        QCOMPARE(status.getCause().getMessage(), QStringLiteral("No scan object"));
        QCOMPARE(status.getCause().getCause().getMessage(), QStringLiteral("Connect to scan device failed."));
        QCOMPARE(status.getCause().getCause().getCause().getMessage(), QStringLiteral("Failed to find controller"));
        // The constructor logged its failure; the plug-in writes no second line.
        QVERIFY(m_rig.logWith(message).isEmpty());
        QCOMPARE(m_rig.logWith(QStringLiteral("No scan object")).size(), 1);
        // No driver: the settings are not followed yet.
        QCOMPARE(ReceiverCount::of(ZuAppSettings::getInstance(), SIGNAL(signalValueSet(QString, QVariant))), 0);
    }

    void translationFollowsTheLanguage()
    {
        const char* title = "Initializing stage";
        setLanguage(QStringLiteral("German"));
        TaHalvecPlugin plugin;
        QVERIFY(!plugin.translation().translator());
        ZuAccessoryDriver* driver = nullptr;
        ZuAppStatus status;
        QVERIFY(plugin.createAccessoryDriver(TaHalvecPlugin::kXYDriverName, &driver, status));
        std::unique_ptr<ZuAccessoryDriver> xy(driver);
        QCOMPARE(plugin.translation().language(), QStringLiteral("German"));
        QCOMPARE(translated("TaPriorXYDevice", title), QStringLiteral("Tisch wird initialisiert"));
        QCOMPARE(translated("TaPriorPortDialogUi", "Dialog"), QStringLiteral("Auswahl der COM-Portnummer"));

        // The same language in other letters loads nothing (there is no "german.qm" to load).
        setLanguage(QStringLiteral("german"));
        QCOMPARE(translated("TaPriorXYDevice", title), QStringLiteral("Tisch wird initialisiert"));
        // Another key changes nothing.
        ZuAppSettings::setValue(QStringLiteral("GEN_Other"), QStringLiteral("Polish"));
        QCOMPARE(plugin.translation().language(), QStringLiteral("German"));

        setLanguage(QStringLiteral("Polish"));
        QCOMPARE(plugin.translation().language(), QStringLiteral("Polish"));
        QCOMPARE(translated("TaPriorXYDevice", title), QStringLiteral("Inicjalizacja stolika"));
        QCOMPARE(translated("TaPriorZDevice", "Initializing Z"), QStringLiteral("Inicjalizacja osi Z"));

        // Under Polish the question and its stored answer take the translated key.
        m_rig.answer = QDialog::Rejected;
        QCOMPARE(xy->activateDevice(true), 1);
        QCOMPARE(m_rig.dialogTitles, QStringList{QStringLiteral("Inicjalizacja stolika")});
        HalvecTestRig::storeAnswer(QStringLiteral("Aktywacja stolika Prior"));
        QCOMPARE(xy->activateDevice(true), 2);
        QCOMPARE(m_rig.dialogTitles.size(), 1);
        QSignalSpy done(xy.get(), &ZuAccessoryDriver::signalDeviceActivated);
        QVERIFY(done.wait(HalvecTestRig::kSignalWaitMs));

        // A language without a file: the old translator goes, nothing new is installed, and the
        // remembered language stays, so that a later change tries again.
        setLanguage(QStringLiteral("Klingon"));
        QCOMPARE(translated("TaPriorXYDevice", title), QString::fromLatin1(title));
        QCOMPARE(plugin.translation().language(), QStringLiteral("Polish"));

        // A new profile is a new language.
        QTemporaryDir other;
        auto* profile = new QSettings(other.filePath(QStringLiteral("other.ini")), QSettings::IniFormat);
        profile->setValue(ZuAppSettings::getVersionGroup() + QStringLiteral("/GEN_Language"), QStringLiteral("German"));
        ZuAppSettings::setProfile(profile);
        QCOMPARE(plugin.translation().language(), QStringLiteral("German"));
        QCOMPARE(translated("TaPriorXYDevice", title), QStringLiteral("Tisch wird initialisiert"));
        QCoreApplication::removeTranslator(plugin.translation().translator());
        xy.reset();
        ZuAppSettings::setProfile(nullptr);
    }

    // With the Prior controller chosen the device library holds one XY stage and one focus drive,
    // both the controller's, beside the microscope's illumination.
    // Neither there nor configured: the device library holds the microscope's own stage, and the
    // log holds one plain line about the controller, no error.
    void controllerNotConfiguredIsOneLine()
    {
        m_rig.handler = nullptr;
        TaHalvecPlugin plugin;
        verifyAbsentControllerIsOneLine(plugin, QStringLiteral("Prior"), [this] { return m_rig.log(); });
    }

    void deviceLibraryHoldsOneStage()
    {
        m_rig.handler = nullptr;
        SimDevicePlugin simulated;
        TaHalvecPlugin prior;
        QVERIFY(ZuDeviceDirector::registerPlugin(&simulated));
        QVERIFY(ZuDeviceDirector::registerPlugin(&prior));
        ZuDeviceDirector::getInstance()->createPhotoDevices();
        const QMap<int, ZuAccessoryDriver*>& drivers = ZuDeviceDirector::getInstance()->getLocalAccessoryDrivers();
        QCOMPARE(drivers.count(ZuAccessoryDriver::AccTypeXY), 1);
        QCOMPARE(drivers.count(ZuAccessoryDriver::AccTypeZ), 1);
        QCOMPARE(drivers.count(ZuAccessoryDriver::AccTypeLight), 1);
        QVERIFY(qobject_cast<TaPriorXYDevice*>(drivers.value(ZuAccessoryDriver::AccTypeXY)));
        QVERIFY(qobject_cast<TaPriorZDevice*>(drivers.value(ZuAccessoryDriver::AccTypeZ)));
        ZuDeviceDirector::release();
        ZuDeviceDirector::unregisterPlugin(&simulated);
        ZuDeviceDirector::unregisterPlugin(&prior);
    }
};

QTEST_MAIN(TestTaHalvecPlugin)
#include "tst_TaHalvecPlugin.moc"
