// The first picture captured after the stage reported that it stands: which live frames count,
// when a still may be asked for, and which drives the stage waits for.
#include "FakeCameraDriver.h"
#include "FakeDeviceLibrary.h"
#include "PostedEvents.h"
#include "TaDeviceSetManager.h"
#include "TaPictureAtRest.h"
#include "ZuImage.h"
#include "ZuPhotoDevice.h"
#include "ZuXYDriver.h"
#include "ZuZDriver.h"

#include <QSignalSpy>
#include <QtTest>
#include <memory>

using PostedEvents::kWaitMs;

namespace {

// A stage drive that takes every move (or refuses them all) and reports only what the test says.
template <typename Base>
class ToldDrive : public Base
{
public:
    bool refuse = false;
    int activateDevice(bool on) override
    {
        this->setActivatedFlag(on);
        return ZuAccessoryDriver::AccessoryActivationDone;
    }
    bool isDeviceConnected() override { return true; }
    bool stop() override { return true; }
    ZuAppStatus setParamValue(int, const QVariant&) override
    {
        return refuse ? ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("refused"), QStringLiteral("ToldDrive"))
                      : ZuAppStatus();
    }
};

class ToldXY : public ToldDrive<ZuXYDriver>
{
public:
    ToldXY()
    {
        setIdentity(AccTypeXY, QStringLiteral("Told XY"), 0);
        activateDevice(true);
    }
    void reportEnd() { emit signalXYMoveFinished(10, 20, false); }
};

class ToldZ : public ToldDrive<ZuZDriver>
{
public:
    ToldZ()
    {
        setIdentity(AccTypeZ, QStringLiteral("Told Z"), 0);
        activateDevice(true);
    }
    void reportPosition() { emit signalZPosition(5); }
    void reportEnd() { emit signalZMoveFinished(5, false); }
};

} // namespace

class TestTaPictureAtRest : public QObject
{
    Q_OBJECT

private:
    FakeDeviceLibrary m_library;

    static TaDeviceSetManager* manager() { return TaDeviceSetManager::getInstance(); }

    static FakeCameraDriver* camera()
    {
        return static_cast<FakeCameraDriver*>(manager()->getActiveCamera()->getDriver());
    }

    // A live frame captured at that moment, shown once the device library has passed it on.
    static void showFrameCapturedAt(qint64 capturedUs)
    {
        QSignalSpy shown(manager(), &TaDeviceSetManager::signalLiveFrameReady);
        auto frame = std::make_unique<ZuImage>(8, 4, 3, ZuImage::Depth8);
        frame->setTimestampUs(capturedUs);
        camera()->postLiveFrame(std::move(frame), 25.0f);
        QVERIFY(shown.wait(kWaitMs));
    }

private slots:
    void initTestCase() { QVERIFY(m_library.isValid()); }
    void init()
    {
        m_library.start();
        QVERIFY(manager()->activateDeviceSet(QStringLiteral("Bench")).isOk());
        QVERIFY(manager()->startLiveVideo(true).isOk());
    }
    void cleanup() { m_library.stop(); }

    // While the move runs no frame counts; after the report that it ends, a frame captured before
    // the report (shown late) does not count either; the first one captured after it does, once.
    void aLiveFrameCountsOnceCapturedAfterTheStand()
    {
        ToldXY xy;
        QVERIFY(TaPictureAtRest::sendMove(&xy, ZuAccessoryDriver::AccParamXYPos, QVariantList{10, 20}).isOk());
        QVERIFY(!TaPictureAtRest::stageStands());
        TaPictureAtRest picture(TaPictureAtRest::Kind::LiveFrame);
        QSignalSpy ready(&picture, &TaPictureAtRest::signalReady);
        const qint64 beforeTheReportUs = TaPictureAtRest::monotonicNowUs();
        showFrameCapturedAt(beforeTheReportUs);
        QVERIFY(!picture.isReady());

        xy.reportEnd();
        QVERIFY(TaPictureAtRest::stageStands());
        showFrameCapturedAt(beforeTheReportUs);
        QVERIFY(!picture.isReady());
        const qint64 afterTheReportUs = TaPictureAtRest::monotonicNowUs();
        showFrameCapturedAt(afterTheReportUs);
        QVERIFY(picture.isReady());
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, kWaitMs);
        std::unique_ptr<ZuImage> taken = picture.takePicture();
        QVERIFY(taken);
        QCOMPARE(taken->getTimestampUs(), afterTheReportUs);
        QVERIFY(!picture.takePicture());
        showFrameCapturedAt(TaPictureAtRest::monotonicNowUs());
        QCOMPARE(ready.size(), 1);
    }

    // A frame counts from the moment the caller names on, too.
    void aLiveFrameCountsFromTheMomentNamed()
    {
        TaPictureAtRest picture(TaPictureAtRest::Kind::LiveFrame);
        const qint64 laterUs = TaPictureAtRest::monotonicNowUs() + 1000000;
        picture.setNotBeforeUs(laterUs);
        showFrameCapturedAt(laterUs - 1);
        QVERIFY(!picture.isReady());
        showFrameCapturedAt(laterUs);
        QVERIFY(picture.isReady());
    }

    // A still may be asked for once every drive sent a move has reported its end: the XY stage
    // and the Z drive alike, and a drive that reports positions of a move someone else sent.
    void aStillWaitsForEveryDrive()
    {
        ToldXY xy;
        ToldZ z;
        const quint64 sentBefore = TaPictureAtRest::movesSent();
        QVERIFY(TaPictureAtRest::sendMove(&xy, ZuAccessoryDriver::AccParamXYPos, QVariantList{10, 20}).isOk());
        TaPictureAtRest::startReferenceRun(&z);
        QCOMPARE(TaPictureAtRest::movesSent(), sentBefore + 2);
        TaPictureAtRest still(TaPictureAtRest::Kind::Still);
        QSignalSpy ready(&still, &TaPictureAtRest::signalReady);
        xy.reportEnd();
        QVERIFY(!still.isReady());
        z.reportEnd();
        QVERIFY(still.isReady());
        // Said from the event loop, not inside the drive's report.
        QCOMPARE(ready.size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, kWaitMs);

        // A wait that is ready at its making says so too.
        TaPictureAtRest standing(TaPictureAtRest::Kind::Still);
        QSignalSpy readyAtOnce(&standing, &TaPictureAtRest::signalReady);
        QTRY_COMPARE_WITH_TIMEOUT(readyAtOnce.size(), 1, kWaitMs);

        z.reportPosition();
        QVERIFY(!TaPictureAtRest::stageStands());
        z.reportEnd();
        QVERIFY(TaPictureAtRest::stageStands());
    }

    // A move the drive refuses leaves the drive as it was; a drive switched off or gone is not
    // waited for.
    void whatDoesNotMoveIsNotWaitedFor()
    {
        auto xy = std::make_unique<ToldXY>();
        xy->refuse = true;
        QVERIFY(TaPictureAtRest::sendMove(xy.get(), ZuAccessoryDriver::AccParamXYPos, QVariantList{10, 20}).isError());
        QVERIFY(TaPictureAtRest::stageStands());

        xy->refuse = false;
        QVERIFY(TaPictureAtRest::sendMove(xy.get(), ZuAccessoryDriver::AccParamXYPos, QVariantList{10, 20}).isOk());
        QVERIFY(!TaPictureAtRest::stageStands());
        xy->activateDevice(false);
        QVERIFY(TaPictureAtRest::stageStands());
        xy->activateDevice(true);
        QVERIFY(!TaPictureAtRest::stageStands());

        TaPictureAtRest still(TaPictureAtRest::Kind::Still);
        QSignalSpy ready(&still, &TaPictureAtRest::signalReady);
        xy.reset();
        QVERIFY(TaPictureAtRest::stageStands());
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, kWaitMs);

        // A wait let go of says nothing more.
        TaPictureAtRest::Owned dropped(new TaPictureAtRest(TaPictureAtRest::Kind::Still));
        QSignalSpy droppedReady(dropped.get(), &TaPictureAtRest::signalReady);
        dropped.reset();
        QCoreApplication::processEvents();
        QCOMPARE(droppedReady.size(), 0);
    }
};

QTEST_MAIN(TestTaPictureAtRest)
#include "tst_TaPictureAtRest.moc"
