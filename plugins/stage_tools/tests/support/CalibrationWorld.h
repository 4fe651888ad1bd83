#pragma once

#include "ScriptedStageDrivers.h"
#include "TexturedImage.h"
#include "ZUKernelImage.h"
#include "ZuKernelData.h"
#include "ZuPixwright.h"

#include <QPointF>
#include <QSize>
#include <array>
#include <cmath>
#include <functional>
#include <memory>

// What the camera sees while a scripted XY stage is calibrated: a textured plane, shown in the
// kernel image as the live frame, that the stage's relative moves (205) slide across the view.
// A move of d micrometres moves the view by d x pixelsPerUm of its direction, so the picture
// slides the other way (a move in +X slides it to the left); a reversed axis (210, 211 true on the
// driver) moves the other way, so the picture follows the move.
class CalibrationWorld
{
public:
    enum Direction { PlusX, MinusX, PlusY, MinusY };
    // The view may wander this far from the middle of the plane before it falls off.
    static constexpr int kMarginPx = 500;

    explicit CalibrationWorld(ScriptedXYDriver* driver)
    {
        driver->onSet = [this, driver](int id, const QVariant& value) {
            if (id == ZuAccessoryDriver::AccParamXYRel)
                move(*driver, value.toList());
        };
    }

    // The same number of pixels per micrometre in every direction.
    void setScale(double pixelsPerMicrometre) { pixelsPerUm.fill(pixelsPerMicrometre); }

    // Shows the view where it is now as the kernel's image.
    void show()
    {
        ZuImage frame = flat ? flatFrame() : viewAt(QPoint(qRound(m_view.x()), qRound(m_view.y())));
        ZuKernelData* kernel = ZuKernelData::getInstance();
        if (!kernel->getImage())
            kernel->setImage(new ZUKernelImage(std::make_unique<ZuImage>(frame)));
        else
            kernel->getImage()->updateWithFrame(&frame, ++m_frameNumber, false, false);
    }

    std::array<double, 4> pixelsPerUm{2.0, 2.0, 2.0, 2.0};
    QSize frameSize{1920, 1080};
    // A view without any feature.
    bool flat = false;
    // Called after each move (counted from 1), before the moved view is shown.
    std::function<void(int move)> afterMove;
    int moves = 0;

private:
    static const ZuImage& plane()
    {
        static const ZuImage image = TexturedImage::make(1920 + 2 * kMarginPx, 1080 + 2 * kMarginPx, 0, 0, 26, 3);
        return image;
    }

    void move(ScriptedXYDriver& driver, const QVariantList& distance)
    {
        if (distance.size() != 2)
            return;
        double dx = distance.at(0).toDouble();
        double dy = distance.at(1).toDouble();
        if (driver.getParamValue(ZuAccessoryDriver::AccParamXReverse).toBool())
            dx = -dx;
        if (driver.getParamValue(ZuAccessoryDriver::AccParamYReverse).toBool())
            dy = -dy;
        m_view += QPointF(dx * pixelsPerUm[dx >= 0 ? PlusX : MinusX], dy * pixelsPerUm[dy >= 0 ? PlusY : MinusY]);
        ++moves;
        if (afterMove)
            afterMove(moves);
        show();
    }

    ZuImage viewAt(const QPoint& offset) const
    {
        const QRect area(QPoint(kMarginPx, kMarginPx) + offset, frameSize);
        if (!QRect(QPoint(0, 0), plane().getSize()).contains(area))
            return flatFrame();
        ZuImage source = plane();
        source.setQRoi(area);
        ZuImage frame(frameSize.width(), frameSize.height(), 3, ZuImage::Depth8);
        ZuPixwright::getInstance()->copyRoi(source, frame);
        return frame;
    }

    ZuImage flatFrame() const
    {
        ZuImage frame(frameSize.width(), frameSize.height(), 3, ZuImage::Depth8);
        frame.fillColor(0.5f, 0.5f, 0.5f);
        return frame;
    }

    QPointF m_view;
    qint64 m_frameNumber = 0;
};
