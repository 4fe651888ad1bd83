/*
 * Scans XML text once, without building anything, and counts nodes, attributes, nesting depth and
 * the cost of comparing attribute names against given bounds. The loop in run looks for "<", tells
 * the kind of markup by its opening characters and skips to its end; start tags go through
 * afterStartTag, which counts their attributes. All steps share m_result, and the first bound
 * passed is recorded there by stop, which ends the scan.
 */
#include "XmlMarkupCount.h"

#include <algorithm>

namespace {

template<typename Unit>
class MarkupScan
{
public:
    MarkupScan(const Unit* text, int size, const XmlMarkupCount::Bounds& bounds)
        : m_text(text), m_size(size), m_bounds(bounds)
    {
    }

    XmlMarkupCount run()
    {
        int at = 0;
        while (at < m_size && m_result.excess == XmlMarkupCount::None) {
            if (code(at) != '<') {
                ++at;
                continue;
            }
            const int start = at;
            // The longer openings are tested before the shorter ones they begin with: "<!--" and
            // "<![CDATA[" would otherwise be taken by "<!". Markup inside comments and CDATA is
            // skipped, not counted.
            if (startsWith(at, "<!--")) {
                at = after(at + 4, "-->");
            } else if (startsWith(at, "<![CDATA[")) {
                at = after(at + 9, "]]>");
            } else if (startsWith(at, "<?")) {
                at = after(at + 2, "?>");
            } else if (startsWith(at, "</")) {
                --m_depth;
                at = after(at + 2, ">");
                continue;
            } else if (startsWith(at, "<!")) {
                // End tags make no node; a document type declaration is refused by the parser
                // before any element.
                at = after(at + 2, ">");
                continue;
            } else {
                at = afterStartTag(at + 1, start);
            }
            countNode(start);
        }
        return m_result;
    }

private:
    // The character as a non-negative number, or -1 past the end. As -1 equals no character,
    // callers can look ahead near the end without a check of their own.
    int code(int at) const
    {
        if (at >= m_size)
            return -1;
        return int(static_cast<typename std::make_unsigned<Unit>::type>(m_text[at]));
    }

    bool startsWith(int at, const char* marker) const
    {
        for (; *marker; ++marker, ++at)
            if (code(at) != *marker)
                return false;
        return true;
    }

    // Just past the first marker at or after from, or the end of the text.
    int after(int from, const char* marker) const
    {
        const int length = int(qstrlen(marker));
        for (int at = from; at + length <= m_size; ++at)
            if (startsWith(at, marker))
                return at + length;
        return m_size;
    }

    // Reads a start tag from just after its "<" and returns the position after its ">". A ">" or
    // "=" inside quotes is part of a value and is ignored.
    int afterStartTag(int at, int start)
    {
        int attributes = 0;
        qint64 compared = 0;
        int quote = 0;
        // Outside quoted values since the previous "=": the name of the next attribute and more.
        qint64 nameCharacters = 0;
        for (; at < m_size; ++at) {
            const int c = code(at);
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '=') {
                // The cost is this name's characters plus the fixed charge, times the attributes
                // before it. In <a x="1" y="2" z="3"> the first costs 0, the second 1 * (2 + 48) =
                // 50 and the third 2 * (2 + 48) = 100, so compared ends at 150.
                const qint64 comparisons = attributes * (nameCharacters + XmlMarkupCount::kCharactersPerComparison);
                compared += comparisons;
                m_result.comparedCharacters += comparisons;
                m_result.comparedCharactersOfOneElement = std::max(m_result.comparedCharactersOfOneElement, compared);
                nameCharacters = 0;
                ++attributes;
                ++m_result.attributes;
                m_result.attributesOfOneElement = std::max(m_result.attributesOfOneElement, attributes);
                if (attributes > m_bounds.attributesPerElement)
                    return stop(XmlMarkupCount::AttributesOfOneElement, start);
                if (m_result.attributes > m_bounds.attributes)
                    return stop(XmlMarkupCount::Attributes, start);
                if (compared > m_bounds.comparedCharactersPerElement)
                    return stop(XmlMarkupCount::ComparedCharactersOfOneElement, start);
                if (m_result.comparedCharacters > m_bounds.comparedCharacters)
                    return stop(XmlMarkupCount::ComparedCharacters, start);
            } else if (c == '>') {
                // A tag ending in "/>" opens no level, and the short circuit then leaves m_depth
                // alone.
                if (code(at - 1) != '/' && ++m_depth > m_bounds.depth)
                    return stop(XmlMarkupCount::Depth, start);
                return at + 1;
            } else {
                ++nameCharacters;
            }
        }
        return m_size;
    }

    void countNode(int start)
    {
        // When afterStartTag has already stopped the scan, the node is not counted, so the first
        // excess and its line are kept.
        if (m_result.excess == XmlMarkupCount::None && ++m_result.nodes > m_bounds.nodes)
            stop(XmlMarkupCount::Nodes, start);
    }

    int stop(XmlMarkupCount::Excess excess, int at)
    {
        m_result.excess = excess;
        m_result.line = 1 + int(std::count(m_text, m_text + at, Unit('\n')));
        return m_size;
    }

    const Unit* m_text;
    const int m_size;
    const XmlMarkupCount::Bounds m_bounds;
    int m_depth = 0;
    XmlMarkupCount m_result;
};

} // namespace

XmlMarkupCount XmlMarkupCount::count(const QString& text, const Bounds& bounds)
{
    return MarkupScan<ushort>(text.utf16(), text.size(), bounds).run();
}
