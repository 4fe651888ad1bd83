/*
 * Draws a bin symbol from a pixmap prepared once in the constructor. The themed icon is preferred,
 * and a hand-drawn bin stands in when the theme yields none.
 */
#include "TaGsGroupTrash.h"

#include "QtAdvancedStylesheet.h"

#include <QPainter>

namespace {

QPixmap drawnBin(int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, qMax(1.0, side / 12.0)));
    painter.setBrush(QColor(0, 0, 0, 160));
    // Coordinates are eighths of the side, so the bin scales with it: at 24 pixels a unit is 3 and
    // the body is 12 wide and 15 high.
    const double unit = side / 8.0;
    painter.drawRect(QRectF(unit * 2, unit * 2.5, unit * 4, unit * 5));
    painter.drawLine(QPointF(unit * 1.5, unit * 2), QPointF(unit * 6.5, unit * 2));
    painter.drawLine(QPointF(unit * 3.5, unit), QPointF(unit * 4.5, unit));
    return pixmap;
}

} // namespace

TaGsGroupTrash::TaGsGroupTrash(int sidePx, QGraphicsItem* parent) : QGraphicsObject(parent)
{
    const int side = qMax(8, sidePx);
    m_pixmap = acss::createPixmap(acss::AppIcons, QStringLiteral("trash"), QSize(side, side), acss::ButtonPlain);
    if (m_pixmap.isNull())
        m_pixmap = drawnBin(side);
    setFlag(QGraphicsItem::ItemIgnoresParentOpacity);
    // The symbol keeps its size on screen at any zoom of the view.
    setFlag(QGraphicsItem::ItemIgnoresTransformations);
}

QRectF TaGsGroupTrash::boundingRect() const
{
    // Dividing by the pixel ratio gives the drawn size: 48 pixels at ratio 2 cover 24 units.
    return QRectF(QPointF(0, 0), m_pixmap.size() / m_pixmap.devicePixelRatioF());
}

void TaGsGroupTrash::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->drawPixmap(QPointF(0, 0), m_pixmap);
}
