#pragma once

#include "ZuPipelineNode.h"

#include <QMutex>
#include <QString>

// The library's storage node (subtype 6): stores frames as image files in its own data folder,
// one for each request. A request ({"p_typ": 0, "request_id": text}, or parameter "request")
// stores the next frame with an image that reaches the node. Files are named by the node
// (never by the request): "frame_<date>_<number>.<format>", written to a temporary name and
// renamed when complete, with the frame's media record as XMP. Frames may arrive on any thread.
class ZuStorageNode : public ZuPipelineNode
{
    Q_OBJECT
public:
    static constexpr int MaxRequestIdChars = 128;

    explicit ZuStorageNode(const QString& folder);

    int getMaxConnectedNodes() override;
    ZuAppStatus setControlData(const QJsonObject& data) override;
    ZuAppStatus setNodeParamInternal(std::weak_ptr<DeviceParamDescr> parameter, const QVariant& value) override;
    ZuAppStatus setImageDataInternal(std::shared_ptr<ZuImage> image, std::shared_ptr<ZuMediaInfo> info) override;

private:
    void stored(const QString& fileName);

    QString m_folder;
    QMutex m_mutex;
    QString m_pendingRequest; // guarded by m_mutex; empty when none waits
    QString m_format;         // guarded by m_mutex
    int m_fileNumber = 0;     // guarded by m_mutex
};
