// The composite export of the split view: what the operator sees of both sides in one image.
#include "TaSplitViewHandler.h"

#include "TaSecPanelGsEditor.h"
#include "TaSecPanelGsView.h"
#include "ZuGsEditor.h"
#include "ZuImage.h"
#include "ZuImageTools.h"
#include "ZuKernelData.h"
#include "ZuPixwright.h"
#include "iZUKernelImage.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGraphicsRectItem>
#include <memory>

namespace {

const QString kExportSource = QStringLiteral("TaSplitViewHandler::slotMediaExportRequest");

ZuAppStatus noMainImage()
{
    return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Cannot obtain the main image"), kExportSource);
}

// A new image, or the reason it cannot be made (a size the image library refuses).
std::unique_ptr<ZuImage> newImage(int width, int height, int channelNum, ZuImage::BitDepth depth, ZuAppStatus& status)
{
    // The exception ends here, so callers only test the pointer and return the status. On success
    // the status is left as it was.
    try {
        return std::make_unique<ZuImage>(width, height, channelNum, depth, nullptr, 4);
    } catch (const ZuAppStatus& refused) {
        status = ZuAppStatus(ZuAppStatus::Error, -1, refused.getMessage(), kExportSource);
        return nullptr;
    }
}

// A composite that could not be put together is never saved: a half left white would pass for the
// operator's view.
ZuAppStatus compositionFailure(const ZuAppStatus& cause)
{
    return ZuAppStatus(ZuAppStatus::Error, -1,
                       QCoreApplication::translate("TaSplitViewHandler", "Cannot compose the exported image: %1")
                           .arg(cause.getMessage()),
                       kExportSource);
}

// Resamples the source's region of interest into the whole of the target.
ZuAppStatus resizeInto(const ZuImage& source, ZuImage& target)
{
    // The target's size alone decides the scaling; the aspect ratio holds because the caller
    // derives the target height from the same factor as its width.
    const ZuAppStatus resized = ZuPixwright::getInstance()->resize(source, target);
    return resized.isOk() ? resized : compositionFailure(resized);
}

// Pastes the source's region of interest into the composite, vertically centred (never above the
// top) in the half that starts at x.
ZuAppStatus pasteCentred(const ZuImage& part, ZuImage& composite, int x)
{
    // Without a region of interest the whole height counts. In a composite 600 high, a part of 400
    // starts at y = 100; a part of 700 would give -50 and is held at 0.
    const int partHeight = part.hasRoi() ? part.getQRoi().height() : part.getHeight();
    const ZuAppStatus pasted = ZuPixwright::getInstance()->paste(
        part, composite, QPoint(x, qMax(0, (composite.getHeight() - partHeight) / 2)));
    return pasted.isOk() ? pasted : compositionFailure(pasted);
}

// The part of an item that its window's frame shows, in the item's own pixels.
QRect visiblePart(const QGraphicsItem* frameItem, const QRectF& frameRect, const QGraphicsItem* item)
{
    return frameItem->mapToItem(item, frameRect).boundingRect().toRect();
}

} // namespace

// Fetches a region of the kernel's current image at the given scale; the caller owns the result. A
// null result does not always come with an error: when the wait for a fragment yields nothing, the
// status stays untouched, so callers check both.
ZuImage* TaSplitViewHandler::getMainImage(ZuAppStatus& status, const QRect& region, double scale)
{
    iZUKernelImage* kernelImage = ZuKernelData::getInstance()->getImage();
    if (!kernelImage) {
        status = ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Current kernel image returned empty proxy"),
                             QStringLiteral("TaSplitViewHandler::getMainImage"));
        return nullptr;
    }
    const iZUKernelImage::ProxyData answer = kernelImage->getImageFragment(region, scale, false);
    // A missing image with a non-zero tag is no failure: the fragment is still to come, and
    // awaitFragment waits for it.
    if (!answer.image && answer.tag == 0) {
        status = ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Current kernel image returned empty proxy"),
                             QStringLiteral("TaSplitViewHandler::getMainImage"));
        return nullptr;
    }
    ZuImage* result = ZuImageTools::awaitFragment(kernelImage, answer, kFragmentWaitMs);
    if (result)
        result->setQRoi(answer.rect);
    return result;
}

void TaSplitViewHandler::slotMediaExportRequest(QString aFname, bool& isHandled, ZuAppStatus& anErr,
                                                ZuMediaInfo::MediaFormatQuality)
{
    if (!m_secWindow->isVisible() || m_secFilePath.isEmpty())
        return;
    // The request is claimed before the outcome is known, so a failed composite is reported
    // through anErr and not left as unhandled.
    isHandled = true;
    anErr = writeComposite(aFname);
}

// Builds two halves of equal width, the secondary image on the left and the main image on the
// right. One side keeps its pixels and sets the size of a half, the other is resampled to that
// width.
ZuAppStatus TaSplitViewHandler::writeComposite(const QString& path)
{
    TaSecPanelGsEditor* secondary = secondaryEditor();
    ZuImage* secImage = secondary->getImage();
    ZuGsEditor* main = ZuGsEditor::getInstance();
    const QGraphicsRectItem* mainFrame = main->getEditorWindowFrame();
    if (!secImage || !secondary->getEditorWindow() || !mainFrame)
        return noMainImage();
    const EditorWindow* window = secondary->getEditorWindow();
    // Clipped to the image: a frame wider than the picture shows nothing more of it.
    const QRect vs = visiblePart(window, window->boundingRect(), secondary) & QRect(QPoint(0, 0), secImage->getSize());
    const QRect vm = visiblePart(mainFrame, mainFrame->rect(), main);
    // Also protects the divisions by vs.width() and vm.width() below.
    if (vs.isEmpty() || vm.isEmpty())
        return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Nothing of the image is visible"), kExportSource);
    const double zs = secondary->getScale();
    const double zm = main->scale() / main->getPixelRatio();
    // The side whose zoom is nearer to 1 keeps its pixels. With zs = 0.25 and zm = 0.8 the
    // distances are 0.75 and 0.2, so the main image is kept; on a tie it is the secondary one.
    const bool keepMain = qAbs(1.0 - zs) > qAbs(1.0 - zm);

    ZuAppStatus status;
    std::unique_ptr<ZuImage> composite;
    std::unique_ptr<ZuImage> mainPart;
    if (keepMain) {
        const int width = vm.width();
        const int height = vm.height();
        // With vm 800 x 600 and vs 400 x 200, f is 2: the secondary part becomes 800 x 400 and is
        // pasted at y = 100 into a composite of 1600 x 600.
        const double f = double(width) / vs.width();
        std::unique_ptr<ZuImage> scaled =
            newImage(width, int(vs.height() * f), secImage->getChannelNum(), secImage->getBitDepth(), status);
        if (scaled)
            composite = newImage(2 * width, height, scaled->getChannelNum(), scaled->getBitDepth(), status);
        // One test covers both images: if scaled failed, composite was never tried, and status
        // holds the reason either way.
        if (!composite)
            return status;
        // The white stays visible above and below a part that is shorter than the composite, so it
        // has to be filled in before pasting.
        composite->fillColor(1.0, 1.0, 1.0, false);
        // This is the editor's own image, not a copy, so the region is set for the resize only and
        // taken off again before any return.
        secImage->setQRoi(vs);
        status = resizeInto(*secImage, *scaled);
        secImage->resetRoi();
        if (status.isOk())
            status = pasteCentred(*scaled, *composite, 0);
        if (status.isError())
            return status;
        mainPart.reset(getMainImage(status, vm, 1.0));
        if (status.isError())
            return status;
        if (!mainPart)
            return noMainImage();
        status = pasteCentred(*mainPart, *composite, width);
    } else {
        const int width = vs.width();
        const int height = vs.height();
        // With vs 500 x 400 and vm 1000 x 600, f is 0.5: the main part becomes 500 x 300 and lands
        // at y = 50 in a composite of 1000 x 400.
        const double f = double(width) / vm.width();
        // Fetched before the new images are made, because they take their channel number and bit
        // depth from it.
        mainPart.reset(getMainImage(status, vm, f));
        if (status.isError())
            return status;
        if (!mainPart)
            return noMainImage();
        std::unique_ptr<ZuImage> scaled =
            newImage(width, int(vm.height() * f), mainPart->getChannelNum(), mainPart->getBitDepth(), status);
        if (scaled)
            composite = newImage(2 * width, height, mainPart->getChannelNum(), mainPart->getBitDepth(), status);
        if (!composite)
            return status;
        composite->fillColor(1.0, 1.0, 1.0, false);
        // The fragment was already requested at scale f; this step brings it to exactly the width
        // of a half, whatever size arrived.
        status = resizeInto(*mainPart, *scaled);
        if (status.isOk())
            status = pasteCentred(*scaled, *composite, width);
        if (status.isOk()) {
            secImage->setQRoi(vs);
            status = pasteCentred(*secImage, *composite, 0);
            secImage->resetRoi();
        }
    }
    // Catches the last paste of the first branch and the resize and paste steps of the second, so
    // that saving starts only with both halves in place.
    if (status.isError())
        return status;
    if (!composite->saveImage(path))
        return ZuAppStatus(ZuAppStatus::Error, 0, QStringLiteral("Error saving image to file: %1").arg(path),
                           kExportSource);
    return ZuAppStatus();
}
