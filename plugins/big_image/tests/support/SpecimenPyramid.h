#pragma once

#include "SimCameraRenderer.h"
#include "TaBigImageDescription.h"
#include "TaTilePyramid.h"
#include "ZuImage.h"
#include "ZuPixwright.h"

#include <QDir>
#include <QString>
#include <QtTest>
#include <cmath>

// A tiled big image on disk made from the simulated specimen: the full-resolution picture, its
// levels as direct area-mean reductions, cut into PNG tiles (lossless, so composed views can be
// compared pixel for pixel), and a description file.
namespace SpecimenPyramid {

inline ZuImage render(const QSize& size)
{
    ZuImage image(size.width(), size.height(), 3, ZuImage::Depth8);
    SimCameraSettings settings;
    settings.umPerPixel = 0.5;
    SimStageSnapshot stage;
    stage.illumination.leds.append(SimLed());
    SimFrameBuffer target;
    target.data = image.getData();
    target.width = size.width();
    target.height = size.height();
    target.rowStepBytes = image.getStep();
    SimCameraRenderer renderer(SimVirtualSpecimen::shared());
    const ZuAppStatus status = renderer.render(settings, stage, 0, target);
    if (!status.isOk())
        qFatal("%s", qPrintable(status.getMessage()));
    return image;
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

// Every tile of every level as a PNG file in the pyramid's tile folder (missing ones excepted:
// tiles named there are not written). Tiles reaching past the picture are padded with black.
inline void writeTiles(const ZuImage& full, const TaTilePyramid& pyramid, const QStringList& missing = {})
{
    for (int lvl = 1; lvl <= pyramid.levels; ++lvl) {
        QVERIFY(QDir().mkpath(pyramid.tileFolder + QStringLiteral("/L") + QString::number(lvl)));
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
                QVERIFY2(tile.saveImage(path), qPrintable(path));
            }
        }
    }
}

// A description of the pyramid with the given "Media", written to path.
inline void writeDescription(const TaTilePyramid& pyramid, const QString& media, const QString& path)
{
    const QString metadata = QStringLiteral("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><Common/></x:xmpmeta>");
    QString text;
    QVERIFY(TaBigImageDescription::fromPyramid(pyramid, media).composeText(metadata, text).isOk());
    QVERIFY(TaBigImageDescription::writeFile(path, text, QStringLiteral("SpecimenPyramid::writeDescription")).isOk());
}

// The part of a level picture that a composed picture showing area at that level holds.
inline ZuImage expectedPart(const ZuImage& levelPicture, const QRect& area, int lvl)
{
    const int factor = 1 << (lvl - 1);
    const QRect part(area.left() / factor, area.top() / factor, area.width() / factor, area.height() / factor);
    ZuImage expected(part.width(), part.height(), 3, ZuImage::Depth8);
    ZuImage source = levelPicture;
    source.setQRoi(part);
    ZuPixwright::getInstance()->paste(source, expected, QPoint(0, 0));
    return expected;
}

// Largest difference of any sample of two pictures of one format; -1 when the sizes differ.
inline int maxDifference(const ZuImage& a, const ZuImage& b)
{
    if (a.getSize() != b.getSize() || a.getBytesPerPixel() != b.getBytesPerPixel())
        return -1;
    int worst = 0;
    const int rowBytes = a.getWidth() * a.getBytesPerPixel();
    for (int y = 0; y < a.getHeight(); ++y) {
        const uchar* p = a.getScanLine(y);
        const uchar* q = b.getScanLine(y);
        for (int i = 0; i < rowBytes; ++i)
            worst = qMax(worst, std::abs(int(p[i]) - int(q[i])));
    }
    return worst;
}

// Mean absolute difference of two pictures of one format.
inline double meanDifference(const ZuImage& a, const ZuImage& b)
{
    double sum = 0.0;
    const int rowBytes = a.getWidth() * a.getBytesPerPixel();
    for (int y = 0; y < a.getHeight(); ++y) {
        const uchar* p = a.getScanLine(y);
        const uchar* q = b.getScanLine(y);
        for (int i = 0; i < rowBytes; ++i)
            sum += std::abs(int(p[i]) - int(q[i]));
    }
    return sum / (double(rowBytes) * a.getHeight());
}

} // namespace SpecimenPyramid
