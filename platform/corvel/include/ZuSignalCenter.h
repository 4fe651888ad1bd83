#pragma once

#include "CorvelExport.h"
#include "ZuAppStatus.h"
#include "ZuMediaInfo.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>

class QDomDocument;
class QDomElement;
class ZuImage;
class iZUKernelImage;
class iZuVideoWriter;
class ZuKernelObjectData;
class ZuImageFilter;
// How the kernel previews filtered images; its values belong to the image filter code.
enum PreviewStyle : int;

// The process-wide signal bus through which the program, its plug-ins and the platform libraries
// talk without knowing each other.
//
// Every signal is emitted on the GUI thread and its handlers are connected directly, so they run
// at once, one after the other, in the order they were connected.
//
// Request signals carry a handled flag (and mostly a status): a handler leaves a request that is
// already handled, claims one that it serves by setting the flag, and reports a failure in the
// status. Collect signals carry a container to which every handler adds.
class CORVEL_EXPORT ZuSignalCenter : public QObject
{
    Q_OBJECT

public:
    static ZuSignalCenter* getInstance();

signals:
    // Life of the program.
    void signalAppAboutToStart();
    void signalAppAboutToClose();
    void signalPluginsLoaded();

    // Media.
    void signalNewMediaReady(const ZuMediaInfo& aInfo, bool& isHandled);
    void signalMediaLoaded();
    void signalMediaSaveRequest(const QString& aFile, bool& isHandled, ZuAppStatus& anErr,
                                ZuMediaInfo::MediaFormatQuality aQuality, bool aStartLive);
    void signalImageSaveRequest(const ZuImage* aImage, ZuMediaInfo& aMediaInfo, const QString& aFile,
                                bool& isHandled, ZuAppStatus& anErr, ZuMediaInfo::MediaFormatQuality aQuality);
    void signalMediaSaved(const QString& aFile, const ZuMediaInfo& aInfo);
    void signalMediaLoadRequest(const QString& aFilePath, bool anActivate, bool& isHandled, ZuAppStatus& anErr);
    // The handler that claims the request stores a new kernel image in *anImage.
    void signalMediaCreateRequest(iZUKernelImage** anImage, ZuMediaInfo& aInfo, bool& isHandled);
    // The handler stores a new image of at most aWidth pixels in *anImage; the emitter owns it.
    void signalMediaGetImage(const QString& aName, ZuImage** anImage, int aWidth, ZuAppStatus& anErr);
    void signalMediaExportRequest(const QString& aFile, bool& isHandled, ZuAppStatus& anErr,
                                  ZuMediaInfo::MediaFormatQuality aQuality);

    // Collect signals: file suffixes by group name, and video writers for a file.
    void signalGetExportExtensions(QMap<QString, QStringList>& aMap);
    void signalGetLoadExtensions(QMap<QString, QStringList>& aMap);
    void signalGetSaveExtensions(QMap<QString, QStringList>& aMap);
    void signalGetVideoRecordExtensions(QStringList& aList);
    void signalVideoWriterRequest(const QString& aFile, QList<std::shared_ptr<iZuVideoWriter>>& aWriters);

    // Handlers add their elements to anElement (the custom-data element of aDoc) before a
    // metadata document is written.
    void signalMetadataAboutToSave(QDomDocument& aDoc, QDomElement& anElement);

    // The camera changed the picture under the editor's objects: its size before, and after.
    void signalCurrentResChangedByCamera(QSize aLiveSize, QSize aStillSize);

    // Frames of the current media, by frame number.
    void signalFrameReadyPlayout(qint64 aFrame);
    void signalFrameReadyStop(qint64 aFrame);
    void signalProcessedFrameReady(qint64 aFrame);
    void signalFrameChanged(qint64 aFrame);

    // Kernel objects, by object type and index.
    void signalObjectCreated(const int aType, const int aIdx, const ZuKernelObjectData* aData);
    void signalObjectChanged(const int aType, const int aIdx, const ZuKernelObjectData* aData);
    void signalObjectRemoved(const int aType, const int aIdx);
    void signalObjectBeforeRemove(const int aType, const int aIdx);
    // Shows or hides the value label of one object.
    void signalObjectShowValue(const int aType, const int aIdx, const bool aShow);

    // The kernel's image filters, by position in the filter pipe.
    void signalFilterInserted(const ZuImageFilter* aFilter, const int aPosition);
    void signalFilterRemoved(const ZuImageFilter* aFilter, const int aPosition);
    void signalFilterMoved(const ZuImageFilter* aFilter, const int aFromPosition, const int aToPosition);
    void signalPreviewSettingsChanged(PreviewStyle aStyle, const QColor& aColor);

private:
    ZuSignalCenter();
};
