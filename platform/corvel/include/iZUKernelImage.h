#pragma once

#include "CorvelExport.h"
#include "FrameData.h"
#include "ZuAppStatus.h"
#include "ZuImage.h"

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

// The image the editor shows: the kernel data holds one at a time (ZuKernelData::setImage). The
// standard one (ZUKernelImage) keeps a single bitmap; a kernel image may instead compose what is
// asked of it from tiles, on a worker thread.
//
// Coordinates: the image has a full size; its image area is the part that is shown (the whole
// image unless setLimit narrows it). Regions passed to getImageFragment and createActiveArea are
// relative to the image area's top left; a null region means the whole area.
//
// Everything runs on the GUI thread.
class CORVEL_EXPORT iZUKernelImage : public QObject
{
    Q_OBJECT

public:
    // Coordinate systems of translate.
    enum Coords {
        CoordsImage = 0,   // full-resolution image
        CoordsArea = 1,    // relative to the image area's top left
        CoordsView = 2,    // pixels of the processed view picture
        CoordsPicture = 3  // pixels of the composed view picture
    };

    // What getImageFragment, getCurrentImage and createActiveArea answer. The picture part `rect`
    // of `image` shows the image-area region that starts at offset + rect.topLeft() / scale and
    // measures rect.size() / scale image pixels.
    //
    // Ownership of `image`: a fragment's image belongs to the caller, who deletes it; the pictures
    // of getCurrentImage and createActiveArea stay with the kernel image and are valid until its
    // next change.
    struct ProxyData
    {
        QPoint offset;           // where the picture's origin lies, in image-area coordinates
        QRect rect;              // the part of the picture that answers the request
        ZuImage* image = nullptr; // null: nothing to show, or (with tag > 0) the fragment follows
        double scale = 1.0;      // picture pixels per image pixel
        int tag = 0;             // request number of a fragment that follows by signalImageCompleted

        // The same answer as the record that signalImageCompleted carries.
        FrameData toFrameData() const { return FrameData(image, 0, 0, scale, rect, tag); }
    };

    // An empty kernel image (no size, no channels); clone() starts from it.
    iZUKernelImage();
    // Size, channels and depth of the full-resolution image; the image area is the whole image.
    iZUKernelImage(int width, int height, int channels, ZuImage::BitDepth bitDepth);
    ~iZUKernelImage() override;

    iZUKernelImage(const iZUKernelImage&) = delete;
    iZUKernelImage& operator=(const iZUKernelImage&) = delete;

    // A deep copy; the caller owns it.
    virtual iZUKernelImage* clone() const = 0;
    // Prepares the picture, filled with the colour; with refresh the editor shows it at once.
    virtual void initialize(const QColor& colour, bool refresh) = 0;
    // Completes an image that was built bit by bit; nothing to do for a plain bitmap.
    virtual void finalize(bool refresh);
    // Connects (or disconnects) the kernel image to the kernel's signals it follows; the int is
    // reserved for the implementation.
    virtual void enableConnections(bool enable, int flags);
    // Reads the image from a description (isFile: text is a path). Kernel images that are not
    // described by files ignore it.
    virtual void update(const QString& text, bool isFile, bool refresh);
    // Copies the image into the picture with its top left at pos (image-area coordinates); the
    // caller keeps the image.
    virtual void update(ZuImage* image, const QPoint& pos, bool refresh) = 0;
    // Shows one frame of a live stream or a video; the caller keeps the frame.
    virtual void updateWithFrame(ZuImage* frame, qint64 frameNumber, bool refresh, bool processed);
    // The same for a frame whose pixels nobody writes any more: a kernel image may keep them
    // instead of copying them (the default copies, as updateWithFrame does).
    virtual void updateWithSharedFrame(const std::shared_ptr<const ZuImage>& frame, qint64 frameNumber, bool refresh);

    // (0, 0) and the image area's size.
    virtual QRect getImageArea() const;
    // A copy of a region of the image area at a scale (1.0: full resolution). The answer's image
    // belongs to the caller. An implementation that needs time answers with the tag of a request
    // and delivers the image later by signalImageCompleted with that tag.
    virtual ProxyData getImageFragment(const QRect& region, double scale, bool processed) = 0;
    // The picture the kernel image holds now.
    virtual ProxyData getCurrentImage(bool processed) = 0;
    // A small picture of the whole image area, owned by the kernel image; null when there is none.
    virtual const ZuImage* getThumbnail(bool processed);
    virtual bool isNull() const = 0;
    // The image has a size.
    virtual bool isValid() const;
    // Narrows the image area to a rectangle of the full image (clipped to it).
    virtual void setLimit(const QRect& area);
    // The image area becomes the whole image again.
    virtual void resetLimit();
    // The mean colour (0..1) of the windowPx square around (x, y) of the image area; zeros when
    // the point lies outside.
    virtual void getDataAt(int x, int y, float& red, float& green, float& blue, bool processed,
                           unsigned windowPx) = 0;
    virtual QPoint translate(const QPoint& point, Coords from, Coords to) const;
    virtual QRect translate(const QRect& rect, Coords from, Coords to) const;
    // Sends the picture through the kernel's image filters; a plain bitmap has none.
    virtual void processImage(qint64 frameNumber, bool a, bool b, bool c, bool refresh);
    // Forgets size, area and channels.
    virtual void reset();
    // The picture the editor paints for a region of the image area at a display scale (screen
    // pixels per image pixel); the picture stays with the kernel image.
    virtual ProxyData createActiveArea(const QRect& region, double scale, bool processed) = 0;
    // A mask of the active area; kernel images without masks answer an empty record.
    virtual ProxyData createActiveMask(const QRect& region, double scale);
    // Shows frame number frame of a medium of several frames (ZuKernelData::changeFrame has
    // checked it) and announces it once it is ready (ZuSignalCenter::signalFrameReadyStop and
    // signalProcessedFrameReady). A kernel image of one picture has nothing to move: Ok.
    virtual ZuAppStatus showFrame(qint64 frame, bool refresh);
    // The bitmap that createActiveArea's pictures come from, lent so that another thread may
    // read it while this kernel image goes on changing: a lent bitmap is never written again (the
    // next change goes into another one). Null for kernel images that compose their pictures.
    virtual std::shared_ptr<const ZuImage> lendBitmap();

    // Differs after every change of the pixels shown, and is unique within the process, so that a
    // picture made from one state is never taken for another state or another kernel image.
    quint64 getChangeStamp() const { return m_changeStamp; }

    QSize getImageSize() const { return m_imageSize; }
    // The image area in full-image coordinates.
    QRect getLimit() const { return m_imageArea; }
    int getChannels() const { return m_channels; }
    // Bits per channel.
    int getBitDepth() const { return m_bitDepth; }
    bool areConnectionsEnabled() const { return m_connectionsEnabled; }

signals:
    // A fragment that getImageFragment announced with a tag. The record travels by value; a slot
    // that keeps the image sets isHandled, and when nobody does the emitter deletes it.
    void signalImageCompleted(FrameData aData, bool& isHandled);

protected:
    // Takes over the base members of another kernel image (used by clone()).
    void copyFrom(const iZUKernelImage& other);
    // Emits signalImageCompleted and deletes the image when no slot took it.
    void deliverFragment(const FrameData& data);
    // Implementations call it whenever the pixels they show change.
    void markChanged();

    QSize m_imageSize;
    QRect m_imageArea;
    int m_channels = 0;
    int m_bitDepth = 0;
    bool m_connectionsEnabled = false;

private:
    quint64 m_changeStamp;
};
