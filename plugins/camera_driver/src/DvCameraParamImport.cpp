/*
 * Turns the parameter descriptions of a camera node into a list of entries held by value. One pass
 * over the node's ids drops the local ones, then copies the name, type, default, limits and
 * current value of the rest.
 */
#include "DvCameraParamImport.h"

#include "ZuPhotoDeviceDriver.h"
#include "ZuPipelineNode.h"

namespace DvCameraParamImport {

namespace {

bool staysLocal(int id)
{
    return id == ZuPhotoDeviceDriver::CamParamTypeName || id == ZuPhotoDeviceDriver::CamParamSerialNumber
           || id == ZuPhotoDeviceDriver::CamParamLiveResolution || id == ZuPhotoDeviceDriver::CamParamFpsLimit
           || id >= ZuPhotoDeviceDriver::CamParamCount;
}

} // namespace

QList<Entry> read(ZuPipelineNode& cameraNode)
{
    QList<Entry> entries;
    for (int id : cameraNode.getNodeParameters()) {
        if (staysLocal(id))
            continue;
        // The node gives a weak reference: an id whose description is gone is skipped, and the
        // lock keeps the others alive while the entry is filled.
        const std::shared_ptr<DeviceParamDescr> descr = cameraNode.getParamDescription(id).lock();
        if (!descr)
            continue;
        Entry entry;
        entry.id = id;
        if (id == ZuPhotoDeviceDriver::CamParamCapabilities) {
            entry.valueOnly = true;
            // A value that does not convert to a number counts as 0, which leaves just the remote
            // bit.
            entry.value = descr->getValue().toInt() | ZuPhotoDeviceDriver::CamCapRemote;
            entries.append(entry);
            continue;
        }
        entry.name = descr->getName();
        entry.valueType = descr->getValueType();
        entry.defaultValue = descr->getDefault();
        // Only the minimum is tested, so a description with a maximum alone is registered by its
        // named values or as plain.
        if (descr->getMinMax().first.isValid()) {
            entry.form = Form::MinMax;
            entry.minMax = descr->getMinMax();
        } else if (descr->hasNamedValues()) {
            entry.form = Form::NamedValues;
            entry.namedValues = descr->getRange();
        }
        // The state tells what this desktop runs on the camera: nothing yet.
        entry.value = id == ZuPhotoDeviceDriver::CamParamState ? QVariant(0) : descr->getValue();
        entries.append(entry);
    }
    return entries;
}

} // namespace DvCameraParamImport
