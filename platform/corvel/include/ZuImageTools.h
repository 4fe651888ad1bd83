#pragma once

#include "CorvelExport.h"
#include "ZuAppStatus.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QTransform>

class QImage;
class QPoint;
class QUndoStack;
class ZuImage;
#include "iZUKernelImage.h"
struct FIBITMAP;

// Image services of the kernel: making an image the current medium, bringing the editor to a
// clean state, reading image files, burning the editor's objects into images and writing stills
// with their metadata. Static operations, GUI thread only except genericSaver and saveMetadata,
// which touch nothing but their arguments.
class CORVEL_EXPORT ZuImageTools
{
public:
    // The main undo stack, cleared with the editor's objects.
    static void setUndoStack(QUndoStack* undoStack);
    static QUndoStack* getUndoStack();

    // Makes the image the current medium, taking ownership of it: a camera-still record of its
    // size with the gamma and the name, calibrated with the pixel size in micrometres per pixel
    // when both are above 0; signalNewMediaReady with that record (when no handler claims it the
    // editor is brought to a clean state); a standard kernel image over the image becomes the
    // kernel's image and the record its media record; the medium counts as unsaved;
    // signalMediaLoaded. False, with a logged error and nothing changed, for a null image.
    static bool setImageAsNewMedia(ZuImage* image, const QPointF& umPerPixel, double gamma, const QString& name);

    // Deletes the editor's annotations, clears the main undo stack and the kernel objects, and
    // marks the medium saved (unless the saved state is frozen).
    static void makeCleanState();

    // A full-resolution copy of the kernel image's whole image area. A kernel image that composes
    // the copy later answers with a request tag and delivers it by signalImageCompleted; the GUI
    // thread then processes events (not user input) until it arrives or the time limit passes,
    // since the delivery itself needs the GUI thread. The caller owns the result; null when there
    // is no image or it did not come in time (a late fragment is then freed by the kernel image).
    static ZuImage* takeWholeImage(iZUKernelImage* image, int timeoutMs);
    // The image of an answer of getImageFragment: at once when it holds one, else (a request tag
    // above 0) the fragment delivered by signalImageCompleted within the time limit (a monotonic
    // clock), processing events but not user input meanwhile. Null when nothing came.
    static ZuImage* awaitFragment(iZUKernelImage* image, const iZUKernelImage::ProxyData& answer, int timeoutMs);

    // Reads an image file. The caller owns the result; null, with the status saying why (and
    // logged), when the file cannot be read.
    static ZuImage* loadImageFile(const QString& path, ZuAppStatus& status);

    // Paints the editor's visible graphics objects into the image. The transform maps the
    // editor's image coordinates to the image's pixels. Objects whose item type is in
    // excludedTypes are left out; when onlyTypes is not empty, only objects of those types are
    // drawn. Objects are painted at scale 1 (pens in image pixels) in stacking order. False for a
    // null image.
    static bool drawEditorObjectsOnImage(ZuImage* image, const QTransform& transform, QList<int> excludedTypes,
                                         QList<int> onlyTypes);

    // Lays a painted overlay (any QImage format; its alpha counts) over the image with its top left
    // at topLeft, clipped to the image, whatever the image's channels and depth. False when it
    // misses the image.
    static bool blendOverlay(ZuImage* image, const QImage& overlay, const QPoint& topLeft);

    // Writes the bitmap (the caller keeps it) in the FreeImage format with the save flags to a
    // temporary file beside the path that replaces the path only when complete. True when the
    // file was written; a failure is logged.
    static bool genericSaver(const QString& path, FIBITMAP* bitmap, int saveFlags, int format);
    // Attaches the metadata text as the bitmap's XMP packet; false when the bitmap refuses it.
    static bool saveMetadata(FIBITMAP* bitmap, const QString& metadataText);
    // The metadata text of the kernel's current media record (ZuMetadata::codeMetadata), indented
    // by 1, or without indentation when compact.
    static QString codeMetadata(bool compact);
};
