/*
 * Converts an image block between its template JSON and memory, carrying the pixels along with the
 * path. Saving encodes the pixmap as PNG in Base64, and loading takes those embedded bytes before
 * it considers the file. Both sources pass through TaReportPictureReader before they become a
 * pixmap.
 */
#include "TaImageNodeCfg.h"

#include "TaReportPictureReader.h"

#include <QBuffer>
#include <QJsonValue>

namespace {
const QString kImagePathKey = QStringLiteral("imgPath");
const QString kImageDataKey = QStringLiteral("imgData");
} // namespace

TaImageNodeCfg::TaImageNodeCfg(TaTemplateContext* context)
    : TaPictureBlockCfg(context)
{
}

TaImageNodeCfg::~TaImageNodeCfg() = default;

QPixmap TaImageNodeCfg::readPicture(const QString& path)
{
    return QPixmap::fromImage(TaReportPictureReader::readFile(path));
}

bool TaImageNodeCfg::saveToJson(QJsonObject& json) const
{
    json.insert(kImagePathKey, m_imagePath);
    savePlacement(json);
    QByteArray png;
    QBuffer buffer(&png);
    if (!m_picture.isNull() && buffer.open(QIODevice::WriteOnly) && m_picture.save(&buffer, "PNG"))
        json.insert(kImageDataKey, QString::fromLatin1(png.toBase64()));
    else
        json.insert(kImageDataKey, QJsonValue::Null);
    return true;
}

bool TaImageNodeCfg::loadFromJson(const QJsonObject& json)
{
    if (!json.contains(kImagePathKey) || !hasPlacement(json))
        return false;
    const QJsonValue path = json.value(kImagePathKey);
    if (path.isString())
        m_imagePath = path.toString();
    if (!loadPlacement(json))
        return false;
    const QJsonValue data = json.value(kImageDataKey);
    // A string is final, even one that yields no picture: the file is read only when the key is
    // missing or holds something else, such as the null written for an empty picture.
    if (data.isString())
        m_picture = QPixmap::fromImage(TaReportPictureReader::readData(QByteArray::fromBase64(data.toString().toLatin1())));
    else
        m_picture = readPicture(m_imagePath);
    return true;
}
