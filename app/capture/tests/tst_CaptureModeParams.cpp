// The camera parameters that follow the capture mode, over a table of parameter values.
#include "TaCameraIds.h"
#include "TaCameraParamAccess.h"
#include "TaCaptureModeParams.h"

#include <QMap>
#include <QtTest>

using namespace TaCameraIds;

namespace {

// A camera as a map of values; a missing id reads as invalid.
class TableCamera : public TaCameraParamAccess
{
public:
    QMap<int, QVariant> values;
    // Answered by maximum() as the ceiling of the frame rate limit. The slow motion rows with a
    // limit expect 120 for both rates because of this value; changing it means changing those
    // rows.
    int highestFps = 120;

    // QMap::value() hands back a default QVariant without inserting the id, so reading a parameter
    // never makes it look supported.
    QVariant get(int id) const override { return values.value(id); }
    void set(int id, const QVariant& value) override { values[id] = value; }
    QVariant maximum(int id) const override { return id == kParamFpsLimit ? QVariant(highestFps) : QVariant(); }
};

// Saving comes before entering because the saved value must be the live resolution from before the
// recording mode. Time-lapse has no case of its own and goes through the default branch, like a
// still.
void enter(TaCaptureModeParams& modes, TableCamera& camera, int mode)
{
    switch (mode) {
    case ModeVideo:
        modes.saveLiveResolution(camera);
        modes.enterVideoMode(camera);
        break;
    case ModeSlowMotion:
        modes.saveLiveResolution(camera);
        modes.enterSlowMotionMode(camera);
        break;
    default:
        modes.enterStillMode(camera);
        break;
    }
}

} // namespace

class TestCaptureModeParams : public QObject
{
    Q_OBJECT

private slots:
    // In the fpsLimit column -1 stands for a camera without that parameter.
    void modeSequences_data()
    {
        QTest::addColumn<QList<int>>("modes");
        QTest::addColumn<bool>("hasFpsLimit");
        QTest::addColumn<int>("liveResolution");
        QTest::addColumn<int>("recordFps");
        QTest::addColumn<int>("fpsLimit");
        QTest::addColumn<QVariant>("autoExposure");

        // The camera starts at live resolution 1, limit 25, automatic exposure on; a recording
        // mode's camera side moves the live resolution to 3 (as the recording resolution would).
        QTest::newRow("video") << QList<int>{ModeVideo} << true << 3 << 30 << 60 << QVariant(false);
        QTest::newRow("slow motion") << QList<int>{ModeSlowMotion} << true << 3 << 120 << 120 << QVariant(false);
        // Resolution and limit return to 1 and 25, but automatic exposure is expected to stay off:
        // leaving video does not switch it on again.
        QTest::newRow("video, then still restores")
            << QList<int>{ModeVideo, ModeStill} << true << 1 << 0 << 25 << QVariant(false);
        // The two saved values behave differently. Video saves resolution 1 and the loop moves it
        // to 3; slow motion then saves 3, so the still ends at 3. The limit saved on entering
        // video, 25, survives the second recording mode.
        QTest::newRow("video, slow motion, still keeps the first saved limit")
            << QList<int>{ModeVideo, ModeSlowMotion, ModeStill} << true << 3 << 0 << 25 << QVariant(false);
        QTest::newRow("time-lapse after slow motion")
            << QList<int>{ModeSlowMotion, ModeTimeLapse} << true << 1 << 0 << 25 << QVariant(false);
        QTest::newRow("still alone changes nothing but the record rate")
            << QList<int>{ModeStill} << true << 1 << 0 << 25 << QVariant(true);
        QTest::newRow("slow motion without a limit keeps automatic exposure")
            << QList<int>{ModeSlowMotion} << false << 3 << 30 << -1 << QVariant(true);
    }

    void modeSequences()
    {
        QFETCH(QList<int>, modes);
        QFETCH(bool, hasFpsLimit);
        QFETCH(int, liveResolution);
        QFETCH(int, recordFps);
        QFETCH(int, fpsLimit);
        QFETCH(QVariant, autoExposure);

        TableCamera camera;
        camera.values = {{kParamLiveResolution, 1}, {kParamAutoExposure, true}, {kParamRecordFrameRate, 0}};
        // Without a limit the id is left out of the map altogether, so get() returns an invalid
        // value rather than 0.
        if (hasFpsLimit)
            camera.values[kParamFpsLimit] = 25;
        TaCaptureModeParams params;
        for (int mode : modes) {
            enter(params, camera, mode);
            // Done after enter(), which has already saved the old resolution; set earlier, 3 would
            // be saved and the restoring rows would fail.
            if (mode == ModeVideo || mode == ModeSlowMotion)
                camera.values[kParamLiveResolution] = 3;
        }
        QCOMPARE(camera.get(kParamLiveResolution).toInt(), liveResolution);
        QCOMPARE(camera.get(kParamRecordFrameRate).toInt(), recordFps);
        // An invalid QVariant converts to 0, so absence is mapped to -1 to tell it from a real
        // limit of 0.
        QCOMPARE(camera.get(kParamFpsLimit).isValid() ? camera.get(kParamFpsLimit).toInt() : -1, fpsLimit);
        QCOMPARE(camera.get(kParamAutoExposure), autoExposure);
    }

    // A recording mode whose camera side failed puts the live resolution back at once, and a
    // later still mode has nothing left to restore.
    void failedRecordingModeRestoresAtOnce()
    {
        TableCamera camera;
        camera.values = {{kParamLiveResolution, 2}, {kParamFpsLimit, 30}};
        TaCaptureModeParams params;
        params.saveLiveResolution(camera);
        camera.values[kParamLiveResolution] = 4;
        params.restoreLiveResolution(camera);
        QCOMPARE(camera.get(kParamLiveResolution).toInt(), 2);
        QCOMPARE(params.savedLiveResolution(), -1);
        // 1 differs from both the saved 2 and the failed mode's 4, so a second restore by the
        // still mode would show up here.
        camera.values[kParamLiveResolution] = 1;
        params.enterStillMode(camera);
        QCOMPARE(camera.get(kParamLiveResolution).toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(TestCaptureModeParams)
#include "tst_CaptureModeParams.moc"
