/*
 * Walks the text once with a state machine in place of recursion: a cursor moves forward over the
 * bytes while an explicit stack remembers which bracket opened each level. run() drives it,
 * picking a scanner by what the grammar expects next. A scanner starts with the cursor on the
 * first byte of its token and, on success, leaves it just past the last one. After a failure the
 * cursor means nothing, because run() returns at once. Keys are decoded only to find repeats; no
 * other content is kept.
 */
#include "ZuJsonPrecheck.h"

#include "ZuUtf8.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <cmath>
#include <cstring>

namespace {

// Sizes the arrays in Checker, whose constructor lowers any larger limit to this, so a 65th level
// is TooDeep whatever the caller asked for.
constexpr int kMaxStack = 64;

class Checker
{
public:
    Checker(const char* text, qsizetype size, int maxDepth)
        : m_p(reinterpret_cast<const uchar*>(text)), m_end(m_p + size), m_maxDepth(qMin(maxDepth, kMaxStack))
    {
    }

    ZuJsonCheck run();

private:
    // The two OrClose states are entered only right after an opening bracket. A comma leads to
    // plain Value or Key instead, so [] and {} pass but [1,] does not.
    enum class Expect { Value, ValueOrClose, KeyOrClose, Key, AfterValue };

    void skipSpace()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\t' || *m_p == '\n' || *m_p == '\r'))
            ++m_p;
    }
    bool push(char kind)
    {
        if (m_depth >= m_maxDepth)
            return false;
        // An earlier object at this depth may have left its keys here. In [{"a":1},{"a":2}] the
        // second object must start with an empty set.
        m_keys[m_depth].clear();
        m_stack[m_depth++] = kind;
        ++m_p;
        return true;
    }
    bool newKey(const uchar* begin, const uchar* end);
    bool utf8Sequence();
    bool string();
    bool number();
    bool literal(const char* word);

    const uchar* m_p;
    const uchar* m_end;
    int m_maxDepth;
    char m_stack[kMaxStack] = {};
    // The keys seen so far in each open object.
    QSet<QString> m_keys[kMaxStack];
    // The number of open brackets; the innermost one is at index m_depth - 1, and entries from
    // m_depth up are stale.
    int m_depth = 0;
};

bool isDigit(uchar c)
{
    return c >= '0' && c <= '9';
}

bool isHex(uchar c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// One multi-byte UTF-8 character: no overlong forms, no surrogates, nothing above U+10FFFF.
bool Checker::utf8Sequence()
{
    // Capping the count at 4 keeps the conversion to int exact for a text of any length.
    const int length = ZuUtf8::characterLength(m_p, int(qMin<qint64>(m_end - m_p, 4)));
    // The caller comes here only for a byte of 0x80 or more, which is never a whole character by
    // itself, so a length of 1 is no success either.
    if (length < 2)
        return false;
    m_p += length;
    return true;
}

bool Checker::string()
{
    ++m_p; // opening quote
    while (m_p < m_end) {
        const uchar c = *m_p;
        if (c == '"') {
            ++m_p;
            return true;
        }
        if (c < 0x20)
            return false;
        if (c >= 0x80) {
            if (!utf8Sequence())
                return false;
            continue;
        }
        ++m_p;
        if (c != '\\')
            continue;
        if (m_p >= m_end)
            return false;
        // A zero byte needs its own test below, because strchr also finds the terminator of its
        // list and would accept it.
        const uchar escaped = *m_p++;
        if (escaped == 'u') {
            for (int i = 0; i < 4; ++i, ++m_p) {
                if (m_p >= m_end || !isHex(*m_p))
                    return false;
            }
        } else if (escaped == '\0' || !std::strchr("\"\\/bfnrt", escaped)) {
            return false;
        }
    }
    return false;
}

// Decodes a key that string() has accepted (the text between its quotes) and records it in the
// innermost object; false when that object has it already.
bool Checker::newKey(const uchar* begin, const uchar* end)
{
    QString key;
    const uchar* run = begin;
    // Appends the unescaped stretch from run up to upTo in one conversion, so multi-byte
    // characters are never split.
    const auto flush = [&](const uchar* upTo) {
        key += QString::fromUtf8(reinterpret_cast<const char*>(run), int(upTo - run));
    };
    for (const uchar* p = begin; p < end;) {
        if (*p != '\\') {
            ++p;
            continue;
        }
        flush(p);
        // This byte and the four digits after a u are read without a bounds check, since string()
        // has already found them present and valid.
        const uchar escaped = p[1];
        if (escaped == 'u') {
            key += QChar(ushort(QByteArray::fromRawData(reinterpret_cast<const char*>(p + 2), 4).toUShort(nullptr, 16)));
            p += 6;
        } else {
            // The two lists run in parallel: n is at index 5 in the first, and index 5 of the
            // second is the line feed.
            static const char from[] = "\"\\/bfnrt";
            static const char to[] = "\"\\/\b\f\n\r\t";
            key += QLatin1Char(to[std::strchr(from, escaped) - from]);
            p += 2;
        }
        run = p;
    }
    flush(end);
    // Keys are read only inside an open object, so m_depth is at least 1 here.
    QSet<QString>& keys = m_keys[m_depth - 1];
    if (keys.contains(key))
        return false;
    keys.insert(key);
    return true;
}

bool Checker::number()
{
    const uchar* start = m_p;
    if (*m_p == '-')
        ++m_p;
    if (m_p >= m_end || !isDigit(*m_p))
        return false;
    // A leading zero stands alone. For 01 the scan stops after the 0 and succeeds, and run() then
    // refuses the 1, which is neither a comma nor a closer.
    if (*m_p == '0') {
        ++m_p;
    } else {
        while (m_p < m_end && isDigit(*m_p))
            ++m_p;
    }
    if (m_p < m_end && *m_p == '.') {
        ++m_p;
        if (m_p >= m_end || !isDigit(*m_p))
            return false;
        while (m_p < m_end && isDigit(*m_p))
            ++m_p;
    }
    if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
        ++m_p;
        if (m_p < m_end && (*m_p == '+' || *m_p == '-'))
            ++m_p;
        if (m_p >= m_end || !isDigit(*m_p))
            return false;
        while (m_p < m_end && isDigit(*m_p))
            ++m_p;
    }
    // The Qt parser refuses what does not convert to a finite double; so do we, beforehand.
    bool ok = false;
    // 1e999 fits the grammar above but overflows a double, so it fails here.
    const double value =
        QByteArray::fromRawData(reinterpret_cast<const char*>(start), int(m_p - start)).toDouble(&ok);
    return ok && std::isfinite(value);
}

bool Checker::literal(const char* word)
{
    for (; *word; ++word, ++m_p) {
        if (m_p >= m_end || *m_p != uchar(*word))
            return false;
    }
    return true;
}

ZuJsonCheck Checker::run()
{
    skipSpace();
    // The brace is only looked at here; the loop meets it again in the Value state and pushes it.
    if (m_p >= m_end || *m_p != '{')
        return ZuJsonCheck::Invalid;
    Expect expect = Expect::Value;
    for (;;) {
        skipSpace();
        // This test comes before the end-of-text test because a complete document normally has no
        // bytes left. It also keeps AfterValue from reading the stack at index -1.
        if (expect == Expect::AfterValue && m_depth == 0)
            return m_p == m_end ? ZuJsonCheck::Ok : ZuJsonCheck::Invalid;
        if (m_p >= m_end)
            return ZuJsonCheck::Invalid;
        const uchar c = *m_p;
        switch (expect) {
        case Expect::ValueOrClose:
            if (c == ']') {
                --m_depth;
                ++m_p;
                expect = Expect::AfterValue;
                continue;
            }
            Q_FALLTHROUGH();
        case Expect::Value:
            if (c == '{' || c == '[') {
                if (!push(char(c)))
                    return ZuJsonCheck::TooDeep;
                expect = c == '{' ? Expect::KeyOrClose : Expect::ValueOrClose;
                continue;
            }
            // A byte that can begin no value, such as the ] in [1,], ends up compared with "null"
            // below and fails on its first letter.
            if (c == '"') {
                if (!string())
                    return ZuJsonCheck::Invalid;
            } else if (c == '-' || isDigit(c)) {
                if (!number())
                    return ZuJsonCheck::Invalid;
            } else if (!literal(c == 't' ? "true" : c == 'f' ? "false" : "null")) {
                return ZuJsonCheck::Invalid;
            }
            expect = Expect::AfterValue;
            continue;
        case Expect::KeyOrClose:
            if (c == '}') {
                --m_depth;
                ++m_p;
                expect = Expect::AfterValue;
                continue;
            }
            Q_FALLTHROUGH();
        case Expect::Key: {
            // string() leaves the cursor past the closing quote, so m_p - 1 is that quote. The
            // order of the conditions matters: m_p may be used as the key's end only after
            // string() has moved it.
            const uchar* keyStart = m_p + 1;
            if (c != '"' || !string() || !newKey(keyStart, m_p - 1))
                return ZuJsonCheck::Invalid;
            skipSpace();
            if (m_p >= m_end || *m_p != ':')
                return ZuJsonCheck::Invalid;
            ++m_p;
            expect = Expect::Value;
            continue;
        }
        case Expect::AfterValue: {
            // The innermost bracket decides both what may follow a comma and which closer fits, so
            // [1} is refused.
            const char open = m_stack[m_depth - 1];
            ++m_p;
            if (c == ',')
                expect = open == '{' ? Expect::Key : Expect::Value;
            else if ((c == '}' && open == '{') || (c == ']' && open == '['))
                --m_depth;
            else
                return ZuJsonCheck::Invalid;
            continue;
        }
        }
    }
}

} // namespace

ZuJsonCheck zuJsonPrecheck(const char* text, qsizetype size, int maxDepth)
{
    return Checker(text, size, maxDepth).run();
}
