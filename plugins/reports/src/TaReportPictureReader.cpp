/*
 * Brings a file, a byte array or a data URL down to one decoding routine over a QIODevice, so that
 * the size check stands in a single place. Each failure ends in a null image, without a reason.
 */
#include "TaReportPictureReader.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>

QImage TaReportPictureReader::readFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return QImage();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    return read(&file);
}

QImage TaReportPictureReader::readData(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    return read(&buffer);
}

QImage TaReportPictureReader::readDataUrl(const QUrl& url)
{
    if (url.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) != 0)
        return QImage();
    // "data:" [media type] [";base64"] "," payload; the payload may be percent-encoded.
    const QByteArray text = QByteArray::fromPercentEncoding(url.toEncoded(QUrl::RemoveScheme));
    // The first comma ends the header: "image/png;base64,AAAA" splits into "image/png;base64" and
    // "AAAA", and a later comma stays in the payload.
    const int comma = text.indexOf(',');
    if (comma < 0)
        return QImage();
    const QByteArray header = text.left(comma).trimmed();
    const QByteArray payload = text.mid(comma + 1);
    const bool base64 = header.toLower().endsWith(";base64");
    return readData(base64 ? QByteArray::fromBase64(payload.trimmed()) : payload);
}

QImage TaReportPictureReader::read(QIODevice* device)
{
    QImageReader reader(device);
    const QSize size = reader.size();
    // The product is taken in 64 bits: 50,000 by 50,000 is 2,500,000,000, which would overflow an
    // int before the comparison.
    if (!size.isValid() || size.isEmpty() || qint64(size.width()) * size.height() > kMaxPixels)
        return QImage();
    QImage image;
    if (!reader.read(&image))
        return QImage();
    return image;
}
