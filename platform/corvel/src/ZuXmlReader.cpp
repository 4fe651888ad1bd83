/*
 * Decides whether XML may be read and builds a DOM from text that passes. Bytes are decoded first;
 * the text's markup is then counted against fixed bounds, and only text within them goes to a
 * streaming walk that checks well-formedness and turns away document type declarations. The DOM
 * parse comes last. Each step reports through a Result, and the first one that is not read ends
 * the chain, so later steps can rely on what earlier ones established.
 */
#include "ZuXmlReader.h"

#include "XmlMarkupCount.h"
#include "XmlTextDecoding.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

namespace {

QString shownOrigin(const QString& origin)
{
    return origin.isEmpty() ? QCoreApplication::translate("ZuXmlReader", "XML text") : origin;
}

// Line and column are where the reader stands at the moment of the call, so call this before
// reading any further token.
ZuXmlReader::Result xmlVerdict(ZuXmlReader::Result::Outcome outcome, const QXmlStreamReader& reader, const QString& message,
                            const QString& origin)
{
    ZuXmlReader::Result result;
    result.outcome = outcome;
    result.line = int(reader.lineNumber());
    result.column = int(reader.columnNumber());
    result.message = message;
    result.origin = shownOrigin(origin);
    return result;
}

// Shared by the markup count and the element walk, so that excess depth reads the same whichever
// of them finds it.
QString deepMessage(const QString& origin, int line)
{
    return QCoreApplication::translate(
        "ZuXmlReader", "%1 is refused: too deeply nested document (elements nested deeper than %2 levels, line %3)")
        .arg(shownOrigin(origin))
        .arg(ZuXmlReader::kMaxDepth)
        .arg(line);
}

// Walks the whole text once. Prefixes are taken as they stand, as the DOM reads them without
// namespace processing: a prefix declared nowhere is no reason to refuse a text here.
ZuXmlReader::Result walkElements(QXmlStreamReader& reader, const QString& origin)
{
    using Result = ZuXmlReader::Result;
    reader.setNamespaceProcessing(false);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // Depth is raised before the comparison, so the root counts as level 1: with a bound
            // of 3, three nested elements pass and the fourth start tag is refused.
            if (++depth > ZuXmlReader::kMaxDepth)
                return xmlVerdict(Result::Refused, reader, deepMessage(origin, int(reader.lineNumber())), origin);
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::DTD:
            // XML declares entities only in a document type declaration, so text that gets past
            // this point brings none of its own for the DOM parse to expand.
            return xmlVerdict(Result::Refused, reader,
                QCoreApplication::translate("ZuXmlReader", "%1 is refused: it holds a document type declaration")
                    .arg(shownOrigin(origin)),
                origin);
        default:
            break;
        }
    }
    // atEnd() is also true after an error, so the loop ends alike for good and broken text; only
    // this test tells them apart.
    if (reader.hasError())
        return xmlVerdict(Result::Malformed, reader, reader.errorString(), origin);
    Result read;
    read.origin = shownOrigin(origin);
    return read;
}

// Turns the count into a verdict. The count gives a line but no column, so the column is left at
// its default.
ZuXmlReader::Result widthVerdict(const XmlMarkupCount& count, const QString& origin)
{
    ZuXmlReader::Result result;
    result.origin = shownOrigin(origin);
    if (count.excess == XmlMarkupCount::None)
        return result;
    result.outcome = ZuXmlReader::Result::Refused;
    result.line = count.line;
    QString what;
    switch (count.excess) {
    case XmlMarkupCount::Depth:
        // This message is already a full sentence; the other cases only fill in the reason for the
        // shared sentence below.
        result.message = deepMessage(origin, count.line);
        return result;
    case XmlMarkupCount::Nodes:
        what = QCoreApplication::translate("ZuXmlReader", "more than %1 elements, comments and processing instructions")
                   .arg(ZuXmlReader::kMaxNodes);
        break;
    case XmlMarkupCount::AttributesOfOneElement:
        what = QCoreApplication::translate("ZuXmlReader", "an element with more than %1 attributes")
                   .arg(ZuXmlReader::kMaxAttributesPerElement);
        break;
    case XmlMarkupCount::ComparedCharactersOfOneElement:
        what = QCoreApplication::translate("ZuXmlReader",
            "an element whose attributes' names take more than %1 character comparisons to tell "
            "apart")
                   .arg(ZuXmlReader::kMaxComparedCharacters);
        break;
    case XmlMarkupCount::ComparedCharacters:
        what = QCoreApplication::translate(
            "ZuXmlReader", "attributes whose names take more than %1 character comparisons in all to tell apart")
                   .arg(ZuXmlReader::kMaxComparedCharactersInAll);
        break;
    // Takes whatever excess has no case above, so a new kind of bound needs its own case or it is
    // reported as too many attributes in all.
    default:
        what = QCoreApplication::translate("ZuXmlReader", "more than %1 attributes").arg(ZuXmlReader::kMaxAttributes);
        break;
    }
    result.message = QCoreApplication::translate("ZuXmlReader", "%1 is refused: too wide document (%2, line %3)")
                         .arg(result.origin, what)
                         .arg(count.line);
    return result;
}

// A declared name as a message shows it: a name of 10 KB was copied whole into every line that
// told of the refusal.
QString shownEncoding(const QString& name)
{
    // A name of 64 characters is shown whole; one of 65 is cut to its first 64, followed by its
    // full length.
    constexpr int kShownCharacters = 64;
    if (name.size() <= kShownCharacters)
        return QStringLiteral("\"%1\"").arg(name);
    return QCoreApplication::translate("ZuXmlReader", "\"%1...\" (a name of %2 characters)")
        .arg(name.left(kShownCharacters))
        .arg(name.size());
}

// The reason bytes are not read as text, or nothing.
ZuXmlReader::Result decodingVerdict(const XmlTextDecoding& decoded, const QString& origin)
{
    ZuXmlReader::Result result;
    result.origin = shownOrigin(origin);
    switch (decoded.outcome) {
    case XmlTextDecoding::Decoded:
        break;
    case XmlTextDecoding::UnreadEncoding:
        result.outcome = ZuXmlReader::Result::Refused;
        // The XML declaration, where an encoding is named, can only stand at the start of the
        // text.
        result.line = 1;
        result.message = QCoreApplication::translate("ZuXmlReader",
            "%1 is refused: it declares the encoding %2 (XML is read in UTF-8, "
            "US-ASCII or ISO-8859-1, or in UTF-16 with a byte-order mark, and only in "
            "the encoding its bytes are written in)")
                             .arg(result.origin, shownEncoding(decoded.encoding));
        break;
    case XmlTextDecoding::InvalidBytes:
        result.outcome = ZuXmlReader::Result::Malformed;
        result.line = decoded.line;
        result.column = decoded.column;
        // The origin is left out here because status() puts it in front of every malformed
        // verdict's message.
        result.message
            = QCoreApplication::translate("ZuXmlReader", "bytes that are not valid %1").arg(decoded.encoding);
        break;
    }
    return result;
}

// The count runs before QXmlStreamReader sees the text, so the reader's work on nodes and
// attributes is bounded beforehand.
ZuXmlReader::Result checkedText(const QString& text, const QString& origin)
{
    XmlMarkupCount::Bounds bounds;
    bounds.depth = ZuXmlReader::kMaxDepth;
    bounds.nodes = ZuXmlReader::kMaxNodes;
    bounds.attributesPerElement = ZuXmlReader::kMaxAttributesPerElement;
    bounds.attributes = ZuXmlReader::kMaxAttributes;
    bounds.comparedCharactersPerElement = ZuXmlReader::kMaxComparedCharacters;
    bounds.comparedCharacters = ZuXmlReader::kMaxComparedCharactersInAll;
    const ZuXmlReader::Result wide = widthVerdict(XmlMarkupCount::count(text, bounds), origin);
    if (!wide.isRead())
        return wide;
    QXmlStreamReader reader(text);
    return walkElements(reader, origin);
}

} // namespace

ZuAppStatus ZuXmlReader::Result::status(const QString& source) const
{
    switch (outcome) {
    case Read:
        return ZuAppStatus();
    case Refused:
        return ZuAppStatus(ZuAppStatus::Error, -1, message, source);
    case Malformed:
        break;
    }
    return ZuAppStatus(ZuAppStatus::Error, -1,
        QCoreApplication::translate("ZuXmlReader", "%1 is not well-formed XML (line %2, column %3): %4")
            .arg(origin)
            .arg(line)
            .arg(column)
            .arg(message),
        source);
}

ZuXmlReader::Result ZuXmlReader::check(const QString& text, const QString& origin)
{
    return checkedText(text, origin);
}

// The decoded text is handed out only when the verdict is read; otherwise the caller's string
// keeps its value. Pass null for text when only the verdict matters.
ZuXmlReader::Result ZuXmlReader::check(const QByteArray& data, const QString& origin, QString* text)
{
    const XmlTextDecoding decoded = XmlTextDecoding::decode(data);
    if (decoded.outcome != XmlTextDecoding::Decoded)
        return decodingVerdict(decoded, origin);
    const Result result = checkedText(decoded.text, origin);
    if (result.isRead() && text)
        *text = decoded.text;
    return result;
}

// The declared encoding is dropped because the result is always UTF-8: a declaration of
// ISO-8859-1, say, would contradict the bytes.
QByteArray ZuXmlReader::utf8Of(const QString& text)
{
    return XmlTextDecoding::withoutDeclaredEncoding(text).toUtf8();
}

// The caller's document is replaced only on success; after a refusal or a parse error it still
// holds what it held before.
ZuXmlReader::Result ZuXmlReader::read(const QString& text, const QString& origin, QDomDocument& document,
                                      bool namespaceProcessing)
{
    Result result = check(text, origin);
    if (!result.isRead())
        return result;
    QDomDocument parsed;
    // The walk ignored namespaces, so this parse may object to something the check let through.
    // Its message and position go straight into the result.
    if (!parsed.setContent(text, namespaceProcessing, &result.message, &result.line, &result.column)) {
        result.outcome = Result::Malformed;
        return result;
    }
    document = parsed;
    return result;
}
