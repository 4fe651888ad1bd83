#pragma once

#include <QString>

// One pass over an XML text that counts what a DOM would build from it: the markup nodes
// (elements, comments, processing instructions, CDATA sections), the attributes, the most in
// one element among them, and the depth of nesting. It stops at the first count beyond the bounds it is given, so its work
// is linear in the text and nothing is allocated.
//
// It only counts: a malformed text is counted as well as it goes and left to the parser to judge.
// The attributes of a start tag are its "=" outside quoted values, never fewer than a parser
// finds, so a text that passes holds no element with more attributes than counted.
//
// It also counts what a streaming parser's check for an attribute named twice costs: each
// attribute's name is compared with those of every earlier attribute of its element. A
// comparison is counted as the characters of the name (all characters outside quoted values
// since the previous "=", never fewer) and kCharactersPerComparison for the comparison itself,
// for each element as the parser compares, and in all.
class XmlMarkupCount
{
public:
    // What one comparison of two attributes costs beyond their names' characters, in compared
    // characters: names of a few characters take as long per comparison as names of some fifty.
    static constexpr qint64 kCharactersPerComparison = 48;

    struct Bounds
    {
        int depth = 0;
        int nodes = 0;
        int attributesPerElement = 0;
        int attributes = 0;
        qint64 comparedCharactersPerElement = 0;
        qint64 comparedCharacters = 0;
    };

    enum Excess {
        None,
        Depth,
        Nodes,
        AttributesOfOneElement,
        Attributes,
        ComparedCharactersOfOneElement,
        ComparedCharacters
    };

    // Bytes are counted once decoded as the parser decodes them (XmlTextDecoding): the markup of
    // a text is what its parser reads, whatever bytes it was written in.
    static XmlMarkupCount count(const QString& text, const Bounds& bounds);

    Excess excess = None;
    int nodes = 0;
    int attributes = 0;
    // Of the element that went beyond the bound per element, or of the largest.
    int attributesOfOneElement = 0;
    // Of the element that went beyond the bound per element, or of the costliest.
    qint64 comparedCharactersOfOneElement = 0;
    qint64 comparedCharacters = 0;
    // Line (from 1) of the markup where a bound was passed.
    int line = 0;
};
