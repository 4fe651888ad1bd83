// The profile's camera is not connected when the program starts (a camera server not heard yet):
// the image area says so, for as long as the program waits, and the words go once the camera is
// found and its live image comes. On the simulated microscope's camera, unplugged at the start.
#include "InProcessSimCamera.h"
#include "InProcessSimProgram.h"
#include "SimCameraDriver.h"
#include "TaDeviceSetManager.h"
#include "TaGuiMainWindow.h"
#include "TaPanelNotice.h"
#include "TaQuestionBox.h"
#include "TaZuGsView.h"
#include "ZuAppSettings.h"
#include "ZuDisplayText.h"
#include "ZuPhotoDevice.h"

#include <QtTest>

namespace {

const QString kCamera = QStringLiteral("Simulated Camera");
constexpr int kLiveMs = 60000;

TaDeviceSetManager* manager()
{
    return TaDeviceSetManager::getInstance();
}

using InProcessSimCamera::liveOn;

} // namespace

class TestCameraAwaitedNotice : public QObject
{
    Q_OBJECT

private:
    // In-process, so that the test can plug the camera in.
    InProcessSimProgram m_program;
    TaGuiMainWindow* m_window = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(m_program.setUp());
        TaQuestionBox::setAnswerer([](const TaQuestionBox::Question&) { return QMessageBox::No; });
        // The profile chose this camera in an earlier session; now it is not there.
        ZuAppSettings::setValue(QStringLiteral("Active_device_set"), kCamera);
        ZuAppSettings::setValue(QStringLiteral("SimulatedMicroscope/Camera/Unplug"), true);
    }

    void cleanupTestCase()
    {
        if (m_window)
            m_window->close();
        delete m_window;
    }

    void imageAreaSaysWhichCameraItWaitsFor()
    {
        m_window = new TaGuiMainWindow(nullptr, nullptr, Qt::Window);
        m_window->resize(1280, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window, kLiveMs));
        QCOMPARE(manager()->getActiveCamera(), nullptr);
        QCOMPARE(manager()->getAwaitedDeviceSetName(), kCamera);

        auto* notice = m_window->findChild<TaPanelNotice*>(QStringLiteral("theCameraNotice"));
        QVERIFY(notice);
        QVERIFY(notice->isVisible());
        QCOMPARE(ZuDisplayText::plain(notice->text()),
                 QStringLiteral("Camera \"Simulated Camera\" is not connected. It becomes active as soon as it is found."));
        // Over the image, whole, at its foot, for as long as the wait lasts.
        QWidget* imageArea = m_window->getGsView()->parentWidget();
        QCOMPARE(notice->parentWidget(), imageArea);
        QVERIFY(imageArea->rect().contains(notice->geometry()));
        QVERIFY(notice->geometry().bottom() > imageArea->height() * 3 / 4);
        QVERIFY(notice->height() >= notice->heightForWidth(notice->width()));
        QCOMPARE(notice->remainingMs(), -1);

        SimCameraDriver* camera = InProcessSimCamera::driver();
        QVERIFY(camera);
        QVERIFY(camera->setSwitch(QStringLiteral("Unplug"), false).isOk());
        QTRY_VERIFY_WITH_TIMEOUT(liveOn(kCamera), kLiveMs);
        QVERIFY(!notice->isVisible());
    }
};

QTEST_MAIN(TestCameraAwaitedNotice)
#include "tst_CameraAwaitedNotice.moc"
