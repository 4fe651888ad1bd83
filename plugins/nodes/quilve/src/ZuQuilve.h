#pragma once

#include "ZuPipelineNode.h"
#include "ZuQuilveDevices.h"
#include "ZuQuilveMediaRecords.h"
#include "ZuQuilveSequence.h"

#include <QMap>
#include <QMetaObject>
#include <QPoint>
#include <QVector>
#include <memory>
#include <optional>

class ZuImage;

// The microscope node: the source of a camera server's pipeline. It takes over the server's
// camera and its first local XY and Z drivers from the device library, publishes their
// parameters as node parameters (camera 0 to 48, accessories 204 to 227, its own 300 to 307),
// answers node command and parameter messages, reports every change of camera and stage as
// signalParamChanged, and hands live frames and stills to at most two output nodes.
//
// Threads: the GUI thread for everything: commands and parameters come through the pipeline's
// remote control, camera and stage signals by direct connection, live frames from the camera
// through the device share (or as PreviewReadyEvents posted to this node).
//
// Ownership: the node owns none of the devices. Every session's node shares them
// (ZuQuilveDeviceShare): they stay activated while any node uses them, live frames reach every
// node that plays, and a node's still pauses live video only for that still. Frames taken from
// the camera become shared pointers here, and whatever is not handed on is freed. When the node
// goes, every output gets one pair of null pointers, the stage axes are stopped (its session no
// longer controls them), and the last node to go switches the devices off.
class ZuQuilve : public ZuPipelineNode
{
    Q_OBJECT

public:
    static const QUuid kClassId;
    static constexpr int kMaxOutputs = 2;
    static QString classDescription() { return QStringLiteral("Microscope camera and accessories node"); }

    ZuQuilve();
    ~ZuQuilve() override;

    int getMaxConnectedNodes() override;
    ZuAppStatus executeCommand(const QString& command, int argument) override;
    ZuAppStatus setControlData(const QJsonObject& message) override;
    ZuAppStatus getNodeParameter(int id, QVariant& value) override;
    ZuAppStatus getNodeParameter(const QString& name, QVariant& value) override;
    ZuAppStatus setNodeParamInternal(std::weak_ptr<DeviceParamDescr> parameter, const QVariant& value) override;
    // The node takes no input.
    ZuAppStatus setImageDataInternal(std::shared_ptr<ZuImage> image, std::shared_ptr<ZuMediaInfo> info) override;

    ZuPhotoDevice* camera() const { return m_devices.camera(); }
    // One live frame of the camera, for this node's outputs.
    void takeLiveFrame(const std::shared_ptr<ZuImage>& image, float frameRate);

public slots:
    void slotExposureChanged(double aExposure);
    void slotCameraStateChanged(int aState);
    void slotXYChanged(int aX, int aY);
    void slotZChanged(int aZ);
    // The clients' drivers tell the end of a move by the same position reported twice: an end
    // elsewhere than the last position reported (a polling driver ends a move at its first still
    // reading, within its step of the last one) is reported twice.
    void slotXYMoveFinished(int aX, int aY);
    void slotZMoveFinished(int aZ);
    // Takes the image: it is handed on or freed.
    void slotCameraSnapshotComplete(ZuImage* aImage, QVector<QVariant> aCameraParams, bool aFormatKnown,
                                    bool aCancelled);
    void slotCameraSnapshotProgress(int aProgress);
    void slotCameraParameterChanged(int aParam, QVariant aValue);

protected:
    // Live frames of the camera.
    void customEvent(QEvent* event) override;

private:
    void takeCamera();
    void chooseLiveResolution(ZuPhotoDevice* camera);
    ZuAppStatus setDeviceParam(int id, const QVariant& value);
    ZuAppStatus setSequenceParam(DeviceParamDescr& descr, const QVariant& value);
    void endStillConnections();
    void resetDriver(ZuAccessoryDriver* driver);
    void takeStageDrivers();
    void buildParamTable();

    ZuAppStatus takeStill();
    void setOwnValue(int id, const QVariant& value);
    QVariant currentValue(int id) const;
    void addSequencePosition(ZuMediaInfo& record);
    QVariantList sequenceValues(const QStringList& dimensionNames);
    ZuCameraDataWriter cameraData() const;

    ZuQuilveDevices m_devices;
    // The stage's positions last reported to the clients.
    std::optional<QPoint> m_reportedXY;
    std::optional<int> m_reportedZ;
    ZuQuilveLiveRecord m_liveRecord;
    ZuQuilveSequence m_sequence;
    QMap<QString, int> m_dimensionIds;
    int m_savedLiveResolution = -1;
    // Connected for the still this node asked for only: the camera hands each still to one
    // owner, so two nodes on one camera never both take it, nor hear of the other's progress.
    QMetaObject::Connection m_stillConnection;
    QMetaObject::Connection m_progressConnection;
};
