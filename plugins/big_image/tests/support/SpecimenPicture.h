#pragma once

#include "SimCameraRenderer.h"
#include "TaBigImageDescription.h"
#include "TaTilePyramid.h"
#include "ZuImage.h"
#include "ZuPixwright.h"

#include <QDir>
#include <QSize>
#include <QStringList>
#include <QtGlobal>

// Pictures of the simulated specimen for tiled images: the full-resolution picture and its levels.
namespace SpecimenPicture {

// A camera picture of the simulated specimen with the stage at stageUm (the specimen point seen
// at the picture's centre), at umPerPixel, with noise of that standard deviation (noise differs
// from frame to frame).
inline ZuImage cameraPicture(SimCameraRenderer& camera, const QSize& size, const QPointF& stageUm, double umPerPixel,
                             double noise = 0.0, quint64 frame = 0)
{
    ZuImage image(size.width(), size.height(), 3, ZuImage::Depth8);
    SimCameraSettings settings;
    settings.umPerPixel = umPerPixel;
    settings.noiseStdDev = noise;
    SimStageSnapshot stage;
    stage.xUm = stageUm.x();
    stage.yUm = stageUm.y();
    stage.illumination.leds.append(SimLed());
    SimFrameBuffer target;
    target.data = image.getData();
    target.width = size.width();
    target.height = size.height();
    target.rowStepBytes = image.getStep();
    const ZuAppStatus status = camera.render(settings, stage, frame, target);
    if (!status.isOk())
        qFatal("%s", qPrintable(status.getMessage()));
    return image;
}

inline ZuImage render(const QSize& size)
{
    SimCameraRenderer renderer(SimVirtualSpecimen::shared());
    return cameraPicture(renderer, size, QPointF(0.0, 0.0), 0.5);
}

// The picture of a level: the full picture reduced by 2^(level - 1), each pixel the mean of its block.
inline ZuImage level(const ZuImage& full, int level)
{
    const int factor = 1 << (level - 1);
    ZuImage reduced((full.getWidth() + factor - 1) / factor, (full.getHeight() + factor - 1) / factor,
                    full.getChannelNum(), full.getBitDepth());
    ZuPixwright::getInstance()->resize(full, reduced);
    return reduced;
}

// Every tile of every level as an image file in the pyramid's tile folder, in the pyramid's tile
// format, cut from the level pictures (tiles reaching past the picture are padded with black);
// tiles named in missing are left out. False when a folder or file cannot be written.
inline bool writeTiles(const ZuImage& full, const TaTilePyramid& pyramid, const QStringList& missing = {})
{
    for (int lvl = 1; lvl <= pyramid.levels; ++lvl) {
        if (!QDir().mkpath(pyramid.tileFolder + QStringLiteral("/L") + QString::number(lvl)))
            return false;
        ZuImage reduced = level(full, lvl);
        const QRect tiles = pyramid.validTiles(lvl);
        for (int row = tiles.top(); row <= tiles.bottom(); ++row) {
            for (int column = tiles.left(); column <= tiles.right(); ++column) {
                const QString path = pyramid.tilePath(column, row, lvl);
                if (missing.contains(path))
                    continue;
                ZuImage tile(pyramid.tileSize.width(), pyramid.tileSize.height(), 3, ZuImage::Depth8);
                reduced.setQRoi(QRect(QPoint(column * pyramid.tileSize.width(), row * pyramid.tileSize.height()),
                                      pyramid.tileSize));
                ZuPixwright::getInstance()->paste(reduced, tile, QPoint(0, 0));
                reduced.resetRoi();
                if (!tile.saveImage(path))
                    return false;
            }
        }
    }
    return true;
}

// A description of the pyramid with the given "Media", written to path.
inline bool writeDescription(const TaTilePyramid& pyramid, const QString& media, const QString& path)
{
    const QString metadata = QStringLiteral("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><Common/></x:xmpmeta>");
    QString text;
    return TaBigImageDescription::fromPyramid(pyramid, media).composeText(metadata, text).isOk()
           && TaBigImageDescription::writeFile(path, text, QStringLiteral("SpecimenPicture::writeDescription")).isOk();
}

} // namespace SpecimenPicture
