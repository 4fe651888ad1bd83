/*
 * Draws a grid of lines and a centre cross over the area of the parent item. That area is a cached
 * copy of the parent's bounding rectangle, refreshed at construction, on signalImageChanged and
 * when the mode is set. The size functions turn a spacing in micrometres into pixels and only
 * return it; the painter uses what setGridSize stored.
 */
#include "TaGsGrid.h"

#include "ZuAppSettings.h"
#include "ZuKernelData.h"
#include "ZuMediaInfo.h"

#include <QPainter>
#include <QtMath>

TaGsGrid::TaGsGrid(ZuGsManipulator* manipulator, QGraphicsItem* parent, const QString& name)
    : ZuGsObject(manipulator, parent, name)
{
    connect(ZuKernelData::getInstance(), &ZuKernelData::signalImageChanged, this, &TaGsGrid::updateArea);
    updateArea();
}

double TaGsGrid::computeGridSize(int gridSizeUm, const QVariant& umPerPixel)
{
    // A size or pixel width of zero or less is replaced, by the default size and by 1 um per
    // pixel, so the division is defined. 100 um at 0.5 um per pixel gives 200 px.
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
        // The first line lies one step inside the edge: a width of 100 with a step of 25 gives
        // lines at 25, 50 and 75, none on the border.
        for (double x = m_area.left() + m_gridSizePx; x < m_area.right(); x += m_gridSizePx)
            painter->drawLine(QPointF(x, m_area.top()), QPointF(x, m_area.bottom()));
        for (double y = m_area.top() + m_gridSizePx; y < m_area.bottom(); y += m_gridSizePx)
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
    // Must come before m_area changes, because the scene still needs the old bounding rectangle to
    // update its index.
    prepareGeometryChange();
    m_area = area;
}
