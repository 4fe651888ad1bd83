// The mosaic side of the scan handler: the white mosaic made current when the scan starts, and
// every picture drawn into it. Tiles are placed at their nominal offsets along the serpentine.
#include "NxScanHandler.h"

#include "TaDeviceSetManager.h"
#include "ZuImage.h"
#include "ZuImageTools.h"
#include "ZuKernelData.h"
#include "ZuPhotoDeviceDriver.h"
#include "ZuPixwright.h"
#include "ZuSignalCenter.h"
#include "iZUKernelImage.h"

#include <QColor>

namespace {

enum Move { MoveDown = 1, MoveUp = 2, MoveRight = 4 };

int overlapPx(int sizePx, double overlap)
{
    return int(sizePx * overlap);
}

} // namespace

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

ZuAppStatus NxScanHandler::prepareMosaic()
{
    const QSize size = mosaicSize(m_params);
    m_mosaicInfo = ZuMediaInfo::createImageInfo(size, 2.2, QString());
    m_bigMosaic = nullptr;
    if (qint64(size.width()) * qint64(size.height()) <= kMaxPlainMosaicPixels)
        return ZuAppStatus();
    m_mosaicInfo.setParameter(ZuMediaInfo::ParamMediaKind, int(ZuMediaInfo::MediaTiledBigImage));
    iZUKernelImage* image = nullptr;
    bool handled = false;
    emit ZuSignalCenter::getInstance()->signalMediaCreateRequest(&image, m_mosaicInfo, handled);
    if (!handled || !image) {
        delete image;
        return ZuAppStatus(ZuAppStatus::Error, 0,
                           tr("Too big image (above %1 MPix) requested. Cannot create").arg(kMaxPlainMosaicPixels / 1000000),
                           QStringLiteral("NxScanHandler::runScan"));
    }
    m_bigMosaic = image;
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
    const QSize size = mosaicSize(m_params);
    if (size.isEmpty())
        return; // without a camera there is nothing to place
    std::unique_ptr<ZuImage> mosaic;
    try {
        mosaic = std::make_unique<ZuImage>(size.width(), size.height(), 3, ZuImage::Depth8, nullptr, 4);
    } catch (const ZuAppStatus& status) {
        status.logStatus();
        return;
    }
    mosaic->fillColor(1.0f, 1.0f, 1.0f, false);
    const double umPerPixel = TaDeviceSetManager::getInstance()->getUmForPixels(1.0);
    const double gamma = TaDeviceSetManager::getInstance()->getCameraParam(ZuPhotoDeviceDriver::CamParamGamma).toDouble();
    ZuImageTools::setImageAsNewMedia(mosaic.release(), QPointF(umPerPixel, umPerPixel), gamma > 0.0 ? 1.0 / gamma : 1.0,
                                     QStringLiteral("Scanned mosaic"));
}

void NxScanHandler::placeTile(ZuImage* picture, int row, int column)
{
    std::unique_ptr<ZuImage> tile(picture);
    const QSize sizePx = m_params.tileSizePx;
    const int overlapW = overlapPx(sizePx.width(), m_params.overlap);
    const int overlapH = overlapPx(sizePx.height(), m_params.overlap);
    QPoint position(0, 0);
    if (row == 0 && column == 0) {
        m_lastMove = m_params.rows == 1 ? MoveRight : MoveDown;
    } else {
        const QPoint offset = m_lastMove == MoveDown ? QPoint(0, sizePx.height() - overlapH)
                              : m_lastMove == MoveUp ? QPoint(0, overlapH - sizePx.height())
                                                     : QPoint(sizePx.width() - overlapW, 0);
        position = offset + m_lastRect.topLeft();
        // The direction to the next tile along the serpentine.
        if (m_params.rows == 1)
            m_lastMove = MoveRight;
        else if (m_lastMove == MoveDown && row >= m_params.rows - 1)
            m_lastMove = MoveRight;
        else if (m_lastMove == MoveUp && row == 0)
            m_lastMove = MoveRight;
        else if (m_lastMove == MoveRight)
            m_lastMove = row >= m_params.rows - 1 ? MoveUp : MoveDown;
    }
    m_lastRect = QRect(position, sizePx);
    if (row < m_params.rows && column < m_params.cols && !m_tileRects.isEmpty())
        tileRectRef(row, column) = m_lastRect;

    iZUKernelImage* target = ZuKernelData::getInstance()->getImage();
    if (!target)
        return;
    ZuPixwright::getInstance()->convertBitDepth(*tile, ZuImage::Depth8);
    target->update(tile.get(), position, true);
}

void NxScanHandler::completeMosaic()
{
    if (iZUKernelImage* target = ZuKernelData::getInstance()->getImage())
        target->finalize(true);
}

void NxScanHandler::clearMosaic()
{
    delete m_bigMosaic;
    m_bigMosaic = nullptr;
    m_tileRects.clear();
    m_lastRect = QRect();
}
