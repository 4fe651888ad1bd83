#pragma once

#include "DvDeviceCatalog.h"
#include "FourCC.h"
#include "ZuPhotoDeviceDriver.h"

#include <QFutureWatcher>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <atomic>
#include <memory>

class DvImgDispatcher;
class DvRecordingFile;
class DvRemotePipelineHolder;
class PrefCameraPage;
class ZuPipelineNode;
class ZuRemoteNode;
class ZuRemotePipeline;
class ZuPendingWrite;
class iZuVideoWriter;

// The camera driver of the network camera: every camera server that discovery hears is one
// camera device (DvDeviceCatalog), at most one of them active. Activating a device connects the
// plug-in's shared remote pipeline to its server, builds the camera and stream writer nodes
// there and copies the server camera's parameters into this driver's table, which from then on
// mirrors the server's camera node both ways: settings go to the node, the node's changes come
// back through slotCameraParamChanged. The camera's frames come back over the stream into the
// local pipeline: a stream reader with the image dispatcher behind it (setupStreaming).
//
// Camera parameter 4 (live, transfer, paused) is this driver's own: it tells what this desktop
// asked of the camera, so the state the server's camera reports is not taken over.
//
// Recording (DvPlineCameraRecording.cpp): setRenderFile chooses a video writer among those the
// signal bus offers for the file, startVideoRecording opens and starts it and lets the image
// dispatcher feed it the live frames, and stopping live video ends the feed, then finishes the
// file on the global thread pool while this thread waits in an event loop without user input.
// A program that has to end at once (its screen gone) finishes the file too (DvRecordingFile).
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
    // The largest live frame the stream carries.
    static constexpr int kMaxStreamWidth = 2560;
    static constexpr int kMaxStreamHeight = 1440;

    explicit DvPlineCamera(DvRemotePipelineHolder* holder);
    // What the operator is told when the server at the address refuses to show the picture on its
    // screen, with the server's reason as cause. A server started without a screen has nothing
    // failed (the picture is shown here): information; any other refusal is an error.
    static ZuAppStatus displayRefusal(const ZuAppStatus& cause, const QString& serverAddress);
    ~DvPlineCamera() override;

    QMap<QString, int> enumerateDevices() override;
    void prepareEnumeration() override;
    ZuAppStatus setCameraParam(int device, int id, const QVariant& value) override;
    // Logs a parameter the device lacks, once per device and id.
    const QVariant& getCameraParam(int device, int id) const override;
    bool activateDevice(int device, bool on) override;
    ResolutionNames getResolutionNames(int device, int modes) override;
    ResolutionSizes getResolutionSizes(int device, ZuPhotoDevice::DeviceResolutionMode modes) override;
    bool snapshotPicture(int device) override;
    // Acts on the active device.
    void breakSnapshot(int device) override;
    // receiver gets the live frames (PreviewReadyEvent); the widget is not used.
    bool setLiveVideo(int device, bool on, QObject* receiver, QWidget* widget) override;
    bool pauseLiveVideo(int device, bool paused) override;
    void updateMediaInfo(int device, ZuMediaInfo& info) override;
    void resetDeviceSettings(int device, int groups) override;
    bool isDriverAvailable() override;
    // The setting pages, built at the first request and handed out again until they are
    // destroyed. The caller owns a page; the driver only remembers it.
    QWidget* createExposureGui() override;
    QWidget* createColorGui() override;
    QWidget* createEffectGui() override;
    // Video files only; an error, changing nothing, while a still or recording is under way or a
    // file is being finished, and leaving no recording chosen for a file no writer takes.
    ZuAppStatus setRenderFile(const QString& file, double fps, FourCC codec) override;
    // Needs live video alone (state exactly live) and a render file from setRenderFile. A refusal
    // notes why (takeRefusal): the writer's own failure, such as a full disk, or what was missing.
    bool startVideoRecording(int device) override;
    // Chooses the compressor and the frame rate and opens the writer for the file.
    ZuAppStatus initializeVideoWriter(const QString& file, double fps);
    // On a pool thread, while the feed is ended: completes the file.
    ZuAppStatus finishVideoWriterInThreadPool();
    // The writer refused a frame for a full disk (`why`, kDiskFullCode): the recording ends, what
    // it has is finished, and the device library hears it as the end of a background recording.
    void endRecordingOnFullDisk(const ZuAppStatus& why);
    // 0 none, 1 a video file through the video writer.
    int getRecordingMode() const { return m_recordingMode; }
    float getRecordingFrameRate() const { return m_recordingFrameRate; }
    std::shared_ptr<iZuVideoWriter> getVideoWriter() const { return m_videoWriter; }

    // Builds camera node, stream writer and (when the preferences page asks for it) the remote
    // display on the server and connects them. Needs a connected holder.
    ZuAppStatus setupRemotePipeline();
    // Offers the live resolutions the stream can carry, configures the stream writer and hangs
    // the local stream reader with the dispatcher behind it onto the server's stream. Needs the
    // camera and writer nodes and an active device.
    ZuAppStatus setupStreaming();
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
    std::weak_ptr<ZuPipelineNode> getReaderNode() const { return m_readerNode; }
    // Null while no stream is set up.
    std::shared_ptr<DvImgDispatcher> getDispatcher() const { return m_dispatcher; }

signals:
    // Parameter values changed; the camera setting pages refresh.
    void signalSettingsChanged();

public slots:
    void slotRemoteDetected();
    void slotRemoteLost(QString aHost);
    void slotCurrentRemoteLost();
    void slotCameraParamChanged(int aParamId, QVariant aVal);
    void slotReaderParamChanged(int aParamId, QVariant aVal);
    // Index of the page's streaming quality: the stream's bit rate.
    void slotQualitySelected(int aQuality);
    // State of the page's remote display check box: adds or removes the server's display node.
    void slotRemoteDisplayState(int aState);
    // The display node's reports: its window could not be opened, or it ended, alone or with its
    // screen.
    void slotDisplayParamChanged(int aParamId, QVariant aVal);
    // Forgets a cached page that is being destroyed.
    void slotGuiDestroyed(QObject* gui);
    void slotVideoWriterInThreadPoolFinished();

protected:
    void customEvent(QEvent* event) override;
    // Copies what the server's camera node describes into the device's table.
    void importCameraParams(int device, ZuPipelineNode& cameraNode);

private:
    bool activate(int device);
    // The end of an activation: true when the server is still there and the device still the
    // active one; otherwise what is left of the activation is undone and false returned.
    bool activationHeld(int device);
    bool deactivate(int device);
    // Looks for the device's server among those discovery lists, for at most kFindServerMs.
    bool findServer(int device, ZuLocalPipeline::RemotePipelineDescr& server);
    // Undoes a connection whose remote set-up failed.
    void dropConnection();
    // The local half of a deactivation: the dispatcher leaves the reader (after a frame on its
    // way) and goes, the local pipeline is emptied, the node references are cleared.
    void releaseLocalStream();
    ZuAppStatus configureWriter(ZuRemoteNode& writer);
    ZuAppStatus createReader();
    ZuAppStatus connectDispatcher();
    void registerLiveResolution(ZuRemoteNode& camera, const DeviceParamDescr& liveSizes);
    // Sends a node command message ({"node_id", "command": {"cmd"}}) to the camera node.
    static ZuAppStatus sendCommand(ZuRemoteNode& camera, const QString& command);
    // The camera node, or null with `message` logged from `source`.
    std::shared_ptr<ZuRemoteNode> cameraNodeOrLog(const QString& source) const;

    // Why the camera shows no live image when the server cannot make this program's stream writer
    // listen: every desktop program asks for the stream port 49681, and another one holds it.
    // Logged with the server's reason as cause, and told in a box of the main window (translated)
    // once the activation has returned (tellOperatorLater).
    ZuAppStatus streamRefused(const ZuAppStatus& cause) const;
    // Creates the server's display node of that class and switches it to full screen. A refusal
    // is no failure of the camera, which works on: it is logged, with the server's reason as
    // cause, and told in a box (translated) once the operation has returned (tellOperatorLater).
    bool createDisplayNode(ZuRemotePipeline& pipeline, const QUuid& classId);
    QString serverAddress() const;
    // Posts the box of m_operatorNotice, if any, to the event loop.
    void tellOperatorLater();

    void registerIdentity(const DvDeviceCatalog::Device& device);
    void clearNodes();
    std::shared_ptr<ZuRemotePipeline> remotePipeline() const;
    // Parameter 4 of the device, read without the missing-parameter warning.
    int stateOf(int device) const;
    // Stores the state, lets the dispatcher follow it and signals it.
    void setState(int device, int state);
    void resetColor(int device);
    void resetExposure(int device);
    void resetToDefault(int device, int id);
    void resetToDefaultIfPresent(int device, int id);
    // Ends a running recording: the feed stops (after a frame being written), the file is
    // finished on the pool and this returns once it is complete. False when none ran.
    bool finishRecording();

    // Remembers a page built now and returns it.
    QWidget* cachePage(QWidget*& cache, QWidget* page);

    int m_activeDevice = -1;
    // What the operator is to be told in a box at the end of the activation under way; Ok: nothing.
    ZuAppStatus m_operatorNotice;
    QWidget* m_colorGui = nullptr;
    QWidget* m_exposureGui = nullptr;
    QWidget* m_effectGui = nullptr;
    // The device whose server went away while it was active: deactivating it is still Ok.
    int m_lostDevice = -1;
    // Why the last change of live video failed; Ok when it did not.
    ZuAppStatus m_liveVideoFailure;
    DvRemotePipelineHolder* m_holder;
    std::weak_ptr<ZuRemoteNode> m_cameraNode;
    std::weak_ptr<ZuRemoteNode> m_writerNode;
    std::weak_ptr<ZuRemoteNode> m_displayNode;
    std::weak_ptr<ZuPipelineNode> m_readerNode;
    std::shared_ptr<DvImgDispatcher> m_dispatcher;
    // The live resolutions offered: frame size and resolution index.
    QList<QPair<QSize, int>> m_liveSizes;
    QPointer<PrefCameraPage> m_preferencesPage;
    DvDeviceCatalog m_catalog;
    // Some ids are read every frame: a missing one is reported once per device and id.
    mutable QSet<QPair<int, int>> m_reportedMissing;

    // Recording.
    QString m_renderFile;
    double m_requestedFrameRate = 0.0;
    FourCC m_requestedCodec;
    std::shared_ptr<iZuVideoWriter> m_videoWriter;
    int m_recordingMode = 0;
    float m_recordingFrameRate = 0.0f;
    QFutureWatcher<ZuAppStatus>* m_writerWatcher = nullptr;
    std::atomic<bool> m_writerBusy{false};
    // The running recording's file, and its completion should the program have to end at once.
    std::shared_ptr<DvRecordingFile> m_recordingFile;
    std::unique_ptr<ZuPendingWrite> m_pendingRecording;
};
