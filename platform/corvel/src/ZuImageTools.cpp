/*
 * Offers shared work on images: waiting for an image's pixels, painting editor objects into them,
 * presenting an image as new media, and writing bitmaps and metadata. Plain ZuImage pointers carry
 * ownership: the images returned by takeWholeImage, awaitFragment and loadImageFile belong to the
 * caller, while setImageAsNewMedia takes its argument over. The drawing functions change the
 * caller's image in place and leave its ownership alone.
 */
#include "ZuImageTools.h"

#include "ImageOverlay.h"
#include "NewMediaPresenter.h"
#include "ZUKernelImage.h"
#include "ZuGsEditor.h"
#include "ZuGsObject.h"
#include "ZuImage.h"
#include "ZuImageFile.h"
#include "ZuKernelData.h"
#include "ZuMediaInfo.h"
#include "ZuMetadata.h"
#include "ZuNestedWait.h"
#include "ZuSignalCenter.h"
#include "ZuXmlReader.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDomDocument>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionGraphicsItem>
#include <QUndoStack>
#include <memory>

namespace {

// A guarded pointer without ownership: it turns null when the stack is destroyed, which
// makeCleanState checks for.
QPointer<QUndoStack> s_undoStack;

// Overlay bands are at most this many pixels, so that burning objects into a very large image
// never needs a second image of the same size.
constexpr qint64 kBandPixels = 16 * 1024 * 1024;

// An empty onlyTypes sets no restriction. A type in both lists is left out, because exclusion is
// tested first.
QList<ZuGsObject*> objectsToDraw(const QList<int>& excludedTypes, const QList<int>& onlyTypes)
{
    QList<ZuGsObject*> objects;
    if (!ZuGsEditor::hasInstance())
        return objects;
    const QList<ZuGsObject*> children = ZuGsEditor::getInstance()->getAllChildGsObjects();
    for (ZuGsObject* object : children) {
        const int type = object->type();
        if (!object->isVisible() || object->isAlwaysHidden() || excludedTypes.contains(type))
            continue;
        if (!onlyTypes.isEmpty() && !onlyTypes.contains(type))
            continue;
        objects << object;
    }
    return objects;
}

} // namespace

void ZuImageTools::setUndoStack(QUndoStack* undoStack)
{
    s_undoStack = undoStack;
}

QUndoStack* ZuImageTools::getUndoStack()
{
    return s_undoStack;
}

bool ZuImageTools::setImageAsNewMedia(ZuImage* image, const QPointF& umPerPixel, double gamma, const QString& name)
{
    // Ownership is taken before the checks, so an image that is refused is deleted as well.
    std::unique_ptr<ZuImage> owned(image);
    if (!owned || owned->isNull()) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, -1, QStringLiteral("No image to show as new media"),
                               QStringLiteral("ZuImageTools::setImageAsNewMedia"));
        return false;
    }
    ZuMediaInfo info = ZuMediaInfo::createImageInfo(owned->getSize(), gamma, QString());
    // Both axes have to be positive; otherwise the record keeps what createImageInfo gave it.
    if (umPerPixel.x() > 0.0 && umPerPixel.y() > 0.0)
        info.setUmPerPixel(umPerPixel.x(), umPerPixel.y());
    info.setParameter(ZuMediaInfo::ParamMediaName, name);
    info.setParameter(ZuMediaInfo::ParamBitsPerPixel, owned->getChannelNum() * int(owned->getBitDepth()));

    // The move leaves owned empty, so everything derived from the image is read before this line.
    presentNewMedia(new ZUKernelImage(std::move(owned)), info, false, true);
    return true;
}

// The editor's items go first, since clearObjects(false) deletes the kernel's objects without
// object signals. The saved state is set last, because clearing objects marks the medium as
// unsaved.
void ZuImageTools::makeCleanState()
{
    if (ZuGsEditor::hasInstance())
        ZuGsEditor::getInstance()->slotDeleteAllGsItems();
    if (s_undoStack)
        s_undoStack->clear();
    ZuKernelData* kernel = ZuKernelData::getInstance();
    kernel->clearObjects(false);
    kernel->setSavedState(true);
}

ZuImage* ZuImageTools::takeWholeImage(iZUKernelImage* image, int timeoutMs)
{
    if (!image)
        return nullptr;
    return awaitFragment(image, image->getImageFragment(QRect(), 1.0, false), timeoutMs);
}

// Turns an answer that may come later into a plain return value. It returns at once if the answer
// already has an image or has no positive tag to wait for, and gives null when the time runs out.
ZuImage* ZuImageTools::awaitFragment(iZUKernelImage* image, const iZUKernelImage::ProxyData& answer, int timeoutMs)
{
    if (!image || answer.image || answer.tag <= 0)
        return answer.image;
    ZuImage* delivered = nullptr;
    // Limits the life of the connection: it is destroyed on return, so the lambda cannot write to
    // delivered once that variable is gone.
    QObject receiver;
    QObject::connect(image, &iZUKernelImage::signalImageCompleted, &receiver,
                     [&delivered, tag = answer.tag](FrameData data, bool& handled) {
                         // Frames with another tag belong to other requests. Setting handled below
                         // tells later receivers that this image has an owner.
                         if (data.tag != tag || handled || delivered)
                             return;
                         delivered = data.image;
                         handled = true;
                     });
    QDeadlineTimer deadline(timeoutMs);
    ZuNestedWait nested;
    // Each pass gets a limit of 1 to 50 ms, cut to the time left: with 20 ms remaining the limit
    // is 20. User input is held back, so that the operator cannot start another action in the
    // middle of this one.
    while (!delivered && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents,
                                        int(qMax<qint64>(1, qMin<qint64>(50, deadline.remainingTime()))));
    return delivered;
}

// The status is set in both outcomes; a failure is also logged here, so the caller need not log it
// again.
ZuImage* ZuImageTools::loadImageFile(const QString& path, ZuAppStatus& status)
{
    auto image = std::make_unique<ZuImage>();
    const ZuAppStatus loaded = ZuImageFile::load(path, *image);
    if (loaded.isError()) {
        status.setAndLogStatus(ZuAppStatus::Error, -1, QStringLiteral("Cannot read the image %1").arg(path),
                               QStringLiteral("ZuImageTools::loadImageFile"), loaded);
        return nullptr;
    }
    status = loaded;
    return image.release();
}

// Paints the objects into transparent bands and blends each onto the image. Having nothing to draw
// counts as success; false means that there is no image or that a blend failed. Bands blended
// before a failure stay in the image.
bool ZuImageTools::drawEditorObjectsOnImage(ZuImage* image, const QTransform& transform, QList<int> excludedTypes,
                                            QList<int> onlyTypes)
{
    if (!image || image->isNull())
        return false;
    const QList<ZuGsObject*> objects = objectsToDraw(excludedTypes, onlyTypes);
    if (objects.isEmpty())
        return true;
    // A non-empty list proves that the editor exists, because objectsToDraw returns nothing
    // without one.
    ZuGsEditor* editor = ZuGsEditor::getInstance();
    const double viewScale = editor->scale();
    for (ZuGsObject* object : objects)
        object->adjustScale(1.0);

    const int width = image->getWidth();
    // A width of 4096 gives 16777216 / 4096 = 4096 rows per band. The lower bound of 1 keeps the
    // loop advancing when a single row exceeds kBandPixels.
    const int bandHeight = int(qBound<qint64>(1, kBandPixels / width, image->getHeight()));
    QStyleOptionGraphicsItem option;
    bool blended = true;
    for (int top = 0; top < image->getHeight() && blended; top += bandHeight) {
        const int rows = qMin(bandHeight, image->getHeight() - top);
        QImage overlay(width, rows, QImage::Format_ARGB32_Premultiplied);
        overlay.fill(Qt::transparent);
        {
            // The inner scope ends the painter before blend reads the overlay.
            QPainter painter(&overlay);
            painter.setRenderHint(QPainter::Antialiasing);
            // Applies the caller's transform first, then moves the band's top to row 0: with top =
            // 4096, image row 4100 lands in overlay row 4.
            const QTransform band = transform * QTransform::fromTranslate(0, -top);
            for (ZuGsObject* object : objects) {
                painter.save();
                painter.setTransform(object->itemTransform(editor) * band);
                option.exposedRect = object->boundingRect();
                object->paintWithChildren(&painter, &option, nullptr);
                painter.restore();
            }
        }
        blended = ImageOverlay::blend(overlay, *image, QPoint(0, top));
    }

    // Runs after a failed blend too, so that the objects on screen get the view's scale back.
    for (ZuGsObject* object : objects)
        object->adjustScale(viewScale);
    return blended;
}

bool ZuImageTools::blendOverlay(ZuImage* image, const QImage& overlay, const QPoint& topLeft)
{
    if (!image)
        return false;
    // Brings the overlay to the same premultiplied format that drawEditorObjectsOnImage passes to
    // blend.
    return ImageOverlay::blend(overlay.convertToFormat(QImage::Format_ARGB32_Premultiplied), *image, topLeft);
}

bool ZuImageTools::genericSaver(const QString& path, FIBITMAP* bitmap, int saveFlags, int format)
{
    // Callers get a plain bool, so the reason for a failure goes to the log.
    const ZuAppStatus written = ZuImageFile::writeBitmap(bitmap, path, format, saveFlags);
    if (written.isError()) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Error, -1, QStringLiteral("Cannot save %1").arg(path),
                               QStringLiteral("ZuImageTools::genericSaver"), written);
        return false;
    }
    return true;
}

bool ZuImageTools::saveMetadata(FIBITMAP* bitmap, const QString& metadataText)
{
    return bitmap && ZuImageFile::setXmpPacket(bitmap, metadataText.toUtf8());
}

QString ZuImageTools::codeMetadata(bool compact)
{
    const QString text = ZuMetadata::codeMetadata(ZuKernelData::getInstance()->getMediaInfo());
    if (!compact)
        return text;
    // The text is the system's own, but its values may have come from any file's record.
    QDomDocument document;
    if (!ZuXmlReader::read(text, QStringLiteral("The metadata of the current medium"), document).isRead())
        return text;
    // An indent of -1 leaves out the added white space. If parsing failed, the longer text was
    // returned above, which carries the same data.
    return document.toString(-1);
}
