#pragma once

#include "ZuPhotoDeviceDriver.h"

#include <QPointer>
#include <QSet>
#include <functional>
#include <memory>

// A camera driver for the device library's tests: two cameras ("Fake A" id 7, "Fake B" id 9, which
// alone can record slow motion), a resolution table with a 3840 wide still, live sizes of 1920 and
// 960, and stills and live frames that the test releases when it wants them, through the same
// events a real camera posts.
class FakeCameraDriver : public ZuPhotoDeviceDriver
{
    Q_OBJECT

public:
    static constexpr int kDeviceA = 7;
    static constexpr int kDeviceB = 9;

    FakeCameraDriver();

    QMap<QString, int> enumerateDevices() override;
    bool activateDevice(int device, bool on) override;
    ZuAppStatus setCameraParam(int device, int id, const QVariant& value) override;
    ResolutionSizes getResolutionSizes(int device, ZuPhotoDevice::DeviceResolutionMode modes) override;
    bool setLiveVideo(int device, bool on, QObject* receiver, QWidget* widget) override;
    bool snapshotPicture(int device) override;
    void breakSnapshot(int device) override;
    ObjectiveCalibrations getObjectiveCalibrations(int device) override;
    void setCurrentObjective(int device, const QString& objective, double umPerPixel) override;

    // Posts the still of the pending snapshot with this result (0 delivers a 16 x 8 image).
    void finishSnapshot(int result);
    // Posts one live frame to the live receiver through a frame queue of 5.
    void postLiveFrame(float frameRate);
    // The same with the frame's pixels; a frame that finds the queue full is dropped.
    void postLiveFrame(std::unique_ptr<ZuImage> frame, float frameRate);
    // Takes the camera away as if it were unplugged: it is enumerated no more, cannot be
    // activated, and the driver reports it disconnected.
    void unplug(int device);
    // Brings it back and reports a camera connected.
    void plugIn(int device);
    // The camera reports itself as one behind a camera server (capability CamCapRemote).
    void makeRemote(int device);

    int activeDevice() const { return m_activeDevice; }
    // True while the driver reports a still (inside its signalPhotoDeviceTransferComplete).
    bool isReportingStill() const { return m_reportingStill; }
    bool refuseActivation = false;
    // Runs once, in the next activation, before the camera answers: where a real camera waits in
    // a nested event loop.
    std::function<void(int device)> duringActivation;
    // Runs once, in the next setCameraParam, before the camera takes the value.
    std::function<void(int device)> duringParameter;
    QString objectiveSeen;
    double objectiveUmPerPixelSeen = 0.0;

protected:
    void customEvent(QEvent* event) override;

private:
    void registerParams(int device, const QString& name);

    int m_activeDevice = -1;
    bool m_reportingStill = false;
    QSet<int> m_unplugged;
    QPointer<QObject> m_receiver;
    QSharedPointer<ZuFrameQueue> m_queue;
    quint64 m_frameNumber = 0;
};
