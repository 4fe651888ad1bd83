#include "ZuPixwright.h"

#include "PixelRows.h"

#include <cstring>

namespace {

ZuAppStatus failure(const QString& message, const char* source)
{
    return ZuAppStatus(ZuAppStatus::Error, -1, message, QLatin1String(source));
}

// A blank image like image but for channels and depth, with its region of interest and time
// stamp; it takes image's pixels through swapData once filled.
ZuImage makeTarget(const ZuImage& image, int channelNum, ZuImage::BitDepth bitDepth)
{
    ZuImage target(image.getWidth(), image.getHeight(), channelNum, bitDepth, nullptr, image.getRowAlignment());
    if (image.hasRoi())
        target.setQRoi(image.getQRoi());
    target.setTimestampUs(image.getTimestampUs());
    return target;
}

void convertPixelChannels(const uchar* source, int sourceChannels, uchar* target, int targetChannels, int width,
                          int bitDepth)
{
    const quint32 opaque = bitDepth == 16 ? 65535u : 255u;
    for (int x = 0; x < width; ++x) {
        quint32 in[4] = {0, 0, 0, opaque};
        for (int c = 0; c < sourceChannels; ++c)
            in[c] = PixelRows::sampleAt(source, x * sourceChannels + c, bitDepth);
        if (sourceChannels == 1)
            in[1] = in[2] = in[0];
        if (targetChannels == 1) {
            PixelRows::setSample(target, x, bitDepth, PixelRows::luma(in[0], in[1], in[2]));
            continue;
        }
        for (int c = 0; c < targetChannels; ++c)
            PixelRows::setSample(target, x * targetChannels + c, bitDepth, in[c]);
    }
}

} // namespace

ZuPixwright* ZuPixwright::getInstance()
{
    static ZuPixwright instance;
    return &instance;
}

ZuPixwright::~ZuPixwright() = default;

ZuAppStatus ZuPixwright::convertBitDepth(ZuImage& image, ZuImage::BitDepth bitDepth)
{
    const char* source = "ZuPixwright::convertBitDepth";
    if (bitDepth != ZuImage::Depth8 && bitDepth != ZuImage::Depth16)
        return failure(QStringLiteral("Unsupported bit depth %1").arg(int(bitDepth)), source);
    if (image.isNull())
        return failure(QStringLiteral("No image to convert"), source);
    if (image.getBitDepth() == bitDepth)
        return ZuAppStatus();
    try {
        ZuImage target = makeTarget(image, image.getChannelNum(), bitDepth);
        PixelRows::convertRows(image.getData(), image.getStep(), image.getBitDepth(), target.getData(),
                               target.getStep(), bitDepth, image.getWidth() * image.getChannelNum(),
                               image.getHeight(), false);
        image.swapData(target);
    } catch (const ZuAppStatus& status) {
        return failure(status.getMessage(), source);
    }
    return ZuAppStatus();
}

ZuAppStatus ZuPixwright::convertChannels(ZuImage& image, int channelNum)
{
    const char* source = "ZuPixwright::convertChannels";
    if (channelNum != 1 && channelNum != 3 && channelNum != 4)
        return failure(QStringLiteral("Unsupported channel count %1").arg(channelNum), source);
    if (image.isNull())
        return failure(QStringLiteral("No image to convert"), source);
    if (image.getChannelNum() == channelNum)
        return ZuAppStatus();
    try {
        ZuImage target = makeTarget(image, channelNum, image.getBitDepth());
        for (int y = 0; y < image.getHeight(); ++y)
            convertPixelChannels(image.getScanLine(y), image.getChannelNum(), target.getScanLine(y), channelNum,
                                 image.getWidth(), image.getBitDepth());
        image.swapData(target);
    } catch (const ZuAppStatus& status) {
        return failure(status.getMessage(), source);
    }
    return ZuAppStatus();
}

ZuAppStatus ZuPixwright::copyRoi(const ZuImage& source, ZuImage& target)
{
    const char* where = "ZuPixwright::copyRoi";
    if (source.isNull() || target.isNull())
        return failure(QStringLiteral("No image to copy"), where);
    if (source.getChannelNum() != target.getChannelNum() || source.getBitDepth() != target.getBitDepth())
        return failure(QStringLiteral("Images differ in channels or depth"), where);
    const QRect from = source.getQRoi();
    const QRect to = target.getQRoi();
    const int width = qMin(from.width(), to.width());
    const int height = qMin(from.height(), to.height());
    if (width <= 0 || height <= 0)
        return failure(QStringLiteral("Empty region of interest"), where);
    const int pixelBytes = source.getBytesPerPixel();
    for (int y = 0; y < height; ++y)
        memcpy(target.getScanLine(to.y() + y) + qptrdiff(to.x()) * pixelBytes,
               source.getScanLine(from.y() + y) + qptrdiff(from.x()) * pixelBytes, size_t(width) * pixelBytes);
    return ZuAppStatus();
}
