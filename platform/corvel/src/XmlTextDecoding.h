#pragma once

#include <QByteArray>
#include <QString>

// The text a streaming XML parser reads from bytes, decoded as it decodes them: UTF-32 or UTF-16
// where the first bytes show a byte-order mark or the zeros around a wide '<', UTF-8 otherwise,
// and then in the encoding that the XML declaration names.
//
// The parser takes any encoding the system knows by that name (EBCDIC code pages, UTF-7, ...),
// and in those the markup is no longer the ASCII bytes a count of the raw text sees: a theme of
// 20,000 attributes in IBM037 shows one '<'. Only encodings whose text is read here exactly as the
// parser reads it are taken, each in the form it is written in: UTF-8, US-ASCII and ISO-8859-1
// written in single bytes (the last two not after the mark of UTF-8), UTF-16 with its
// byte-order mark, and UTF-16 and UTF-32 without a declared name. A declaration naming any other
// encoding, or one its bytes are not written in, is refused by that name.
class XmlTextDecoding
{
public:
    enum Outcome { Decoded, UnreadEncoding, InvalidBytes };

    static XmlTextDecoding decode(const QByteArray& data);
    // The text with the encoding pseudo-attributes of its XML declaration taken out, the rest as
    // it stands.
    static QString withoutDeclaredEncoding(const QString& text);

    Outcome outcome = Decoded;
    // Decoded: the whole text, without a byte-order mark.
    QString text;
    // UnreadEncoding: the encoding as the declaration names it. InvalidBytes: the encoding whose
    // rules the bytes break.
    QString encoding;
    // InvalidBytes: where the first of them lies (line and column from 1, in characters).
    int line = 0;
    int column = 0;
};
