#include "IniVariantCheck.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QVector>

namespace IniVariantCheck {

namespace {

// QVariant's stream operator reads the settings' variants in the format of Qt 4.0, whose type
// numbers it maps to Qt 5's.
int qt5TypeOfQt4Stream(quint32 typeId)
{
    if (typeId == 127)
        return QMetaType::User;
    if (typeId >= 128 && typeId != 1024)
        return int(typeId - 97);
    if (typeId == 75)
        return QMetaType::QSizePolicy;
    if (typeId > 75 && typeId <= 86)
        return int(typeId - 1);
    return int(typeId);
}

// Types whose stream operator reads fixed-size fields and texts only (texts are read in steps
// that the data must fill).
bool isBoundedType(int type)
{
    switch (type) {
    case QMetaType::Bool: case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong:
    case QMetaType::ULongLong: case QMetaType::Double: case QMetaType::QChar: case QMetaType::QString:
    case QMetaType::QByteArray: case QMetaType::QDate: case QMetaType::QTime: case QMetaType::QDateTime:
    case QMetaType::QUrl: case QMetaType::QRect: case QMetaType::QRectF: case QMetaType::QSize:
    case QMetaType::QSizeF: case QMetaType::QLine: case QMetaType::QLineF: case QMetaType::QPoint:
    case QMetaType::QPointF: case QMetaType::QUuid: case QMetaType::Long: case QMetaType::Short:
    case QMetaType::Char: case QMetaType::ULong: case QMetaType::UShort: case QMetaType::UChar:
    case QMetaType::Float: case QMetaType::SChar: case QMetaType::QFont: case QMetaType::QColor:
        return true;
    default:
        return false;
    }
}

int digitValue(char d, bool hex)
{
    if (d >= '0' && d <= (hex ? '9' : '7'))
        return d - '0';
    if (hex && d >= 'a' && d <= 'f')
        return d - 'a' + 10;
    if (hex && d >= 'A' && d <= 'F')
        return d - 'A' + 10;
    return -1;
}

// One character of Qt's INI unescaping, and what the decoder made of the bytes.
struct Decoded
{
    enum Kind { Literal, Escaped, Quote, Skipped, Undecidable };
    Kind kind = Literal;
    uint value = 0;
};

// Decodes the character of a value that starts at i (before end) as Qt's INI reader does and
// moves i past it.
Decoded decodeAt(const QByteArray& bytes, int& i, int end)
{
    static const char kSimple[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'},
                                      {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    Decoded decoded;
    const char c = bytes.at(i++);
    if (c == '"') {
        decoded.kind = Decoded::Quote;
        return decoded;
    }
    if (c != '\\') {
        decoded.value = uchar(c);
        return decoded;
    }
    decoded.kind = Decoded::Escaped;
    if (i >= end) {
        decoded.kind = Decoded::Skipped;
        return decoded;
    }
    const char e = bytes.at(i++);
    for (const auto& simple : kSimple) {
        if (e == simple[0]) {
            decoded.value = uchar(simple[1]);
            return decoded;
        }
    }
    const bool hex = e == 'x';
    if (!hex && (e < '0' || e > '7')) {
        // A line break after a backslash continues the value (a CR LF or LF CR pair counting as
        // one); any other character is dropped.
        if ((e == '\n' || e == '\r') && i < end && (bytes.at(i) == '\n' || bytes.at(i) == '\r') && bytes.at(i) != e)
            ++i;
        decoded.kind = Decoded::Skipped;
        return decoded;
    }
    uint value = hex ? 0 : uint(e - '0');
    int digits = hex ? 0 : 1;
    for (int digit = 0; i < end && (digit = digitValue(bytes.at(i), hex)) >= 0; ++i, ++digits)
        value = hex ? (value << 4) + uint(digit) : (value << 3) + uint(digit);
    if (digits == 0) {
        // "\x" without a digit yields nothing.
        decoded.kind = Decoded::Skipped;
        return decoded;
    }
    // Qt accumulates in an int; a longer escape is nothing the program writes.
    if (digits > (hex ? 6 : 8))
        decoded.kind = Decoded::Undecidable;
    decoded.value = value & 0xFFFF;
    return decoded;
}

// The next line of the file as Qt's INI reader splits it: a line break inside quotes or after a
// backslash does not end it. valueStart is the byte after its first "=", or end when it has none.
void nextLine(const QByteArray& bytes, int& i, int& valueStart, int& end)
{
    bool inQuotes = false;
    valueStart = -1;
    for (; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if ((c == '\n' || c == '\r') && !inQuotes)
            break;
        if (c == '=' && valueStart < 0)
            valueStart = i + 1;
        else if (c == '"')
            inQuotes = !inQuotes;
        else if (c == '\\' && i + 1 < bytes.size()) {
            const char escaped = bytes.at(++i);
            if ((escaped == '\n' || escaped == '\r') && i + 1 < bytes.size()
                && (bytes.at(i + 1) == '\n' || bytes.at(i + 1) == '\r') && bytes.at(i + 1) != escaped)
                ++i;
        }
    }
    end = i;
    if (valueStart < 0)
        valueStart = end;
    if (i < bytes.size())
        ++i;
}

// What follows an "@" of a value, as Qt would unescape it (quotes dropped, blanks after a quote
// skipped), as far as "Variant(" and a type number of four bytes need; an empty reason and no
// type when it is no variant.
QString variantTypeAfter(const QByteArray& bytes, int i, int end, int at, int& type)
{
    static const QByteArray kVariant("Variant(");
    type = -1;
    QVector<uint> text;
    bool afterQuote = false;
    while (i < end && text.size() < kVariant.size() + 4) {
        const int start = i;
        const Decoded next = decodeAt(bytes, i, end);
        if (next.kind == Decoded::Undecidable)
            return QCoreApplication::translate("IniVariantCheck", "an escape at byte %1 that cannot be decoded").arg(start);
        if (next.kind == Decoded::Quote) {
            afterQuote = true;
            continue;
        }
        if (next.kind == Decoded::Skipped
            || (afterQuote && next.kind == Decoded::Literal && (next.value == ' ' || next.value == '\t')))
            continue;
        afterQuote = false;
        if (text.size() < kVariant.size() && next.value != uint(uchar(kVariant.at(text.size()))))
            return QString();
        text.append(next.value);
    }
    if (text.size() < kVariant.size())
        return QString();
    if (text.size() < kVariant.size() + 4)
        return QCoreApplication::translate("IniVariantCheck", "a variant value at byte %1 that ends before its type").arg(at);
    quint32 typeId = 0;
    for (int k = 0; k < 4; ++k) {
        const uint byte = text.at(kVariant.size() + k);
        typeId = (typeId << 8) | (byte > 0xFF ? uint('?') : byte);
    }
    type = qt5TypeOfQt4Stream(typeId);
    return QString();
}

// Why the value in [i, end) must not reach QSettings; empty when it may.
QString valueProblem(const QByteArray& bytes, int i, int end)
{
    while (i < end) {
        const int at = i;
        const Decoded decoded = decodeAt(bytes, i, end);
        if (decoded.kind == Decoded::Undecidable)
            return QCoreApplication::translate("IniVariantCheck", "an escape at byte %1 that cannot be decoded").arg(at);
        if (decoded.kind == Decoded::Escaped && decoded.value == '@')
            return QCoreApplication::translate("IniVariantCheck", "an escaped \"@\" at byte %1").arg(at);
        if (decoded.kind != Decoded::Literal || decoded.value != '@')
            continue;
        int type = -1;
        const QString undecided = variantTypeAfter(bytes, i, end, at, type);
        if (!undecided.isEmpty())
            return undecided;
        if (type >= 0 && !isBoundedType(type))
            return QCoreApplication::translate("IniVariantCheck", "a variant value of type %1 at byte %2, which settings do not hold").arg(type).arg(at);
    }
    return QString();
}

} // namespace

QString problem(const QByteArray& bytes)
{
    for (int i = 0; i < bytes.size();) {
        int valueStart = 0;
        int end = 0;
        nextLine(bytes, i, valueStart, end);
        const QString found = valueProblem(bytes, valueStart, end);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

} // namespace IniVariantCheck
