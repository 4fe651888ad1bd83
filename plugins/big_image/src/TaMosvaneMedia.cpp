/*
 * Turns the path and text of a tiled image's description into what is needed to open it: the
 * description file's path, a media record, tile names with a level count, and pixel and preview
 * sizes. The functions share no mutable state; results come back by value or through reference
 * arguments. Reading a record tries the text as XMP first and falls back to the Big_Image elements
 * of plain XML, while tile names are taken from a document that is already parsed.
 */
#include "TaMosvaneMedia.h"

#include "ZuDisplayText.h"
#include "ZuMetadata.h"
#include "ZuXmlReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>

namespace TaMosvaneMedia {

namespace {

const QString kSource = QStringLiteral("TaMosvane::loadBigImage");

// Decimal text; false for anything else.
bool decimal(const QString& text, int& value)
{
    // Base 10 refuses prefixes such as 0x; on failure toInt also leaves value at 0.
    bool ok = false;
    value = text.toInt(&ok, 10);
    return ok;
}

} // namespace

QString descriptionPathOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isDir())
        return path;
    // cleanPath drops a trailing slash, which would otherwise make fileName() empty: /data/scan/
    // gives /data/scan/scan.msvi.
    const QString folder = QDir::cleanPath(info.absoluteFilePath());
    return folder + QLatin1Char('/') + QFileInfo(folder).fileName() + QStringLiteral(".msvi");
}

bool isDescriptionPath(const QString& path)
{
    // Only the last suffix counts, in any letter case; the disk is not consulted.
    return QFileInfo(path).suffix().toLower() == QLatin1String("msvi");
}

PixelLayout pixelLayout(const QVariant& bitDepth, const QVariant& pixelFormat)
{
    int bits = bitDepth.toInt();
    if (bits < 8 || bits > 64)
        bits = 24;
    const FourCC format = pixelFormat.value<FourCC>();
    PixelLayout layout;
    if (format == FourCC("RGB2"))
        layout.bitsPerChannel = bits == 24 ? 8 : 16;
    else if (format == FourCC("RGBA"))
        layout.bitsPerChannel = bits == 32 ? 8 : 16;
    else if (format == FourCC("MONO"))
        layout.bitsPerChannel = bits == 8 ? 8 : 16;
    else
        layout.bitsPerChannel = 8;
    // The depth is bits per pixel, so the division yields the channels: RGB2 with 48 bits gives 16
    // per channel and 3 channels.
    layout.channels = bits / layout.bitsPerChannel;
    return layout;
}

QSize previewSize(const QSize& tile, int width)
{
    if (width < 1 || tile.width() < 1 || tile.height() < 1)
        return QSize();
    // The given width becomes the longer side: a 256 x 512 tile at width 100 gives 50 x 100. The
    // product is taken in 64 bits so it cannot overflow, and a very thin tile keeps at least 1
    // pixel.
    const qint64 side = width;
    if (tile.width() < tile.height())
        return QSize(int(qMax<qint64>(1, side * tile.width() / tile.height())), width);
    return QSize(width, int(qMax<qint64>(1, side * tile.height() / tile.width())));
}

ZuAppStatus parseDocument(const QString& text, const QString& origin, const QString& errorPrefix,
                          const QString& source, QDomDocument& document)
{
    const ZuXmlReader::Result parsed = ZuXmlReader::read(text, origin, document);
    // A refusal carries its own status; only other failures get the prefix and line number.
    if (parsed.outcome == ZuXmlReader::Result::Refused)
        return parsed.status(source);
    if (!parsed.isRead())
        return ZuAppStatus(ZuAppStatus::Error, -1,
                           errorPrefix + QString::number(parsed.line) + QStringLiteral(" :") + parsed.message, source);
    return ZuAppStatus();
}

ZuAppStatus readMediaRecord(const QString& text, const QString& path, ZuMediaInfo& record)
{
    QDomDocument xmp;
    ZuAppStatus status = ZuMetadata::getXMPDocumentFromString(text, xmp, path);
    if (status.isOk())
        status = ZuMetadata::checkXMPDocument(xmp);
    ZuMediaInfo read;
    if (status.isOk())
        status = read.importFromXMP(xmp);
    // Any XMP failure, including a failed import, leads here, and that first status is dropped in
    // favour of the fallback's own.
    if (!status.isOk()) {
        QDomDocument document;
        const ZuAppStatus parsed = parseDocument(
            text, ZuDisplayText::path(path), QCoreApplication::translate("TaMosvane", "Cannot read .msvi metadata. DOM error in line "),
            kSource, document);
        if (!parsed.isOk())
            return parsed;
        QSize size;
        for (QDomElement element = document.documentElement().firstChildElement(QStringLiteral("Big_Image"));
             !element.isNull(); element = element.nextSiblingElement(QStringLiteral("Big_Image"))) {
            int width = 0;
            int height = 0;
            // A size that is missing or not decimal ends the search, leaving size empty and so an
            // error; a zero or negative one only moves on to the next element.
            if (!decimal(element.attribute(QStringLiteral("width")), width)
                || !decimal(element.attribute(QStringLiteral("height")), height))
                break;
            if (width > 0 && height > 0) {
                size = QSize(width, height);
                break;
            }
        }
        if (size.isEmpty())
            return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("%1 names no image size").arg(path), kSource);
        read = ZuMediaInfo::createImageInfo(size, 2.2, path);
    }
    read.setParameter(ZuMediaInfo::ParamMediaKind, int(ZuMediaInfo::MediaTiledBigImage));
    if (!read.isMediaValid())
        return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("%1 describes no image").arg(path), kSource);
    if (read.getParameter(ZuMediaInfo::ParamFilePath).toString().isEmpty())
        read.setParameter(ZuMediaInfo::ParamFilePath, QFileInfo(path).absolutePath());
    // Assigned last, so the caller's record is untouched on every error return.
    record = read;
    return ZuAppStatus();
}

bool readTileNames(const QDomDocument& document, int& levels, QString& tileName, QString& tileExtension)
{
    levels = 0;
    const QDomElement element = document.documentElement().firstChildElement(QStringLiteral("Big_Image"));
    // Without the element this succeeds with levels 0 and leaves both names as the caller had
    // them.
    if (element.isNull())
        return true;
    tileName = element.attribute(QStringLiteral("tilename"));
    tileExtension = element.attribute(QStringLiteral("tileext"));
    return decimal(element.attribute(QStringLiteral("levels")), levels);
}

} // namespace TaMosvaneMedia
