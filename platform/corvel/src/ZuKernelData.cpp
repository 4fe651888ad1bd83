/*
 * Keeps the state of the current medium: image, record, frame number, saved flag and objects by
 * type and index, next to the registries of manipulators and data descriptors. insertObject,
 * notifyObjectChanged and removeObject mark the medium as unsaved and announce the change through
 * ZuSignalCenter. Code that writes through a pointer from getObject has to call
 * notifyObjectChanged itself. remapObjects and clearObjects(false) send no object signals.
 */
#include "ZuKernelData.h"

#include "ZuGsManipulator.h"
#include "ZuImageFilterPipe.h"
#include "ZuKernelCommands.h"
#include "ZuKernelObjectData.h"
#include "ZuKernelObjectDataDescr.h"
#include "ZuSignalCenter.h"
#include "iZUKernelImage.h"

namespace {

// Gives the type to the manipulator unless another living one holds it.
bool claimType(QMap<int, QPointer<ZuGsManipulator>>& holders, ZuGsManipulator* manipulator, int type)
{
    if (!manipulator)
        return false;
    // The guarded pointer turns null when its manipulator is destroyed, which frees the type
    // again. Registering the same manipulator twice succeeds.
    const QPointer<ZuGsManipulator> holder = holders.value(type);
    if (holder && holder != manipulator)
        return false;
    holders.insert(type, manipulator);
    return true;
}

} // namespace

ZuKernelData::ZuKernelData() : m_filterPipe(new ZuImageFilterPipe(this)) {}

ZuKernelData::~ZuKernelData()
{
    for (const auto& objects : qAsConst(m_objects))
        qDeleteAll(objects);
    qDeleteAll(m_descriptors);
}

ZuKernelData* ZuKernelData::getInstance()
{
    // Kept for the life of the process: plug-ins and the editor reach it while the program ends.
    static ZuKernelData* instance = new ZuKernelData;
    return instance;
}

void ZuKernelData::setMediaInfo(const ZuMediaInfo& info)
{
    m_mediaInfo = info;
}

void ZuKernelData::setImage(iZUKernelImage* image)
{
    // The kernel owns the image, so resetting to the same pointer would delete the image being
    // set.
    if (image == m_image.get())
        return;
    // The old image goes first, so that nobody sees two current images; its connections end
    // with it.
    m_image.reset(image);
    emit signalImageChanged();
}

ZuAppStatus ZuKernelData::changeFrame(qint64 frame)
{
    const QVariant counted = m_mediaInfo.getParameter(ZuMediaInfo::ParamFrameCount);
    // A medium without a frame count has one frame, so just frame 0 passes; with a count of 10,
    // frames 0 to 9 do.
    const qint64 count = counted.isValid() ? counted.toLongLong() : 1;
    if (frame < 0 || frame >= count) {
        return ZuAppStatus(ZuAppStatus::Error, -1,
                           QStringLiteral("Frame %1 is outside the medium's %2 frames").arg(frame).arg(count),
                           QStringLiteral("ZuKernelData::changeFrame"));
    }
    // Stored before the signal, so that receivers asking the kernel find the new number. It stays
    // even if showFrame reports an error.
    m_currentFrameNumber = frame;
    emit ZuSignalCenter::getInstance()->signalFrameChanged(frame);
    return m_image ? m_image->showFrame(frame, true) : ZuAppStatus();
}

void ZuKernelData::setSavedState(bool saved)
{
    // Requests made while frozen are dropped, not kept for later: unfreezing leaves the state as
    // it was.
    if (m_savedStateFrozen || saved == m_savedState)
        return;
    m_savedState = saved;
    emit signalSavedStateChanged(saved);
}

void ZuKernelData::freezeCurrentSavedState(bool freeze)
{
    m_savedStateFrozen = freeze;
}

bool ZuKernelData::registerObjectType(ZuGsManipulator* manipulator, int type)
{
    return claimType(m_manipulators, manipulator, type);
}

bool ZuKernelData::registerFilterManipulator(ZuGsManipulator* manipulator, int type)
{
    // Filters have their own map, so one type number can have a filter manipulator and an object
    // manipulator at once.
    return claimType(m_filterManipulators, manipulator, type);
}

ZuGsManipulator* ZuKernelData::getFilterManipulator(int type) const
{
    return m_filterManipulators.value(type);
}

ZuGsManipulator* ZuKernelData::getGsManipulator(int type) const
{
    if (ZuGsManipulator* manipulator = m_manipulators.value(type))
        return manipulator;
    // Falls back to a manipulator that reports this object type itself although it is registered
    // under another number.
    for (const QPointer<ZuGsManipulator>& manipulator : m_manipulators) {
        if (manipulator && manipulator->getGsObjectType() == type)
            return manipulator;
    }
    return nullptr;
}

bool ZuKernelData::registerDataDescriptor(ZuKernelObjectDataDescr* descriptor, int type)
{
    // Takes ownership at once, so a descriptor that is refused or already known is deleted on
    // return.
    std::unique_ptr<ZuKernelObjectDataDescr> owned(descriptor);
    if (!owned || owned->getObjectType() != type)
        return false;
    // The first descriptor stays, so pointers handed out by getDataDescriptor remain valid. A
    // repeated registration succeeds if the layouts match.
    if (const ZuKernelObjectDataDescr* existing = m_descriptors.value(type))
        return existing->hasSameLayout(*owned);
    m_descriptors.insert(type, owned.release());
    return true;
}

const ZuKernelObjectDataDescr* ZuKernelData::getDataDescriptor(int type) const
{
    return m_descriptors.value(type);
}

QSize ZuKernelData::getCurrentImageSize() const
{
    return getImageAreaRect().size();
}

QRect ZuKernelData::getImageAreaRect() const
{
    // Without a valid image the rectangle is null, and the getters built on it give a size of 0 x
    // 0 and the origin (0, 0).
    return m_image && m_image->isValid() ? m_image->getLimit() : QRect();
}

QPoint ZuKernelData::getImageAreaOrigin() const
{
    return getImageAreaRect().topLeft();
}

double ZuKernelData::getCurrentUmPerPixel() const
{
    const double umPerPixel = m_mediaInfo.getUmPerPixel().width();
    // 0.0 stands for "not calibrated"; getCurrentCalibData chooses its unit by it.
    return m_mediaInfo.isCalibrated() && umPerPixel > 0.0 ? umPerPixel : 0.0;
}

ZuCalibData ZuKernelData::getCurrentCalibData(QString& objective) const
{
    objective = m_mediaInfo.getParameter(ZuMediaInfo::ParamObjective).toString();
    ZuCalibData calibration;
    const double umPerPixel = getCurrentUmPerPixel();
    const int width = getCurrentImageSize().width();
    if (umPerPixel > 0.0 && width > 0) {
        // The value is the width of the whole image: 2000 pixels of 0.5 µm give 1000 µm.
        calibration.value = width * umPerPixel;
        calibration.unit = QStringLiteral("\u00b5m");
    } else {
        calibration.unit = QStringLiteral("px");
    }
    return calibration;
}

const QMap<int, ZuKernelObjectData*>& ZuKernelData::getObjectsOfType(int type) const
{
    // An unknown type gets this shared empty map, so that a lookup adds no entry to m_objects.
    static const QMap<int, ZuKernelObjectData*> none;
    const auto found = m_objects.constFind(type);
    return found == m_objects.cend() ? none : *found;
}

ZuKernelObjectData* ZuKernelData::getObject(int type, int index) const
{
    return getObjectsOfType(type).value(index);
}

bool ZuKernelData::insertObject(int type, int index, ZuKernelObjectData* data)
{
    // On false the data still belongs to the caller, as the create and remove commands expect; on
    // true the kernel owns it.
    if (!data || getObject(type, index))
        return false;
    m_objects[type].insert(index, data);
    setSavedState(false);
    emit ZuSignalCenter::getInstance()->signalObjectCreated(type, index, data);
    return true;
}

bool ZuKernelData::notifyObjectChanged(int type, int index)
{
    ZuKernelObjectData* data = getObject(type, index);
    if (!data)
        return false;
    setSavedState(false);
    emit ZuSignalCenter::getInstance()->signalObjectChanged(type, index, data);
    return true;
}

bool ZuKernelData::removeObject(int type, int index)
{
    if (!getObject(type, index))
        return false;
    ZuSignalCenter* bus = ZuSignalCenter::getInstance();
    // Sent while the object still exists, so that receivers can read it one last time.
    emit bus->signalObjectBeforeRemove(type, index);
    // A handler may have removed it meanwhile; take whatever is still there.
    delete m_objects[type].take(index);
    // Dropping empty types lets clearObjects tell by isEmpty() that there is nothing to clear.
    if (m_objects[type].isEmpty())
        m_objects.remove(type);
    setSavedState(false);
    emit bus->signalObjectRemoved(type, index);
    return true;
}

void ZuKernelData::remapObjects(int type, const std::function<void(ZuKernelObjectData&)>& remap)
{
    const QMap<int, ZuKernelObjectData*> objects = m_objects.value(type);
    for (ZuKernelObjectData* object : objects)
        remap(*object);
    // The undo history has to follow, or an undo would bring back states in the form they had
    // before the remap.
    ZuKernelCommand::remapHeldStates(type, remap);
}

void ZuKernelData::clearObjects(bool notify)
{
    if (notify) {
        const auto types = m_objects.keys();
        for (int type : types) {
            // The keys are copied because removeObject and the receivers of its signals can change
            // the maps. An index that is gone by then is passed over.
            const auto indexes = getObjectsOfType(type).keys();
            for (int index : indexes)
                removeObject(type, index);
        }
        return;
    }
    if (m_objects.isEmpty())
        return;
    // The map is emptied before the objects are deleted, so lookups cannot find a deleted one.
    const auto objects = std::move(m_objects);
    m_objects.clear();
    for (const auto& ofType : objects)
        qDeleteAll(ofType);
    setSavedState(false);
}
