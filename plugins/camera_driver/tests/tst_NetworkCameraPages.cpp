// The network camera's pages against the camera server program serving the simulated microscope
// on 127.0.0.1: what the operator sets on them shows in the live image.
#include "DvGroupSettings.h"
#include "DvServerProcess.h"
#include "TaDeviceSetManager.h"
#include "TestMainWindow.h"
#include "TestProfile.h"
#include "ZuDeviceDirector.h"
#include "ZuGsEditor.h"
#include "ZuGsManipulator.h"
#include "ZuImage.h"
#include "ZuPhotoDevice.h"
#include "ZuPhotoDeviceDriver.h"
#include "ZuSignalCenter.h"

#include <QAbstractButton>
#include <QGraphicsSceneMouseEvent>
#include <QPointer>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using Cam = ZuPhotoDeviceDriver;
// Names both the photo device that the director must find and the device set that initTestCase
// then activates.
const QString kDeviceName = QStringLiteral("NetworkCam:127.0.0.1");
// As long as a busy computer may take to find the camera or show its frames: a passing test never
// waits it out.
constexpr int kCameraMs = 60000;
// Bounds each wait for a change to show, both the polling in the test functions and the wait for
// new frames inside freshStats.
constexpr int kSettleMs = 60000;
// The side of the background square looked for, and its step.
constexpr int kBlock = 24;
// Gamma slider positions: about 0.32, and 1.0.
constexpr int kLowGammaPosition = 30;
// The first test function puts the slider back here, so that the next one does not start with a
// darkened image.
constexpr int kGammaOnePosition = 76;

// All values are on a scale of 0 to 1. An area without pixels leaves them at zero.
struct Stats
{
    // Red, green and blue, in that order.
    std::array<double, 3> mean{0.0, 0.0, 0.0};
    double greySpread = 0.0;   // standard deviation of the grey values
    // Pure red (1, 0, 0) has grey 1/3 and channel distances 2/3, 1/3 and 1/3, which gives 4/9.
    double colourSpread = 0.0; // mean distance of a pixel's channels from its grey
};

TaDeviceSetManager* manager()
{
    return TaDeviceSetManager::getInstance();
}

Stats statsOf(const QImage& image, const QRect& area)
{
    Stats stats;
    double sum = 0.0;
    double squares = 0.0;
    double colour = 0.0;
    // An area reaching past the image counts only with its part inside, so pixel() is not asked
    // for a point outside.
    const QRect inside = area & image.rect();
    // At least 1, so that an empty area divides by one and yields zeros.
    const double count = std::max(1, inside.width() * inside.height());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb rgb = image.pixel(x, y);
            const double channels[3] = {qRed(rgb) / 255.0, qGreen(rgb) / 255.0, qBlue(rgb) / 255.0};
            const double grey = (channels[0] + channels[1] + channels[2]) / 3.0;
            for (int c = 0; c < 3; ++c) {
                stats.mean[c] += channels[c] / count;
                colour += std::abs(channels[c] - grey) / (3.0 * count);
            }
            sum += grey;
            squares += grey * grey;
        }
    }
    stats.colourSpread = colour;
    // The mean of the squares less the square of the mean. Half the pixels at 0.2 and half at 0.6
    // give 0.2 - 0.16 = 0.04, a spread of 0.2. In a plain area rounding can push the difference
    // just below zero, where the root would be NaN, hence the floor.
    stats.greySpread = std::sqrt(std::max(0.0, squares / count - (sum / count) * (sum / count)));
    return stats;
}

// How far the channel means lie apart, relative to the brightest: 0.8, 0.7 and 0.6 give 0.25.
// Being a ratio, it stays the same when the area only gets brighter or darker. The floor on the
// divisor makes a black area read 0.
double channelSpread(const Stats& stats)
{
    const double high = std::max({stats.mean[0], stats.mean[1], stats.mean[2]});
    const double low = std::min({stats.mean[0], stats.mean[1], stats.mean[2]});
    return (high - low) / std::max(high, 1e-6);
}

} // namespace

// The test functions run in the order of their declaration and share one server, one live view and
// one pair of pages, so a setting that one leaves behind is there for the next.
class TestNetworkCameraPages : public QObject
{
    Q_OBJECT

private:
    TestProfile m_profile;
    QTemporaryDir m_pluginFolder;
    DvServerProcess m_server{QStringLiteral(ORVANTA_SERVER)};
    std::unique_ptr<TestMainWindow> m_window;
    std::unique_ptr<QWidget> m_colorPage;
    std::unique_ptr<QWidget> m_exposurePage;
    QImage m_frame;
    // Grows with each live frame stored in m_frame; freshStats tells new frames from old ones by
    // it.
    int m_frames = 0;

    // The statistics of an area of a frame that arrived after every change so far.
    Stats freshStats(const QRect& area)
    {
        // Three more frames rather than one, which leaves room for frames already under way when a
        // setting changed. The wait runs the event loop, through which m_frame is replaced. If the
        // frames do not come in time, the result is a zeroed Stats.
        const int seen = m_frames;
        if (!QTest::qWaitFor([&] { return m_frames >= seen + 3; }, kSettleMs))
            return Stats();
        return statsOf(m_frame, area);
    }
    QRect wholeFrame() const { return m_frame.rect(); }

    // The brightest, plainest square of the frame: the specimen's background.
    QRect backgroundSquare() const
    {
        QRect best;
        double bestScore = -1.0;
        // Blocks at the frame's border are left out. A frame must be more than 72 pixels wide and
        // high to have any candidate; otherwise the result is an invalid rectangle, which the
        // caller checks.
        for (int y = kBlock; y + 2 * kBlock < m_frame.height(); y += kBlock) {
            for (int x = kBlock; x + 2 * kBlock < m_frame.width(); x += kBlock) {
                const QRect block(x, y, kBlock, kBlock);
                const Stats stats = statsOf(m_frame, block);
                // The spread weighs ten times, so plainness beats a little brightness: means of
                // 0.8 with a spread of 0.01 score 2.3, means of 0.9 with a spread of 0.06 only
                // 2.1.
                const double score = (stats.mean[0] + stats.mean[1] + stats.mean[2]) - 10.0 * stats.greySpread;
                if (score > bestScore) {
                    bestScore = score;
                    best = block;
                }
            }
        }
        return best;
    }
    template <typename T>
    T* control(QWidget* page, const char* name)
    {
        // Searches the page's whole widget tree; null when no child has both this type and this
        // object name.
        return page->findChild<T*>(QString::fromLatin1(name));
    }
    // Sets a slider as the operator would.
    void moveSlider(QWidget* page, const char* name, int position)
    {
        auto* slider = control<QSlider>(page, name);
        QVERIFY2(slider, name);
        slider->setValue(position);
    }
    // A pipette button, then a release over the area's centre.
    void pipetteOver(const char* button, const QRect& area)
    {
        auto* pipetteButton = control<QAbstractButton>(m_exposurePage.get(), button);
        QVERIFY2(pipetteButton && pipetteButton->isEnabled(), button);
        // The click makes the pipette the editor's active manipulator, which is fetched next.
        pipetteButton->click();
        ZuGsManipulator* pipette = ZuGsEditor::getInstance()->getActiveManipulator();
        QVERIFY(pipette);
        QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
        // The position is in pixels of m_frame. The event goes straight to the manipulator, so no
        // view translates it.
        release.setPos(QPointF(area.center()));
        pipette->mouseReleaseEvent(&release);
        // One release uses the pipette up: the button pops out and no manipulator stays active, so
        // the next pipette starts from a clean state.
        QVERIFY(!pipetteButton->isChecked());
        QCOMPARE(ZuGsEditor::getInstance()->getActiveManipulator(), nullptr);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_profile.isValid() && m_pluginFolder.isValid() && m_server.isValid());
        m_profile.renew();
        QVERIFY(QFile::copy(QStringLiteral(PICTAVO_PLUGIN_FILE), m_pluginFolder.filePath(QStringLiteral("libPictavo.so"))));
        // The folder, the network and the server are all in place before createPhotoDevices starts
        // looking for cameras.
        qputenv(ZuDeviceDirector::kPluginPathVariable, m_pluginFolder.path().toUtf8());
        DvGroupSettings::setValue(QStringLiteral("NetworkCamera"), QStringLiteral("Network"), QStringLiteral("lo"));
        QVERIFY2(m_server.start(), qPrintable(m_server.failure()));
        m_window = std::make_unique<TestMainWindow>();
        ZuDeviceDirector::setMainWindow(m_window.get(), nullptr);
        emit ZuSignalCenter::getInstance()->signalPluginsLoaded();
        QVERIFY(ZuDeviceDirector::getInstance()->createPhotoDevices().isOk());
        // The camera turns up some time after the call above, and its device set is activated only
        // once it is there.
        QTRY_VERIFY_WITH_TIMEOUT(ZuDeviceDirector::getInstance()->getPhotoDevice(kDeviceName), kCameraMs);
        QVERIFY(manager()->activateDeviceSet(kDeviceName).isOk());
        // Connected before live video starts, so that the count includes its first frames.
        connect(manager(), &TaDeviceSetManager::signalLiveFrameReady, this, [this](ZuImage* frame, qulonglong) {
            m_frame = frame->getQImage().convertToFormat(QImage::Format_RGB888);
            ++m_frames;
        });
        QVERIFY(manager()->startLiveVideo(true).isOk());
        QTRY_VERIFY_WITH_TIMEOUT(m_frames > 3, kCameraMs);
        m_colorPage.reset(manager()->createColorGui());
        m_exposurePage.reset(manager()->createExposureGui());
        QVERIFY(m_colorPage && m_exposurePage);
    }

    void cleanupTestCase()
    {
        // The pages go while the manager that made them still exists, the director forgets the
        // window before it is destroyed, and the server stops last, after the camera's users are
        // gone.
        m_colorPage.reset();
        m_exposurePage.reset();
        TaDeviceSetManager::release();
        ZuDeviceDirector::release();
        ZuDeviceDirector::setMainWindow(nullptr, nullptr);
        m_window.reset();
        m_server.stop();
    }

    // Contrast spreads the grey values, saturation the colours, and a lower gamma darkens.
    void colourPageChangesTheLiveImage()
    {
        const Stats before = freshStats(wholeFrame());
        moveSlider(m_colorPage.get(), "theSLContrast", 90);
        QTRY_VERIFY_WITH_TIMEOUT(freshStats(wholeFrame()).greySpread > 1.2 * before.greySpread, kSettleMs);
        // Back to the middle, so that the saturation is judged without the added contrast.
        moveSlider(m_colorPage.get(), "theSLContrast", 50);
        moveSlider(m_colorPage.get(), "theSLSaturation", 0);
        // The small constant leaves room for a remainder when the specimen has little colour: a
        // spread of 0.05 before must fall below 0.017.
        QTRY_VERIFY_WITH_TIMEOUT(freshStats(wholeFrame()).colourSpread < 0.3 * before.colourSpread + 0.002, kSettleMs);
        moveSlider(m_colorPage.get(), "theSLSaturation", 50);
        moveSlider(m_colorPage.get(), "theSLGamma", kLowGammaPosition);
        QTRY_VERIFY_WITH_TIMEOUT(freshStats(wholeFrame()).mean[1] < 0.8 * before.mean[1], kSettleMs);
        moveSlider(m_colorPage.get(), "theSLGamma", kGammaOnePosition);
    }

    // With the balance off neutral, the grey pipette over the background makes that area neutral;
    // the black pipette then makes it read black.
    void pipettesBalanceTheBackground()
    {
        moveSlider(m_colorPage.get(), "theSL_CR", 80);
        moveSlider(m_colorPage.get(), "theSL_YB", 25);
        QTRY_VERIFY_WITH_TIMEOUT(channelSpread(freshStats(wholeFrame())) > 0.1, kSettleMs);
        // Searched in the last frame freshStats waited for, which already shows the shifted
        // balance.
        const QRect background = backgroundSquare();
        QVERIFY(background.isValid());
        pipetteOver("theTBGrayBalanceExpert", background);
        QTRY_VERIFY_WITH_TIMEOUT(channelSpread(freshStats(background)) < 0.03, kSettleMs);

        pipetteOver("theTBBlackBalance", background);
        // Below 0.03 is under 8 of 255 in the green channel.
        QTRY_VERIFY_WITH_TIMEOUT(freshStats(background).mean[1] < 0.03, kSettleMs);
        control<QAbstractButton>(m_exposurePage.get(), "theTBResetBalanceExpert")->click();
        // Waits until the camera itself reports the black level cleared, so that the next function
        // does not inherit it.
        QTRY_VERIFY_WITH_TIMEOUT(manager()->getCameraParam(Cam::CamParamBlackLevel).toDouble() == 0.0, kSettleMs);
    }

    // In automatic mode the camera's exposure follows the intensity.
    void automaticExposureFollowsTheIntensity()
    {
        control<QAbstractButton>(m_exposurePage.get(), "thePBAuto")->click();
        QTRY_VERIFY_WITH_TIMEOUT(manager()->getCameraParam(Cam::CamParamAutoExposure).toBool(), kSettleMs);
        // Read only once the camera reports automatic mode, so that both comparisons are between
        // automatic exposures.
        const double start = manager()->getCameraParam(Cam::CamParamExposureTime).toDouble();
        moveSlider(m_exposurePage.get(), "theSLIntensity", 10);
        QTRY_VERIFY_WITH_TIMEOUT(manager()->getCameraParam(Cam::CamParamExposureTime).toDouble() < 0.8 * start, kSettleMs);
        // Taken as soon as the exposure has passed the limit, perhaps while it still falls. From a
        // start of 20 it must drop below 16; a reading of 15 must then be exceeded by half, to
        // above 22.5.
        const double low = manager()->getCameraParam(Cam::CamParamExposureTime).toDouble();
        moveSlider(m_exposurePage.get(), "theSLIntensity", 80);
        QTRY_VERIFY_WITH_TIMEOUT(manager()->getCameraParam(Cam::CamParamExposureTime).toDouble() > 1.5 * low, kSettleMs);
    }
};

QTEST_MAIN(TestNetworkCameraPages)
#include "tst_NetworkCameraPages.moc"
