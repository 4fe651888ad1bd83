// The mosaic side of the scan handler: the white mosaic made current when the scan starts, and
// every picture placed into it: matched against the previous tile in their overlap, faded in
// along its seams when asked, and drawn.
#include "NxScanHandler.h"

#include "TaDeviceSetManager.h"
#include "ZuAppStatus.h"
#include "ZuImage.h"
#include "ZuImageTools.h"
#include "ZuKernelData.h"
#include "ZuPhotoDeviceDriver.h"
#include "ZuPixwright.h"
#include "ZuSignalCenter.h"
#include "iZUKernelImage.h"

#include <QColor>

namespace {

// The direction of the move that leads to a tile, and at the same time a seam flag: the values are
// single bits, so a tile below one neighbour and right of another carries MoveDown | MoveRight,
// which is 5. The serpentine has no move to the left.
enum Move { MoveDown = 1, MoveUp = 2, MoveRight = 4 };

int overlapPx(int sizePx, double overlap)
{
    return int(sizePx * overlap);
}

} // namespace

qint64 NxScanHandler::s_plainMosaicLimit = NxScanHandler::kMaxPlainMosaicPixels;

void NxScanHandler::setPlainMosaicLimit(qint64 pixels)
{
    s_plainMosaicLimit = pixels > 0 ? pixels : kMaxPlainMosaicPixels;
}

// Every tile adds one step, and one overlap is added at the end: 3 columns of 1000 px at overlap
// 0.1 give 900 * 3 + 100 = 2800 px. Fractions are cut off.
QSize NxScanHandler::mosaicSize(const NxScanParameters& p)
{
    const double w = p.tileSizePx.width();
    const double h = p.tileSizePx.height();
    return QSize(int((w - w * p.overlap) * p.cols + w * p.overlap), int((h - h * p.overlap) * p.rows + h * p.overlap));
}

QRect NxScanHandler::tileRect(int row, int column) const
{
    if (row < 0 || column < 0 || row >= m_params.rows || column >= m_params.cols
        || m_tileRects.size() != m_params.rows * m_params.cols)
        return QRect();
    return m_tileRects.at(row * m_params.cols + column);
}

QRect& NxScanHandler::tileRectRef(int row, int column)
{
    return m_tileRects[row * m_params.cols + column];
}

// Only reserves the mosaic, so that a refusal comes before the current image is replaced;
// installMosaic makes it current later. Until then the handler owns it.
ZuAppStatus NxScanHandler::prepareMosaic()
{
    const QSize size = mosaicSize(m_params);
    m_mosaicInfo = ZuMediaInfo::createImageInfo(size, 2.2, QString());
    m_bigMosaic = nullptr;
    m_plainMosaic.reset();
    // Multiplied in 64 bits: 50000 x 50000 px is 2500000000, more than a 32-bit int holds.
    if (qint64(size.width()) * qint64(size.height()) <= s_plainMosaicLimit)
        return allocatePlainMosaic(size);
    m_mosaicInfo.setParameter(ZuMediaInfo::ParamMediaKind, int(ZuMediaInfo::MediaTiledBigImage));
    iZUKernelImage* image = nullptr;
    bool handled = false;
    emit ZuSignalCenter::getInstance()->signalMediaCreateRequest(&image, m_mosaicInfo, handled);
    if (!handled || !image) {
        delete image;
        return ZuAppStatus(ZuAppStatus::Error, 0,
                           tr("Too big image (above %1\u00A0MPix) requested. Cannot create").arg(kMaxPlainMosaicPixels / 1000000),
                           QStringLiteral("NxScanHandler::runScan"));
    }
    m_bigMosaic = image;
    return ZuAppStatus();
}

ZuAppStatus NxScanHandler::allocatePlainMosaic(const QSize& size)
{
    // Taken before the first command: a mosaic that cannot be held must stop the scan before the
    // stage moves, or its tiles would be drawn into whatever image is current and saved as a
    // panorama.
    if (size.isEmpty())
        return ZuAppStatus(); // without a camera there is nothing to place
    try {
        m_plainMosaic = std::make_unique<ZuImage>(size.width(), size.height(), 3, ZuImage::Depth8, nullptr, 4);
    } catch (const ZuAppStatus& refused) {
        // ZuImage refuses by throwing; runScan gets the refusal as a status and returns before any
        // command is built.
        return ZuAppStatus(ZuAppStatus::Error, 0,
                           tr("Cannot create the mosaic image of %1 x %2\u00A0pixels: %3")
                               .arg(size.width())
                               .arg(size.height())
                               .arg(refused.getMessage()),
                           QStringLiteral("NxScanHandler::runScan"));
    }
    return ZuAppStatus();
}

void NxScanHandler::installMosaic()
{
    ZuKernelData* kernel = ZuKernelData::getInstance();
    if (m_bigMosaic) {
        bool handled = false;
        emit ZuSignalCenter::getInstance()->signalNewMediaReady(m_mosaicInfo, handled);
        m_bigMosaic->initialize(QColor(QStringLiteral("white")), false);
        kernel->setImage(m_bigMosaic);
        m_bigMosaic->enableConnections(true, 0);
        kernel->setSavedState(false);
        kernel->setMediaInfo(m_mosaicInfo);
        m_bigMosaic->updateWithFrame(nullptr, 0, true, false);
        emit ZuSignalCenter::getInstance()->signalMediaLoaded();
        m_bigMosaic = nullptr; // the kernel data owns it now
        return;
    }
    if (!m_plainMosaic)
        return;
    m_plainMosaic->fillColor(1.0f, 1.0f, 1.0f, false);
    const double umPerPixel = TaDeviceSetManager::getInstance()->getUmForPixels(1.0);
    // A camera gamma of 2.0 is passed on as 0.5; a zero or unreadable value becomes 1.0, which
    // avoids a division by zero.
    const double gamma = TaDeviceSetManager::getInstance()->getCameraParam(ZuPhotoDeviceDriver::CamParamGamma).toDouble();
    ZuImageTools::setImageAsNewMedia(m_plainMosaic.release(), QPointF(umPerPixel, umPerPixel),
                                     gamma > 0.0 ? 1.0 / gamma : 1.0, QStringLiteral("Scanned mosaic"));
}

// Tiles must arrive in the order of buildCommands, with row 0, column 0 first: each later one is
// positioned from the tile before it through m_previousTile, m_lastRect and m_lastMove, so a
// matched shift carries on to the tiles that follow. On entry m_lastMove is the move that led
// here, on exit the move to the next tile.
void NxScanHandler::placeTile(ZuImage* picture, int row, int column)
{
    ZuPixwright* pixwright = ZuPixwright::getInstance();
    m_tileImage.reset(picture);
    if (m_params.devignetting)
        pixwright->correctVignetting(*m_tileImage, 0);
    const QSize sizePx = m_params.tileSizePx;
    const QSize overlap(overlapPx(sizePx.width(), m_params.overlap), overlapPx(sizePx.height(), m_params.overlap));
    QPoint position(0, 0);
    QSize seam(0, 0);
    int seamFlags = 0;
    if (row == 0 && column == 0) {
        m_lastMove = m_params.rows == 1 ? MoveRight : MoveDown;
    } else {
        seamFlags = m_lastMove;
        const QPoint offset = matchedOffset(row, column, overlap);
        // For 1000 x 800 tiles an offset of (0, 720) leaves a shared area of 1000 x 80; tiles that
        // only abut give 0 x 0.
        seam = (QRect(QPoint(0, 0), sizePx) & QRect(offset, sizePx)).size();
        position = offset + m_lastRect.topLeft();
        QRect neighbourSeam;
        if (column > 0)
            neighbourSeam = tileRect(row, column - 1) & QRect(position, sizePx);
        // The direction to the next tile along the serpentine. A tile reached by a move to the
        // right already has its left neighbour as the previous tile.
        if (m_params.rows == 1) {
            m_lastMove = MoveRight;
        } else if (m_lastMove == MoveDown && row >= m_params.rows - 1) {
            m_lastMove = MoveRight;
        } else if (m_lastMove == MoveUp && row == 0) {
            m_lastMove = MoveRight;
        } else if (m_lastMove == MoveRight) {
            // With 3 rows the moves run down, down, right, up, up, right, and so on; the turn to
            // the right is made at row 2 and at row 0.
            m_lastMove = row >= m_params.rows - 1 ? MoveUp : MoveDown;
            neighbourSeam = QRect();
        }
        if (!neighbourSeam.isNull()) {
            // Both seams get the smaller depth: a 1000 x 80 seam along the move and a left seam
            // 100 px wide make seam 80 x 80, so the corner is square.
            seamFlags |= MoveRight;
            if (neighbourSeam.width() < seam.height())
                seam.setHeight(neighbourSeam.width());
            seam.setWidth(seam.height());
        }
    }
    // Copied before the ramps and the 8-bit conversion, so the next match compares this picture
    // without a faded border.
    if (m_previousTile)
        *m_previousTile = *m_tileImage;
    else
        m_previousTile = std::make_unique<ZuImage>(*m_tileImage);
    m_lastSeamFlags = seamFlags;
    m_lastSeam = seam;
    if (m_params.smoothSeams && seamFlags != 0)
        addSeamRamps(seamFlags, seam);
    m_lastRect = QRect(position, sizePx);
    if (row < m_params.rows && column < m_params.cols && !m_tileRects.isEmpty())
        tileRectRef(row, column) = m_lastRect;

    std::unique_ptr<ZuImage> tile = std::move(m_tileImage);
    iZUKernelImage* target = ZuKernelData::getInstance()->getImage();
    // Without a current image the tile is not drawn, but its rectangle and copy are kept, so the
    // next tile can still be positioned.
    if (!target)
        return;
    // Done after the ramps so that the alpha channel is converted too; the plain mosaic has 8 bits
    // per channel.
    pixwright->convertBitDepth(*tile, ZuImage::Depth8);
    target->update(tile.get(), position, true);
}

QPoint NxScanHandler::matchedOffset(int row, int column, const QSize& overlap) const
{
    // Tiles that share no pixels along the move have no seam to match: they simply abut.
    const int shared = m_lastMove == MoveRight ? overlap.width() : overlap.height();
    if (shared <= 0)
        return nominalOffset(overlap);
    QPoint offset(0, 0);
    float score = kTrustedSeamScore;
    // The offset and score are read back through the references. A score of 0.5 is still accepted;
    // 0.49 is logged and replaced by the nominal offset.
    ZuPixwright::getInstance()->matchSeam(*m_previousTile, *m_tileImage, m_lastMove, overlap, offset, score);
    if (score >= kMinSeamScore)
        return offset;
    ZuAppStatus::logMessage(QStringLiteral("NxScanHandler: seam of the tile at row %1, column %2 not matched "
                                           "(score %3); placed at the nominal overlap")
                                .arg(row)
                                .arg(column)
                                .arg(double(score), 0, 'f', 3));
    return nominalOffset(overlap);
}

QPoint NxScanHandler::nominalOffset(const QSize& overlap) const
{
    // Tiles of 1000 x 800 that overlap by 100 x 80 give (0, 720) down, (0, -720) up and (900, 0)
    // right.
    const QSize sizePx = m_params.tileSizePx;
    switch (m_lastMove) {
    case MoveDown:
        return QPoint(0, sizePx.height() - overlap.height());
    case MoveUp:
        return QPoint(0, overlap.height() - sizePx.height());
    default:
        return QPoint(sizePx.width() - overlap.width(), 0);
    }
}

void NxScanHandler::addSeamRamps(int seamFlags, const QSize& seam)
{
    // The tile fades in from transparent at its seams, so that it blends into the tiles drawn
    // before it; its lower edge (reached by an upward move) is drawn hard.
    ZuPixwright* pixwright = ZuPixwright::getInstance();
    ZuImage mask(m_params.tileSizePx.width(), m_params.tileSizePx.height(), 1, m_tileImage->getBitDepth(), nullptr, 4);
    // White means opaque, so the parts that no ramp touches fully cover what was drawn before.
    mask.fillColor(1.0f, 1.0f, 1.0f, false);
    const auto ramp = [&](int width, int height, int mode) {
        mask.setInnerRoi(0, 0, unsigned(width), unsigned(height));
        pixwright->fillRamp(mask, 0.0f, 1.0f, mode, false, ZuPixwright::RampSmooth);
    };
    if ((seamFlags & MoveRight) && seam.width() > 0)
        ramp(seam.width(), mask.getHeight(), ZuPixwright::RampFromLeft);
    if ((seamFlags & MoveDown) && seam.height() > 0)
        ramp(mask.getWidth(), seam.height(), ZuPixwright::RampFromTop);
    // The left and top ramps both write the corner, where the later one would win; this third
    // ramp, drawn last, gives the corner its own course.
    if (seamFlags == (MoveDown | MoveRight) && seam.width() > 0 && seam.height() > 0)
        ramp(seam.width(), seam.height(), ZuPixwright::RampFromTopLeft);
    // The last ramp left the mask limited to its strip, and the copy below needs all of it. The
    // tile must have its fourth channel before it can receive the alpha.
    mask.resetRoi();
    pixwright->convertChannels(*m_tileImage, 4);
    pixwright->copyChannel(mask, 0, *m_tileImage, 3);
}

// Reached only when the queue has run empty, so an aborted scan keeps its mosaic without this
// step.
void NxScanHandler::completeMosaic()
{
    if (iZUKernelImage* target = ZuKernelData::getInstance()->getImage())
        target->finalize(true);
}

void NxScanHandler::clearMosaic()
{
    // Holds an image only between prepareMosaic and installMosaic; afterwards it is null, so the
    // current image survives the end of the scan.
    delete m_bigMosaic;
    m_bigMosaic = nullptr;
    m_plainMosaic.reset();
    m_tileRects.clear();
    m_lastRect = QRect();
    m_tileImage.reset();
    m_previousTile.reset();
}
