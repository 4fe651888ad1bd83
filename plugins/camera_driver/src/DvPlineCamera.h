#pragma once

#include "DvDeviceCatalog.h"
#include "ZuPhotoDeviceDriver.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <memory>

class DvRemotePipelineHolder;
class PrefCameraPage;
class ZuPipelineNode;
class ZuRemoteNode;
class ZuRemotePipeline;

// The camera driver of the network camera: every camera server that discovery hears is one
// camera device (DvDeviceCatalog), at most one of them active. Activating a device connects the
// plug-in's shared remote pipeline to its server, builds the camera and stream writer nodes
// there and copies the server camera's parameters into this driver's table, which from then on
// mirrors the server's camera node both ways: settings go to the node, the node's changes come
// back through slotCameraParamChanged.
//
// Created by the driver plug-in, owned by the device library; GUI thread. The pipeline library's
// signals reach it queued when they are raised elsewhere.
class DvPlineCamera : public ZuPhotoDeviceDriver
{
    Q_OBJECT

public:
    // How long activation looks for the device's server among those discovery lists.
    static constexpr int kFindServerMs = 5000;
    // The server must confirm a new rotation or live resolution within this time.
    static constexpr int kConfirmMs = 5000;

    explicit DvPlineCamera(DvRemotePipelineHolder* holder);
    ~DvPlineCamera() override;

    QMap<QString, int> enumerateDevices() override;
    void prepareEnumeration() override;
    ZuAppStatus setCameraParam(int device, int id, const QVariant& value) override;
    // Logs a parameter the device lacks, once per device and id.
    const QVariant& getCameraParam(int device, int id) const override;
    bool activateDevice(int device, bool on) override;
    ResolutionNames getResolutionNames(int device, int modes) override;
    ResolutionSizes getResolutionSizes(int device, ZuPhotoDevice::DeviceResolutionMode modes) override;
    bool pauseLiveVideo(int device, bool paused) override;
    void resetDeviceSettings(int device, int groups) override;
    bool isDriverAvailable() override;

    // Builds camera node, stream writer and (when the preferences page asks for it) the remote
    // display on the server and connects them. Needs a connected holder.
    ZuAppStatus setupRemotePipeline();
    // True while the holder's pipeline exists and is connected.
    bool isRemoteConnected() const;
    // Sets parameter 23 (image size) of the device to the live size of that resolution index.
    void updateImageSize(int device, int index);
    void setPreferencesPage(PrefCameraPage* page);
    PrefCameraPage* getPreferencesPage() const;

    int getActiveDevice() const { return m_activeDevice; }
    std::weak_ptr<ZuRemoteNode> getCameraNode() const { return m_cameraNode; }
    std::weak_ptr<ZuRemoteNode> getWriterNode() const { return m_writerNode; }
    std::weak_ptr<ZuRemoteNode> getDisplayNode() const { return m_displayNode; }

signals:
    // Parameter values changed; the camera setting pages refresh.
    void signalSettingsChanged();

public slots:
    void slotRemoteDetected();
    void slotRemoteLost(QString aHost);
    void slotCurrentRemoteLost();
    void slotCameraParamChanged(int aParamId, QVariant aVal);

protected:
    void customEvent(QEvent* event) override;
    // Copies what the server's camera node describes into the device's table.
    void importCameraParams(int device, ZuPipelineNode& cameraNode);

private:
    bool activate(int device);
    bool deactivate(int device);
    // Looks for the device's server among those discovery lists, for at most kFindServerMs.
    bool findServer(int device, ZuLocalPipeline::RemotePipelineDescr& server);
    // Undoes a connection whose remote set-up failed.
    void dropConnection();
    void registerIdentity(const DvDeviceCatalog::Device& device);
    void clearNodes();
    std::shared_ptr<ZuRemotePipeline> remotePipeline() const;
    void setState(int device, int state);
    void resetColor(int device);
    void resetExposure(int device);
    void resetToDefault(int device, int id);
    void resetToDefaultIfPresent(int device, int id);

    int m_activeDevice = -1;
    DvRemotePipelineHolder* m_holder;
    std::weak_ptr<ZuRemoteNode> m_cameraNode;
    std::weak_ptr<ZuRemoteNode> m_writerNode;
    std::weak_ptr<ZuRemoteNode> m_displayNode;
    std::weak_ptr<ZuPipelineNode> m_readerNode;
    // The live resolutions offered: frame size and resolution index.
    QList<QPair<QSize, int>> m_liveSizes;
    QPointer<PrefCameraPage> m_preferencesPage;
    DvDeviceCatalog m_catalog;
    // Some ids are read every frame: a missing one is reported once per device and id.
    mutable QSet<QPair<int, int>> m_reportedMissing;
};
