/*
 * Draws a schematic map of the stage in stage units, which one painter transform brings to widget
 * pixels. The setters for range, position, grid, tile and counts store their values and ask for a
 * repaint, so they may come in any order. The whole-stage transform is kept and rebuilt when the
 * range or the widget's size changes; the zoomed one is worked out afresh at each paint.
 */
#include "TaGuiStagePreview.h"

#include "QtAdvancedStylesheet.h"

#include <QApplication>
#include <QPainter>

TaGuiStagePreview::TaGuiStagePreview(QWidget* parent) : QWidget(parent)
{
    const QPixmap glass = acss::createPixmap(acss::AppIcons, QStringLiteral("glasscursor.svg"), QSize(24, 24),
                                             acss::ButtonNormal);
    // The hot spot (24, 20) is the middle of the 49 x 41 picture. Without the icon the member
    // stays the default arrow.
    if (!glass.isNull())
        m_glassCursor = QCursor(glass.scaled(49, 41, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), 24, 20);
}

void TaGuiStagePreview::setStageRange(double minX, double maxX, double minY, double maxY)
{
    m_minX = minX;
    m_maxX = maxX;
    m_minY = minY;
    m_maxY = maxY;
    m_stageRect = QRect(QPoint(int(minX), int(minY)), QPoint(int(maxX), int(maxY)));
    updateStageTransform();
    update();
}

void TaGuiStagePreview::updateStageTransform()
{
    // An empty range has no scale: the view keeps the identity rather than divide by zero.
    if (!(m_maxX > m_minX) || !(m_maxY > m_minY)) {
        m_stageTransform = QTransform();
        return;
    }
    // The smaller ratio fits both axes undistorted, and the offsets bring (minX, minY) to the
    // widget's top-left corner. With X from -50000 to 50000 as the tighter axis on 150 pixels, the
    // scale is 0.0015 and the offset 75: -50000 lands at 0, 50000 at 150.
    const double scale = qMin(width() / (m_maxX - m_minX), height() / (m_maxY - m_minY));
    m_stageTransform = QTransform(scale, 0, 0, scale, -scale * m_minX, -scale * m_minY);
}

void TaGuiStagePreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateStageTransform();
}

void TaGuiStagePreview::setCurrentPosition(double x, double y)
{
    m_currentX = x;
    m_currentY = y;
    update();
}

void TaGuiStagePreview::setGrid(double x, double y, double stepX, double stepY)
{
    m_gridX = x;
    m_gridY = y;
    m_stepX = stepX;
    m_stepY = stepY;
    update();
}

void TaGuiStagePreview::setTileSize(double width, double height)
{
    m_tileWidth = width;
    m_tileHeight = height;
    update();
}

void TaGuiStagePreview::setCounts(int rows, int cols)
{
    m_rows = rows;
    m_cols = cols;
    update();
}

void TaGuiStagePreview::setZoomable(bool zoomable)
{
    m_zoomable = zoomable;
    setCursor(zoomable ? m_glassCursor : QCursor(Qt::ArrowCursor));
}

void TaGuiStagePreview::mouseReleaseEvent(QMouseEvent*)
{
    if (!m_zoomable)
        return;
    setCursor(m_glassCursor);
    m_zoomed = !m_zoomed;
    update();
}

QTransform TaGuiStagePreview::viewTransform() const
{
    if (!m_zoomed)
        return m_stageTransform;
    // The last tile counts whole, the others by their step: 4 columns of 1000 at a step of 800
    // span 3 * 800 + 1000 = 3400.
    const double gridWidth = (m_cols - 1) * m_stepX + m_tileWidth;
    const double gridHeight = (m_rows - 1) * m_stepY + m_tileHeight;
    if (!(gridWidth > 0.0) || !(gridHeight > 0.0))
        return m_stageTransform;
    const double scale = qMin(width() * 0.9 / gridWidth, height() * 0.9 / gridHeight);
    return QTransform(scale, 0, 0, scale, -scale * m_gridX, -scale * m_gridY);
}

void TaGuiStagePreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_stageRect.isValid()) {
        painter.setPen(Qt::black);
        painter.fillRect(rect(), Qt::white);
        QFont font = QApplication::font();
        font.setPixelSize(16);
        painter.setFont(font);
        painter.setPen(Qt::red);
        painter.drawText(rect(), Qt::AlignCenter, tr("XY stage \n not activated."));
        return;
    }
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    const QTransform transform = viewTransform();
    painter.setTransform(transform);
    painter.fillRect(m_stageRect, Qt::black);

    // One widget pixel wide whatever the scale.
    const double penWidth = transform.m11() > 0.0 ? 1.0 / transform.m11() : 1.0;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::blue, penWidth));
    // Each place is computed from the tile's index, so dropped fractions do not add up: from 0 at
    // a step of 800.6 the fourth column starts at 2401, not at 3 * 800 = 2400.
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_cols; ++c)
            painter.drawRect(QRect(int(c * m_stepX + m_gridX), int(r * m_stepY + m_gridY), int(m_tileWidth),
                                   int(m_tileHeight)));
    }
    // Drawn last, so that the blue grid does not cover it.
    painter.setPen(QPen(Qt::red, penWidth));
    painter.drawRect(QRect(int(m_currentX), int(m_currentY), int(m_tileWidth), int(m_tileHeight)));
}
