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
#include <QVector>

namespace {

const QString kSource = QStringLiteral("ZuMediaInfo::importFromXMP");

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
    return text.isEmpty() || !onlyBlanks;
}

QString joinNumbers(const QVector<double>& numbers)
{
    QStringList parts;
    for (double number : numbers)
        parts << QString::number(number, 'g', QLocale::FloatingPointShortest);
    return parts.join(QLatin1Char(' '));
}

QString joinInts(const QVector<int>& numbers)
{
    QStringList parts;
    for (int number : numbers)
        parts << QString::number(number);
    return parts.join(QLatin1Char(' '));
}

// Exactly `count` numbers separated by blanks.
bool splitNumbers(const QString& text, int count, QVector<double>& numbers)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != count)
        return false;
    numbers.clear();
    for (const QString& part : parts) {
        bool ok = false;
        numbers << part.toDouble(&ok);
        if (!ok)
            return false;
    }
    return true;
}

bool splitInts(const QString& text, int count, QVector<int>& numbers)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != count)
        return false;
    numbers.clear();
    for (const QString& part : parts) {
        bool ok = false;
        numbers << part.toInt(&ok);
        if (!ok)
            return false;
    }
    return true;
}

// Type names in the packet. Changing one breaks files already written.
namespace TypeName {
const QString None = QStringLiteral("none");
const QString Bool = QStringLiteral("bool");
const QString Int = QStringLiteral("int");
const QString UInt = QStringLiteral("uint");
const QString Int64 = QStringLiteral("int64");
const QString UInt64 = QStringLiteral("uint64");
const QString Double = QStringLiteral("double");
const QString Float = QStringLiteral("float");
const QString String = QStringLiteral("string");
const QString Bytes = QStringLiteral("bytes");
const QString DateTime = QStringLiteral("datetime");
const QString Date = QStringLiteral("date");
const QString Time = QStringLiteral("time");
const QString Size = QStringLiteral("size");
const QString SizeF = QStringLiteral("sizef");
const QString Point = QStringLiteral("point");
const QString PointF = QStringLiteral("pointf");
const QString Rect = QStringLiteral("rect");
const QString RectF = QStringLiteral("rectf");
const QString Transform = QStringLiteral("transform");
const QString FourCode = QStringLiteral("fourcc");
const QString StringList = QStringLiteral("stringlist");
const QString List = QStringLiteral("list");
} // namespace TypeName

// Text that XML cannot carry travels as base64 of its UTF-16 code units (little-endian), which
// keeps even unpaired surrogates that UTF-8 would replace.
const QString kUtf16Base64 = QStringLiteral("utf16le-base64");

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
    if (bytes.size() % 2 != 0)
        return false;
    text.resize(bytes.size() / 2);
    for (int i = 0; i < text.size(); ++i)
        text[i] = QChar(ushort(quint8(bytes[2 * i]) | (quint8(bytes[2 * i + 1]) << 8)));
    return true;
}

} // namespace

XmpValueCodec::XmpValueCodec(QDomDocument& document) : m_document(document) {}

bool XmpValueCodec::write(QDomElement& entry, const QVariant& value)
{
    const int typeId = value.userType();
    if (typeId == QMetaType::QStringList || typeId == QMetaType::QVariantList) {
        QDomElement valueElement = createField(QStringLiteral("value"));
        if (!writeList(valueElement, value.toList()))
            return false;
        appendField(entry, QStringLiteral("type"), typeId == QMetaType::QStringList ? TypeName::StringList : TypeName::List);
        entry.appendChild(valueElement);
        return true;
    }
    QString type;
    QString text;
    if (!encodeScalar(value, type, text))
        return false;
    appendField(entry, QStringLiteral("type"), type);
    if (type == TypeName::String && !isPlainXmlText(text)) {
        appendField(entry, QStringLiteral("encoding"), kUtf16Base64);
        text = encodeUtf16(text);
    }
    if (type != TypeName::None)
        appendField(entry, QStringLiteral("value"), text);
    return true;
}

bool XmpValueCodec::encodeScalar(const QVariant& value, QString& type, QString& text)
{
    const int typeId = value.userType();
    if (!value.isValid()) {
        type = TypeName::None;
        return true;
    }
    if (typeId == qMetaTypeId<FourCC>()) {
        type = TypeName::FourCode;
        text = QString::number(value.value<FourCC>().value());
        return true;
    }
    switch (typeId) {
    case QMetaType::Bool:
        type = TypeName::Bool;
        text = value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        return true;
    case QMetaType::Int: type = TypeName::Int; text = QString::number(value.toInt()); return true;
    case QMetaType::UInt: type = TypeName::UInt; text = QString::number(value.toUInt()); return true;
    case QMetaType::LongLong: type = TypeName::Int64; text = QString::number(value.toLongLong()); return true;
    case QMetaType::ULongLong: type = TypeName::UInt64; text = QString::number(value.toULongLong()); return true;
    case QMetaType::Double:
        type = TypeName::Double;
        text = QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
        return true;
    case QMetaType::Float: type = TypeName::Float; text = QString::number(double(value.toFloat()), 'g', 9); return true;
    case QMetaType::QString: type = TypeName::String; text = value.toString(); return true;
    case QMetaType::QByteArray: type = TypeName::Bytes; text = QString::fromLatin1(value.toByteArray().toBase64()); return true;
    case QMetaType::QDateTime: type = TypeName::DateTime; text = value.toDateTime().toString(Qt::ISODateWithMs); return true;
    case QMetaType::QDate: type = TypeName::Date; text = value.toDate().toString(Qt::ISODate); return true;
    case QMetaType::QTime: type = TypeName::Time; text = value.toTime().toString(Qt::ISODateWithMs); return true;
    case QMetaType::QSize: {
        const QSize size = value.toSize();
        type = TypeName::Size;
        text = joinInts({size.width(), size.height()});
        return true;
    }
    case QMetaType::QSizeF: {
        const QSizeF size = value.toSizeF();
        type = TypeName::SizeF;
        text = joinNumbers({size.width(), size.height()});
        return true;
    }
    case QMetaType::QPoint: {
        const QPoint point = value.toPoint();
        type = TypeName::Point;
        text = joinInts({point.x(), point.y()});
        return true;
    }
    case QMetaType::QPointF: {
        const QPointF point = value.toPointF();
        type = TypeName::PointF;
        text = joinNumbers({point.x(), point.y()});
        return true;
    }
    case QMetaType::QRect: {
        const QRect rect = value.toRect();
        type = TypeName::Rect;
        text = joinInts({rect.x(), rect.y(), rect.width(), rect.height()});
        return true;
    }
    case QMetaType::QRectF: {
        const QRectF rect = value.toRectF();
        type = TypeName::RectF;
        text = joinNumbers({rect.x(), rect.y(), rect.width(), rect.height()});
        return true;
    }
    case QMetaType::QTransform: {
        const QTransform t = value.value<QTransform>();
        type = TypeName::Transform;
        text = joinNumbers({t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()});
        return true;
    }
    default: return false;
    }
}

QDomElement XmpValueCodec::createField(const QString& name)
{
    return m_document.createElement(ZuMetadata::kMediaPrefix + QLatin1Char(':') + name);
}

void XmpValueCodec::appendField(QDomElement& entry, const QString& name, const QString& text)
{
    QDomElement element = createField(name);
    if (!text.isEmpty())
        element.appendChild(m_document.createTextNode(text));
    entry.appendChild(element);
}

bool XmpValueCodec::writeList(QDomElement& valueElement, const QVariantList& items)
{
    QDomElement sequence = m_document.createElement(QStringLiteral("rdf:Seq"));
    for (const QVariant& item : items) {
        QDomElement entry = createStruct(QStringLiteral("rdf:li"));
        if (!write(entry, item))
            return false;
        sequence.appendChild(entry);
    }
    valueElement.appendChild(sequence);
    return true;
}

QDomElement XmpValueCodec::createStruct(const QString& qualifiedName)
{
    QDomElement element = m_document.createElement(qualifiedName);
    element.setAttribute(QStringLiteral("rdf:parseType"), QStringLiteral("Resource"));
    return element;
}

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
    if (--budget < 0)
        return failure(QStringLiteral("Too many values in the XMP document"));
    const QDomElement typeElement = field(entry, QStringLiteral("type"));
    if (typeElement.isNull())
        return failure(QStringLiteral("A value without type in the XMP document"));
    const QString type = typeElement.text().trimmed();
    if (type == TypeName::None) {
        value = QVariant();
        return ZuAppStatus();
    }
    const QDomElement valueElement = field(entry, QStringLiteral("value"));
    if (valueElement.isNull())
        return failure(QStringLiteral("A value of type %1 without value in the XMP document").arg(type));

    if (type == TypeName::List || type == TypeName::StringList) {
        if (depth >= kMaxNestingDepth)
            return failure(QStringLiteral("Lists nested too deeply in the XMP document"));
        QVariantList items;
        const ZuAppStatus status = readList(valueElement, items, depth + 1, budget);
        if (!status.isOk())
            return status;
        if (type == TypeName::List) {
            value = items;
            return ZuAppStatus();
        }
        QStringList strings;
        for (const QVariant& item : qAsConst(items)) {
            if (item.userType() != QMetaType::QString)
                return failure(QStringLiteral("A text list with an entry that is no text in the XMP document"));
            strings << item.toString();
        }
        value = strings;
        return ZuAppStatus();
    }

    if (!valueElement.firstChildElement().isNull())
        return failure(QStringLiteral("A value of type %1 with nested elements in the XMP document").arg(type));
    const QString text = valueElement.text();
    if (type == TypeName::String) {
        const QString encoding = field(entry, QStringLiteral("encoding")).text().trimmed();
        if (encoding.isEmpty()) {
            value = text;
            return ZuAppStatus();
        }
        if (encoding != kUtf16Base64)
            return failure(QStringLiteral("Unknown text encoding %1 in the XMP document").arg(encoding));
        QByteArray utf16;
        QString decoded;
        if (!decodeBase64(text, utf16) || !decodeUtf16(utf16, decoded))
            return failure(QStringLiteral("Malformed encoded text in the XMP document"));
        value = decoded;
        return ZuAppStatus();
    }
    if (!decodeScalar(type, text.trimmed(), value))
        return failure(QStringLiteral("Malformed value of type %1 in the XMP document").arg(type));
    return ZuAppStatus();
}

ZuAppStatus XmpValueCodec::readList(const QDomElement& valueElement, QVariantList& items, int depth, int& budget)
{
    const QDomElement sequence = valueElement.firstChildElement();
    if (!XmlNames::is(sequence, ZuMetadata::kRdfNamespace, QStringLiteral("Seq")) || !sequence.nextSiblingElement().isNull())
        return failure(QStringLiteral("A list without rdf:Seq in the XMP document"));
    for (QDomElement entry = sequence.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
        if (!XmlNames::is(entry, ZuMetadata::kRdfNamespace, QStringLiteral("li")))
            return failure(QStringLiteral("A list entry that is no rdf:li in the XMP document"));
        QVariant item;
        const ZuAppStatus status = read(entry, item, depth, budget);
        if (!status.isOk())
            return status;
        items << item;
    }
    return ZuAppStatus();
}

bool XmpValueCodec::decodeBase64(const QString& text, QByteArray& bytes)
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

bool XmpValueCodec::decodeScalar(const QString& type, const QString& text, QVariant& value)
{
    bool ok = false;
    if (type == TypeName::Bool) {
        ok = text == QLatin1String("true") || text == QLatin1String("false");
        value = text == QLatin1String("true");
    } else if (type == TypeName::Int) {
        value = text.toInt(&ok);
    } else if (type == TypeName::UInt) {
        value = text.toUInt(&ok);
    } else if (type == TypeName::Int64) {
        value = text.toLongLong(&ok);
    } else if (type == TypeName::UInt64) {
        value = text.toULongLong(&ok);
    } else if (type == TypeName::Double) {
        value = text.toDouble(&ok);
    } else if (type == TypeName::Float) {
        value = text.toFloat(&ok);
    } else if (type == TypeName::FourCode) {
        value = QVariant::fromValue(FourCC(text.toUInt(&ok)));
    } else if (type == TypeName::Bytes) {
        QByteArray bytes;
        ok = decodeBase64(text, bytes);
        value = bytes;
    } else if (type == TypeName::DateTime) {
        const QDateTime dateTime = QDateTime::fromString(text, Qt::ISODateWithMs);
        ok = text.isEmpty() || dateTime.isValid();
        value = dateTime;
    } else if (type == TypeName::Date) {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        ok = text.isEmpty() || date.isValid();
        value = date;
    } else if (type == TypeName::Time) {
        const QTime time = QTime::fromString(text, Qt::ISODateWithMs);
        ok = text.isEmpty() || time.isValid();
        value = time;
    } else {
        ok = decodeGeometry(type, text, value);
    }
    return ok;
}

bool XmpValueCodec::decodeGeometry(const QString& type, const QString& text, QVariant& value)
{
    QVector<int> ints;
    QVector<double> numbers;
    if (type == TypeName::Size && splitInts(text, 2, ints))
        value = QSize(ints[0], ints[1]);
    else if (type == TypeName::Point && splitInts(text, 2, ints))
        value = QPoint(ints[0], ints[1]);
    else if (type == TypeName::Rect && splitInts(text, 4, ints))
        value = QRect(ints[0], ints[1], ints[2], ints[3]);
    else if (type == TypeName::SizeF && splitNumbers(text, 2, numbers))
        value = QSizeF(numbers[0], numbers[1]);
    else if (type == TypeName::PointF && splitNumbers(text, 2, numbers))
        value = QPointF(numbers[0], numbers[1]);
    else if (type == TypeName::RectF && splitNumbers(text, 4, numbers))
        value = QRectF(numbers[0], numbers[1], numbers[2], numbers[3]);
    else if (type == TypeName::Transform && splitNumbers(text, 9, numbers))
        value = QTransform(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5], numbers[6],
                           numbers[7], numbers[8]);
    else
        return false;
    return true;
}
