#pragma once

#include "ZuImage.h"

#include <QtGlobal>
#include <cstdlib>

// Test images whose every sample differs from its neighbours in a known way, smooth enough
// for lossy formats: 8-bit samples rise with x, y and the channel; 16-bit samples carry the
// same high byte and a low byte that varies, so that a lost low byte shows.
namespace ImagePattern {

inline quint32 expectedSample(int x, int y, int channel, ZuImage::BitDepth bitDepth)
{
    const quint32 high = quint32(x * 3 + y * 2 + channel * 30);
    if (bitDepth == ZuImage::Depth8)
        return high;
    return high * 256 + quint32((x * 7 + y * 11 + channel) % 256);
}

inline quint32 sampleOf(const ZuImage& image, int x, int y, int channel)
{
    const uchar* row = image.getScanLine(y);
    const int index = x * image.getChannelNum() + channel;
    return image.getBitDepth() == ZuImage::Depth16 ? reinterpret_cast<const quint16*>(row)[index] : row[index];
}

inline void setSample(ZuImage& image, int x, int y, int channel, quint32 value)
{
    uchar* row = image.getScanLine(y);
    const int index = x * image.getChannelNum() + channel;
    if (image.getBitDepth() == ZuImage::Depth16)
        reinterpret_cast<quint16*>(row)[index] = quint16(value);
    else
        row[index] = uchar(value);
}

inline ZuImage make(int width, int height, int channelNum, ZuImage::BitDepth bitDepth)
{
    ZuImage image(width, height, channelNum, bitDepth);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channelNum; ++c)
                setSample(image, x, y, c, expectedSample(x, y, c, bitDepth));
    return image;
}

// The largest difference between two images of the same geometry; -1 when the geometry differs.
inline int maxDifference(const ZuImage& a, const ZuImage& b)
{
    if (a.getSize() != b.getSize() || a.getChannelNum() != b.getChannelNum() || a.getBitDepth() != b.getBitDepth())
        return -1;
    int worst = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            for (int c = 0; c < a.getChannelNum(); ++c)
                worst = qMax(worst, std::abs(int(sampleOf(a, x, y, c)) - int(sampleOf(b, x, y, c))));
    return worst;
}

} // namespace ImagePattern
