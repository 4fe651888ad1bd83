// Names and frame rates of recordings, the elapsed-time text, and the slow-motion panel's numbers.
#include "TaCameraParamAccess.h"
#include "TaGuiMainWindowBase.h"
#include "TaGuiSloMoVideo.h"
#include "TaRecordingNames.h"
#include "TaToolBase.h"
#include "VideoMode.h"
#include "ZuAppSettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Camera parameters answered from two fields the test sets. A field left invalid acts as a camera
// that reports no such maximum.
class FakeCamera : public TaCameraParamAccess
{
public:
    QVariant highestFps;
    QVariant maxFrames;
    // Only id 4 has a value; the other ids answer with an invalid QVariant, and set() discards
    // what it is given, so a test cannot read back a parameter it wrote.
    QVariant get(int id) const override { return id == 4 ? QVariant(1) : QVariant(); }
    void set(int, const QVariant&) override {}
    QVariant maximum(int id) const override { return id == 45 ? highestFps : id == 47 ? maxFrames : QVariant(); }
};

} // namespace

class TestRecordingNames : public QObject
{
    Q_OBJECT

private:
    // Holds the profile file and is removed together with the test object.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        ZuAppSettings::initialize("Marvedel", "ORVANTA", 2, 3, 0, 455, "PELMORA ORVANTA", false);
        // The profile is an ini file in the temporary folder, so the limits and ratios that
        // slowMotionNumbers() stores stay out of the user's own profile.
        ZuAppSettings::setProfile(new QSettings(m_dir.filePath("names.ini"), QSettings::IniFormat));
    }

    void automaticNames_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free") << "mp4" << QStringList() << "/v/Video_20240305_140709.mp4";
        // The plain name and the one ending in _1 are both taken, so the counter goes on to _2.
        QTest::newRow("taken twice") << "mp4"
                                     << QStringList{"/v/Video_20240305_140709.mp4", "/v/Video_20240305_140709_1.mp4"}
                                     << "/v/Video_20240305_140709_2.mp4";
        // An empty format still leaves the dot at the end of the name.
        QTest::newRow("no format") << "" << QStringList() << "/v/Video_20240305_140709.";
    }

    void automaticNames()
    {
        QFETCH(QString, format);
        QFETCH(QStringList, existing);
        QFETCH(QString, expected);
        // The 456 ms do not appear in the name, so two recordings begun within one second differ
        // only by the counter.
        const QDateTime start(QDate(2024, 3, 5), QTime(14, 7, 9, 456));
        // The callback decides which paths count as taken. It looks them up in the row's list, so
        // no files have to be created.
        QCOMPARE(TaRecordingNames::automaticPath("/v", start, format,
                                                 [&existing](const QString& path) { return existing.contains(path); }),
                 expected);
    }

    void dialogNames_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("storeFolder");
        QTest::addColumn<bool>("confirm");
        // In these rows confirmExisting is set just where the resulting path differs from the
        // answer, and storeFolder just where the answer was taken unchanged.
        QTest::newRow("no suffix") << "/d/clip" << "/d/clip.mp4" << false << true;
        QTest::newRow("suffix of the list") << "/d/clip.mp4" << "/d/clip.mp4" << true << false;
        // The suffix is compared with regard to case: MP4 is not in the list and is replaced by
        // mp4.
        QTest::newRow("suffix in capitals") << "/d/clip.MP4" << "/d/clip.mp4" << false << true;
        // Only what follows the last dot counts as the suffix, so avi is replaced and ".take2"
        // stays part of the name.
        QTest::newRow("dots in the name") << "/d/clip.take2.avi" << "/d/clip.take2.mp4" << false << true;
    }

    void dialogNames()
    {
        QFETCH(QString, answer);
        QFETCH(QString, path);
        QFETCH(bool, storeFolder);
        QFETCH(bool, confirm);
        const TaRecordingNames::DialogName name = TaRecordingNames::dialogPath(answer, "*.mp4", {"mp4"});
        QCOMPARE(name.path, path);
        QCOMPARE(name.storeFolder, storeFolder);
        QCOMPARE(name.confirmExisting, confirm);
    }

    void frameRates_data()
    {
        QTest::addColumn<double>("measured");
        QTest::addColumn<double>("recorded");
        // The measured rate is capped at 25 and kept when it is lower; zero or a negative number
        // means there is no usable measurement and gives 25 as well.
        QTest::newRow("faster than 25") << 40.0 << 25.0;
        QTest::newRow("slower") << 12.5 << 12.5;
        QTest::newRow("not measured") << 0.0 << 25.0;
        QTest::newRow("nonsense") << -3.0 << 25.0;
    }

    void frameRates()
    {
        QFETCH(double, measured);
        QFETCH(double, recorded);
        QCOMPARE(TaRecordingNames::videoFrameRate(measured), recorded);
    }

    void elapsedText_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "00:00:00:000";
        // 3600000 + 120000 + 3000 + 4 ms.
        QTest::newRow("1 h 2 min 3 s 4 ms") << qint64(3723004) << "01:02:03:004";
        // 360000000 / 3600000 = 100 hours: the hours grow to a third digit and do not wrap into
        // days.
        QTest::newRow("over 99 hours") << qint64(360000000) << "100:00:00:000";
    }

    void elapsedText()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(VideoMode::elapsedText(ms), text);
    }

    void slowMotionNumbers_data()
    {
        QTest::addColumn<QVariant>("highestFps");
        QTest::addColumn<QVariant>("maxFrames");
        QTest::addColumn<int>("storedLimit");
        QTest::addColumn<int>("storedRatio");
        QTest::addColumn<int>("fileFps");
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("progressSeconds");
        // The file's rate is the highest rate over the ratio, 150 / 3 = 50; the frames are the
        // rate times the limit, 150 * 2 = 300; they play for 300 / 50 = 6 s.
        QTest::newRow("150 fps, x3, 2 s") << QVariant(150) << QVariant(36000) << 2 << 3 << 50 << 300 << 6;
        QTest::newRow("no highest rate counts as 60") << QVariant() << QVariant(36000) << 1 << 1 << 60 << 60 << 1;
        // A highest rate of 0 also counts as 60: 60 / 2 = 30 fps and 60 * 5 = 300 frames, which
        // take 10 s.
        QTest::newRow("highest rate 0") << QVariant(0) << QVariant(600) << 5 << 2 << 30 << 300 << 10;
        // The ratio 0 is raised to 1, so the file keeps 120 fps. The limit of 99 s is cut to what
        // the camera can hold: 600 frames, or 600 / 120 = 5 s.
        QTest::newRow("profile values bounded") << QVariant(120) << QVariant(600) << 99 << 0 << 120 << 600 << 5;
        // The ratio 50 is lowered to 4, at which 100 fps becomes 25 fps in the file.
        QTest::newRow("ratio above its maximum") << QVariant(100) << QVariant(3000) << 1 << 50 << 25 << 100 << 4;
    }

    void slowMotionNumbers()
    {
        QFETCH(QVariant, highestFps);
        QFETCH(QVariant, maxFrames);
        QFETCH(int, storedLimit);
        QFETCH(int, storedRatio);
        QFETCH(int, fileFps);
        QFETCH(int, frames);
        QFETCH(int, progressSeconds);
        TaGuiMainWindowBase window;
        TaGuiSloMoVideo panel(&window);
        FakeCamera camera;
        camera.highestFps = highestFps;
        camera.maxFrames = maxFrames;
        panel.setCameraParams(&camera);
        // Stored after the panel is built and before it is activated, so the numbers checked below
        // cannot come from values read in its constructor.
        ZuAppSettings::setValue(TaGuiSloMoVideo::kGroup + "/TimeLimit", storedLimit);
        ZuAppSettings::setValue(TaGuiSloMoVideo::kGroup + "/SlowRatio", storedRatio);
        panel.slotToolActivated(true);
        QCOMPARE(panel.getVideoFrameRate(), fileFps);
        QCOMPARE(panel.getFrameCount(), frames);
        QCOMPARE(TaRecordingNames::progressSeconds(panel.getFrameCount(), panel.getVideoFrameRate()), progressSeconds);
        panel.slotToolActivated(false);
        // Once the tool is left, the profile must hold the limit shown in the spin box, whatever
        // number was stored there before.
        QCOMPARE(ZuAppSettings::value(TaGuiSloMoVideo::kGroup + "/TimeLimit").toInt(), panel.theSBTimeLimit->value());
        QCOMPARE(panel.tool()->getToolIdName(), QString("slowmotion"));
    }
};

QTEST_MAIN(TestRecordingNames)
#include "tst_RecordingNames.moc"
