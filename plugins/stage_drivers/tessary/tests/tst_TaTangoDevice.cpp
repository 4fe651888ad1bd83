/*
 * Checks the shared connection from the outside, by counting the library calls the simulated
 * controller receives and by reading TaTangoDevice's static state. Drivers are made as local
 * objects, so their destructors run before the next init renews the rig; that order matters
 * because renew closes the connection they use. The cases go from a working connection through a
 * refused one, exhausted ids and an absent controller to the poll timer.
 */
#include "SimStageChoice.h"
#include "TaControllerAbsence.h"
#include "TaTangoDevice.h"
#include "TaTangoXYDevice.h"
#include "TaTangoZDevice.h"
#include "TessaryTestRig.h"

#include <QtTest>

// The one connection to the Tango controller: made once for every driver, what a refused
// connection leaves, the ids it takes, and the poll timer its drivers share.
class TestTaTangoDevice : public QObject
{
    Q_OBJECT

private:
    TessaryTestRig m_rig;

    int calls(const char* call) const { return m_rig.controller().callCount(QString::fromLatin1(call)); }

private slots:
    void initTestCase() { QVERIFY(m_rig.isValid()); }
    void init() { m_rig.renew(); }

    void driversShareOneConnection()
    {
        TaTangoXYDevice xy;
        TaTangoZDevice z;
        TaTangoXYDevice secondXY;
        // Three drivers, two of them of the same kind, still cost one id and one connect call,
        // while the use count follows the drivers.
        QCOMPARE(calls("LSX_CreateLSID"), 1);
        QCOMPARE(calls("LSX_ConnectSimple"), 1);
        QCOMPARE(TaTangoDevice::getUseCount(), 3);
        const SimTangoController::ConnectArguments arguments = m_rig.controller().lastConnect();
        QCOMPARE(arguments.interfaceType, -1);
        QVERIFY(!arguments.portNamed);
        QCOMPARE(arguments.baudRate, 57600);
        // The connection is asked for with the protocol shown, yet the controller has it off
        // afterwards, as the next check but one of the controller expects.
        QCOMPARE(arguments.showProtocol, 1);
        QCOMPARE(m_rig.controller().showProtocol(), 0);
        QCOMPARE(m_rig.controller().connectedId(), TaTangoDevice::getInstance()->getId());
        QVERIFY(m_rig.log().isEmpty());
    }

    // The refusal is logged with the library's result; the id goes back, and the next creation
    // starts over with a new one.
    void refusedConnectionIsTriedAgain()
    {
        // The result stays set until it is put back to 0 below, so the first creation fails and
        // the second one succeeds.
        m_rig.controller().setCallResult(QStringLiteral("LSX_ConnectSimple"), 9);
        QVERIFY(!TaTangoDevice::getInstance());
        const QStringList refusals = m_rig.logWith(QStringLiteral("Failed to connect to Tango device."));
        QCOMPARE(refusals.size(), 1);
        QVERIFY2(refusals.first().contains(QStringLiteral("9")), qPrintable(refusals.first()));
        QCOMPARE(TaTangoDevice::getLastFailure().getCode(), 9);
        // Even a refused connection is disconnected and its id freed, so no id is lost to failed
        // attempts.
        QCOMPARE(calls("LSX_Disconnect"), 1);
        QCOMPARE(calls("LSX_FreeLSID"), 1);
        QVERIFY(m_rig.controller().allocatedIds().isEmpty());

        m_rig.controller().setCallResult(QStringLiteral("LSX_ConnectSimple"), 0);
        TaTangoDevice* device = TaTangoDevice::getInstance();
        QVERIFY(device);
        QCOMPARE(calls("LSX_CreateLSID"), 2);
        // Id 1 was freed, yet the second creation gets 2: the simulated controller does not hand
        // the freed id out again here.
        QCOMPARE(device->getId(), 2);
        QCOMPARE(m_rig.controller().connectedId(), 2);
        QVERIFY(TaTangoDevice::getLastFailure().isOk());
    }

    // Takes all ids directly from the library first, so the device's own request for one is
    // refused. Creation has to end there: no connection is tried without an id.
    void noIdLeft()
    {
        for (int i = 0; i < SimTangoController::kMaxIds; ++i) {
            int id = 0;
            QCOMPARE(LSX_CreateLSID(&id), 0);
        }
        QVERIFY(!TaTangoDevice::getInstance());
        QCOMPARE(m_rig.logWith(QStringLiteral("Cannot create Tango device LSID. Too many connections?")).size(), 1);
        QCOMPARE(TaTangoDevice::getLastFailure().getCode(), int(tango::kNoFreeId));
        QCOMPARE(calls("LSX_ConnectSimple"), 0);
    }

    // Without the controller chosen nothing answers: the drivers cannot be made and say why. A
    // controller the profile configures is an error; one it does not configure is only absent,
    // passed on without a log line.
    void noControllerNoDriver_data()
    {
        QTest::addColumn<bool>("xy");
        QTest::addColumn<bool>("configured");
        QTest::addColumn<QString>("source");
        // The source shows who threw. A configured controller gives the driver's own error with
        // the connection failure as its cause; an absent one passes the status of TaTangoDevice
        // through unchanged.
        QTest::newRow("XY") << true << true << "TaTangoXYDevice::TaTangoXYDevice";
        QTest::newRow("Z") << false << true << "TaTangoZDevice::TaTangoZDevice";
        QTest::newRow("XY, not configured") << true << false << "TaTangoDevice::TaTangoDevice";
        QTest::newRow("Z, not configured") << false << false << "TaTangoDevice::TaTangoDevice";
    }

    void noControllerNoDriver()
    {
        QFETCH(bool, xy);
        QFETCH(bool, configured);
        QFETCH(QString, source);
        SimStageChoice::choose(SimStageChoice::Controller::Own);
        // One stored key in the group is enough for the controller to count as configured, even
        // with the value false.
        if (configured)
            TessaryTestRig::setSetting(QStringLiteral("XReverse"), false);
        try {
            // The driver is a local of its branch, so one that is constructed against expectation
            // is destroyed again before QFAIL reports it.
            if (xy)
                TaTangoXYDevice driver;
            else
                TaTangoZDevice driver;
            QFAIL("constructed");
        } catch (const ZuAppStatus& status) {
            QCOMPARE(status.getSource(), source);
            QCOMPARE(TaControllerAbsence::isAbsence(status), !configured);
            if (configured) {
                QCOMPARE(status.getMessage(), QStringLiteral("No Tango device object"));
                QCOMPARE(status.getCause().getMessage(), QStringLiteral("Failed to connect to Tango device."));
                QCOMPARE(status.getCause().getCode(), int(tango::kNoController));
            }
        }
        QCOMPARE(m_rig.logWith(QStringLiteral("No Tango device object")).size(), configured ? 1 : 0);
        if (!configured)
            QVERIFY2(m_rig.log().isEmpty(), qPrintable(m_rig.log().join('\n')));
    }

    // A driver that was never activated leaves the timer to the one that is.
    void pollTimerFollowsItsClients()
    {
        TaTangoXYDevice xy;
        TaTangoZDevice z;
        TaTangoDevice* device = TaTangoDevice::getInstance();
        QVERIFY(!device->isTimerRunning());
        QCOMPARE(z.activateDevice(true), 0);
        QVERIFY(device->isTimerRunning());
        QCOMPARE(device->getTimerClientCount(), 1);
        // Deactivating a driver that never joined must not take the other one's place in the poll
        // away.
        QCOMPARE(xy.activateDevice(false), 0);
        QVERIFY(device->isTimerRunning());
        // The Z driver joined at its activation; adding it again must not count it twice, or its
        // one removal below would leave the timer running.
        device->addTimerClient(&z);
        QCOMPARE(device->getTimerClientCount(), 1);
        QCOMPARE(z.activateDevice(false), 0);
        QVERIFY(!device->isTimerRunning());
        QCOMPARE(device->getTimerClientCount(), 0);
    }
};

QTEST_MAIN(TestTaTangoDevice)
#include "tst_TaTangoDevice.moc"
