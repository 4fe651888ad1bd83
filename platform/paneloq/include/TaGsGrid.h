#pragma once

#include "PaneloqExport.h"
#include "ZuGsObject.h"

#include <QSizeF>
#include <QVariant>

// The grid and cross overlay of the editor: lines every grid size image pixels across its parent
// item (the editor's image), or a cross through the image's centre. Its grid mode holds bit 0 for
// the grid and bit 1 for the cross; 0 draws nothing. It has no manipulator and is never counted
// as an annotation.
class PANELOQ_EXPORT TaGsGrid : public ZuGsObject
{
    Q_OBJECT

public:
    static constexpr int kGridType = ZuGsObject::kObjectTypeBase + 4; // 66564
    enum GridModeBit { GridBit = 0x1, CrossBit = 0x2 };
    // The grid spacing when the setting "GridSize" holds none or a value not above 0.
    static constexpr int kDefaultGridSizeUm = 100;
    // "GridSize" in micrometres is used from 1 to 100 mm.
    static constexpr int kMaxGridSizeUm = 100000;
    // Finer grids would draw one line per pixel or worse; the spacing never goes below this.
    static constexpr double kMinGridSizePx = 2.0;

    TaGsGrid(ZuGsManipulator* manipulator, QGraphicsItem* parent, const QString& name);

    // The spacing in image pixels for a spacing in micrometres on an image of the given pixel
    // size (micrometres per pixel, its width counts). An uncalibrated image (a width of 0 or
    // less, or no size at all) counts one micrometre per pixel; a spacing not above 0 counts as
    // kDefaultGridSizeUm.
    static double computeGridSize(int gridSizeUm, const QVariant& umPerPixel);
    // The spacing for the setting "GridSize" (default 100) on the kernel's current medium.
    static double currentGridSize();

    int type() const override { return kGridType; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    double getGridSize() const { return m_gridSizePx; }
    void setGridSize(double gridSizePx);
    int getGridMode() const { return m_gridMode; }
    void setGridMode(int mode);

private:
    // Follows the size of the parent item (the image) after a new medium.
    void updateArea();

    double m_gridSizePx = kDefaultGridSizeUm;
    int m_gridMode = 0;
    QRectF m_area;
};
