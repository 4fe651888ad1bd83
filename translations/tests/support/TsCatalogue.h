#pragma once

#include <QFile>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// What the translation tests read of the tree: the deliverables with translations (as the update
// script lists them), the fourteen languages, and the entries of a ".ts" file.
namespace TsCatalogue {

struct Deliverable
{
    QString name;
    QString folder; // translations folder, relative to the source tree
};

struct Entry
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    // The translation of each plural form of a count ("%n"); the translation alone otherwise.
    QStringList forms;
    bool finished = false;
};

struct File
{
    QString language; // the file's "language" attribute
    QList<Entry> entries;
    QString error; // empty when the file parsed
};

inline QString sourceDir()
{
    return QStringLiteral(ORVANTA_SOURCE_DIR);
}

inline QString updateScript()
{
    return sourceDir() + QStringLiteral("/scripts/update-translations.sh");
}

inline QStringList languages()
{
    return {"English", "German",   "French", "Italian", "Polish", "Russian",       "Slovakian",
            "Spanish", "Hindi",    "Japanese", "Korean", "Arabic", "ChineseSimple", "ChineseTraditional"};
}

// The deliverables as the update script knows them; empty when the script cannot be run.
inline QList<Deliverable> deliverables()
{
    QProcess script;
    script.start(QStringLiteral("bash"), {updateScript(), QStringLiteral("--list")});
    if (!script.waitForFinished(30000) || script.exitCode() != 0)
        return {};
    QList<Deliverable> list;
    for (const QString& line : QString::fromUtf8(script.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(' ');
        if (parts.size() == 2)
            list.append({parts.at(0), parts.at(1)});
    }
    return list;
}

inline File read(const QString& path)
{
    File file;
    QFile device(path);
    if (!device.open(QIODevice::ReadOnly)) {
        file.error = QStringLiteral("cannot open ") + path;
        return file;
    }
    QXmlStreamReader xml(&device);
    QString context;
    Entry entry;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("TS")) {
            file.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            entry = Entry();
            entry.context = context;
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            entry.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            entry.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            if (numerus) {
                while (xml.readNextStartElement())
                    entry.forms << xml.readElementText();
            } else {
                entry.forms << xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
            entry.translation = entry.forms.join(QLatin1Char('\n'));
            entry.finished = entry.finished && !entry.forms.isEmpty() && !entry.forms.contains(QString());
            file.entries.append(entry);
        }
    }
    if (xml.hasError())
        file.error = path + QStringLiteral(": ") + xml.errorString();
    return file;
}

// The placeholders of a text, sorted: "%1".."%99", "%L1", "%n".
inline QStringList placeholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?\\d{1,2}|%n"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// The plural form that Qt gives an Arabic count of exactly two. Its dual names the count in the
// noun's own form ("إطاران", two frames): the digits stand out of it, or the singular follows them.
constexpr int kArabicDualForm = 2;

// Whether an Arabic dual form writes the count's digits before a dual noun ("2 إطاران").
inline bool digitsBeforeADual(const QString& form)
{
    static const QRegularExpression pattern(QStringLiteral("%n[ \u00A0]+\\S*(?:ان|ين)(?=[\\s،.:]|$)"));
    return pattern.match(form).hasMatch();
}

// Where a number and the unit after it are parted by a plain space, at which a line may break
// ("в течение 2 / с."): each number with its unit as found. A number is a placeholder ("%1",
// "%n") or written out ("1 px"), or the value of the field a suffix (" px") stands after; the
// units are those the messages write, in every language's script. A no-break space (U+00A0)
// keeps them together, as in the fields' suffixes.
inline QStringList unitsParted(const QString& text)
{
    static const QRegularExpression parted(
        QStringLiteral("(?:%L?\\d{1,2}|%n|(?<![\\w.,%-])\\d+|^(?= \\S+$)) "
                       "(?:(?:µm|mm|nm|ms|s|px|Px|pix|FPS|fps|Bilder/s|kl\\./s|sním\\./s|кадр/с|إطار/ث|फ़्रेम/से\\.|MPix|MB|KB|GB|B|bytes|Bytes|byte\\(s\\)|byte|Byte|octets|octet|"
                       "bajtów|bajtov|bajty|bajt|pixels|pixel|Pixeln|Pixel|pixelov|pikseli|piks\\.|píxeles|"
                       "мкм|мс|с|байта|байтов|байт|пикселей|пикселя|пиксель|пикс\\.|"
                       "ث|مللي ث|بكسل|بايتًا|بايتات|بايت|से\\.|मि\\.से\\.|पिक्सेल|बाइट)"
                       // A letter of the same script would make the unit part of a longer word (the
                       // Arabic comma, question mark and semicolon are no letters); Korean particles
                       // join a unit ("µm에").
                       "(?![A-Za-z0-9\\x{00C0}-\\x{024F}\\x{0400}-\\x{04FF}\\x{0900}-\\x{097F}\\x{0620}-\\x{06FF}])"
                       // Chinese, Japanese and Korean units: the next sign is never part of them.
                       "|ミリ秒|毫秒|秒|ピクセル|像素|バイト|字节|位元組|밀리초|픽셀|바이트)"),
        QRegularExpression::UseUnicodePropertiesOption);
    QStringList found;
    for (auto it = parted.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    return found;
}

// Where an axis, its "=" and its value are parted by a plain space, at which a line may break
// ("X =" / "4995 µm"): each as found. The axis is X, Y or Z standing alone (a letter of another
// script may join it, as the Arabic "and" in "وY"), the value a placeholder or a number; no-break
// spaces (U+00A0) keep the three together.
inline QStringList axisValuesParted(const QString& text)
{
    static const QRegularExpression axisValue(
        QStringLiteral("(?<![A-Za-z0-9])[XYZ][ \\x{00A0}]?=[ \\x{00A0}]?[-+]?(?:%L?\\d{1,2}|\\d+)"));
    QStringList found;
    for (auto it = axisValue.globalMatch(text); it.hasNext();) {
        const QString match = it.next().captured();
        if (match.contains(QLatin1Char(' ')))
            found << match;
    }
    return found;
}

// Keyboard shortcuts: a single "&" before a character ("&&" is a literal ampersand, "&amp;"-like
// entities of rich text are no shortcut).
inline int shortcuts(const QString& text)
{
    static const QRegularExpression entity(QStringLiteral("&[a-zA-Z]+;|&#\\d+;"));
    QString plain = text;
    plain.remove(entity);
    plain.replace(QStringLiteral("&&"), QString());
    int count = 0;
    for (int i = 0; i + 1 < plain.size(); ++i)
        count += plain.at(i) == QLatin1Char('&') && !plain.at(i + 1).isSpace() ? 1 : 0;
    return count;
}

// Whether a translation keeps the placeholders and shortcuts of its source text; where the form
// names its count by itself (an Arabic dual), its "%n" may be left out.
inline bool keepsPlaceholders(const QString& source, const QString& translation, bool countNamedByTheForm = false)
{
    QStringList expected = placeholders(source);
    if (countNamedByTheForm && !translation.contains(QLatin1String("%n")))
        expected.removeAll(QStringLiteral("%n"));
    return expected == placeholders(translation) && shortcuts(source) == shortcuts(translation);
}

} // namespace TsCatalogue
