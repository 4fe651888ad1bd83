/*
 * Plays several holders against the device set manager and counts what each is told. A request
 * with false asks for shared control, which several holders can have at once; one with true asks
 * for full control, which suspends the others until its holder falls back, releases or is
 * destroyed. Each test starts with an active device set, because the control granted is that over
 * its camera.
 */
#include "FakeDeviceLibrary.h"
#include "TaDeviceSetManager.h"
#include "ZuDeviceDirector.h"
#include "ZuPhotoDevice.h"
#include "iZuExclusiveDeviceControler.h"

#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

// Records what the manager tells it.
class Holder : public iZuExclusiveDeviceControler
{
public:
    // Counters rather than flags, so that a notice sent twice shows.
    int lost = 0;
    int restored = 0;
    int refused = 0;

    void exclusiveControlLost() override { ++lost; }
    void exclusiveControlRestored() override { ++restored; }
    void exclusiveControlRefused() override { ++refused; }
    // Reads the pointer in the base class: set by a grant, null again after a release.
    ZuPhotoDevice* camera() const { return m_exclusiveCamera; }
};

} // namespace

// Camera control among the holders: granted, lost, restored, refused, and given back at the end of
// a holder's life or of the device library's.
class TestExclusiveControl : public QObject
{
    Q_OBJECT

private:
    FakeDeviceLibrary m_library;

    // Fetched on each use, because cleanup() releases the manager and a kept pointer would not
    // survive to the next test.
    static TaDeviceSetManager* manager() { return TaDeviceSetManager::getInstance(); }

private slots:
    void initTestCase() { QVERIFY(m_library.isValid()); }

    void init()
    {
        m_library.start();
        QVERIFY(manager()->activateDeviceSet(QStringLiteral("Bench")).isOk());
    }

    void cleanup() { m_library.stop(); }

    void fullControlIsTakenAndGivenBack()
    {
        Holder handler;
        Holder scan;
        Holder preferences;
        QSignalSpy granted(manager(), &TaDeviceSetManager::signalFullCameraControlGranted);

        QVERIFY(manager()->requestExclusiveControl(&handler, false));
        // Shared control already hands over the camera.
        QCOMPARE(handler.camera(), manager()->getActiveCamera());
        QVERIFY(manager()->requestExclusiveControl(&scan, true));
        QCOMPARE(manager()->getExclusiveControler(), &scan);
        QCOMPARE(handler.lost, 1);
        // One signal after two grants: the shared request raised none. Its second argument tells
        // full control (true) from a fall back to shared (false).
        QCOMPARE(granted.size(), 1);
        QCOMPARE(granted.at(0).at(1).toBool(), true);

        // While the scan holds full control nobody else gets any.
        QVERIFY(!manager()->requestExclusiveControl(&preferences, true));
        QVERIFY(!manager()->requestExclusiveControl(&handler, false));
        QCOMPARE(preferences.refused, 1);
        QCOMPARE(handler.refused, 1);
        QCOMPARE(manager()->getExclusiveControler(), &scan);

        // Falling back to shared control gives the others theirs back.
        QVERIFY(manager()->requestExclusiveControl(&scan, false));
        // The scan keeps shared control, so handler and scan now hold it side by side.
        QCOMPARE(handler.restored, 1);
        QCOMPARE(granted.size(), 2);
        QCOMPARE(granted.at(1).at(1).toBool(), false);
        QVERIFY(manager()->requestExclusiveControl(&preferences, true));
        // Full control for the preferences takes it from both: the handler's second loss, the
        // scan's first.
        QCOMPARE(handler.lost, 2);
        QCOMPARE(scan.lost, 1);
        manager()->releaseExclusiveControl(&preferences);
        QCOMPARE(handler.restored, 2);
        QCOMPARE(scan.restored, 1);
        QCOMPARE(preferences.camera(), nullptr);
        // Of the two shared holders the manager names the scan, the later one to be granted
        // control.
        QCOMPARE(manager()->getExclusiveControler(), &scan);
        manager()->releaseExclusiveControl(&scan);
        manager()->releaseExclusiveControl(&handler);
        QCOMPARE(manager()->getExclusiveControler(), nullptr);
    }

    void destroyedHolderGivesControlBack()
    {
        Holder handler;
        QVERIFY(manager()->requestExclusiveControl(&handler, false));
        {
            // The block ends this holder's life without a release call, so its destruction alone
            // must give the handler control back.
            Holder preferences;
            QVERIFY(manager()->requestExclusiveControl(&preferences, true));
            QCOMPARE(handler.lost, 1);
        }
        QCOMPARE(handler.restored, 1);
        QCOMPARE(manager()->getExclusiveControler(), &handler);
    }

    void holderOutlivesTheDeviceLibrary()
    {
        // Held by pointer so that the test can destroy the holder after the library is gone.
        auto holder = std::make_unique<Holder>();
        QVERIFY(manager()->requestExclusiveControl(holder.get(), true));
        TaDeviceSetManager::release();
        ZuDeviceDirector::release();
        // Releasing the library must clear the holder's pointer, which would otherwise refer to a
        // deleted camera.
        QCOMPARE(holder->camera(), nullptr);
        holder.reset();
        // The destruction ran without the manager that granted control; the one fetched now must
        // know of no controller.
        QCOMPARE(TaDeviceSetManager::getInstance()->getExclusiveControler(), nullptr);
    }
};

QTEST_MAIN(TestExclusiveControl)
#include "tst_ExclusiveControl.moc"
