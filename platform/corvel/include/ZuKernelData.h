#pragma once

#include "CorvelExport.h"
#include "ZuAppStatus.h"
#include "ZuCalibData.h"
#include "ZuMediaInfo.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class iZUKernelImage;
class ZuGsManipulator;
class ZuImageFilterPipe;
class ZuKernelObjectData;
class ZuKernelObjectDataDescr;

// The kernel's current state, one per process: the media record of the current medium, the
// kernel image the editor shows, whether the medium and its annotations are saved, and the kernel
// objects (measurements, counters, ...) by object type and index, each type served by the
// manipulator that registered it and described by the descriptor registered for it.
//
// Kernel coordinates: objects store positions in the coordinates of the current image's full
// bitmap; the editor shows the image area, whose top left (getImageAreaOrigin) is the editor's
// (0, 0). Storing adds the origin, reading subtracts it.
//
// Objects are changed through the undo commands of ZuKernelCommands.h, which call insertObject,
// notifyObjectChanged and removeObject.
//
// GUI thread only.
class CORVEL_EXPORT ZuKernelData : public QObject
{
    Q_OBJECT

public:
    static ZuKernelData* getInstance();
    ~ZuKernelData() override;

    const ZuMediaInfo& getMediaInfo() const { return m_mediaInfo; }
    void setMediaInfo(const ZuMediaInfo& info);

    // The kernel image the editor shows; null before the first medium.
    iZUKernelImage* getImage() const { return m_image.get(); }
    // Takes ownership of the image and deletes the previous one; emits signalImageChanged.
    void setImage(iZUKernelImage* image);

    // The frame of the current medium that is shown: 0 for a still, 0 .. frame count - 1 for a
    // video (media parameter 36).
    qint64 getCurrentFrameNumber() const { return m_currentFrameNumber; }
    // Sets the number without moving the medium (a loader that has just shown a frame).
    void setCurrentFrameNumber(qint64 frame) { m_currentFrameNumber = frame; }
    // Moves the current medium to a frame: the number changes, signalFrameChanged follows, then
    // the kernel image shows the frame and announces it when it is ready. An error, and nothing
    // changed, for a frame outside the medium. Reached through the undo command CmdChangeFrame.
    ZuAppStatus changeFrame(qint64 frame);

    // What the editor shows of the current medium: 0 the kernel image's own picture; 1 and 2
    // its picture after the image filters (the editor's image types 2 and 3). Kernel images
    // and the clip export follow it; only 1 and 2 have a meaning of their own.
    int getDisplayMode() const { return m_displayMode; }
    void setDisplayMode(int mode) { m_displayMode = mode; }

    // The image filter pipe that kernel images send their pictures through; lives as long as
    // the kernel data.
    ZuImageFilterPipe* getImageFilterPipe() const { return m_filterPipe; }

    // True when the current medium and its annotations hold nothing unsaved.
    bool isSavedState() const { return m_savedState; }
    // Ignored while the state is frozen.
    void setSavedState(bool saved);
    // Freezing keeps the saved state as it is, whatever changes meanwhile (locking objects,
    // clearing the editor); unfreezing lets changes count again.
    void freezeCurrentSavedState(bool freeze);
    bool isSavedStateFrozen() const { return m_savedStateFrozen; }

    // Makes the manipulator the owner of an object type. False for a null manipulator or a type
    // that another living manipulator holds.
    bool registerObjectType(ZuGsManipulator* manipulator, int type);
    // Makes the manipulator the one whose objects of that type act on the image filters, so that
    // a change of such an object is filtered again. False for a null manipulator or a type that
    // another living manipulator holds.
    bool registerFilterManipulator(ZuGsManipulator* manipulator, int type);
    // The filter manipulator of an object type; null when the type's objects filter nothing.
    ZuGsManipulator* getFilterManipulator(int type) const;
    // The manipulator of an object type; when no manipulator registered the number as an object
    // type, the first registered one whose graphics objects have that item type.
    ZuGsManipulator* getGsManipulator(int type) const;

    // Takes the descriptor of an object type (the kernel owns it whatever the answer). True when it
    // became the type's descriptor, or when the type has one of the same layout already (which is
    // kept, so that pointers to it stay valid); false for a null descriptor, one of another type,
    // or a type described differently before.
    bool registerDataDescriptor(ZuKernelObjectDataDescr* descriptor, int type);
    // Null for a type without descriptor.
    const ZuKernelObjectDataDescr* getDataDescriptor(int type) const;

    // The size of the current image area in pixels; empty without an image.
    QSize getCurrentImageSize() const;
    // The current image area in full-image coordinates; empty without an image.
    QRect getImageAreaRect() const;
    // Its top left: what storing adds to editor coordinates. (0, 0) without an image.
    QPoint getImageAreaOrigin() const;
    // The calibration of the current medium (ZuCalibData) from its pixel size and image area;
    // objective receives the medium's objective name.
    ZuCalibData getCurrentCalibData(QString& objective) const;
    // The current medium's micrometres per pixel (horizontal); 0 when it is not calibrated.
    double getCurrentUmPerPixel() const;

    // Every object: object type -> index -> data, types and indexes ascending.
    const QMap<int, QMap<int, ZuKernelObjectData*>>& getObjects() const { return m_objects; }
    // The objects of a type, by index; an empty map for a type without objects.
    const QMap<int, ZuKernelObjectData*>& getObjectsOfType(int type) const;
    // Null when there is no such object.
    ZuKernelObjectData* getObject(int type, int index) const;
    // Takes the object; false (the caller keeps it) when the index is taken or the data is null.
    // Emits ZuSignalCenter::signalObjectCreated and marks the medium unsaved.
    bool insertObject(int type, int index, ZuKernelObjectData* data);
    // Emits signalObjectChanged for an object whose data was changed in place; marks unsaved.
    bool notifyObjectChanged(int type, int index);
    // Deletes the object; emits signalObjectBeforeRemove before and signalObjectRemoved after, and
    // marks the medium unsaved. False when there is no such object.
    bool removeObject(int type, int index);
    // Carries the objects of a type into other coordinates (their picture replaced by one of
    // another size, the objects kept on it): the remap changes every such object in place, and
    // every state of one that an undo command holds (ZuKernelCommand::remapHeldStates), so that
    // an undo or redo brings back its own step in the coordinates of now and leaves every other
    // object where it is. No step of its own and no signal: the caller shows the objects anew.
    void remapObjects(int type, const std::function<void(ZuKernelObjectData&)>& remap);
    // Deletes every object. With notify each removal is announced as by removeObject; without,
    // the objects go silently (the caller has already cleared what shows them). Removing any
    // object marks the medium unsaved.
    void clearObjects(bool notify);

signals:
    void signalImageChanged();
    void signalSavedStateChanged(bool saved);

private:
    ZuKernelData();

    ZuMediaInfo m_mediaInfo;
    qint64 m_currentFrameNumber = 0;
    std::unique_ptr<iZUKernelImage> m_image;
    bool m_savedState = true;
    bool m_savedStateFrozen = false;
    QMap<int, QPointer<ZuGsManipulator>> m_manipulators;
    QMap<int, QPointer<ZuGsManipulator>> m_filterManipulators;
    int m_displayMode = 0;
    ZuImageFilterPipe* m_filterPipe = nullptr;
    QMap<int, QMap<int, ZuKernelObjectData*>> m_objects;
    QMap<int, ZuKernelObjectDataDescr*> m_descriptors;
};
