#pragma once

#include <QCursor>
#include <QRect>
#include <QTransform>
#include <QWidget>

// The small square at the top of the XY scan panel: the stage's travel area (black), the planned
// grid of tiles (blue) and the camera's field at the stage's present position (red), in stage
// units mapped to the widget; rising Y runs down. When zoomable, a click switches between the
// whole travel area and a view zoomed onto the grid. Without stage limits it says the stage is not
// activated. GUI thread.
class TaGuiStagePreview : public QWidget
{
    Q_OBJECT

public:
    explicit TaGuiStagePreview(QWidget* parent = nullptr);

    void setStageRange(double minX, double maxX, double minY, double maxY);
    void setCurrentPosition(double x, double y);
    void setGrid(double x, double y, double stepX, double stepY);
    void setTileSize(double width, double height);
    void setCounts(int rows, int cols);
    void setZoomable(bool zoomable);

    bool isZoomed() const { return m_zoomed; }
    const QRect& stageRect() const { return m_stageRect; }
    const QTransform& stageTransform() const { return m_stageTransform; }
    // The transform the next paint uses: the whole stage, or the grid filling 90 % when zoomed.
    QTransform viewTransform() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateStageTransform();

    QRect m_stageRect;
    double m_minX = 0.0, m_maxX = 0.0, m_minY = 0.0, m_maxY = 0.0;
    double m_currentX = 0.0;
    double m_currentY = 0.0;
    QTransform m_stageTransform;
    bool m_zoomable = false;
    int m_rows = 1;
    int m_cols = 1;
    double m_gridX = 0.0;
    double m_gridY = 0.0;
    double m_tileWidth = 10.0;
    double m_tileHeight = 10.0;
    double m_stepX = 0.0;
    double m_stepY = 0.0;
    bool m_zoomed = false;
    QCursor m_glassCursor;
};
