/*
 * Shrinks an image to fit a limit while keeping its proportions. fitInto() gets the target size
 * from fittedSize(), passes on an image that already fits, and otherwise averages the block of
 * source pixels behind each target pixel.
 */
#include "ZuFrameScaler.h"

#include "ZuImage.h"

#include <QVector>
#include <algorithm>

namespace {

// Source columns [begin, end) of each target column.
struct Span
{
    int begin;
    int end;
};

QVector<Span> spans(int sourceLength, int targetLength)
{
    QVector<Span> result(targetLength);
    for (int t = 0; t < targetLength; ++t) {
        // 10 columns into 4 give [0,2), [2,5), [5,7) and [7,10), without gaps or overlap. The
        // 64-bit product keeps large lengths from overflowing.
        const int begin = int(qint64(t) * sourceLength / targetLength);
        const int end = int(qint64(t + 1) * sourceLength / targetLength);
        // At least one source column each, so that the average does not divide by zero.
        result[t] = {begin, std::max(end, begin + 1)};
    }
    return result;
}

template<typename Sample>
void boxAverage(const ZuImage& source, ZuImage& target)
{
    const int channels = source.getChannelNum();
    const QVector<Span> columns = spans(source.getWidth(), target.getWidth());
    const QVector<Span> rows = spans(source.getHeight(), target.getHeight());
    // Holds one target row, a sum per channel and pixel, and is cleared before the next row.
    QVector<quint64> sums(target.getWidth() * channels);
    for (int ty = 0; ty < target.getHeight(); ++ty) {
        std::fill(sums.begin(), sums.end(), 0);
        for (int sy = rows[ty].begin; sy < rows[ty].end; ++sy) {
            const Sample* in = reinterpret_cast<const Sample*>(source.getScanLine(sy));
            for (int tx = 0; tx < target.getWidth(); ++tx) {
                quint64* sum = sums.data() + tx * channels;
                for (int sx = columns[tx].begin; sx < columns[tx].end; ++sx) {
                    for (int c = 0; c < channels; ++c)
                        sum[c] += in[sx * channels + c];
                }
            }
        }
        Sample* out = reinterpret_cast<Sample*>(target.getScanLine(ty));
        for (int tx = 0; tx < target.getWidth(); ++tx) {
            const quint64 count = quint64(columns[tx].end - columns[tx].begin) * quint64(rows[ty].end - rows[ty].begin);
            // Adding half the count rounds to nearest: samples 1 and 2 give (3 + 1) / 2 = 2, not
            // 1.
            for (int c = 0; c < channels; ++c)
                out[tx * channels + c] = Sample((sums[tx * channels + c] + count / 2) / count);
        }
    }
}

} // namespace

QSize ZuFrameScaler::fittedSize(const QSize& size, const QSize& limit)
{
    if (size.width() <= limit.width() && size.height() <= limit.height())
        return size;
    if (limit.width() < 1 || limit.height() < 1)
        return size;
    // 4000 x 2 into 1000 x 1000 scales to a height of 0, which is raised to 1.
    return size.scaled(limit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

ZuAppStatus ZuFrameScaler::fitInto(const std::shared_ptr<ZuImage>& source, const QSize& limit,
                                   std::shared_ptr<ZuImage>& result)
{
    const QSize size = fittedSize(source->getSize(), limit);
    if (size == source->getSize()) {
        // Shared, not copied: a change to the result's pixels would change the source too.
        result = source;
        return ZuAppStatus();
    }
    try {
        auto scaled = std::make_shared<ZuImage>(size.width(), size.height(), source->getChannelNum(),
                                                source->getBitDepth());
        if (source->getBitDepth() == ZuImage::Depth16)
            boxAverage<quint16>(*source, *scaled);
        else
            boxAverage<quint8>(*source, *scaled);
        scaled->setTimestampUs(source->getTimestampUs());
        // Set last, so result keeps its old value when an exception ends the work.
        result = scaled;
    } catch (const ZuAppStatus& thrown) {
        return ZuAppStatus(ZuAppStatus::Error, thrown.getCode(), QStringLiteral("Cannot shrink the frame"),
                           QStringLiteral("ZuFrameScaler::fitInto"), thrown);
    }
    return ZuAppStatus();
}
