#include "XmlTextDecoding.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextCodec>
#include <QVector>

namespace {

// What the first bytes show of the encoding, as the parser reads them before any declaration.
struct Form
{
    const char* codec;
    bool marked;
};

int byteAt(const QByteArray& data, int at)
{
    return at < data.size() ? int(uchar(data.at(at))) : -1;
}

Form formOf(const QByteArray& data)
{
    const int b0 = byteAt(data, 0);
    const int b1 = byteAt(data, 1);
    const int b2 = byteAt(data, 2);
    const int b3 = byteAt(data, 3);
    if ((b0 == 0 && b1 == 0 && b2 == 0xFE && b3 == 0xFF) || (b0 == 0xFF && b1 == 0xFE && b2 == 0 && b3 == 0))
        return {"UTF-32", true};
    if (b0 == '<' && b1 == 0 && b2 == 0 && b3 == 0)
        return {"UTF-32LE", false};
    if (b0 == 0 && b1 == 0 && b2 == 0 && b3 == '<')
        return {"UTF-32BE", false};
    if ((b0 == 0xFE && b1 == 0xFF) || (b0 == 0xFF && b1 == 0xFE))
        return {"UTF-16", true};
    if (b0 == '<' && b1 == 0)
        return {"UTF-16LE", false};
    if (b0 == 0 && b1 == '<')
        return {"UTF-16BE", false};
    return {"UTF-8", b0 == 0xEF && b1 == 0xBB && b2 == 0xBF};
}

// Whether the parser, told this name in a text of this form, reads the text as it is decoded here.
// It switches to a named encoding unless that is the one it reads in already; in a UTF-16 text
// without a mark, "UTF-16" would make it guess the byte order anew.
bool isTakenIn(const QString& name, const Form& form)
{
    const QLatin1String codec(form.codec);
    if (codec == QLatin1String("UTF-8")) {
        if (name.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0)
            return true;
        return !form.marked
               && (name.compare(QLatin1String("US-ASCII"), Qt::CaseInsensitive) == 0
                   || name.compare(QLatin1String("ISO-8859-1"), Qt::CaseInsensitive) == 0);
    }
    return codec == QLatin1String("UTF-16") && name.compare(QLatin1String("UTF-16"), Qt::CaseInsensitive) == 0;
}

bool isXmlSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// Where the pseudo-attributes "encoding" of the XML declaration that opens the text lie, and their
// values, read one after another as the parser reads them, up to its "?>" or the first thing that
// is none.
struct DeclaredEncoding
{
    int start;
    int length;
    QString name;
};

QVector<DeclaredEncoding> declaredEncodingsIn(const QString& text)
{
    QVector<DeclaredEncoding> found;
    if (!text.startsWith(QLatin1String("<?xml")) || text.size() < 6 || !isXmlSpace(text.at(5)))
        return found;
    static const QRegularExpression pseudoAttribute(
        QStringLiteral("[ \\t\\r\\n]*([^ \\t\\r\\n=?]+)[ \\t\\r\\n]*=[ \\t\\r\\n]*(?:\"([^\"]*)\"|'([^']*)')"));
    int at = 5;
    for (;;) {
        const QRegularExpressionMatch match =
            pseudoAttribute.match(text, at, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption);
        if (!match.hasMatch())
            return found;
        if (match.capturedRef(1) == QLatin1String("encoding"))
            found.append({match.capturedStart(0), match.capturedLength(0), match.captured(2) + match.captured(3)});
        at = match.capturedEnd(0);
    }
}

QStringList declaredEncodings(const QString& text)
{
    QStringList names;
    for (const DeclaredEncoding& declared : declaredEncodingsIn(text))
        names << declared.name;
    return names;
}

QString decodedWith(const char* codecName, const QByteArray& data, int& invalidAt)
{
    QTextCodec* codec = QTextCodec::codecForName(codecName);
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    const QString text = codec->toUnicode(data.constData(), data.size(), &state);
    invalidAt = -1;
    if (state.invalidChars > 0) {
        invalidAt = text.indexOf(QChar(0));
        if (invalidAt < 0)
            invalidAt = 0;
    } else if (state.remainingChars > 0) {
        invalidAt = text.size();
    }
    return text;
}

int firstBeyondAscii(const QByteArray& data)
{
    for (int at = 0; at < data.size(); ++at)
        if (uchar(data.at(at)) > 0x7F)
            return at;
    return -1;
}

} // namespace

QString XmlTextDecoding::withoutDeclaredEncoding(const QString& text)
{
    QString result = text;
    const QVector<DeclaredEncoding> declared = declaredEncodingsIn(text);
    for (auto it = declared.crbegin(); it != declared.crend(); ++it)
        result.remove(it->start, it->length);
    return result;
}

XmlTextDecoding XmlTextDecoding::decode(const QByteArray& data)
{
    XmlTextDecoding result;
    const Form form = formOf(data);
    int invalidAt = -1;
    QString text = decodedWith(form.codec, data, invalidAt);
    result.encoding = QLatin1String(form.codec);
    // The declaration's own characters are ASCII in every form taken, so it reads the same
    // before and after the switch.
    const QStringList declared = declaredEncodings(text);
    for (const QString& name : declared) {
        if (!isTakenIn(name, form)) {
            result.outcome = UnreadEncoding;
            result.encoding = name;
            return result;
        }
    }
    const QString named = declared.isEmpty() ? QString() : declared.last();
    if (named.compare(QLatin1String("ISO-8859-1"), Qt::CaseInsensitive) == 0) {
        text = QString::fromLatin1(data);
        invalidAt = -1;
        result.encoding = QStringLiteral("ISO-8859-1");
    } else if (named.compare(QLatin1String("US-ASCII"), Qt::CaseInsensitive) == 0) {
        text = QString::fromLatin1(data);
        invalidAt = firstBeyondAscii(data);
        result.encoding = QStringLiteral("US-ASCII");
    }
    if (invalidAt >= 0) {
        result.outcome = InvalidBytes;
        const int lineStart = invalidAt > 0 ? text.lastIndexOf(QLatin1Char('\n'), invalidAt - 1) + 1 : 0;
        result.line = 1 + int(text.leftRef(invalidAt).count(QLatin1Char('\n')));
        result.column = invalidAt - lineStart + 1;
        return result;
    }
    result.text = text;
    return result;
}
