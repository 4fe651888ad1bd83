/*
 * Describes one media item as an id and a map from parameter numbers to variants. The create
 * functions fill the map, the queries interpret it with fallbacks for absent entries, and
 * exportToXMP and importFromXMP carry it through an XMP document as an rdf:Bag with one entry per
 * parameter. Two rules hold for the map: numbers lie between 0 and kMaxParameterId, and a stored
 * value is valid, so an absent entry is the only form of "not set". Both setParameter and the
 * import enforce them.
 */
#include "ZuMediaInfo.h"

#include "XmlNames.h"
#include "XmpValueCodec.h"
#include "ZuMetadata.h"

#include <QDomDocument>
#include <QFileInfo>
#include <QHash>
#include <QUuid>

namespace {

const QString kImportSource = QStringLiteral("ZuMediaInfo::importFromXMP");

ZuAppStatus importFailure(const QString& message)
{
    return ZuAppStatus(ZuAppStatus::Error, -1, message, kImportSource);
}

QDomElement mediaChild(const QDomElement& parent, const QString& localName)
{
    return XmpValueCodec::field(parent, localName);
}

bool isRdf(const QDomElement& element, const char* localName)
{
    return XmlNames::is(element, ZuMetadata::kRdfNamespace, QLatin1String(localName));
}

} // namespace

ZuMediaInfo ZuMediaInfo::createImageInfo(const QSize& size, double gamma, const QString& filePath)
{
    ZuMediaInfo info;
    info.createId();
    info.setParameter(ParamMediaKind, int(MediaCameraStill));
    info.setParameter(ParamImageSize, size);
    info.setParameter(ParamGamma, gamma);
    // Negative pixel sizes mark the record as not calibrated.
    info.setUmPerPixel(-1.0, -1.0);
    // Only a null path is left out; an empty string that is not null is stored as a parameter.
    if (!filePath.isNull())
        info.setParameter(ParamFilePath, filePath);
    return info;
}

ZuMediaInfo ZuMediaInfo::createVideoInfo(const QSize& size, qint64 frameCount, double frameRate, double gamma,
                                         const QString& filePath, FourCC pixelFormat, int timeFormat)
{
    // Starts from the still-image record, whose media kind is then overwritten.
    ZuMediaInfo info = createImageInfo(size, gamma, filePath);
    info.setParameter(ParamMediaKind, int(MediaVideo));
    info.setParameter(ParamFrameCount, frameCount);
    // Stored in single precision, so a rate such as 29.97 does not compare equal to the double
    // passed in.
    info.setParameter(ParamFrameRate, float(frameRate));
    info.setParameter(ParamPixelFormat, QVariant::fromValue(pixelFormat));
    info.setParameter(ParamTimeFormat, timeFormat);
    return info;
}

// Gives an invalid variant for a parameter that is not set.
QVariant ZuMediaInfo::getParameter(int id) const
{
    return m_parameters.value(id);
}

void ZuMediaInfo::setParameter(int id, const QVariant& value)
{
    // A number out of range is logged and dropped, and the record stays as it was. The import
    // refuses the same numbers, so an accepted one can also be read back.
    if (id < 0 || id > kMaxParameterId) {
        ZuAppStatus status;
        status.setAndLogStatus(ZuAppStatus::Warning, -1, QStringLiteral("Media parameter number %1 out of range").arg(id),
                               QStringLiteral("ZuMediaInfo::setParameter"));
        return;
    }
    // Setting an invalid variant removes the entry, which lets hasParameter stand for "has a valid
    // value".
    if (!value.isValid())
        m_parameters.remove(id);
    else
        m_parameters.insert(id, value);
}

void ZuMediaInfo::removeParameter(int id)
{
    m_parameters.remove(id);
}

bool ZuMediaInfo::hasParameter(int id) const
{
    return m_parameters.contains(id);
}

void ZuMediaInfo::clear()
{
    m_id.clear();
    m_parameters.clear();
}

void ZuMediaInfo::createId()
{
    m_id = QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void ZuMediaInfo::setUmPerPixel(double umPerPixelX, double umPerPixelY)
{
    setParameter(ParamPixelSize, QSizeF(umPerPixelX, umPerPixelY));
}

QSizeF ZuMediaInfo::getUmPerPixel() const
{
    const QVariant size = getParameter(ParamPixelSize);
    // An absent size reads the same as one explicitly set to uncalibrated.
    return size.isValid() ? size.toSizeF() : QSizeF(-1.0, -1.0);
}

bool ZuMediaInfo::isCalibrated() const
{
    const QSizeF size = getUmPerPixel();
    // Both directions are needed: 0.5 by -1 does not count as calibrated.
    return size.width() > 0.0 && size.height() > 0.0;
}

int ZuMediaInfo::getMediaKind() const
{
    const QVariant kind = getParameter(ParamMediaKind);
    bool ok = false;
    const int value = kind.toInt(&ok);
    // An absent kind and one that is no number both come out as MediaNone.
    return ok ? value : int(MediaNone);
}

bool ZuMediaInfo::isImage() const
{
    // The file suffix decides only when no kind is stored; a stored kind, even MediaNone, takes
    // precedence.
    if (!hasParameter(ParamMediaKind))
        return findMediaType(findMediaFileFormat(getParameter(ParamFilePath).toString())) == MediaCameraStill;
    const int kind = getMediaKind();
    return kind == MediaCameraStill || kind == MediaImageSequence || kind == MediaLiveFrame;
}

// Here the suffix counts even beside a stored kind, unlike in isImage: a record of another kind
// with the path "clip.mp4" is still a video file.
bool ZuMediaInfo::isVideoFile() const
{
    return getMediaKind() == MediaVideo
        || findMediaType(findMediaFileFormat(getParameter(ParamFilePath).toString())) == MediaVideo;
}

bool ZuMediaInfo::isMediaValid() const
{
    const QSize size = getParameter(ParamImageSize).toSize();
    // A record without a kind passes, while one that explicitly says MediaNone does not.
    const bool kindOk = !hasParameter(ParamMediaKind) || getMediaKind() != MediaNone;
    return size.width() > 0 && size.height() > 0 && kindOk;
}

bool ZuMediaInfo::isMediaFileExists() const
{
    const QString path = getParameter(ParamFilePath).toString();
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// Takes a bare suffix as well as a file name: "Photo.JPG" is lowered and cut after its last dot to
// "jpg", and "jpg" without a dot is used whole. Anything not in the table gives FormatUnknown,
// which findMediaType maps to MediaNone.
int ZuMediaInfo::findMediaFileFormat(const QString& suffixOrFileName)
{
    static const QHash<QString, int> formats = {
        {QStringLiteral("jpg"), FormatJpeg},  {QStringLiteral("jpeg"), FormatJpeg}, {QStringLiteral("jpe"), FormatJpeg},
        {QStringLiteral("bmp"), FormatBmp},   {QStringLiteral("tif"), FormatTiff},  {QStringLiteral("tiff"), FormatTiff},
        {QStringLiteral("png"), FormatPng},   {QStringLiteral("mp4"), FormatMp4},   {QStringLiteral("m4v"), FormatMp4},
        {QStringLiteral("mov"), FormatMov},   {QStringLiteral("avi"), FormatAvi},   {QStringLiteral("mkv"), FormatMkv},
        {QStringLiteral("wmv"), FormatWmv},   {QStringLiteral("webm"), FormatWebm},
    };
    QString suffix = suffixOrFileName.trimmed().toLower();
    const int dot = suffix.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        suffix = suffix.mid(dot + 1);
    return formats.value(suffix, FormatUnknown);
}

int ZuMediaInfo::findMediaType(int mediaFileFormat)
{
    switch (mediaFileFormat) {
    case FormatJpeg:
    case FormatBmp:
    case FormatTiff:
    case FormatPng: return MediaCameraStill;
    case FormatMp4:
    case FormatMov:
    case FormatAvi:
    case FormatMkv:
    case FormatWmv:
    case FormatWebm: return MediaVideo;
    default: return MediaNone;
    }
}

// Builds the document on the skeleton from createXMPDocument: the id and the Parameters bag go
// into its description, followed by a custom data element for others to fill.
QDomDocument ZuMediaInfo::exportToXMP() const
{
    QDomDocument document = ZuMetadata::createXMPDocument();
    QDomElement description = ZuMetadata::getDescriptionElement(document);

    XmpValueCodec codec(document);
    codec.appendField(description, QStringLiteral("MediaId"), m_id);
    QDomElement parameters = document.createElement(ZuMetadata::kMediaPrefix + QStringLiteral(":Parameters"));
    QDomElement bag = document.createElement(QStringLiteral("rdf:Bag"));
    for (auto it = m_parameters.cbegin(); it != m_parameters.cend(); ++it) {
        QDomElement entry = codec.createStruct(QStringLiteral("rdf:li"));
        codec.appendField(entry, QStringLiteral("id"), QString::number(it.key()));
        // The entry joins the bag only after its value has been written. A value the codec cannot
        // write costs that one parameter and a warning, and no half-filled entry is left behind.
        if (!codec.write(entry, it.value())) {
            ZuAppStatus status;
            status.setAndLogStatus(ZuAppStatus::Warning, -1,
                                   QStringLiteral("Media parameter %1 of type %2 cannot be written as XMP")
                                       .arg(it.key())
                                       .arg(QString::fromLatin1(it.value().typeName())),
                                   QStringLiteral("ZuMediaInfo::exportToXMP"));
            continue;
        }
        bag.appendChild(entry);
    }
    parameters.appendChild(bag);
    description.appendChild(parameters);
    ZuMetadata::getCustomDataElement(document, true);
    return document;
}

// Replaces the whole record or, on failure, leaves it untouched. The structure is checked
// strictly, so one bad entry fails the import.
ZuAppStatus ZuMediaInfo::importFromXMP(const QDomDocument& document)
{
    const ZuAppStatus structure = ZuMetadata::checkXMPDocument(document);
    if (!structure.isOk())
        return importFailure(structure.getMessage());

    // Properties may be spread over several descriptions; the record's own are in one of them.
    QDomElement description = ZuMetadata::getDescriptionElement(document);
    QDomElement parameters;
    // The loop stops at the first description with a Parameters element and leaves description on
    // it, because the media id is read from the same one further down.
    for (; !description.isNull(); description = description.nextSiblingElement()) {
        if (!isRdf(description, "Description"))
            continue;
        parameters = mediaChild(description, QStringLiteral("Parameters"));
        if (!parameters.isNull())
            break;
    }
    if (parameters.isNull())
        return importFailure(QStringLiteral("No media parameters in the XMP document"));
    const QDomElement bag = parameters.firstChildElement();
    // Parameters must contain exactly one element, the bag; a second sibling makes the document
    // ambiguous and is refused.
    if (bag.isNull() || !isRdf(bag, "Bag") || !bag.nextSiblingElement().isNull())
        return importFailure(QStringLiteral("Media parameters without rdf:Bag in the XMP document"));

    // Everything is collected here and copied over this record only at the end, which is what
    // keeps a failed import from changing it.
    ZuMediaInfo imported;
    imported.m_id = mediaChild(description, QStringLiteral("MediaId")).text().trimmed();
    // Declared outside the loop so that all entries draw on one allowance instead of each starting
    // anew.
    int budget = XmpValueCodec::kMaxValueCount;
    for (QDomElement entry = bag.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
        if (!isRdf(entry, "li"))
            return importFailure(QStringLiteral("A media parameter that is no rdf:li in the XMP document"));
        bool ok = false;
        const int id = mediaChild(entry, QStringLiteral("id")).text().trimmed().toInt(&ok);
        // The values go straight into the map without setParameter, so its range rule is applied
        // here.
        if (!ok || id < 0 || id > kMaxParameterId)
            return importFailure(QStringLiteral("A media parameter without a valid number in the XMP document"));
        // Otherwise the later entry would silently replace the earlier one.
        if (imported.m_parameters.contains(id))
            return importFailure(QStringLiteral("Media parameter %1 twice in the XMP document").arg(id));
        QVariant value;
        const ZuAppStatus status = XmpValueCodec::read(entry, value, budget);
        if (!status.isOk())
            return importFailure(QStringLiteral("Media parameter %1: %2").arg(id).arg(status.getMessage()));
        if (value.isValid())
            imported.m_parameters.insert(id, value);
    }
    *this = imported;
    return ZuAppStatus();
}
