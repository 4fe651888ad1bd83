/*
 * Turns QVariant values into XML fields of an XMP entry and back. An entry holds a type field,
 * mostly a value field and, for text that XML cannot carry, an encoding field; typeNames is the
 * table both directions share. write picks scalarText or writeList by type, and read picks
 * readText, scalarFrom or readList. Lists nest by calling write or read again for each rdf:li,
 * with a depth limit and a shared budget guarding the reading side. Each text form written by
 * scalarText has its counterpart in scalarFrom, so the two must change together.
 */
#include "XmpValueCodec.h"

#include "FourCC.h"
#include "XmlNames.h"
#include "ZuMetadata.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QStringList>
#include <QTime>
#include <QTransform>
#include <QHash>
#include <QVector>
#include <cmath>
#include <limits>

namespace {

const QString kSource = QStringLiteral("ZuMediaInfo::importFromXMP");

// Gives every reading error the same severity, code and source, so that only the message differs.
ZuAppStatus failure(const QString& message)
{
    return ZuAppStatus(ZuAppStatus::Error, -1, message, kSource);
}

// Text that survives an XML round trip unchanged: no characters XML 1.0 cannot hold, no carriage
// return (parsers turn it into a line feed) and not only blanks (parsers drop such text nodes).
bool isPlainXmlText(const QString& text)
{
    bool onlyBlanks = true;
    for (int i = 0; i < text.size(); ++i) {
        const ushort code = text.at(i).unicode();
        if (QChar::isHighSurrogate(code)) {
            // A high surrogate must be followed by a low one, and the pair is consumed together. A
            // low surrogate met by itself is therefore unpaired and is refused below.
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate())
                return false;
            ++i;
            onlyBlanks = false;
            continue;
        }
        if (QChar::isLowSurrogate(code) || code == 0xFFFE || code == 0xFFFF)
            return false;
        if (code < 0x20 && code != '\t' && code != '\n')
            return false;
        if (code != ' ' && code != '\t' && code != '\n')
            onlyBlanks = false;
    }
    // Empty text passes, as it needs no text node. "a\n" passes too, while "\n" alone does not and
    // will be encoded.
    return text.isEmpty() || !onlyBlanks;
}

QString joinNumbers(const QVector<double>& numbers)
{
    QStringList parts;
    // The shortest form that reads back as the same double: 0.1 is written as "0.1", not with
    // seventeen digits.
    for (double number : numbers)
        parts << QString::number(number, 'g', QLocale::FloatingPointShortest);
    return parts.join(QLatin1Char(' '));
}

// Names of the value types in the packet. Changing a name breaks files already written.
const QHash<int, QString>& typeNames()
{
    // Built on first use, because the id of FourCC is assigned at run time and is no constant. A
    // type absent from this table cannot be written or read.
    static const QHash<int, QString> names = {
        {QMetaType::UnknownType, QStringLiteral("none")},
        {QMetaType::Bool, QStringLiteral("bool")},
        {QMetaType::Int, QStringLiteral("int")},
        {QMetaType::UInt, QStringLiteral("uint")},
        {QMetaType::LongLong, QStringLiteral("int64")},
        {QMetaType::ULongLong, QStringLiteral("uint64")},
        {QMetaType::Double, QStringLiteral("double")},
        {QMetaType::Float, QStringLiteral("float")},
        {QMetaType::QString, QStringLiteral("string")},
        {QMetaType::QByteArray, QStringLiteral("bytes")},
        {QMetaType::QDateTime, QStringLiteral("datetime")},
        {QMetaType::QDate, QStringLiteral("date")},
        {QMetaType::QTime, QStringLiteral("time")},
        {QMetaType::QSize, QStringLiteral("size")},
        {QMetaType::QSizeF, QStringLiteral("sizef")},
        {QMetaType::QPoint, QStringLiteral("point")},
        {QMetaType::QPointF, QStringLiteral("pointf")},
        {QMetaType::QRect, QStringLiteral("rect")},
        {QMetaType::QRectF, QStringLiteral("rectf")},
        {QMetaType::QTransform, QStringLiteral("transform")},
        {qMetaTypeId<FourCC>(), QStringLiteral("fourcc")},
        {QMetaType::QStringList, QStringLiteral("stringlist")},
        {QMetaType::QVariantList, QStringLiteral("list")},
    };
    return names;
}

// The metatype of a type name; -1 for names the packet does not know.
int typeIdOf(const QString& name)
{
    // Reversed from typeNames once, so a new type needs one entry only. This relies on the names
    // being distinct: of two equal names one would be lost.
    static const QHash<QString, int> ids = [] {
        QHash<QString, int> reverse;
        const QHash<int, QString>& names = typeNames();
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            reverse.insert(it.value(), it.key());
        return reverse;
    }();
    return ids.value(name, -1);
}

bool isList(int typeId)
{
    return typeId == QMetaType::QStringList || typeId == QMetaType::QVariantList;
}

// How many numbers a geometric value has in the packet; 0 for other types.
int geometryCount(int typeId)
{
    switch (typeId) {
    case QMetaType::QSize:
    case QMetaType::QSizeF:
    case QMetaType::QPoint:
    case QMetaType::QPointF: return 2;
    case QMetaType::QRect:
    case QMetaType::QRectF: return 4;
    case QMetaType::QTransform: return 9;
    default: return 0;
    }
}

// These types hold int coordinates, so geometryFrom must refuse numbers that a cast to int would
// change.
bool isIntegralGeometry(int typeId)
{
    return typeId == QMetaType::QSize || typeId == QMetaType::QPoint || typeId == QMetaType::QRect;
}

// The order of the numbers is part of the file format and must match the constructor calls in
// geometryFrom. Rectangles are stored as position and size, not as two corners. Their count must
// agree with geometryCount.
QVector<double> geometryOf(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::QSize: {
        const QSize s = value.toSize();
        return {double(s.width()), double(s.height())};
    }
    case QMetaType::QSizeF: return {value.toSizeF().width(), value.toSizeF().height()};
    case QMetaType::QPoint: return {double(value.toPoint().x()), double(value.toPoint().y())};
    case QMetaType::QPointF: return {value.toPointF().x(), value.toPointF().y()};
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        return {double(r.x()), double(r.y()), double(r.width()), double(r.height())};
    }
    case QMetaType::QRectF: {
        const QRectF r = value.toRectF();
        return {r.x(), r.y(), r.width(), r.height()};
    }
    case QMetaType::QTransform: {
        const QTransform t = value.value<QTransform>();
        return {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()};
    }
    default: return {};
    }
}

// Exactly geometryCount numbers, whole numbers within int range for the integral types.
bool geometryFrom(int typeId, const QString& text, QVariant& value)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != geometryCount(typeId))
        return false;
    QVector<double> n;
    for (const QString& part : parts) {
        bool ok = false;
        const double number = part.toDouble(&ok);
        // Also false for NaN, which equals nothing, and for infinities, which lie outside the
        // range. Checking first matters, because casting a double outside int range is undefined.
        // "3.5 2" is thus refused for a size but accepted for a sizef.
        const bool fitsInt = std::trunc(number) == number && number >= std::numeric_limits<int>::min()
            && number <= std::numeric_limits<int>::max();
        if (!ok || (isIntegralGeometry(typeId) && !fitsInt))
            return false;
        n << number;
    }
    switch (typeId) {
    case QMetaType::QSize: value = QSize(int(n[0]), int(n[1])); break;
    case QMetaType::QSizeF: value = QSizeF(n[0], n[1]); break;
    case QMetaType::QPoint: value = QPoint(int(n[0]), int(n[1])); break;
    case QMetaType::QPointF: value = QPointF(n[0], n[1]); break;
    case QMetaType::QRect: value = QRect(int(n[0]), int(n[1]), int(n[2]), int(n[3])); break;
    case QMetaType::QRectF: value = QRectF(n[0], n[1], n[2], n[3]); break;
    // The default can only be a transform: other types have a count of 0 in geometryCount, and
    // scalarFrom calls this only for counts above 0.
    default: value = QTransform(n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8]); break;
    }
    return true;
}

QString scalarText(const QVariant& value)
{
    const int typeId = value.userType();
    // Tested before the switch, as the id is not a constant that a case label could use. The code
    // is written as a decimal number.
    if (typeId == qMetaTypeId<FourCC>())
        return QString::number(value.value<FourCC>().value());
    if (geometryCount(typeId) > 0)
        return joinNumbers(geometryOf(value));
    switch (typeId) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double: return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    // Nine significant digits are enough to get any float back exactly.
    case QMetaType::Float: return QString::number(double(value.toFloat()), 'g', 9);
    case QMetaType::QByteArray: return QString::fromLatin1(value.toByteArray().toBase64());
    case QMetaType::QDateTime: return value.toDateTime().toString(Qt::ISODateWithMs);
    case QMetaType::QDate: return value.toDate().toString(Qt::ISODate);
    case QMetaType::QTime: return value.toTime().toString(Qt::ISODateWithMs);
    default: return value.toString(); // whole numbers and text
    }
}

// Accepts base64 broken into lines or indented: simplified turns each run of white space into one
// blank, and replace then removes the blanks. A character outside Latin-1 becomes "?", which is
// not in the base64 alphabet, so it fails the decoding rather than being skipped.
bool decodeBase64(const QString& text, QByteArray& bytes)
{
    QByteArray latin1 = text.toLatin1();
    latin1 = latin1.simplified().replace(' ', QByteArray());
    const QByteArray::FromBase64Result result =
        QByteArray::fromBase64Encoding(latin1, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return false;
    bytes = result.decoded;
    return true;
}

// An empty text is the invalid value of its type; any other text must parse.
template <typename T>
bool dateOrTimeFrom(const QString& text, Qt::DateFormat format, QVariant& value)
{
    // fromString gives an invalid value for empty text, which is how an invalid date or time is
    // written, so such a value keeps its type on the round trip.
    const T parsed = T::fromString(text, format);
    value = parsed;
    return text.isEmpty() || parsed.isValid();
}

// Parses the text of one value that is neither text nor a list. On false, value may already have
// been overwritten and must not be used.
bool scalarFrom(int typeId, const QString& text, QVariant& value)
{
    bool ok = false;
    if (typeId == qMetaTypeId<FourCC>()) {
        value = QVariant::fromValue(FourCC(text.toUInt(&ok)));
        return ok;
    }
    if (geometryCount(typeId) > 0)
        return geometryFrom(typeId, text, value);
    switch (typeId) {
    case QMetaType::Bool:
        // Exactly the two words written by scalarText count; "1" or "True" is malformed.
        value = text == QLatin1String("true");
        return text == QLatin1String("true") || text == QLatin1String("false");
    case QMetaType::Int: value = text.toInt(&ok); return ok;
    case QMetaType::UInt: value = text.toUInt(&ok); return ok;
    case QMetaType::LongLong: value = text.toLongLong(&ok); return ok;
    case QMetaType::ULongLong: value = text.toULongLong(&ok); return ok;
    case QMetaType::Double: value = text.toDouble(&ok); return ok;
    case QMetaType::Float: value = text.toFloat(&ok); return ok;
    case QMetaType::QByteArray: {
        QByteArray bytes;
        ok = decodeBase64(text, bytes);
        value = bytes;
        return ok;
    }
    case QMetaType::QDateTime: return dateOrTimeFrom<QDateTime>(text, Qt::ISODateWithMs, value);
    case QMetaType::QDate: return dateOrTimeFrom<QDate>(text, Qt::ISODate, value);
    case QMetaType::QTime: return dateOrTimeFrom<QTime>(text, Qt::ISODateWithMs, value);
    default: return false;
    }
}

// Text that XML cannot carry travels as base64 of its UTF-16 code units (little-endian), which
// keeps even unpaired surrogates that UTF-8 would replace.
const QString kUtf16Base64 = QStringLiteral("utf16le-base64");

// Writes the low byte of each unit first: "A" (0x0041) becomes the bytes 0x41 0x00. The order is
// spelled out by hand so that files do not depend on the machine's byte order.
QString encodeUtf16(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return QString::fromLatin1(bytes.toBase64());
}

bool decodeUtf16(const QByteArray& bytes, QString& text)
{
    // Two bytes make one unit, so an odd count means the data is cut short or damaged.
    if (bytes.size() % 2 != 0)
        return false;
    text.resize(bytes.size() / 2);
    // quint8 keeps bytes above 0x7F from being sign-extended, which would fill the upper half of
    // the unit: 0xE9 0x00 must give 0x00E9, not 0xFFE9.
    for (int i = 0; i < text.size(); ++i)
        text[i] = QChar(ushort(quint8(bytes[2 * i]) | (quint8(bytes[2 * i + 1]) << 8)));
    return true;
}

} // namespace

XmpValueCodec::XmpValueCodec(QDomDocument& document) : m_document(document) {}

// Appends the fields of value to entry, and returns false, with nothing appended, when its type or
// that of an item at any level has no name in the table.
bool XmpValueCodec::write(QDomElement& entry, const QVariant& value)
{
    const int typeId = value.userType();
    const auto name = typeNames().constFind(typeId);
    if (name == typeNames().constEnd())
        return false;
    if (isList(typeId)) {
        // The list is completed apart from the entry and attached only once all items are written,
        // so a failure leaves no half-written entry behind. toList also turns a string list into
        // variants, so both list types share writeList.
        QDomElement valueElement = createField(QStringLiteral("value"));
        if (!writeList(valueElement, value.toList()))
            return false;
        appendField(entry, QStringLiteral("type"), name.value());
        entry.appendChild(valueElement);
        return true;
    }
    appendField(entry, QStringLiteral("type"), name.value());
    // An invalid variant is the type "none" without a value field; read returns at that type
    // before it looks for one.
    if (!value.isValid())
        return true;
    QString text = scalarText(value);
    if (typeId == QMetaType::QString && !isPlainXmlText(text)) {
        // Only text that needs it is encoded, so ordinary text stays readable in the packet. The
        // encoding field is what tells readText to decode.
        appendField(entry, QStringLiteral("encoding"), kUtf16Base64);
        text = encodeUtf16(text);
    }
    appendField(entry, QStringLiteral("value"), text);
    return true;
}

// Creates the element with a qualified name rather than a namespace, so the declaration of the
// prefix has to stand on an ancestor in the finished document.
QDomElement XmpValueCodec::createField(const QString& name)
{
    return m_document.createElement(ZuMetadata::kMediaPrefix + QLatin1Char(':') + name);
}

void XmpValueCodec::appendField(QDomElement& entry, const QString& name, const QString& text)
{
    QDomElement element = createField(name);
    // An empty text leaves the element without children, and reading its text gives an empty
    // string again.
    if (!text.isEmpty())
        element.appendChild(m_document.createTextNode(text));
    entry.appendChild(element);
}

QDomElement XmpValueCodec::createStruct(const QString& qualifiedName)
{
    QDomElement element = m_document.createElement(qualifiedName);
    // In RDF this attribute lets the fields stand directly inside the element, without an
    // rdf:Description around them.
    element.setAttribute(QStringLiteral("rdf:parseType"), QStringLiteral("Resource"));
    return element;
}

bool XmpValueCodec::writeList(QDomElement& valueElement, const QVariantList& items)
{
    QDomElement sequence = m_document.createElement(QStringLiteral("rdf:Seq"));
    for (const QVariant& item : items) {
        // Each item is a full entry with a type of its own, so a list can mix types and hold
        // further lists.
        QDomElement entry = createStruct(QStringLiteral("rdf:li"));
        if (!write(entry, item))
            return false;
        sequence.appendChild(entry);
    }
    valueElement.appendChild(sequence);
    return true;
}

// Finds a field by namespace and local name, so a document that uses another prefix is read as
// well. A missing field gives a null element, whose text is empty.
QDomElement XmpValueCodec::field(const QDomElement& entry, const QString& name)
{
    return XmlNames::child(entry, ZuMetadata::kMediaNamespace, name);
}

ZuAppStatus XmpValueCodec::read(const QDomElement& entry, QVariant& value, int& budget)
{
    return read(entry, value, 0, budget);
}

ZuAppStatus XmpValueCodec::read(const QDomElement& entry, QVariant& value, int depth, int& budget)
{
    // Each value costs one, lists and their items alike, and the count is shared by all nested
    // calls. A budget of 3 admits a list of two numbers; a third number takes it to -1 and fails.
    // Passing the same variable to several reads bounds them together.
    if (--budget < 0)
        return failure(QStringLiteral("Too many values in the XMP document"));
    const QString typeName = field(entry, QStringLiteral("type")).text().trimmed();
    const int typeId = typeIdOf(typeName);
    // A missing type field ends here too, since its empty name is not in the table. The name is
    // cut to 40 characters to keep the message short whatever the document holds.
    if (typeId < 0)
        return failure(QStringLiteral("Unknown value type \"%1\" in the XMP document").arg(typeName.left(40)));
    if (typeId == QMetaType::UnknownType) {
        value = QVariant();
        return ZuAppStatus();
    }
    const QDomElement valueElement = field(entry, QStringLiteral("value"));
    if (valueElement.isNull())
        return failure(QStringLiteral("A value of type %1 without value in the XMP document").arg(typeName));
    if (isList(typeId))
        return readList(valueElement, typeId, value, depth, budget);
    // text() would join the text of nested elements into one string, so they are refused before it
    // is read.
    if (!valueElement.firstChildElement().isNull())
        return failure(QStringLiteral("A value of type %1 with nested elements in the XMP document").arg(typeName));
    const QString text = valueElement.text();
    if (typeId == QMetaType::QString)
        return readText(entry, text, value);
    // Blanks around a number or date are dropped, but readText gets its text untrimmed, because
    // there they belong to the value.
    if (!scalarFrom(typeId, text.trimmed(), value))
        return failure(QStringLiteral("Malformed value of type %1 in the XMP document").arg(typeName));
    return ZuAppStatus();
}

ZuAppStatus XmpValueCodec::readText(const QDomElement& entry, const QString& text, QVariant& value)
{
    const QString encoding = field(entry, QStringLiteral("encoding")).text().trimmed();
    // No encoding field, or an empty one, means that the text stands as it is.
    if (encoding.isEmpty()) {
        value = text;
        return ZuAppStatus();
    }
    if (encoding != kUtf16Base64)
        return failure(QStringLiteral("Unknown text encoding \"%1\" in the XMP document").arg(encoding.left(40)));
    QByteArray utf16;
    QString decoded;
    if (!decodeBase64(text, utf16) || !decodeUtf16(utf16, decoded))
        return failure(QStringLiteral("Malformed encoded text in the XMP document"));
    value = decoded;
    return ZuAppStatus();
}

// Reads the items into a list of its own and sets value only at the end, so a failure at any item
// leaves the caller's value as it was.
ZuAppStatus XmpValueCodec::readList(const QDomElement& valueElement, int typeId, QVariant& value, int depth, int& budget)
{
    // The outermost list has depth 0 and its items are read at depth 1, so kMaxNestingDepth is the
    // number of lists that may lie within one another. The limit keeps the recursion, and with it
    // the stack, bounded.
    if (depth >= kMaxNestingDepth)
        return failure(QStringLiteral("Lists nested too deeply in the XMP document"));
    const QDomElement sequence = valueElement.firstChildElement();
    // The value must hold exactly one element, the sequence. An empty value fails here as well,
    // since is returns false for a null element; an empty list still has its rdf:Seq.
    if (!XmlNames::is(sequence, ZuMetadata::kRdfNamespace, QStringLiteral("Seq")) || !sequence.nextSiblingElement().isNull())
        return failure(QStringLiteral("A list without rdf:Seq in the XMP document"));
    QVariantList items;
    for (QDomElement entry = sequence.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
        if (!XmlNames::is(entry, ZuMetadata::kRdfNamespace, QStringLiteral("li")))
            return failure(QStringLiteral("A list entry that is no rdf:li in the XMP document"));
        QVariant item;
        const ZuAppStatus status = read(entry, item, depth + 1, budget);
        if (!status.isOk())
            return status;
        // Checked per item, because toStringList below would convert a number to text without
        // complaint.
        if (typeId == QMetaType::QStringList && item.userType() != QMetaType::QString)
            return failure(QStringLiteral("A text list with an entry that is no text in the XMP document"));
        items << item;
    }
    value = typeId == QMetaType::QStringList ? QVariant(QVariant(items).toStringList()) : QVariant(items);
    return ZuAppStatus();
}
