/*
 * Checks a camera renderer through measurable properties of the frames it draws, with no stored
 * reference pictures. A test describes a scene with stageAt() and plainSettings(), has it drawn
 * into a Frame that owns the pixels, and either compares raw codes or lifts one channel into a
 * SimGreyImage with greyOf() and holds a shift, sharpness or correlation from SimImageMeasure
 * against a limit. One specimen and one renderer serve the whole run; fresh ones are made only
 * where the seed itself is under test. A slot ending in _data fills the table for the test of the
 * same name, which QtTest then runs once per row.
 */
#include "SimCameraRenderer.h"

#include "support/SimImageMeasure.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Shared by the fixture's specimen and the second specimen in seedDecidesTheImage(), which must
// match it; kSeed + 1 gives the differing one there.
constexpr quint64 kSeed = 4711;

// Puts exactly one LED in the list, otherwise at its defaults. lightScalesBrightness() writes to
// leds[0], so the list must not become empty.
SimStageSnapshot stageAt(double xUm, double yUm, double zUm = 0.0)
{
    SimStageSnapshot stage;
    stage.xUm = xUm;
    stage.yUm = yUm;
    stage.zUm = zUm;
    stage.illumination.leds = {SimLed()};
    return stage;
}

// Leaves everything but the scale at the defaults, so a test states just the settings it depends
// on.
SimCameraSettings plainSettings(double umPerPixel)
{
    SimCameraSettings settings;
    settings.umPerPixel = umPerPixel;
    return settings;
}

// A frame with its memory and the buffer description the renderer writes through.
struct Frame
{
    // The byte count is rounded up to whole quint16 elements with one to spare. For 97 x 61
    // pixels, 3 channels, 8 bits and 7 bytes of padding, a row takes 298 bytes and the frame
    // 18178, stored in 9090 elements or 18180 bytes.
    Frame(int width, int height, int channels, int bits, int paddingBytes = 0)
        : rowStep(qsizetype(width) * channels * (bits / 8) + paddingBytes),
          // quint16 storage keeps 16-bit rows aligned.
          memory(std::size_t(rowStep * height + 1) / 2 + 1, 0)
    {
        // The description points into this object's own vector. Moving a Frame keeps that valid,
        // because a moved vector hands over its allocation; a copy's buffer would still point at
        // the memory of the Frame it was copied from.
        buffer = {memory.data(), width, height, rowStep, channels, bits};
    }

    uchar* bytes() { return reinterpret_cast<uchar*>(memory.data()); }
    const uchar* bytes() const { return reinterpret_cast<const uchar*>(memory.data()); }
    // Returns the raw code, 0 to 255 or 0 to 65535 by depth, not a fraction of full scale.
    double value(int x, int y, int channel) const
    {
        // The row is found in bytes, as padding need not be a whole number of pixels; the index
        // within it counts samples. Reading 16-bit samples this way needs an even rowStep, so the
        // padding of a 16-bit frame must be even too.
        const uchar* row = bytes() + qsizetype(y) * rowStep;
        const int index = x * buffer.channels + channel;
        return buffer.bitsPerChannel == 8 ? row[index] : reinterpret_cast<const quint16*>(row)[index];
    }
    // Compares all the memory, row padding and spare element included, but not the geometry. It is
    // meant for frames of the same size and format.
    bool operator==(const Frame& other) const { return memory == other.memory; }

    // Must stay declared ahead of memory and buffer: members are initialised in declaration order,
    // and both the vector's size and the description are worked out from rowStep.
    qsizetype rowStep;
    std::vector<quint16> memory;
    SimFrameBuffer buffer;
};

// Copies one channel without its row padding, keeping the codes unscaled. Channel 0 is the whole
// picture for a one-channel frame but only red for a colour one.
SimGreyImage greyOf(const Frame& frame, int channel = 0)
{
    SimGreyImage image{frame.buffer.width, frame.buffer.height, {}};
    image.values.reserve(std::size_t(image.width) * image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.values.push_back(frame.value(x, y, channel));
    return image;
}

} // namespace

class TestSimCameraRenderer : public QObject
{
    Q_OBJECT

private:
    // Must stay declared before m_renderer, whose initialiser takes this pointer.
    std::shared_ptr<SimVirtualSpecimen> m_specimen = std::make_shared<SimVirtualSpecimen>(kSeed);
    SimCameraRenderer m_renderer{m_specimen};

    // A failed render is only logged, because QVERIFY returns without a value and so cannot be
    // used in a function that returns a Frame. The caller then gets whatever is in the buffer,
    // zeros if nothing was written, so a test that needs the status itself calls m_renderer
    // directly.
    Frame render(const SimCameraSettings& settings, const SimStageSnapshot& stage, int size, int channels = 1,
                 int bits = 16, quint64 frameNumber = 1)
    {
        Frame frame(size, size, channels, bits);
        const ZuAppStatus status = m_renderer.render(settings, stage, frameNumber, frame.buffer);
        if (!status.isOk())
            qWarning("%s", qPrintable(status.fullStatusMsg()));
        return frame;
    }

    // Measurements use 16-bit single-channel frames, whose fine steps keep rounding from
    // disturbing sub-pixel shifts and small gradients.
    SimGreyImage grey(const SimCameraSettings& settings, const SimStageSnapshot& stage, int size)
    {
        return greyOf(render(settings, stage, size));
    }

private slots:
    void seedDecidesTheImage()
    {
        SimCameraSettings settings = plainSettings(0.4);
        settings.noiseStdDev = 0.02;
        const SimStageSnapshot stage = stageAt(-1234.5, 987.25);
        const Frame first = render(settings, stage, 128, 3, 8, 7);

        // Another renderer over another specimen object of the same seed: same frame, noise included.
        SimCameraRenderer sameSeed(std::make_shared<SimVirtualSpecimen>(kSeed));
        // Has the same size, depth and padding as the first frame, so that operator== compares
        // like with like.
        Frame again(128, 128, 3, 8);
        QVERIFY(sameSeed.render(settings, stage, 7, again.buffer).isOk());
        QVERIFY(first == again);

        // Another frame number changes the noise only, by about its standard deviation.
        const SimGreyImage a = greyOf(first, 1);
        const SimGreyImage b = greyOf(render(settings, stage, 128, 3, 8, 8), 1);
        double sumSquares = 0.0;
        for (std::size_t i = 0; i < a.values.size(); ++i)
            sumSquares += (a.values[i] - b.values[i]) * (a.values[i] - b.values[i]);
        // The difference of two independent noise fields has twice the variance of one, hence the
        // division by 2 before the root. A deviation of 0.02 is 5.1 codes at 8 bits, and the 15
        // percent tolerance accepts about 4.3 to 5.9.
        const double noiseCodes = std::sqrt(sumSquares / a.values.size() / 2.0);
        QVERIFY2(std::abs(noiseCodes - 0.02 * 255.0) < 0.15 * 0.02 * 255.0, qPrintable(QString::number(noiseCodes)));

        // Another seed is another specimen.
        SimCameraRenderer otherSeed(std::make_shared<SimVirtualSpecimen>(kSeed + 1));
        Frame other(128, 128, 3, 8);
        QVERIFY(otherSeed.render(settings, stage, 7, other.buffer).isOk());
        const double correlation = SimImageMeasure::correlationAt(greyOf(first, 1), greyOf(other, 1), 0, 0);
        QVERIFY2(correlation < 0.3, qPrintable(QString::number(correlation)));
    }

    void stageMoveShiftsTheImage_data()
    {
        // The largest expected shift is 100 pixels. Rows should stay well below 128, half the
        // 256-pixel field, since a cyclic phase correlation cannot tell a longer shift from a
        // shorter one in the opposite direction.
        QTest::addColumn<double>("umPerPixel");
        QTest::addColumn<QPointF>("startUm");
        QTest::addColumn<QPointF>("moveUm");
        QTest::newRow("whole pixels in x") << 0.5 << QPointF(100.0, 200.0) << QPointF(5.0, 0.0);
        QTest::newRow("fraction in y") << 0.5 << QPointF(100.0, 200.0) << QPointF(0.0, -3.3);
        QTest::newRow("both, odd scale") << 0.37 << QPointF(-20.3, 7.9) << QPointF(1.7, 2.9);
        QTest::newRow("below one pixel") << 0.2 << QPointF(3000.0, -4000.0) << QPointF(0.1, -0.05);
        // Both coordinates change sign on the way, x from -30 to 31.5 and y from -12 to 12.25, so
        // a rounding rule that differs for negative positions would show.
        QTest::newRow("across the origin") << 1.0 << QPointF(-30.0, -12.0) << QPointF(61.5, 24.25);
        QTest::newRow("low magnification") << 10.0 << QPointF(12000.0, 8000.0) << QPointF(250.0, -130.0);
        QTest::newRow("third pixels") << 3.0 << QPointF(-7000.0, 250.0) << QPointF(40.0, 40.0);
        QTest::newRow("large move") << 1.0 << QPointF(500.0, 500.0) << QPointF(-100.0, 75.5);
        QTest::newRow("near the edge of the specimen") << 0.8 << QPointF(49500.0, -49500.0) << QPointF(-12.2, 6.6);
    }

    void stageMoveShiftsTheImage()
    {
        QFETCH(double, umPerPixel);
        QFETCH(QPointF, startUm);
        QFETCH(QPointF, moveUm);
        const SimCameraSettings settings = plainSettings(umPerPixel);
        // The side of 256 meets contentShift()'s demand for equal powers of two.
        const SimGreyImage before = grey(settings, stageAt(startUm.x(), startUm.y()), 256);
        const SimGreyImage after = grey(settings, stageAt(startUm.x() + moveUm.x(), startUm.y() + moveUm.y()), 256);
        // The stage position is the field centre: moving it right slides the content left.
        const QPointF expected = -moveUm / umPerPixel;
        const QPointF measured = SimImageMeasure::contentShift(before, after);
        const QString report = QStringLiteral("expected (%1, %2) px, measured (%3, %4) px")
                                   .arg(expected.x())
                                   .arg(expected.y())
                                   .arg(measured.x())
                                   .arg(measured.y());
        // A quarter of a pixel is tight enough to catch a renderer that snaps to whole pixels: the
        // row below one pixel expects -0.5 in x, so a measured 0 would fail.
        QVERIFY2(std::abs(measured.x() - expected.x()) < 0.25 && std::abs(measured.y() - expected.y()) < 0.25,
                 qPrintable(report));
    }

    void defocusBlursMoreWithDistance()
    {
        // The expected blur in pixels is |Z - focus| * 0.1 / 0.25. An offset of 5 um thus gives
        // 0.5 um of blur, or 2 pixels.
        SimCameraSettings settings = plainSettings(0.25);
        settings.focusZUm = 100.0;
        settings.defocusBlurUmPerUmZ = 0.1;
        const double focusZUm = settings.focusZUm;
        const SimGreyImage sharp = grey(settings, stageAt(321.0, -654.0, focusZUm), 256);
        // Holds the energy of the preceding, smaller offset, starting with the sharp image, so the
        // offsets in the loop must stay in ascending order.
        double previous = SimImageMeasure::gradientEnergy(sharp);
        // Blur of 0.4 (left sharp), 0.8, 2, 4, 8 and 16 pixels: every way the renderer forms blur.
        for (double offsetUm : {1.0, 2.0, 5.0, 10.0, 20.0, 40.0}) {
            const SimGreyImage above = grey(settings, stageAt(321.0, -654.0, focusZUm + offsetUm), 256);
            const SimGreyImage below = grey(settings, stageAt(321.0, -654.0, focusZUm - offsetUm), 256);
            // Exact equality is asked for, not a tolerance: both sides of focus must yield
            // identical codes.
            QVERIFY2(above.values == below.values, "blur depends on |Z - focus| only");
            const double energy = SimImageMeasure::gradientEnergy(above);
            // Equality is allowed because the smallest offset leaves the image sharp. Only from 5
            // um, a blur of 2 pixels, must each step cut the energy by at least 30 percent.
            QVERIFY2(energy <= previous,
                     qPrintable(QStringLiteral("%1 um: %2 after %3").arg(offsetUm).arg(energy).arg(previous)));
            if (offsetUm >= 5.0)
                QVERIFY2(energy < 0.7 * previous,
                         qPrintable(QStringLiteral("%1 um: %2 after %3").arg(offsetUm).arg(energy).arg(previous)));
            // Blur spreads light; it neither adds nor removes it.
            QVERIFY2(std::abs(SimImageMeasure::mean(above) / SimImageMeasure::mean(sharp) - 1.0) < 0.03,
                     qPrintable(QString::number(offsetUm)));
            // The blurred field is still the same field.
            QVERIFY(SimImageMeasure::correlationAt(sharp, above, 0, 0) > 0.3);
            previous = energy;
        }
        // Stricter than the loop taken alone: four steps at a factor of 0.7 would still leave
        // about 24 percent of the sharp energy, whereas under 5 percent is required at 16 pixels
        // of blur.
        QVERIFY(previous < 0.05 * SimImageMeasure::gradientEnergy(sharp));

        // A focus drive a metre off gives a plain field.
        const SimGreyImage lost = grey(settings, stageAt(321.0, -654.0, 1.0e6), 256);
        // By the same formula the blur here is about 400,000 pixels, far wider than the field, so
        // practically no structure may remain.
        QVERIFY(SimImageMeasure::gradientEnergy(lost) < 0.001 * SimImageMeasure::gradientEnergy(sharp));
    }

    void specimenDoesNotRepeat_data()
    {
        QTest::addColumn<double>("umPerPixel");
        QTest::newRow("high magnification") << 0.3;
        QTest::newRow("medium magnification") << 2.0;
        QTest::newRow("overview") << 25.0;
    }

    void specimenDoesNotRepeat()
    {
        QFETCH(double, umPerPixel);
        const SimGreyImage image = grey(plainSettings(umPerPixel), stageAt(2500.0, -3700.0), 512);
        // Cells correlate with themselves across their own width (a rim meets the opposite rim), which
        // stays well below what a repeating pattern gives.
        const double secondary = SimImageMeasure::secondaryAutocorrelationPeak(image, 160, 16.0);
        // Half is the dividing line between a cell matching its own rim and a pattern that
        // returns; the control below must exceed 0.9 with the same measure and parameters, which
        // shows that a low value here means something.
        QVERIFY2(secondary < 0.5, qPrintable(QString::number(secondary)));

        // The measure does see repetition: the same image made of one 100-pixel square repeated.
        SimGreyImage repeated = image;
        // The 100-pixel period must stay below the 160-pixel search limit, or the control's repeat
        // would lie out of reach. The 512-pixel side holds five whole periods.
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                repeated.values[std::size_t(y) * image.width + x] = image.at(x % 100, y % 100);
        QVERIFY(SimImageMeasure::secondaryAutocorrelationPeak(repeated, 160, 16.0) > 0.9);
    }

    void distantFieldsDiffer_data()
    {
        // The offsets come to at least 2048 pixels, eight field widths (32768 um at 16 um per
        // pixel), so the two fields never overlap and a high correlation can only mean repeated
        // content.
        QTest::addColumn<double>("umPerPixel");
        QTest::addColumn<QPointF>("offsetUm");
        QTest::newRow("32 tiles of level 2 away") << 0.5 << QPointF(32 * 128.0, 0.0);
        QTest::newRow("8192 um down") << 1.0 << QPointF(0.0, 8192.0);
        QTest::newRow("16384 um diagonally") << 1.0 << QPointF(16384.0, -16384.0);
        QTest::newRow("32768 um at the overview") << 16.0 << QPointF(-32768.0, 0.0);
    }

    void distantFieldsDiffer()
    {
        QFETCH(double, umPerPixel);
        QFETCH(QPointF, offsetUm);
        const SimCameraSettings settings = plainSettings(umPerPixel);
        const QPointF start(8000.0, 9000.0);
        const SimGreyImage here = grey(settings, stageAt(start.x(), start.y()), 256);
        const SimGreyImage there = grey(settings, stageAt(start.x() + offsetUm.x(), start.y() + offsetUm.y()), 256);
        // Searches all cyclic displacements, so copied content would be found even if it did not
        // land on the same pixels.
        const double best = SimImageMeasure::bestCrossCorrelation(here, there);
        QVERIFY2(best < 0.35, qPrintable(QString::number(best)));
        // A field that overlaps this one is found.
        const SimGreyImage near =
            grey(settings, stageAt(start.x() + 40 * umPerPixel, start.y() - 25 * umPerPixel), 256);
        // Shifts of 40 and 25 pixels leave 216 x 231 of the 256 x 256 pixels in common, about 76
        // percent. The peak therefore falls short of 1, and 0.6 leaves room for the part that
        // differs.
        QVERIFY(SimImageMeasure::bestCrossCorrelation(here, near) > 0.6);
    }

    void zoomShowsTheSameSpecimen_data()
    {
        QTest::addColumn<double>("umPerPixel");
        QTest::newRow("across a level change") << 0.7;
        QTest::newRow("within a level") << 1.0;
        QTest::newRow("cells turning into texels") << 12.0;
        QTest::newRow("overview levels") << 60.0;
    }

    void zoomShowsTheSameSpecimen()
    {
        // A field at twice the scale, reduced by two, looks like the field at the coarser scale.
        QFETCH(double, umPerPixel);
        const SimGreyImage fine = grey(plainSettings(umPerPixel), stageAt(-600.0, 1500.0), 256);
        const SimGreyImage coarse = grey(plainSettings(2.0 * umPerPixel), stageAt(-600.0, 1500.0), 256);
        // Both fields have the same centre, and the coarse one covers twice the width. Its middle
        // 128 pixels therefore show what the whole fine field shows: at 0.7 um per pixel, 256 *
        // 0.7 and 128 * 1.4 are both 179.2 um.
        SimGreyImage reduced{128, 128, std::vector<double>(128 * 128)};
        SimGreyImage middle{128, 128, std::vector<double>(128 * 128)};
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                // Averaging each 2 x 2 block turns the fine field into pixels of the coarse size;
                // the offset of 64 below cuts the matching middle out of the coarse field.
                reduced.values[std::size_t(y) * 128 + x] = (fine.at(2 * x, 2 * y) + fine.at(2 * x + 1, 2 * y)
                                                            + fine.at(2 * x, 2 * y + 1) + fine.at(2 * x + 1, 2 * y + 1))
                                                           / 4.0;
                middle.values[std::size_t(y) * 128 + x] = coarse.at(64 + x, 64 + y);
            }
        // Compared at zero displacement only, so a zoom that also moved the specimen would lower
        // the result.
        const double correlation = SimImageMeasure::correlationAt(reduced, middle, 0, 0);
        QVERIFY2(correlation > 0.8, qPrintable(QString::number(correlation)));
        QVERIFY(std::abs(SimImageMeasure::mean(reduced) / SimImageMeasure::mean(middle) - 1.0) < 0.03);
    }

    void depthsAndGreyAgree()
    {
        // Gamma, vignetting and colour balance are all set away from neutral, so the formats must
        // agree after the full processing and not just for plain values.
        SimCameraSettings settings = plainSettings(0.6);
        settings.gamma = 0.7;
        settings.vignetting = 0.3;
        settings.colorBalance = {1.1, 0.9, 1.0};
        settings.exposureMs = 8.0;
        const SimStageSnapshot stage = stageAt(777.0, -333.0);
        // Unequal odd sides, neither a multiple of a power of two, bring out swapped dimensions
        // and mistakes in handling the end of a row.
        const int width = 97;
        const int height = 61;
        // Odd paddings at the row ends, filled with a guard the renderer must leave alone.
        Frame rgb8(width, height, 3, 8, 7);
        // The 16-bit frames take even paddings, since an odd one would misalign every second row.
        Frame rgb16(width, height, 3, 16, 6);
        Frame grey8(width, height, 1, 8, 5);
        Frame grey16(width, height, 1, 16, 2);
        Frame mono8(width, height, 3, 8, 3);
        // Fills the pixels as well as the padding; the renders below overwrite the pixels, and
        // what lies past them in each row must keep the guard value.
        for (Frame* frame : {&rgb8, &rgb16, &grey8, &grey16, &mono8})
            std::memset(frame->bytes(), 0xa5, frame->memory.size() * sizeof(quint16));
        QVERIFY(m_renderer.render(settings, stage, 1, rgb8.buffer).isOk());
        QVERIFY(m_renderer.render(settings, stage, 1, rgb16.buffer).isOk());
        QVERIFY(m_renderer.render(settings, stage, 1, grey8.buffer).isOk());
        QVERIFY(m_renderer.render(settings, stage, 1, grey16.buffer).isOk());
        SimCameraSettings monochrome = settings;
        monochrome.monochrome = true;
        QVERIFY(m_renderer.render(monochrome, stage, 1, mono8.buffer).isOk());

        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // 65535 / 255 is 257, which brings 16-bit codes to the 8-bit scale. Rounding to 8
                // bits may differ by 0.5 and rounding to 16 bits by about 0.002, hence 0.51.
                for (int c = 0; c < 3; ++c)
                    QVERIFY(std::abs(rgb16.value(x, y, c) / 257.0 - rgb8.value(x, y, c)) <= 0.51);
                // The weights add up to 1, so rounding in the three channels shifts the sum by at
                // most half a code. The grey frame's own rounding adds another half, which gives
                // the tolerance of 1.0.
                const double luma =
                    0.299 * rgb16.value(x, y, 0) + 0.587 * rgb16.value(x, y, 1) + 0.114 * rgb16.value(x, y, 2);
                QVERIFY(std::abs(grey16.value(x, y, 0) - luma) <= 1.0);
                QVERIFY(std::abs(grey16.value(x, y, 0) / 257.0 - grey8.value(x, y, 0)) <= 0.51);
                for (int c = 0; c < 3; ++c)
                    QCOMPARE(mono8.value(x, y, c), grey8.value(x, y, 0));
            }
            for (Frame* frame : {&rgb8, &rgb16, &grey8, &grey16, &mono8}) {
                // Bytes of a row that carry samples. For rgb16 that is 97 * 3 * 2 = 582 of a
                // 588-byte step, so bytes 582 to 587 must still hold the guard.
                const qsizetype used = qsizetype(width) * frame->buffer.channels * frame->buffer.bitsPerChannel / 8;
                const uchar* row = frame->bytes() + y * frame->rowStep;
                for (qsizetype i = used; i < frame->rowStep; ++i)
                    QCOMPARE(int(row[i]), 0xa5);
            }
        }
    }

    void lightScalesBrightness_data()
    {
        // Factors are relative to the 4 ms reference frame, and -1 marks a row whose expectation
        // is a square root instead. A factor of 2 can hold only while the reference stays below
        // about half of full scale, as brighter pixels would clip.
        QTest::addColumn<double>("exposureMs");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("intensity");
        QTest::addColumn<bool>("ledOn");
        QTest::addColumn<double>("redBalance");
        QTest::addColumn<double>("gamma");
        QTest::addColumn<double>("redFactor");
        QTest::addColumn<double>("greenFactor");
        QTest::newRow("reference") << 4.0 << 1.0 << 1.0 << true << 1.0 << 1.0 << 1.0 << 1.0;
        QTest::newRow("twice the exposure") << 8.0 << 1.0 << 1.0 << true << 1.0 << 1.0 << 2.0 << 2.0;
        QTest::newRow("gain 2") << 4.0 << 2.0 << 1.0 << true << 1.0 << 1.0 << 2.0 << 2.0;
        QTest::newRow("half the light") << 4.0 << 1.0 << 0.5 << true << 1.0 << 1.0 << 0.5 << 0.5;
        QTest::newRow("light off") << 4.0 << 1.0 << 1.0 << false << 1.0 << 1.0 << 0.0 << 0.0;
        QTest::newRow("no red") << 4.0 << 1.0 << 1.0 << true << 0.0 << 1.0 << 0.0 << 1.0;
        // Per pixel sqrt(v): only the means of the encoded reference can say what to expect.
        QTest::newRow("gamma 2") << 4.0 << 1.0 << 1.0 << true << 1.0 << 2.0 << -1.0 << -1.0;
    }

    void lightScalesBrightness()
    {
        QFETCH(double, exposureMs);
        QFETCH(double, gain);
        QFETCH(double, intensity);
        QFETCH(bool, ledOn);
        QFETCH(double, redBalance);
        QFETCH(double, gamma);
        QFETCH(double, redFactor);
        QFETCH(double, greenFactor);
        const SimStageSnapshot reference = stageAt(-2222.0, 4444.0);
        const SimCameraSettings referenceSettings = [] {
            SimCameraSettings settings = plainSettings(0.8);
            settings.exposureMs = 4.0;
            return settings;
        }();
        // Rendered anew for each row, as the expected sums are computed from its pixels.
        const Frame base = render(referenceSettings, reference, 64, 3, 16);

        SimCameraSettings settings = referenceSettings;
        settings.exposureMs = exposureMs;
        settings.gain = gain;
        settings.gamma = gamma;
        settings.colorBalance[0] = redBalance;
        SimStageSnapshot stage = reference;
        stage.illumination.leds[0].intensity = intensity;
        stage.illumination.leds[0].on = ledOn;
        const Frame frame = render(settings, stage, 64, 3, 16);

        // Only red and green are checked, the two channels the table has factors for. Red alone
        // gets a changed balance, so green shows that the balance does not leak into other
        // channels.
        for (int c = 0; c < 2; ++c) {
            double expected = 0.0;
            double measured = 0.0;
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x) {
                    const double linear = base.value(x, y, c) / 65535.0;
                    const double factor = c == 0 ? redFactor : greenFactor;
                    // The root has to be taken pixel by pixel, because the mean of roots is not
                    // the root of the mean. A linear value of 0.25 is expected to be encoded as
                    // 0.5.
                    expected += factor >= 0.0 ? 65535.0 * factor * linear : 65535.0 * std::sqrt(linear);
                    measured += frame.value(x, y, c);
                }
            // The tolerance is 1 percent of the expected sum, with a floor for dark rows. Where 0
            // is expected, the floor still allows a mean of about 6.5 codes out of 65535.
            QVERIFY2(std::abs(measured - expected) <= 0.01 * std::max(expected, 65535.0 * 64 * 64 * 0.01),
                     qPrintable(QStringLiteral("channel %1: %2 for %3").arg(c).arg(measured).arg(expected)));
        }
    }

    void brightnessSaturates()
    {
        SimCameraSettings settings = plainSettings(0.8);
        settings.exposureMs = 4.0;
        const SimStageSnapshot stage = stageAt(-2222.0, 4444.0);
        const Frame base = render(settings, stage, 64, 3, 8);
        settings.exposureMs = 40.0;
        const Frame bright = render(settings, stage, 64, 3, 8);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                for (int c = 0; c < 3; ++c) {
                    // Forty ms is ten times the base exposure, so a base code of 20 should become
                    // 200 while 30 would reach 300 and must stop at 255. A wrap-around instead of
                    // clipping would show here, since pixels are compared one by one.
                    const double expected = std::min(255.0, 10.0 * base.value(x, y, c));
                    // The base frame's rounding, ten times over.
                    QVERIFY(std::abs(bright.value(x, y, c) - expected) <= 5.0);
                }
    }

    void invalidRequestsLeaveTheBufferAlone_data()
    {
        // Each row spoils one property of an otherwise usable request, so a rejection can be
        // traced to that property. A new row should keep to this.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("rowStepChange");
        QTest::addColumn<int>("dataOffset");
        QTest::addColumn<double>("umPerPixel");
        QTest::addColumn<double>("gamma");
        QTest::addColumn<double>("stageX");
        QTest::newRow("no width") << 0 << 3 << 8 << 0 << 0 << 1.0 << 1.0 << 0.0;
        QTest::newRow("too wide") << SimCameraRenderer::kMaxSidePx + 1 << 1 << 8 << 0 << 0 << 1.0 << 1.0 << 0.0;
        QTest::newRow("two channels") << 16 << 2 << 8 << 0 << 0 << 1.0 << 1.0 << 0.0;
        QTest::newRow("twelve bits") << 16 << 1 << 12 << 0 << 0 << 1.0 << 1.0 << 0.0;
        // The -1 acts as a flag: the test body replaces the step with one byte less than an 8-bit
        // row needs.
        QTest::newRow("row step too small") << 16 << 3 << 8 << -1 << 0 << 1.0 << 1.0 << 0.0;
        QTest::newRow("odd 16-bit address") << 16 << 1 << 16 << 0 << 1 << 1.0 << 1.0 << 0.0;
        QTest::newRow("no scale") << 16 << 3 << 8 << 0 << 0 << 0.0 << 1.0 << 0.0;
        QTest::newRow("scale not a number") << 16 << 3 << 8 << 0 << 0 << std::nan("") << 1.0 << 0.0;
        QTest::newRow("gamma zero") << 16 << 3 << 8 << 0 << 0 << 1.0 << 0.0 << 0.0;
        QTest::newRow("stage far outside") << 16 << 3 << 8 << 0 << 0 << 1.0 << 1.0 << 1.0e12;
    }

    void invalidRequestsLeaveTheBufferAlone()
    {
        QFETCH(int, width);
        QFETCH(int, channels);
        QFETCH(int, bits);
        QFETCH(int, rowStepChange);
        QFETCH(int, dataOffset);
        QFETCH(double, umPerPixel);
        QFETCH(double, gamma);
        QFETCH(double, stageX);
        // Larger than the 8 rows of 96 bytes described below, so the final check also covers bytes
        // beyond the described image.
        std::vector<uchar> memory(4096, 0x3c);
        // The usual step of 96 bytes fits 16 pixels of three 16-bit channels and so suffices for
        // the other 16-pixel formats. With a negative rowStepChange it becomes 16 * 3 - 1 = 47,
        // since 95 would still be enough for an 8-bit row.
        SimFrameBuffer buffer{
            memory.data() + dataOffset, width, 8, qsizetype(16) * 3 * 2 + rowStepChange, channels, bits};
        if (rowStepChange < 0)
            buffer.rowStepBytes = qsizetype(width) * channels - 1;
        SimCameraSettings settings = plainSettings(umPerPixel);
        settings.gamma = gamma;
        const ZuAppStatus status = m_renderer.render(settings, stageAt(stageX, 0.0), 1, buffer);
        QVERIFY(status.isError());
        // The source shows that render() itself turned the request down, rather than passing on an
        // error from elsewhere.
        QCOMPARE(status.getSource(), QStringLiteral("SimCameraRenderer::render"));
        // The request has to be checked in full before the first write; a renderer that noticed
        // the problem midway would leave changed bytes behind.
        QVERIFY(std::all_of(memory.begin(), memory.end(), [](uchar value) { return value == 0x3c; }));
    }
};

// Runs on a QCoreApplication without a window system, which is enough because frames are plain
// memory. The moc include below is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestSimCameraRenderer)
#include "tst_SimCameraRenderer.moc"
