#pragma once

#include "CorvelExport.h"
#include "ZuAppStatus.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

class ZuMediaInfo;

// The XMP packets in which media records travel inside image files and description files:
// building the packet skeleton, finding its parts, and reading a packet back from text with
// limits that make hostile text harmless.
//
// A packet is `<?xpacket begin=...?>`, the root x:xmpmeta with one rdf:RDF holding the
// rdf:Description of the medium, and `<?xpacket end="w"?>`. The description holds the media
// record (ZuMediaInfo::exportToXMP) and the custom-data element, an XML literal in which metadata
// handlers put elements of their own. Further elements may follow rdf:RDF inside the root (the
// element "Common" and what description files append); readers pass over them.
class CORVEL_EXPORT ZuMetadata
{
public:
    static const QString kXmpMetaNamespace;
    static const QString kRdfNamespace;
    // Namespace of the media record's own properties.
    static const QString kMediaNamespace;
    static const QString kMediaPrefix;
    // Longest text getXMPDocumentFromString accepts, in characters: as many as the longest packet
    // taken from an image file has bytes (ZuImageFile::kMaxXmpPacketBytes), a few hundred times
    // the packet of a still.
    static constexpr int kMaxXMPTextLength = 1024 * 1024;

    // An empty packet with one rdf:Description.
    static QDomDocument createXMPDocument();
    // The first rdf:Description of the packet, or a null element.
    static QDomElement getDescriptionElement(const QDomDocument& document);
    // The custom-data element of the description; when it is missing, it is created if create is
    // true, else the result is a null element. Null as well when the document is no packet.
    static QDomElement getCustomDataElement(QDomDocument& document, bool create);
    // The element "Common" directly below the root, under the same rule.
    static QDomElement getCommonElement(QDomDocument& document, bool create);

    // Parses text into a document. Text around a packet (`<?xpacket begin` ... `end ...?>`) is
    // passed over. Refuses text above kMaxXMPTextLength, and what ZuXmlReader refuses (a document
    // type declaration, nesting or width beyond its bounds, malformed XML), with an error status whose
    // message names origin (the file the packet came from) when one is given.
    static ZuAppStatus getXMPDocumentFromString(const QString& text, QDomDocument& document,
                                                const QString& origin = QString());
    // Ok when the document has the packet structure: root x:xmpmeta holding rdf:RDF with at
    // least one rdf:Description.
    static ZuAppStatus checkXMPDocument(const QDomDocument& document);

    // The metadata text of a record: its packet with an (empty) element "Common", after the
    // handlers of ZuSignalCenter::signalMetadataAboutToSave have added their elements to the
    // custom-data element; indented by 1.
    static QString codeMetadata(const ZuMediaInfo& info);
};
