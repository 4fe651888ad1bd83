// Slow-motion availability, the still's notification delay and how live view comes back.
#include "TaCameraIds.h"
#include "TaCaptureRules.h"

#include <QtTest>

using namespace TaCameraIds;

// Qt Test runs each slot here once per row of the table that its _data twin fills. The rules are
// called directly with plain values, so no camera, window or settings take part.
class TestCaptureRules : public QObject
{
    Q_OBJECT

private slots:
    void slowMotionAvailability_data()
    {
        // Both inputs are QVariant so that a row can pass an invalid one, meaning the camera
        // reports no such value. Either one missing makes slow motion unavailable.
        QTest::addColumn<QVariant>("capabilities");
        QTest::addColumn<QVariant>("highestFps");
        QTest::addColumn<bool>("available");
        QTest::newRow("capable, 120 fps") << QVariant(kCapSlowMotion) << QVariant(120) << true;
        // This row and the next pin the limit from both sides: the rate must exceed 25 fps, so 26
        // passes and 25 does not.
        QTest::newRow("capable, 26 fps") << QVariant(kCapSlowMotion) << QVariant(26) << true;
        QTest::newRow("capable, 25 fps") << QVariant(kCapSlowMotion) << QVariant(25) << false;
        QTest::newRow("capable, no limit") << QVariant(kCapSlowMotion) << QVariant() << false;
        // The remote bit vetoes slow motion although the capability bit and 120 fps would allow
        // it.
        QTest::newRow("behind a camera server") << QVariant(kCapSlowMotion | kCapRemote) << QVariant(120) << false;
        QTest::newRow("not capable") << QVariant(kCapMonochrome) << QVariant(120) << false;
        QTest::newRow("no capabilities") << QVariant() << QVariant(120) << false;
    }

    void slowMotionAvailability()
    {
        QFETCH(QVariant, capabilities);
        QFETCH(QVariant, highestFps);
        QFETCH(bool, available);
        QCOMPARE(TaCaptureRules::isSlowMotionAvailable(capabilities, highestFps), available);
    }

    void notificationDelay_data()
    {
        QTest::addColumn<int>("exposureMs");
        QTest::addColumn<int>("reviewSeconds");
        QTest::addColumn<int>("delayMs");
        QTest::newRow("no review") << 20 << 0 << 1020;
        // The delay is the exposure plus 1000 ms, plus 1100 ms for each second of review: 20 +
        // 1000 + 3 * 1100 = 4320. A plain 1000 ms per second would give 4020 and fail here.
        QTest::newRow("3 s review") << 20 << 3 << 4320;
        QTest::newRow("negative review counts as none") << 50 << -2 << 1050;
        QTest::newRow("long exposure") << 2500 << 1 << 4600;
    }

    void notificationDelay()
    {
        QFETCH(int, exposureMs);
        QFETCH(int, reviewSeconds);
        QFETCH(int, delayMs);
        QCOMPARE(TaCaptureRules::stillNotificationDelayMs(exposureMs, reviewSeconds), delayMs);
    }

    void recordingResolution_data()
    {
        using Sizes = QList<QPair<QSize, int>>;
        QTest::addColumn<Sizes>("videoSizes");
        QTest::addColumn<int>("current");
        QTest::addColumn<QSize>("imageSize");
        QTest::addColumn<int>("chosen");
        const Sizes wide{{QSize(1920, 1080), 1}, {QSize(1280, 720), 2}, {QSize(640, 480), 5}};
        // A current id that is in the list is kept, although id 1 has the same aspect ratio and
        // comes earlier.
        QTest::newRow("current is a video size") << wide << 2 << QSize(1280, 720) << 2;
        // Id 0 is not in the list, so the aspect ratio decides. 3840:2160, 1920:1080 and 1280:720
        // are all 16:9, and the earlier entry wins the tie.
        QTest::newRow("nearest aspect, first of equals") << wide << 0 << QSize(3840, 2160) << 1;
        QTest::newRow("four to three") << wide << 0 << QSize(2048, 1536) << 5;
        QTest::newRow("no video sizes") << Sizes() << 0 << QSize(3840, 2160) << -1;
    }

    void recordingResolution()
    {
        using Sizes = QList<QPair<QSize, int>>;
        // The alias is needed because QFETCH is a macro: the comma inside QPair<QSize, int> would
        // split its arguments.
        QFETCH(Sizes, videoSizes);
        QFETCH(int, current);
        QFETCH(QSize, imageSize);
        QFETCH(int, chosen);
        QCOMPARE(TaCaptureRules::recordingResolution(videoSizes, current, imageSize), chosen);
    }

    // After a still was saved or dropped (a cancelled Save dialog, a Discard, an unsupported
    // format) live view comes back from every state it can be in.
    void liveResumePerCameraState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("resume");
        using Resume = TaCaptureRules::LiveResume;
        QTest::newRow("off") << 0 << int(Resume::Start);
        QTest::newRow("paused") << kStatePaused << int(Resume::Unpause);
        // The paused bit outranks the live bit, so both together still ask for an unpause.
        QTest::newRow("live and paused") << (kStateLive | kStatePaused) << int(Resume::Unpause);
        QTest::newRow("live") << kStateLive << int(Resume::None);
        QTest::newRow("transfer") << kStateTransfer << int(Resume::None);
        QTest::newRow("live and transfer") << (kStateLive | kStateTransfer) << int(Resume::None);
        // Only a state of exactly 0 starts live view; a bit the rule does not know leaves the
        // camera alone.
        QTest::newRow("unknown bit 0x10") << 0x10 << int(Resume::None);
    }
    void liveResumePerCameraState()
    {
        QFETCH(int, state);
        QFETCH(int, resume);
        QCOMPARE(int(TaCaptureRules::liveResume(state)), resume);
    }
};

QTEST_GUILESS_MAIN(TestCaptureRules)
#include "tst_CaptureRules.moc"
