/*
 * Creates, parses and checks XMP documents and finds the places in them where data belongs. The
 * path to everything is x:xmpmeta, rdf:RDF, rdf:Description, and the lookups give a null element
 * when a step is missing. codeMetadata joins the parts for saving: it exports a media record,
 * prepares the elements for further data, lets signal handlers add theirs and turns the result
 * into text.
 */
#include "ZuMetadata.h"

#include "XmlNames.h"
#include "ZuDisplayText.h"
#include "ZuMediaInfo.h"
#include "ZuSignalCenter.h"
#include "ZuXmlReader.h"

const QString ZuMetadata::kXmpMetaNamespace = QStringLiteral("adobe:ns:meta/");
const QString ZuMetadata::kRdfNamespace = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
const QString ZuMetadata::kMediaNamespace = QStringLiteral("http://ns.orvanta.invalid/corvel/media/1.0/");
const QString ZuMetadata::kMediaPrefix = QStringLiteral("zum");

namespace {

const QString kCustomData = QStringLiteral("CustomData");
const QString kCommon = QStringLiteral("Common");
// The packet identifier that XMP fixes for every packet.
const QString kPacketBegin = QStringLiteral("begin=\"%1\" id=\"W5M0MpCehiHzreSzNTczkc9d\"").arg(QChar(0xFEFF));

// The root is matched by namespace and not by its prefix, so a document with other prefixes is
// recognised as well.
QDomElement rdfElement(const QDomDocument& document)
{
    const QDomElement root = document.documentElement();
    if (!XmlNames::is(root, ZuMetadata::kXmpMetaNamespace, QStringLiteral("xmpmeta")))
        return QDomElement();
    return XmlNames::child(root, ZuMetadata::kRdfNamespace, QStringLiteral("RDF"));
}

// The packet proper when the text carries one among other text; the whole text otherwise.
QString packetText(const QString& text)
{
    const int begin = text.indexOf(QLatin1String("<?xpacket begin"));
    if (begin < 0)
        return text;
    const int endMark = text.indexOf(QLatin1String("<?xpacket end"), begin);
    if (endMark < 0)
        return text.mid(begin);
    const int close = text.indexOf(QLatin1String("?>"), endMark);
    // The 2 takes in the closing "?>" itself: with begin at 10 and close at 200 the length is 192,
    // which ends at position 201. A packet whose end mark is missing or unclosed runs to the end
    // of the text.
    return close < 0 ? text.mid(begin) : text.mid(begin, close + 2 - begin);
}

} // namespace

// Builds the smallest document that passes checkXMPDocument. The namespaces are written as
// ordinary xmlns attributes, since the elements are created by prefixed name alone.
QDomDocument ZuMetadata::createXMPDocument()
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xpacket"), kPacketBegin));
    QDomElement root = document.createElement(QStringLiteral("x:xmpmeta"));
    root.setAttribute(QStringLiteral("xmlns:x"), kXmpMetaNamespace);
    document.appendChild(root);
    QDomElement rdf = document.createElement(QStringLiteral("rdf:RDF"));
    rdf.setAttribute(QStringLiteral("xmlns:rdf"), kRdfNamespace);
    root.appendChild(rdf);
    QDomElement description = document.createElement(QStringLiteral("rdf:Description"));
    description.setAttribute(QStringLiteral("rdf:about"), QString());
    description.setAttribute(QStringLiteral("xmlns:") + kMediaPrefix, kMediaNamespace);
    rdf.appendChild(description);
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xpacket"), QStringLiteral("end=\"w\"")));
    return document;
}

// Gives the first description only. A document may have several, and importFromXMP walks on from
// this one through its siblings.
QDomElement ZuMetadata::getDescriptionElement(const QDomDocument& document)
{
    return XmlNames::child(rdfElement(document), kRdfNamespace, QStringLiteral("Description"));
}

QDomElement ZuMetadata::getCustomDataElement(QDomDocument& document, bool create)
{
    QDomElement description = getDescriptionElement(document);
    if (description.isNull())
        return QDomElement();
    QDomElement customData = XmlNames::child(description, kMediaNamespace, kCustomData);
    if (customData.isNull() && create) {
        customData = document.createElement(kMediaPrefix + QLatin1Char(':') + kCustomData);
        // The prefix is declared on the element itself, so its name resolves even if the
        // description found in a foreign document does not declare it.
        customData.setAttribute(QStringLiteral("xmlns:") + kMediaPrefix, kMediaNamespace);
        // Handlers put elements of their own here, which RDF takes as an XML literal.
        customData.setAttribute(QStringLiteral("rdf:parseType"), QStringLiteral("Literal"));
        description.appendChild(customData);
    }
    return customData;
}

QDomElement ZuMetadata::getCommonElement(QDomDocument& document, bool create)
{
    QDomElement root = document.documentElement();
    if (!XmlNames::is(root, kXmpMetaNamespace, QStringLiteral("xmpmeta")))
        return QDomElement();
    // Common has no namespace and sits directly under the root, beside rdf:RDF, so it is looked up
    // by its plain tag name.
    QDomElement common = root.firstChildElement(kCommon);
    if (common.isNull() && create) {
        common = document.createElement(kCommon);
        root.appendChild(common);
    }
    return common;
}

// Fills the caller's document only on success; after an error it still holds what it held before.
ZuAppStatus ZuMetadata::getXMPDocumentFromString(const QString& text, QDomDocument& document, const QString& origin)
{
    const QString source = QStringLiteral("ZuMetadata::getXMPDocumentFromString");
    const QString shown = origin.isEmpty() ? QStringLiteral("XMP text") : QStringLiteral("The XMP packet of %1").arg(ZuDisplayText::path(origin));
    // Checked before any searching or parsing, which limits the work a huge text can cause. The
    // length is that of the whole text, not just of the packet within it.
    if (text.size() > kMaxXMPTextLength)
        return ZuAppStatus(ZuAppStatus::Error, -1,
                           QStringLiteral("%1 of %2 characters exceeds the limit of %3")
                               .arg(shown)
                               .arg(text.size())
                               .arg(kMaxXMPTextLength),
                           source);
    QDomDocument parsed;
    // Without namespace processing: names keep their prefixes and xmlns attributes stay, so the
    // document serialises as compactly as it was written; matching resolves the prefixes.
    const ZuXmlReader::Result read = ZuXmlReader::read(packetText(text), shown, parsed);
    // A refusal by the reader brings its own status, while a syntax error is reported with its
    // position. The reader is given only the packet, so line and column count from the packet's
    // start.
    if (read.outcome == ZuXmlReader::Result::Refused)
        return read.status(source);
    if (!read.isRead())
        return ZuAppStatus(ZuAppStatus::Error, -1,
                           QStringLiteral("XMP parse error in line %1, column %2: %3").arg(read.line).arg(read.column).arg(read.message),
                           source);
    document = parsed;
    return ZuAppStatus();
}

ZuAppStatus ZuMetadata::checkXMPDocument(const QDomDocument& document)
{
    // A description can only be found below the right root and rdf:RDF, so this single test covers
    // all three levels.
    if (getDescriptionElement(document).isNull())
        return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("Not an XMP packet: no x:xmpmeta/rdf:RDF/rdf:Description"),
                           QStringLiteral("ZuMetadata::checkXMPDocument"));
    return ZuAppStatus();
}

QString ZuMetadata::codeMetadata(const ZuMediaInfo& info)
{
    QDomDocument document = info.exportToXMP();
    // Created before the signal so that handlers find both Common and the custom data in place.
    getCommonElement(document, true);
    QDomElement customData = getCustomDataElement(document, true);
    // Must come before the text is made. QDomElement refers to the node in the document, so what a
    // handler adds to customData during the emit appears in the text.
    emit ZuSignalCenter::getInstance()->signalMetadataAboutToSave(document, customData);
    return document.toString(1);
}
