#include "IniVariantCheck.h"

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

// Decodes the character that starts at i as Qt's INI reader does and moves i past it.
Decoded decodeAt(const QByteArray& bytes, int& i)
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
    if (i >= bytes.size()) {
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
        // A line break after a backslash continues the value; any other character is dropped.
        decoded.kind = Decoded::Skipped;
        return decoded;
    }
    uint value = hex ? 0 : uint(e - '0');
    int digits = hex ? 0 : 1;
    for (int digit = 0; i < bytes.size() && (digit = digitValue(bytes.at(i), hex)) >= 0; ++i, ++digits)
        value = hex ? (value << 4) + uint(digit) : (value << 3) + uint(digit);
    // Qt accumulates in an int; a longer escape is nothing the program writes.
    if (digits == 0 || digits > (hex ? 6 : 8))
        decoded.kind = Decoded::Undecidable;
    decoded.value = value & 0xFFFF;
    return decoded;
}

} // namespace

QString problem(const QByteArray& bytes)
{
    const QByteArray variant("Variant(");
    for (int i = 0; i < bytes.size();) {
        const int at = i;
        const Decoded decoded = decodeAt(bytes, i);
        if (decoded.kind == Decoded::Undecidable)
            return QStringLiteral("an escape at byte %1 that cannot be decoded").arg(at);
        if (decoded.kind == Decoded::Escaped && decoded.value == '@')
            return QStringLiteral("an escaped \"@\" at byte %1").arg(at);
        if (decoded.kind != Decoded::Literal || decoded.value != '@')
            continue;

        // What follows the "@", as Qt would unescape it: quotes dropped, blanks after a quote
        // skipped. Only as far as the variant's type needs.
        QVector<uint> text;
        bool afterQuote = false;
        int j = i;
        while (j < bytes.size() && text.size() < variant.size() + 4) {
            const int start = j;
            const Decoded next = decodeAt(bytes, j);
            if (next.kind == Decoded::Undecidable)
                return QStringLiteral("an escape at byte %1 that cannot be decoded").arg(start);
            // A line break that is not escaped ends the value.
            if (next.kind == Decoded::Literal && (next.value == '\n' || next.value == '\r'))
                break;
            if (next.kind == Decoded::Quote) {
                afterQuote = true;
                continue;
            }
            if (next.kind == Decoded::Skipped || (afterQuote && next.kind == Decoded::Literal
                                                  && (next.value == ' ' || next.value == '\t')))
                continue;
            afterQuote = false;
            if (text.size() < variant.size() && next.value != uint(uchar(variant.at(text.size()))))
                break;
            text.append(next.value);
        }
        if (text.size() < variant.size())
            continue;
        if (text.size() < variant.size() + 4)
            return QStringLiteral("a variant value at byte %1 that ends before its type").arg(at);
        quint32 typeId = 0;
        for (int k = 0; k < 4; ++k) {
            const uint byte = text.at(variant.size() + k);
            typeId = (typeId << 8) | (byte > 0xFF ? uint('?') : byte);
        }
        const int type = qt5TypeOfQt4Stream(typeId);
        if (!isBoundedType(type))
            return QStringLiteral("a variant value of type %1 at byte %2, which settings do not hold").arg(type).arg(at);
    }
    return QString();
}

} // namespace IniVariantCheck
