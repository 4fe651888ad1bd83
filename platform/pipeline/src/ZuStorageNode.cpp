/*
 * Writes a frame to disk when a request is waiting for one. A request, sent as control data or as
 * a parameter, leaves its id in a single slot; the next frame with an image takes the id out and
 * is saved under a generated name. The mutex covers the slot, the format and the file number, but
 * not the slow file work. After a successful save, a queued call updates the reported count and
 * file name on the node's own thread.
 */
#include "ZuStorageNode.h"

#include "DeviceParamDescr.h"
#include "ZuImage.h"
#include "ZuImageFile.h"
#include "ZuMachineTime.h"
#include "ZuMediaInfo.h"
#include "ZuPipelineError.h"
#include "ZuPipelineFailure.h"
#include "ZuStreamNodes.h"

#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QMutexLocker>

namespace {

const QString kRequestIdKey = QStringLiteral("request_id");
const QString kStorageNodeTypeKey = QStringLiteral("p_typ");
const QString kPng = QStringLiteral("png");
const QString kTiff = QStringLiteral("tif");

} // namespace

ZuStorageNode::ZuStorageNode(const QString& folder)
    : ZuPipelineNode(StreamNode, Storage, true, ZuStreamNodes::StorageClassId, QStringLiteral("Frame storage")),
      m_folder(QDir::cleanPath(folder)),
      m_format(kPng)
{
    using namespace ZuStreamNodes;
    setName(QStringLiteral("Frame storage"));
    addParam(std::make_shared<DeviceParamDescr>(StorageRequest, QStringLiteral("request"), int(QMetaType::QString), QString(), 0));
    addParam(std::make_shared<DeviceParamDescr>(StorageFolder, QStringLiteral("folder"), int(QMetaType::QString), m_folder, 0));
    addParam(std::make_shared<DeviceParamDescr>(StorageStored, QStringLiteral("stored"), int(QMetaType::Int), 0, 0));
    addParam(std::make_shared<DeviceParamDescr>(StorageLastFile, QStringLiteral("last_file"), int(QMetaType::QString), QString(), 0));
    // The default must agree with the initial m_format: files are named from that member, not from
    // this descriptor.
    addParam(std::make_shared<DeviceParamDescr>(
        StorageFormat, QStringLiteral("format"), int(QMetaType::QString), kPng,
        DeviceParamDescr::NamedValues{{QStringLiteral("PNG"), kPng}, {QStringLiteral("TIFF"), kTiff}}, 0));
    for (const std::shared_ptr<DeviceParamDescr>& parameter : paramTable())
        parameter->setValueDirect(parameter->getDefault());
}

int ZuStorageNode::getMaxConnectedNodes()
{
    return 0;
}

ZuAppStatus ZuStorageNode::setControlData(const QJsonObject& data)
{
    // A storage request names its parameter and carries the request's id beside it.
    if (!data.contains(kRequestIdKey))
        return ZuPipelineNode::setControlData(data);
    const QJsonValue type = data.value(kStorageNodeTypeKey);
    const QJsonValue requestId = data.value(kRequestIdKey);
    if (!type.isDouble() || type.toDouble() != ZuStreamNodes::StorageRequest || !requestId.isString())
        return controlDataFailure(data, QStringLiteral("ZuStorageNode::setControlData"),
                                  zuFailure(ZuPipelineError::Malformed, QStringLiteral("A storage request needs \"p_typ\" 0 and a text \"request_id\""),
                                         QStringLiteral("ZuStorageNode::setControlData")));
    return setNodeParameter(ZuStreamNodes::StorageRequest, requestId.toString());
}

ZuAppStatus ZuStorageNode::setNodeParamInternal(std::weak_ptr<DeviceParamDescr> parameter, const QVariant& value)
{
    const QString source = QStringLiteral("ZuStorageNode::setNodeParamInternal");
    const std::shared_ptr<DeviceParamDescr> descriptor = parameter.lock();
    if (!descriptor)
        return zuFailure(ZuPipelineError::Refused, QStringLiteral("No such parameter"), source);
    // Checked before the switch, because the members there change before the descriptor takes the
    // value.
    const ZuAppStatus status = descriptor->checkValue(value);
    if (status.isError())
        return status;
    QMutexLocker lock(&m_mutex);
    switch (descriptor->getId()) {
    case ZuStreamNodes::StorageRequest: {
        const QString requestId = value.toString();
        // An empty id must be refused, since an empty m_pendingRequest means that none waits. 128
        // characters pass, 129 do not.
        if (requestId.isEmpty() || requestId.size() > MaxRequestIdChars)
            return zuFailure(ZuPipelineError::Malformed,
                          QStringLiteral("A request id has 1 to %1 characters").arg(MaxRequestIdChars), source);
        // One request waits at a time; a new one takes its place.
        m_pendingRequest = requestId;
        break;
    }
    case ZuStreamNodes::StorageFormat:
        m_format = value.toString();
        break;
    default:
        // Folder, count and last file end here when set from outside; the last two change through
        // reportParam().
        return zuFailure(ZuPipelineError::Refused,
                      QStringLiteral("'%1' is reported by the storage node").arg(descriptor->getName()), source);
    }
    return descriptor->setValue(value);
}

ZuAppStatus ZuStorageNode::setImageDataInternal(std::shared_ptr<ZuImage> image, std::shared_ptr<ZuMediaInfo> info)
{
    // A frame without an image leaves the request waiting for the next one.
    if (!image || image->isNull())
        return ZuAppStatus();
    QString requestId;
    QString format;
    QString fileName;
    {
        QMutexLocker lock(&m_mutex);
        if (m_pendingRequest.isEmpty())
            return ZuAppStatus();
        requestId = m_pendingRequest;
        // Cleared under the lock that read it, so two frames on different threads cannot both take
        // one request. A failed save has used the request up too.
        m_pendingRequest.clear();
        format = m_format;
        // The number is padded to four digits: 7 gives "0007", while 12345 stays whole. The suffix
        // is the only way the chosen format reaches the save.
        fileName = QStringLiteral("frame_%1_%2.%3")
                       .arg(ZuMachineTime::fileStamp(QDateTime::currentDateTime()))
                       .arg(++m_fileNumber, 4, 10, QLatin1Char('0'))
                       .arg(format);
    }
    // A copy, because the description added next must not show up in the record that others may
    // share.
    ZuMediaInfo record = info ? *info : ZuMediaInfo::createImageInfo(image->getSize(), 1.0, QString());
    record.setParameter(ZuMediaInfo::ParamDescription, QStringLiteral("Storage request %1").arg(requestId));
    ZuAppStatus status;
    // mkpath() also succeeds for a folder that exists, and calling it for each save brings back
    // one that was removed.
    if (!QDir().mkpath(m_folder)) {
        status.setAndLogStatus(ZuAppStatus::Error, ZuPipelineError::Refused,
                               QStringLiteral("Cannot create the storage folder %1").arg(m_folder),
                               QStringLiteral("ZuStorageNode::setImageDataInternal"));
        return status;
    }
    ZuImageSaveOptions options;
    options.xmpPacket = record.exportToXMP().toByteArray();
    status = ZuImageFile::save(*image, QDir(m_folder).filePath(fileName), options);
    if (status.isError()) {
        status.logStatus();
        return status;
    }
    QMetaObject::invokeMethod(this, [this, fileName] { stored(fileName); }, Qt::QueuedConnection);
    return status;
}

void ZuStorageNode::stored(const QString& fileName)
{
    using namespace ZuStreamNodes;
    // Needs no lock, as the queued calls run one after another on the node's thread. Only
    // successful saves count: if the first fails and the second succeeds, the file ends in 0002
    // and the count is 1.
    reportParam(StorageStored, paramTable().value(StorageStored)->getValue().toInt() + 1);
    reportParam(StorageLastFile, fileName);
}
