/*
 * Turns the text of a tiled image's description into checked values and back. For reading,
 * readText bounds and decodes the file, parse fills a copy and checks it before handing it over,
 * resolveTileFolder makes a folder path of the media text, and applyTo passes the values to a
 * pyramid. Writing goes the other way, from fromPyramid through composeText to writeFile. The
 * bounds on sizes, levels and names are gathered in checkValues, which parse calls last;
 * composeText writes the values as they stand.
 */
#include "TaBigImageDescription.h"

#include "TaTilePyramid.h"
#include "ZuAtomicFile.h"
#include "ZuImage.h"
#include "ZuXmlReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <limits>

namespace {

const QString kCommon = QStringLiteral("Common");
const QString kBigImage = QStringLiteral("Big_Image");

// With log false the caller gets the same error status, but nothing is written to the log.
ZuAppStatus refused(const QString& message, const QString& source, bool log = true)
{
    ZuAppStatus status;
    if (log)
        status.setAndLogStatus(ZuAppStatus::Error, -1, message, source);
    else
        status.setStatus(ZuAppStatus::Error, -1, message, source);
    return status;
}

// Translations are looked up by context and source text together, so changing either string here
// loses the translated message.
QString domErrorMessage(int line, const QString& parserMessage)
{
    return QCoreApplication::translate("TaMosvaneKernelImage", "Cannot read .msvi file. DOM error in line ")
           + QString::number(line) + QStringLiteral(" :") + parserMessage;
}

// A name that ends up in a file path must stay a plain name inside the tile folder.
bool isPlainName(const QString& name)
{
    // Both kinds of slash are refused on every platform, so a description is judged alike
    // everywhere. Two dots in a row are refused wherever they stand, so "scan..1" fails too, while
    // "scan.1" and an empty name pass.
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QStringLiteral(".."))
           && !name.contains(QLatin1Char(':')) && !name.contains(QChar(0));
}

// Decimal text as an int; false for anything else, isNumber telling whether it was a number.
bool decimalInt(const QString& text, int& value, bool& isNumber)
{
    // Parsing in 64 bits keeps the two failures apart: 3000000000 is a number outside int, so
    // isNumber is true and the caller can report the range, while "12px" or an empty text leaves
    // isNumber false. value is written only on success.
    qint64 parsed = text.toLongLong(&isNumber, 10);
    if (!isNumber || parsed < std::numeric_limits<int>::min() || parsed > std::numeric_limits<int>::max())
        return false;
    value = int(parsed);
    return true;
}

// The value comes as text because it may be one that no int can hold.
QString outsideRange(const QString& attribute, const QString& value)
{
    return QStringLiteral(".msvi description refused: \"%1\" is %2, outside 1 to %3")
        .arg(attribute, value)
        .arg(std::numeric_limits<int>::max());
}

QString escapedAttribute(const QString& value)
{
    QString escaped;
    escaped.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '&': escaped += QStringLiteral("&amp;"); break;
        case '<': escaped += QStringLiteral("&lt;"); break;
        case '>': escaped += QStringLiteral("&gt;"); break;
        case '"': escaped += QStringLiteral("&quot;"); break;
        default:
            // Written as a numeric reference because an XML parser turns a literal tab or line
            // break inside an attribute into a space.
            if (c.unicode() < 0x20)
                escaped += QStringLiteral("&#%1;").arg(int(c.unicode()));
            else
                escaped += c;
        }
    }
    return escaped;
}

} // namespace

// checkValues walks this list up to the null pointer, so that entry must stay last. Entries are
// lower case because the extension is lowered before it is compared.
const char* const TaBigImageDescription::kTileExtensions[] = {"jpg", "jpeg", "png", "tif", "tiff", "bmp", nullptr};

ZuAppStatus TaBigImageDescription::readText(const QString& path, QString& text, const QString& source, bool log)
{
    QFile file(path);
    const QString tooLarge =
        QStringLiteral("%1 is refused: a description file holds at most %2 bytes").arg(path).arg(kMaxFileBytes);
    if (QFileInfo(path).size() > kMaxFileBytes)
        return refused(tooLarge, source, log);
    if (!file.open(QIODevice::ReadOnly))
        return refused(QStringLiteral("Cannot open ") + path + QStringLiteral(" file."), source, log);
    // A file that grows while it is read is still read no further than the limit.
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    // One byte more than the limit was asked for, so a file of exactly 16777216 bytes passes and a
    // longer one gives itself away.
    if (bytes.size() > kMaxFileBytes)
        return refused(tooLarge, source, log);
    QTextStream stream(bytes);
    stream.setCodec("UTF-8");
    stream.setAutoDetectUnicode(true);
    text = stream.readAll();
    return ZuAppStatus();
}

ZuAppStatus TaBigImageDescription::parse(const QString& text, const QString& origin, int channels, int bitDepth,
                                         const QString& source, TaBigImageDescription& description)
{
    QDomDocument document;
    const ZuXmlReader::Result parsed = ZuXmlReader::read(text, origin, document);
    if (parsed.outcome == ZuXmlReader::Result::Refused)
        return refused(parsed.message, source);
    if (!parsed.isRead())
        return refused(domErrorMessage(parsed.line, parsed.message), source);

    TaBigImageDescription read = description;
    read.media.clear(); // without "Common" the tile folder is the description's own
    // The pointers aim into read, the working copy, so the same table serves to store the numbers
    // in the first loop and to check them in the second, and description stays untouched until the
    // end.
    const struct {
        const char* name;
        int* value;
    } numbers[] = {{"width", &read.width},          {"height", &read.height},
                   {"tilewidth", &read.tileWidth},  {"tileheight", &read.tileHeight},
                   {"levels", &read.levels}};
    bool seenBigImage = false;
    // Visits only the direct children of the root, whose own tag name is not examined; elements of
    // other names are skipped.
    for (QDomElement child = document.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.tagName() == kCommon) {
            read.media = child.attribute(QStringLiteral("Media"));
            continue;
        }
        if (child.tagName() != kBigImage)
            continue;
        seenBigImage = true;
        read.imageName = child.attribute(QStringLiteral("name"));
        read.tileName = child.attribute(QStringLiteral("tilename"));
        read.tileExtension = child.attribute(QStringLiteral("tileext"));
        for (const auto& number : numbers) {
            const QString attribute = QLatin1String(number.name);
            bool isNumber = false;
            // An absent attribute reads as an empty text and fails here, so each "Big_Image" has
            // to carry all five numbers, even one that a later element overwrites.
            if (!decimalInt(child.attribute(attribute), *number.value, isNumber)) {
                return refused(isNumber ? outsideRange(attribute, child.attribute(attribute))
                                        : QStringLiteral(".msvi description refused: \"%1\" is not an integer")
                                              .arg(attribute),
                               source);
            }
        }
        if (child.attribute(QStringLiteral("orientation")).toLower() == QLatin1String("bottomleft"))
            read.orientation = TaTilePyramid::BottomLeft;
    }
    // A later "Big_Image" overwrites an earlier one: only the values that stay must be sizes.
    for (const auto& number : numbers) {
        // A first element with width 0 followed by one with width 800 passes. Without any
        // "Big_Image" the numbers are those the caller brought along, and checkValues judges them.
        if (seenBigImage && *number.value < 1)
            return refused(outsideRange(QLatin1String(number.name), QString::number(*number.value)), source);
    }
    // Also catches a text without "Big_Image" read into a fresh description, whose width and
    // height are still 0.
    const ZuAppStatus checked = read.checkValues(channels, bitDepth);
    if (!checked.isOk())
        return refused(QStringLiteral(".msvi description refused: ") + checked.getMessage(), source);
    description = read;
    return ZuAppStatus();
}

// Stops at the first value that fails, so the message names one reason even when several apply.
ZuAppStatus TaBigImageDescription::checkValues(int channels, int bitDepth) const
{
    auto fails = [](const QString& message) {
        return ZuAppStatus(ZuAppStatus::Error, -1, message, QStringLiteral("TaBigImageDescription::checkValues"));
    };
    if (width < 1 || height < 1)
        return fails(QStringLiteral("image size %1 x %2").arg(width).arg(height));
    if (levels < 1 || levels > TaTilePyramid::kMaxLevels)
        return fails(QStringLiteral("levels %1 outside 1 to %2").arg(levels).arg(TaTilePyramid::kMaxLevels));
    if (tileWidth < 1 || tileHeight < 1)
        return fails(QStringLiteral("tile size %1 x %2").arg(tileWidth).arg(tileHeight));
    // The tile must fit the image library's limits because it is loaded as one picture; the image
    // as a whole only has to be positive here.
    const ZuAppStatus tileFits = ZuImage::checkGeometry(tileWidth, tileHeight, channels, bitDepth);
    if (!tileFits.isOk())
        return fails(QStringLiteral("tiles of %1 x %2: %3").arg(tileWidth).arg(tileHeight).arg(tileFits.getMessage()));
    // media is not among the names, since a folder path needs its separators.
    for (const QString* name : {&tileName, &imageName, &tileExtension}) {
        if (!isPlainName(*name))
            return fails(QStringLiteral("the name \"%1\" leads out of the tile folder").arg(QString(*name).replace(QChar(0), QLatin1Char('?'))));
    }
    // Only the comparison ignores case: "JPG" is accepted and tileExtension keeps its capitals for
    // the file path. An empty extension matches no entry and is refused.
    const QString extension = tileExtension.toLower();
    for (const char* const* allowed = kTileExtensions; *allowed; ++allowed) {
        if (extension == QLatin1String(*allowed))
            return ZuAppStatus();
    }
    return fails(QStringLiteral("tile extension \"%1\" is not an image format of tiles").arg(tileExtension));
}

ZuAppStatus TaBigImageDescription::composeText(const QString& metadataText, QString& text) const
{
    const QString source = QStringLiteral("TaBigImageDescription::composeText");
    QDomDocument document;
    const ZuXmlReader::Result parsed = ZuXmlReader::read(metadataText, QStringLiteral("The metadata of the big image"), document);
    if (parsed.outcome == ZuXmlReader::Result::Refused)
        return parsed.status(source);
    if (!parsed.isRead())
        return ZuAppStatus(ZuAppStatus::Error, -1, domErrorMessage(parsed.line, parsed.message), source);
    QDomElement root = document.documentElement();
    QDomElement common = root.firstChildElement(kCommon);
    // Without a "Common" element the folder is not written, and parse then reads media back as
    // empty.
    if (!common.isNull())
        common.setAttribute(QStringLiteral("Media"), media);
    // The DOM keeps attributes unordered; the element is written by hand so that they stand in
    // their fixed order. A placeholder marks its place.
    root.appendChild(document.createElement(kBigImage));
    text = document.toString(1);
    const QString placeholder = QStringLiteral("<Big_Image/>");
    // The last match is the element just appended; an empty "Big_Image" already in the metadata
    // would be found earlier in the text. It may stay, because parse lets the later element win.
    const int at = text.lastIndexOf(placeholder);
    const QString attributes[][2] = {
        {QStringLiteral("tilename"), tileName},
        {QStringLiteral("name"), imageName},
        {QStringLiteral("tileext"), tileExtension},
        {QStringLiteral("width"), QString::number(width)},
        {QStringLiteral("height"), QString::number(height)},
        {QStringLiteral("tilewidth"), QString::number(tileWidth)},
        {QStringLiteral("tileheight"), QString::number(tileHeight)},
        {QStringLiteral("levels"), QString::number(levels)},
        {QStringLiteral("orientation"), orientation == TaTilePyramid::BottomLeft ? QStringLiteral("BottomLeft")
                                                                                 : QStringLiteral("TopLeft")},
    };
    QString element = QStringLiteral("<Big_Image");
    // Escaping keeps a quote or an ampersand in a name from breaking the element, which no DOM
    // checks after this point.
    for (const auto& attribute : attributes)
        element += QLatin1Char(' ') + attribute[0] + QStringLiteral("=\"") + escapedAttribute(attribute[1]) + QLatin1Char('"');
    element += QStringLiteral("/>");
    text.replace(at, placeholder.size(), element);
    return ZuAppStatus();
}

ZuAppStatus TaBigImageDescription::writeFile(const QString& path, const QString& text, const QString& source)
{
    // toUtf8 writes no byte-order mark, and readText takes a file without one as UTF-8.
    return ZuAtomicFile::writeAtomically(path, text.toUtf8(), source);
}

QString TaBigImageDescription::resolveTileFolder(const QString& media, const QString& descriptionPath,
                                                 const QString& imageName)
{
    const QFileInfo description(descriptionPath);
    const QString ownFolder = description.absolutePath();
    // For /data/a/scan.msvi the media "tiles" gives /data/a/tiles and "../t" gives /data/t once
    // cleaned; an absolute media is kept as it is.
    QString folder = media.isEmpty() ? ownFolder : QDir(ownFolder).absoluteFilePath(media);
    folder = QDir::cleanPath(folder);
    // Both the name and the "L1" folder must agree, so that a description lying beside some other
    // image's tiles does not adopt them. If either fails, the folder that does not exist is
    // returned as it is. completeBaseName drops only the last suffix: "scan.v2.msvi" belongs to
    // the image "scan.v2".
    if (!QFileInfo(folder).isDir() && imageName == description.completeBaseName()
        && QFileInfo(ownFolder + QStringLiteral("/L1")).isDir())
        folder = ownFolder;
    return folder;
}

// The folder comes from the caller, and pyramid.tileFolder is not consulted.
TaBigImageDescription TaBigImageDescription::fromPyramid(const TaTilePyramid& pyramid, const QString& media)
{
    TaBigImageDescription description;
    description.media = media;
    description.tileName = pyramid.tileName;
    description.imageName = pyramid.imageName;
    description.tileExtension = pyramid.tileExtension;
    description.width = pyramid.imageSize.width();
    description.height = pyramid.imageSize.height();
    description.tileWidth = pyramid.tileSize.width();
    description.tileHeight = pyramid.tileSize.height();
    description.levels = pyramid.levels;
    description.orientation = pyramid.orientation;
    return description;
}

// media is copied without a call to resolveTileFolder, so a relative or empty one reaches the
// pyramid unresolved unless the caller has replaced it before.
void TaBigImageDescription::applyTo(TaTilePyramid& pyramid) const
{
    pyramid.imageSize = QSize(width, height);
    pyramid.tileSize = QSize(tileWidth, tileHeight);
    pyramid.levels = levels;
    pyramid.orientation = orientation;
    pyramid.tileFolder = media;
    pyramid.tileName = tileName;
    pyramid.imageName = imageName;
    pyramid.tileExtension = tileExtension;
}
