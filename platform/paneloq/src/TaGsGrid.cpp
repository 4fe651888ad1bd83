#include "TaGsGrid.h"

#include "ZuAppSettings.h"
#include "ZuKernelData.h"
#include "ZuMediaInfo.h"

#include <QPainter>
#include <QtMath>

#include <cmath>

TaGsGrid::TaGsGrid(ZuGsManipulator* manipulator, QGraphicsItem* parent, const QString& name)
    : ZuGsObject(manipulator, parent, name)
{
    connect(ZuKernelData::getInstance(), &ZuKernelData::signalImageChanged, this, &TaGsGrid::updateArea);
    updateArea();
}

double TaGsGrid::computeGridSize(int gridSizeUm, const QVariant& umPerPixel)
{
    const double spacingUm = gridSizeUm > 0 ? gridSizeUm : kDefaultGridSizeUm;
    const double pixelWidthUm = umPerPixel.toSizeF().width();
    const double divisor = pixelWidthUm > 0.0 ? pixelWidthUm : 1.0;
    return qMax(kMinGridSizePx, spacingUm / divisor);
}

double TaGsGrid::currentGridSize()
{
    const int gridSizeUm = ZuAppSettings::boundedValue(QStringLiteral("GridSize"), kDefaultGridSizeUm, 1, kMaxGridSizeUm);
    return computeGridSize(gridSizeUm,
                           ZuKernelData::getInstance()->getMediaInfo().getParameter(ZuMediaInfo::ParamPixelSize));
}

namespace {

bool isUsableSpacing(double gridSizePx)
{
    return qIsFinite(gridSizePx) && gridSizePx > 0.0;
}

// The first line after start of the lines at k * spacing - offset.
double firstLineAfter(double start, double offset, double spacing)
{
    return (std::floor((start + offset) / spacing) + 1.0) * spacing - offset;
}

} // namespace

QPointF TaGsGrid::cellOffset(const QSizeF& imageSize, double gridSizePx)
{
    if (!isUsableSpacing(gridSizePx))
        return QPointF();
    const int halfWidth = qRound(int(imageSize.width()) / 2.0);
    const int halfHeight = qRound(int(imageSize.height()) / 2.0);
    const int snappedWidth = qRound(qRound(halfWidth / gridSizePx) * gridSizePx);
    const int snappedHeight = qRound(qRound(halfHeight / gridSizePx) * gridSizePx);
    const int whole = int(gridSizePx);
    return QPointF(whole - halfWidth + snappedWidth, whole - halfHeight + snappedHeight);
}

QPoint TaGsGrid::cellOf(const QPointF& point, const QPointF& offset, double gridSizePx)
{
    if (!isUsableSpacing(gridSizePx))
        return QPoint();
    return QPoint(int((offset.x() + point.x()) / gridSizePx), int((offset.y() + point.y()) / gridSizePx));
}

QRectF TaGsGrid::boundingRect() const
{
    return m_area;
}

void TaGsGrid::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_gridMode == 0 || m_area.isEmpty())
        return;
    painter->setPen(getPaintPen());
    if (m_gridMode & GridBit) {
        // The lines are the cell borders the counting tool counts by.
        const QPointF offset = cellOffset(m_area.size(), m_gridSizePx) - m_area.topLeft();
        for (double x = firstLineAfter(m_area.left(), offset.x(), m_gridSizePx); x < m_area.right(); x += m_gridSizePx)
            painter->drawLine(QPointF(x, m_area.top()), QPointF(x, m_area.bottom()));
        for (double y = firstLineAfter(m_area.top(), offset.y(), m_gridSizePx); y < m_area.bottom(); y += m_gridSizePx)
            painter->drawLine(QPointF(m_area.left(), y), QPointF(m_area.right(), y));
    }
    if (m_gridMode & CrossBit) {
        const QPointF centre = m_area.center();
        painter->drawLine(QPointF(centre.x(), m_area.top()), QPointF(centre.x(), m_area.bottom()));
        painter->drawLine(QPointF(m_area.left(), centre.y()), QPointF(m_area.right(), centre.y()));
    }
}

void TaGsGrid::setGridSize(double gridSizePx)
{
    m_gridSizePx = qIsFinite(gridSizePx) ? qMax(kMinGridSizePx, gridSizePx) : double(kDefaultGridSizeUm);
    update();
}

void TaGsGrid::setGridMode(int mode)
{
    m_gridMode = mode & (GridBit | CrossBit);
    updateArea();
    update();
}

void TaGsGrid::updateArea()
{
    const QRectF area = parentItem() ? parentItem()->boundingRect() : QRectF();
    if (area == m_area)
        return;
    prepareGeometryChange();
    m_area = area;
}
