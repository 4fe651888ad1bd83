// The remote stage and illumination drivers against the camera server program serving the
// simulated microscope on 127.0.0.1, with its network camera active: moves reach the server's
// stage, the live frames show the specimen where the stage went, and the illumination darkens
// them.
#include "DvGroupSettings.h"
#include "DvPipelineDriverPlugin.h"
#include "DvPlineCamera.h"
#include "DvServerProcess.h"
#include "PreviewReadyEvent.h"
#include "TaSpecimenCheck.h"
#include "TestProfile.h"
#include "TransferData.h"
#include "ZuImage.h"
#include "ZuLightDriver.h"
#include "ZuLocalPipeline.h"
#include "ZuXYDriver.h"
#include "ZuZDriver.h"

#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

constexpr int kDevice = 1;
constexpr int kDiscoveryPort = 45454;
// As long as a busy computer may take to find the server or to end a move: a passing test never
// waits it out.
constexpr int kFoundMs = 60000;
constexpr int kMoveMs = 60000;
// How long a frame showing a new state of the devices may take on a busy computer.
constexpr int kStateMs = 60000;

// Keeps the newest live frame and counts them.
class LastFrame : public QObject
{
public:
    int count = 0;
    std::unique_ptr<ZuImage> frame;

protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() != ZuEventType::PreviewReady)
            return;
        TransferData* data = static_cast<PreviewReadyEvent*>(event)->takeFrame();
        if (!data)
            return;
        frame.reset(data->takeImage());
        TransferData::discard(data);
        ++count;
    }
};

// The mean of the three channels over a grid of the frame, 0 to 1.
double brightness(const ZuImage& frame)
{
    double sum = 0.0;
    int samples = 0;
    for (int i = 1; i < 16; ++i) {
        for (int j = 1; j < 16; ++j) {
            float red = 0, green = 0, blue = 0;
            if (frame.getDataAt(frame.getSize().width() * i / 16, frame.getSize().height() * j / 16, red, green, blue)) {
                sum += (red + green + blue) / 3.0;
                ++samples;
            }
        }
    }
    return samples ? sum / samples : -1.0;
}

QVariant point(int x, int y)
{
    return QVariantList{x, y};
}

} // namespace

class TestDvRemoteDrivers : public QObject
{
    Q_OBJECT

private:
    TestProfile m_profile;
    DvServerProcess m_server{QStringLiteral(ORVANTA_SERVER)};
    std::unique_ptr<DvPipelineDriverPlugin> m_plugin;
    std::unique_ptr<DvPlineCamera> m_camera;
    std::unique_ptr<ZuXYDriver> m_xy;
    std::unique_ptr<ZuZDriver> m_z;
    std::unique_ptr<ZuLightDriver> m_light;
    LastFrame m_frames;

    template <typename Driver>
    std::unique_ptr<Driver> create(const QString& name)
    {
        ZuAccessoryDriver* driver = nullptr;
        ZuAppStatus status;
        if (!m_plugin->createAccessoryDriver(name, &driver, status))
            return nullptr;
        return std::unique_ptr<Driver>(qobject_cast<Driver*>(driver));
    }

    // The next frames once the stage stands at x, y, z show the specimen there.
    void checkSpecimen(double xUm, double yUm, double zUm)
    {
        TaSpecimenCheck::View view;
        view.frameSize = m_camera->getCameraParam(kDevice, ZuPhotoDeviceDriver::CamParamImageSize).toSize();
        for (const auto& entry : m_camera->getResolutionSizes(
                 kDevice, ZuPhotoDevice::DeviceResolutionMode(ZuPhotoDevice::ResModeStill | ZuPhotoDevice::ResModeLive
                                                             | ZuPhotoDevice::ResModeFullScreen)))
            view.widestWidth = qMax(view.widestWidth, entry.first.width());
        view.xUm = xUm;
        view.yUm = yUm;
        view.zUm = zUm;
        view.gamma = m_camera->getCameraParam(kDevice, ZuPhotoDeviceDriver::CamParamGamma).toDouble();
        TaSpecimenCheck check;
        QVERIFY(check.prepare(view).isOk());
        TaSpecimenCheck sharp;
        if (zUm != 0.0) {
            TaSpecimenCheck::View focused = view;
            focused.zUm = 0.0;
            QVERIFY(sharp.prepare(focused).isOk());
        }
        // Frames on their way show the stage before it stopped, and a busy computer may have many
        // on their way: the next frames are waited for until one shows the stage where it stands.
        double correlation = 0.0;
        double sharpCorrelation = 0.0;
        int judged = -1;
        const auto showsTheStage = [&] {
            if (!m_frames.frame || m_frames.count == judged)
                return false;
            judged = m_frames.count;
            correlation = check.correlation(*m_frames.frame);
            if (zUm == 0.0)
                return correlation >= TaSpecimenCheck::kMatchThreshold;
            // Out of focus the frame matches the blurred view less closely, but closer than the sharp one.
            sharpCorrelation = sharp.correlation(*m_frames.frame);
            return correlation > 0.8 && correlation > sharpCorrelation;
        };
        QVERIFY2(QTest::qWaitFor(showsTheStage, kStateMs),
                 qPrintable(QStringLiteral("%1 at %2 um, %3 in focus").arg(correlation).arg(zUm).arg(sharpCorrelation)));
    }

    double currentBrightness() const { return m_frames.frame ? brightness(*m_frames.frame) : -1.0; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_profile.isValid() && m_server.isValid());
        m_profile.renew();
        QVERIFY2(m_server.start(), qPrintable(m_server.failure()));
        QVERIFY(ZuLocalPipeline::getInstance()->monitorRemotePipelines(true, QStringLiteral("lo"), kDiscoveryPort).isOk());
        m_plugin = std::make_unique<DvPipelineDriverPlugin>();
        QCOMPARE(m_plugin->getAccessoryDriverNames(),
                 (QStringList{QStringLiteral("Remote Pipeline Z Driver"), QStringLiteral("Remote Pipeline XY Driver"),
                              QStringLiteral("Remote Pipeline Illumination Driver")}));
        ZuPhotoDeviceDriver* camera = nullptr;
        QVERIFY(m_plugin->createPhotoDeviceDriver(QString(), camera));
        m_camera.reset(qobject_cast<DvPlineCamera*>(camera));
        m_xy = create<ZuXYDriver>(QStringLiteral("Remote Pipeline XY Driver"));
        m_z = create<ZuZDriver>(QStringLiteral("Remote Pipeline Z Driver"));
        m_light = create<ZuLightDriver>(QStringLiteral("Remote Pipeline Illumination Driver"));
        QVERIFY(m_camera && m_xy && m_z && m_light);

        // Before the camera's server is connected nothing can be reached.
        QVERIFY(!m_xy->isDeviceConnected());
        QCOMPARE(m_z->activateDevice(true), 1);
        QVERIFY(!m_z->isDeviceActivated());

        QTRY_VERIFY_WITH_TIMEOUT(m_camera->enumerateDevices().contains(QStringLiteral("NetworkCam:127.0.0.1")), kFoundMs);
        QVERIFY(m_camera->activateDevice(kDevice, true));
        QVERIFY(m_camera->setLiveVideo(kDevice, true, &m_frames, nullptr));
    }

    void cleanupTestCase()
    {
        m_light.reset();
        m_z.reset();
        m_xy.reset();
        if (m_camera && m_camera->getActiveDevice() >= 0)
            m_camera->activateDevice(kDevice, false);
        m_camera.reset();
        m_plugin.reset();
        m_server.stop();
    }

    // Each driver tells who it is from the start, and copies what the server's node describes
    // when it is activated.
    void activationCopiesTheNode()
    {
        const QList<QPair<ZuAccessoryDriver*, QList<int>>> drivers = {
            {m_xy.get(), {204, 206, 207, 205}}, {m_z.get(), {214, 215}}, {m_light.get(), {223}}};
        const QList<QPair<int, QString>> identities = {
            {1, QStringLiteral("Remote XY")}, {2, QStringLiteral("Remote Z")}, {6, QStringLiteral("Remote Illumination")}};
        for (int i = 0; i < drivers.size(); ++i) {
            ZuAccessoryDriver* driver = drivers.at(i).first;
            QCOMPARE(driver->getParamValue(201).toInt(), identities.at(i).first);
            QCOMPARE(driver->getParamValue(202).toString(), identities.at(i).second);
            QCOMPARE(driver->getParamValue(203).toInt(), 1);
            QVERIFY(driver->isDeviceConnected());
            QVERIFY(!driver->hasParam(drivers.at(i).second.first()));
            QCOMPARE(driver->activateDevice(true), 0);
            QVERIFY(driver->isDeviceActivated());
            QCOMPARE(driver->activateDevice(true), 0);
            for (int id : drivers.at(i).second)
                QVERIFY2(driver->hasParam(id), qPrintable(QString::number(id)));
        }
        QCOMPARE(m_xy->getParamName(204), QStringLiteral("XY Pos um"));
        QCOMPARE(m_xy->getParamValue(204).toList().size(), 2);
        QCOMPARE(m_xy->getParamMinMax(204).first.toList().size(), 2);
        QCOMPARE(m_z->getParamName(214), QStringLiteral("Z Pos um"));
        QVERIFY(m_light->getParamMinMax(223).second.toInt() > 0);
        // What the node does not describe is not there.
        QVERIFY(!m_xy->hasParam(214));
        QVERIFY(!m_z->hasParam(204));
    }

    // A move reports positions and ends once, where it was asked to; the live frames show the
    // specimen there. A move to where the stage stands ends at once and still reaches the server.
    void xyMoveEndsWhereAsked()
    {
        QSignalSpy positions(m_xy.get(), &ZuXYDriver::signalXYPosition);
        QSignalSpy finished(m_xy.get(), &ZuXYDriver::signalXYMoveFinished);
        QVERIFY(m_xy->setParamValue(204, point(1000, 2000)).isOk());
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), kMoveMs);
        QVERIFY(!positions.isEmpty());
        QCOMPARE(finished.first(), (QVariantList{1000, 2000, false}));
        QCOMPARE(m_xy->getParamValue(204), point(1000, 2000));
        checkSpecimen(1000, 2000, 0);
        QCOMPARE(finished.size(), 1);

        finished.clear();
        QVERIFY(m_xy->setParamValue(204, point(1000, 2000)).isOk());
        QVERIFY(finished.isEmpty());
        QVERIFY(finished.wait(kMoveMs));
        QCOMPARE(finished.first(), (QVariantList{1000, 2000, false}));
        // The server answers the request with a report of the position it stands at.
        const int ended = finished.size();
        QTRY_VERIFY_WITH_TIMEOUT(finished.size() > ended, kMoveMs);
    }

    void zMoveEndsWhereAsked()
    {
        QSignalSpy positions(m_z.get(), &ZuZDriver::signalZPosition);
        QSignalSpy finished(m_z.get(), &ZuZDriver::signalZMoveFinished);
        QVERIFY(m_z->setParamValue(214, 50).isOk());
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), kMoveMs);
        QVERIFY(!positions.isEmpty());
        QCOMPARE(finished.first(), (QVariantList{50, false}));
        QCOMPARE(m_z->getParamValue(214).toInt(), 50);
        checkSpecimen(1000, 2000, 50);
        QCOMPARE(finished.size(), 1);

        finished.clear();
        QVERIFY(m_z->setParamValue(214, 50).isOk());
        QVERIFY(finished.wait(kMoveMs));
        QCOMPARE(finished.first(), (QVariantList{50, false}));
    }

    // The Z drive takes its height and speed, nothing else; the XY stage takes only positions
    // of two whole numbers.
    void refusedSets_data()
    {
        QTest::addColumn<bool>("xy");
        QTest::addColumn<int>("id");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("message");
        const QString unsupported = QStringLiteral("Parameter not supported");
        QTest::newRow("Z type") << false << 201 << QVariant(2) << unsupported;
        QTest::newRow("Z name") << false << 202 << QVariant(QStringLiteral("Remote Z")) << unsupported;
        QTest::newRow("Z capabilities") << false << 203 << QVariant(1) << unsupported;
        QTest::newRow("Z unknown id") << false << 204 << point(1, 2) << QStringLiteral("Unknown parameter 204");
        QTest::newRow("XY three numbers") << true << 204 << QVariant(QVariantList{1, 2, 3}) << QString();
        QTest::newRow("XY fraction") << true << 205 << QVariant(QVariantList{1.5, 2}) << QString();
        QTest::newRow("XY text") << true << 204 << QVariant(QVariantList{QStringLiteral("a"), 2}) << QString();
    }
    void refusedSets()
    {
        QFETCH(bool, xy);
        QFETCH(int, id);
        QFETCH(QVariant, value);
        QFETCH(QString, message);
        ZuAccessoryDriver* driver = xy ? static_cast<ZuAccessoryDriver*>(m_xy.get()) : m_z.get();
        const QVariant before = driver->getParamValue(id);
        const ZuAppStatus status = driver->setParamValue(id, value);
        QVERIFY(status.isError());
        QCOMPARE(status.getCode(), -1);
        if (!message.isEmpty())
            QCOMPARE(status.getMessage(), message);
        QCOMPARE(status.getSource(),
                 xy ? QStringLiteral("DvPlineXYDriver::setParamValue") : QStringLiteral("DvPlineZDriver::setParamValue"));
        QCOMPARE(driver->getParamValue(id), before);
    }

    // The same scene, less light.
    void lessLightDarkensTheFrames()
    {
        QVERIFY(m_light->setParamValue(ZuAccessoryDriver::AccParamLightIntensity, 100).isOk());
        QTRY_VERIFY_WITH_TIMEOUT(currentBrightness() > 0.0, kStateMs);
        const double bright = currentBrightness();
        QVERIFY(m_light->setParamValue(ZuAccessoryDriver::AccParamLightIntensity, 20).isOk());
        // The frames on their way were lit as before; a frame lit anew comes after them.
        double dark = -1.0;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         dark = currentBrightness();
                         return dark >= 0.0 && dark < bright * 0.6;
                     },
                     kStateMs),
                 qPrintable(QStringLiteral("%1 at 100, %2 at 20").arg(bright).arg(dark)));
        // The driver keeps the intensity it copied.
        QVERIFY(m_light->setParamValue(223, 100).isOk());
    }

    void stopEndsAContinuousMove()
    {
        QSignalSpy positions(m_xy.get(), &ZuXYDriver::signalXYPosition);
        QSignalSpy finished(m_xy.get(), &ZuXYDriver::signalXYMoveFinished);
        QVERIFY(m_xy->setParamValue(206, 2000).isOk());
        QVERIFY(m_xy->setParamValue(207, -2000).isOk());
        QTRY_VERIFY_WITH_TIMEOUT(positions.size() >= 2, kMoveMs);
        QVERIFY(m_xy->stop());
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), kMoveMs);
        const QVariantList end = finished.last();
        QVERIFY(end.at(0).toInt() > 1000);
        QVERIFY(end.at(1).toInt() < 2000);
        // Nothing moves any more.
        const int reports = positions.size();
        QTest::qWait(500);
        QCOMPARE(positions.size(), reports);
        QCOMPARE(m_xy->getParamValue(204), QVariant(QVariantList{end.at(0), end.at(1)}));
    }

    // Deactivated, only the identity stays and reports are no longer followed; activated
    // again, the node's descriptions come back.
    void deactivationKeepsTheIdentity()
    {
        QCOMPARE(m_xy->activateDevice(false), 0);
        QVERIFY(!m_xy->isDeviceActivated());
        for (int id = 201; id <= 227; ++id)
            QCOMPARE(m_xy->hasParam(id), id <= 203);
        QSignalSpy positions(m_xy.get(), &ZuXYDriver::signalXYPosition);
        QVERIFY(m_z->setParamValue(214, 0).isOk());
        QCOMPARE(m_xy->activateDevice(true), 0);
        for (int id : {204, 205, 206, 207})
            QVERIFY(m_xy->hasParam(id));
        QSignalSpy finished(m_xy.get(), &ZuXYDriver::signalXYMoveFinished);
        QVERIFY(m_xy->setParamValue(204, point(0, 0)).isOk());
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), kMoveMs);
        QCOMPARE(finished.last(), (QVariantList{0, 0, false}));
    }

    // With the server gone nothing is sent: sets fail, stops are refused, activation fails.
    void serverGone()
    {
        QVERIFY(m_server.stop());
        QTRY_VERIFY_WITH_TIMEOUT(!m_xy->isDeviceConnected(), kFoundMs);
        const ZuAppStatus status = m_xy->setParamValue(204, point(10, 10));
        QCOMPARE(status.getMessage(), QStringLiteral("Server not connected"));
        QCOMPARE(status.getCode(), -1);
        QCOMPARE(m_z->setParamValue(214, 10).getMessage(), QStringLiteral("Server not connected"));
        QCOMPARE(m_light->setParamValue(223, 10).getMessage(), QStringLiteral("Server not connected"));
        QVERIFY(!m_xy->stop());
        QVERIFY(!m_z->stop());
        QCOMPARE(m_xy->activateDevice(false), 1);
        QCOMPARE(m_light->activateDevice(true), 1);
    }
};

QTEST_MAIN(TestDvRemoteDrivers)
#include "tst_DvRemoteDrivers.moc"
