/*
 * Sets up and tears down a whole device environment inside the test process, and measures the
 * images that come out of it. The constructor prepares settings and stage before it touches the
 * director and the device-set manager, and it records what went wrong as text instead of throwing,
 * so callers check failure() before they move a driver or take a still. Stills and moves start an
 * operation and then run the event loop until its signal comes or kWaitMs is over. Director,
 * manager and stage are shared by the process, so one rig must be destroyed before the next is
 * built.
 */
#include "SimTestRig.h"

#include "SimCameraDriver.h"
#include "SimStage.h"
#include "TaDeviceSetManager.h"
#include "ZuAccessoryDriver.h"
#include "ZuAppSettings.h"
#include "ZuDeviceDirector.h"
#include "ZuImage.h"
#include "ZuPhotoDevice.h"
#include "ZuXYDriver.h"
#include "ZuZDriver.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <limits>

SimTestRig::SimTestRig()
{
    qputenv("ORVANTA_DATA_DIR", m_dataDir.path().toUtf8());
    ZuAppSettings::initialize(QStringLiteral("Vendor"), QStringLiteral("SimDevicesTest"), 2, 3, 0, 1,
                              QStringLiteral("SIM TEST"), false);
    ZuAppSettings::setProfile(new QSettings(m_dataDir.filePath(QStringLiteral("current.ini")), QSettings::IniFormat));
    SimStage::instance().reset();
    ZuDeviceDirector::registerPlugin(&m_plugin);
    ZuDeviceDirector* director = ZuDeviceDirector::getInstance();
    director->createPhotoDevices();
    const ZuAppStatus status = TaDeviceSetManager::getInstance()->activateDeviceSet(SimCameraDriver::kDeviceName);
    if (!status.isOk()) {
        m_failure = status.getMessage();
        return;
    }
    m_xy = qobject_cast<ZuXYDriver*>(director->getLocalAccessoryDrivers().value(ZuAccessoryDriver::AccTypeXY));
    m_z = qobject_cast<ZuZDriver*>(director->getLocalAccessoryDrivers().value(ZuAccessoryDriver::AccTypeZ));
    // The order matters: a missing driver ends the condition before either one is activated
    // through a null pointer.
    if (!m_xy || !m_z || m_xy->activateDevice(true) != 0 || m_z->activateDevice(true) != 0)
        m_failure = QStringLiteral("The stage drivers are missing or did not activate");
}

SimTestRig::~SimTestRig()
{
    TaDeviceSetManager::release();
    ZuDeviceDirector::release();
    // m_plugin is a member and is destroyed only after this body, so the director is released and
    // the plug-in unregistered while the object still exists.
    ZuDeviceDirector::unregisterPlugin(&m_plugin);
    ZuAppSettings::setProfile(nullptr);
    SimStage::instance().reset();
}

SimCameraDriver* SimTestRig::camera() const
{
    ZuPhotoDevice* device = TaDeviceSetManager::getInstance()->getActiveCamera();
    return device ? qobject_cast<SimCameraDriver*>(device->getDriver()) : nullptr;
}

SimTestRig::Still SimTestRig::takeStill()
{
    Still still;
    TaDeviceSetManager* manager = TaDeviceSetManager::getInstance();
    const QMetaObject::Connection connection = QObject::connect(
        manager, &TaDeviceSetManager::signalSnapshotTransferCompleted,
        [&still](ZuImage* image, const QVector<QVariant>& params, bool formatKnown, int result) {
            still.image.reset(image);
            still.cameraParams = params;
            still.formatKnown = formatKnown;
            still.result = result;
            still.arrived = true;
        });
    // A still that does not come in time leaves the result as "not arrived".
    if (manager->snapshotPicture().isOk() && !QTest::qWaitFor([&still] { return still.arrived; }, kWaitMs))
        still.result = -1;
    // The lambda writes into a local object by reference, so the connection must be cut before
    // returning; a later still would otherwise write through a dangling reference.
    QObject::disconnect(connection);
    return still;
}

bool SimTestRig::moveXY(int id, const QVariantList& value)
{
    // wait() counts only a signal that arrives while it runs, so the end of the move has to come
    // through the event loop, not from within setParamValue().
    QSignalSpy finished(m_xy, &ZuXYDriver::signalXYMoveFinished);
    return !m_xy->setParamValue(id, value).isError() && finished.wait(kWaitMs);
}

bool SimTestRig::moveZ(int z)
{
    QSignalSpy finished(m_z, &ZuZDriver::signalZMoveFinished);
    return !m_z->setParamValue(ZuAccessoryDriver::AccParamZPos, z).isError() && finished.wait(kWaitMs);
}

namespace {

int green(const ZuImage& image, int x, int y)
{
    // Three bytes per pixel with green second: x = 2 reads byte 7. Nothing checks the bounds.
    return image.getScanLine(y)[3 * x + 1];
}

} // namespace

QPoint SimImageMeasures::findShift(const ZuImage& before, const ZuImage& after, const QPoint& expected, int radius)
{
    // The shifted patch must stay inside after: at 1920 x 1080 it starts at (880, 460), which
    // leaves 460 rows above and below.
    const int patch = 160;
    const int left = (before.getWidth() - patch) / 2;
    const int top = (before.getHeight() - patch) / 2;
    QPoint best;
    double bestCost = std::numeric_limits<double>::max();
    for (int dy = expected.y() - radius; dy <= expected.y() + radius; ++dy) {
        for (int dx = expected.x() - radius; dx <= expected.x() + radius; ++dx) {
            double cost = 0.0;
            for (int y = top; y < top + patch; ++y) {
                for (int x = left; x < left + patch; ++x)
                    cost += std::abs(green(before, x, y) - green(after, x + dx, y + dy));
            }
            // On equal costs the first candidate wins, the one with the smallest dy and then dx.
            if (cost < bestCost) {
                bestCost = cost;
                best = QPoint(dx, dy);
            }
        }
    }
    return best;
}

double SimImageMeasures::sharpness(const ZuImage& image)
{
    double sum = 0.0;
    qint64 count = 0;
    for (int y = 0; y + 1 < image.getHeight(); y += 2) {
        for (int x = 0; x + 1 < image.getWidth(); x += 2) {
            const int here = green(image, x, y);
            const int right = green(image, x + 1, y) - here;
            const int below = green(image, x, y + 1) - here;
            sum += right * right + below * below;
            ++count;
        }
    }
    // An image less than two pixels wide or high has no pairs and gives 0.
    return count ? sum / count : 0.0;
}
