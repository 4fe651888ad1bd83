#pragma once

#include "SpecimenPicture.h"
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

using SpecimenPicture::level;
using SpecimenPicture::render;

// Every tile of every level as a PNG file in the pyramid's tile folder (missing ones excepted).
inline void writeTiles(const ZuImage& full, const TaTilePyramid& pyramid, const QStringList& missing = {})
{
    QVERIFY(SpecimenPicture::writeTiles(full, pyramid, missing));
}

// A description of the pyramid with the given "Media", written to path.
inline void writeDescription(const TaTilePyramid& pyramid, const QString& media, const QString& path)
{
    QVERIFY(SpecimenPicture::writeDescription(pyramid, media, path));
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
