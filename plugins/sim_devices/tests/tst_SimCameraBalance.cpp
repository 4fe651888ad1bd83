// The simulated camera's colour and effect settings and its balance functions, seen in the frame
// it would render now.
#include "SimCameraDriver.h"
#include "SimTestRig.h"

#include <QSignalSpy>
#include <QtTest>
#include <algorithm>

namespace {

using Cam = ZuPhotoDeviceDriver;
// Covers x 600 to 640 and y 300 to 340, both ends included, in pixels of the live frame.
const QRect kArea(600, 300, 41, 41);
// Larger than any live frame: measured where it covers the frame.
const QRect kWholeFrame(0, 0, 10000, 10000);

// Distance between the strongest and the weakest channel relative to the strongest: (0.6, 0.5,
// 0.45) gives 0.15 / 0.6 = 0.25, and a neutral grey gives 0. The lower bound on the divisor keeps
// a black area from dividing by zero.
double spread(const std::array<double, 3>& rgb)
{
    const double low = std::min({rgb[0], rgb[1], rgb[2]});
    const double high = std::max({rgb[0], rgb[1], rgb[2]});
    return (high - low) / std::max(high, 1e-6);
}

double mean(const std::array<double, 3>& rgb)
{
    return (rgb[0] + rgb[1] + rgb[2]) / 3.0;
}

} // namespace

// Qt Test calls init() before and cleanup() after each test function and each data row, so every
// row starts with a fresh rig and no setting carries over from the row before.
class TestSimCameraBalance : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that it can be rebuilt for each row; it is null outside init() and
    // cleanup(), and camera() may be used only between them.
    std::unique_ptr<SimTestRig> m_rig;

    SimCameraDriver* camera() const { return m_rig->camera(); }
    std::array<double, 3> measure(const QRect& area) const
    {
        const auto rgb = camera()->measureArea(area);
        return rgb ? *rgb : std::array<double, 3>{-1.0, -1.0, -1.0};
    }
    // The parameter values the camera reported.
    static QVariantList reported(const QSignalSpy& spy, int id)
    {
        QVariantList values;
        // Each recorded call has the parameter id at index 1 and its value at index 2. Other
        // parameters reported by the same action are skipped, and the order of the reports is
        // kept.
        for (const QList<QVariant>& call : spy) {
            if (call.at(1).toInt() == id)
                values.append(call.at(2));
        }
        return values;
    }

private slots:
    void init()
    {
        m_rig = std::make_unique<SimTestRig>();
        QVERIFY2(m_rig->failure().isEmpty(), qPrintable(m_rig->failure()));
    }
    // Destroys the rig now rather than when init() assigns the next one, which would come only
    // after the new rig had been built over the same shared director and stage.
    void cleanup() { m_rig.reset(); }

    void effectsShowInTheFrame_data()
    {
        // The text in expected selects the check in the test function; a text it does not list
        // falls through to the comparison of red with blue.
        QTest::addColumn<int>("id");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("saturation 0 greys") << int(Cam::CamParamSaturation) << QVariant(0.0) << "grey";
        QTest::newRow("contrast 0 flattens to mid grey") << int(Cam::CamParamContrast) << QVariant(0.0) << "mid";
        QTest::newRow("black level darkens") << int(Cam::CamParamBlackLevel) << QVariant(80.0) << "darker";
        QTest::newRow("dynamic level brightens") << int(Cam::CamParamDynamic) << QVariant(3) << "brighter";
        QTest::newRow("ocular view tilts to red") << int(Cam::CamParamColorSkew) << QVariant(10.0) << "redder";
    }
    void effectsShowInTheFrame()
    {
        QFETCH(int, id);
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        // Measured before the setting is changed, because the darker, brighter and redder checks
        // are relative to it. Readings run on a scale where 0.5 is mid grey.
        const std::array<double, 3> before = measure(kWholeFrame);
        QVERIFY(camera()->setCameraParam(SimCameraDriver::kDeviceId, id, value).isOk());
        const std::array<double, 3> after = measure(kWholeFrame);
        if (expected == QLatin1String("grey"))
            QVERIFY2(spread(after) < 0.01, qPrintable(QString::number(spread(after))));
        else if (expected == QLatin1String("mid"))
            QVERIFY(std::abs(mean(after) - 0.5) < 0.01);
        else if (expected == QLatin1String("darker"))
            QVERIFY(mean(after) < mean(before) - 0.1);
        else if (expected == QLatin1String("brighter"))
            QVERIFY(mean(after) > mean(before) + 0.05);
        else
            QVERIFY(after[0] / after[2] > 1.3 * before[0] / before[2]);
    }

    // The grey area (and automatic white balance over the whole field) makes the area neutral
    // through the colour balance, which the camera reports.
    void greyBalanceNeutralisesTheArea_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QRect>("area");
        QTest::newRow("grey area") << int(Cam::CamParamGrayBalanceArea) << QVariant(kArea) << kArea;
        QTest::newRow("automatic white balance") << int(Cam::CamParamAutoWhiteBalance) << QVariant(true)
                                                 << kWholeFrame;
    }
    void greyBalanceNeutralisesTheArea()
    {
        QFETCH(int, id);
        QFETCH(QVariant, value);
        QFETCH(QRect, area);
        // Puts the colours out of balance first and proves it with a spread above 0.1. Without
        // this, a balance function that did nothing could pass on an area that was neutral
        // already.
        QVERIFY(camera()->setCameraParam(SimCameraDriver::kDeviceId, Cam::CamParamColorBalance,
                                         QVariantList{50.0, 0.0, -40.0}).isOk());
        QVERIFY(spread(measure(area)) > 0.1);
        // Created after the colour balance was set by hand, so only a report caused by the balance
        // function itself can satisfy the check below.
        QSignalSpy changes(camera(), &ZuPhotoDeviceDriver::signalPhotoDeviceParameterChanged);
        QVERIFY(camera()->setCameraParam(SimCameraDriver::kDeviceId, id, value).isOk());
        QVERIFY(!reported(changes, Cam::CamParamColorBalance).isEmpty());
        QVERIFY2(spread(measure(area)) < 0.03, qPrintable(QString::number(spread(measure(area)))));
    }

    // The white area brings the area's brightest channel near full scale through the exposure;
    // the black area makes it read black through the black level.
    void whiteAndBlackAreas()
    {
        QSignalSpy changes(camera(), &ZuPhotoDeviceDriver::signalPhotoDeviceParameterChanged);
        QVERIFY(camera()->setCameraParam(SimCameraDriver::kDeviceId, Cam::CamParamWhiteBalanceArea, kArea).isOk());
        QVERIFY(!reported(changes, Cam::CamParamExposureTime).isEmpty());
        const std::array<double, 3> white = measure(kArea);
        const double brightest = std::max({white[0], white[1], white[2]});
        // The upper bound keeps the brightest channel short of full scale, and the lower one
        // demands that the exposure really was adapted to the area.
        QVERIFY2(brightest > 0.85 && brightest < 0.97, qPrintable(QString::number(brightest)));

        // Relies on the exposure set just before: with a brightest channel of 0.85 to 0.97, the
        // area lies at about 217 to 247 on a scale of 255, which is why a level above 200 is
        // expected.
        QVERIFY(camera()->setCameraParam(SimCameraDriver::kDeviceId, Cam::CamParamBlackBalanceArea, kArea).isOk());
        const QVariantList levels = reported(changes, Cam::CamParamBlackLevel);
        QCOMPARE(levels.size(), 1);
        QVERIFY(levels.at(0).toDouble() > 200.0 && levels.at(0).toDouble() <= 255.0);
        const std::array<double, 3> black = measure(kArea);
        QVERIFY2(std::max({black[0], black[1], black[2]}) < 0.01, qPrintable(QString::number(black[0])));
        // An area outside the frame changes nothing.
        changes.clear();
        // The reports were cleared just before, so an empty list now speaks for this call alone.
        // The area starts at x = 90000, far to the right of the frame.
        camera()->setCameraParam(SimCameraDriver::kDeviceId, Cam::CamParamBlackBalanceArea, QRect(90000, 0, 5, 5));
        QVERIFY(reported(changes, Cam::CamParamBlackLevel).isEmpty());
    }
};

QTEST_MAIN(TestSimCameraBalance)
#include "tst_SimCameraBalance.moc"
