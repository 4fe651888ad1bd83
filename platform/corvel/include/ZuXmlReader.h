#pragma once

#include "CorvelExport.h"
#include "ZuAppStatus.h"

#include <QByteArray>
#include <QDomDocument>
#include <QString>

// The one way in for XML text that comes from outside the program: the XMP packets of image
// files, big-image descriptions, style descriptions, themes and icons, and whatever else is read
// into a QDomDocument or walked with a QXmlStreamReader.
//
// Qt's DOM recurses once per level of nesting while it builds, copies and frees a document, so a
// text of a few hundred kilobytes that nests elements some 20,000 deep overflows the stack of any
// thread. Every text is therefore read once by QXmlStreamReader, which keeps its element stack on
// the heap, before a DOM is built, and refused when
// - it holds a document type declaration (entity definitions could expand without bound),
// - its elements nest deeper than kMaxDepth,
// - it is wider than the bounds below, or
// - it is not well-formed XML.
// Only a text that passed is handed to QDomDocument::setContent.
//
// Width is bounded too, and checked in one pass before the streaming parser sees the text: a DOM
// takes a few hundred bytes per node, so a few megabytes of "<a/>" would build gigabytes, and
// QXmlStreamReader compares every attribute of an element with every other one, which makes an
// element of 150,000 attributes take a minute. Every check is linear in the text.
//
// The messages name the origin the caller gives (the file, as a rule). Thread-safe.
class CORVEL_EXPORT ZuXmlReader
{
public:
    // The deepest nesting of elements read. The documents of this system nest a few dozen levels
    // at most (an XMP packet holding lists of lists); at this depth Qt's DOM takes some 100 KB of
    // stack, far below the stack of any thread of the program.
    static constexpr int kMaxDepth = 256;
    // The most elements, comments, processing instructions and CDATA sections of one text. A
    // packet of this system holds a few hundred, a theme or an icon fewer than a hundred.
    static constexpr int kMaxNodes = 16384;
    // The most attributes of one element. The system writes at most 8 (an icon). Photo editors
    // write their metadata in compact form, every property an attribute of one rdf:Description:
    // the widest such packets carry some 300 (develop settings, EXIF, TIFF, IPTC, rights and
    // history in 9 namespaces, 11 KB). This leaves more than three times that.
    static constexpr int kMaxAttributesPerElement = 1024;
    // The most attributes of one text, four for every node allowed.
    static constexpr int kMaxAttributes = 4 * kMaxNodes;
    // The most characters the streaming parser compares to find an attribute named twice, in one
    // element: every attribute with every earlier one of its element (see XmlMarkupCount). Some
    // 7 ms of work: an element of 1024 short names takes half of it, an editor's packet of 300
    // attributes a twentieth. Without it the elements that the bounds above allow took 210 ms
    // (short names) to 800 ms (names of 1000 characters) to check, six times the DOM.
    static constexpr qint64 kMaxComparedCharacters = qint64(1) << 26;
    // The same in all the elements of a text: twice what one element may take, so that the check
    // stays within a small multiple of the DOM's time, and room for three editors' descriptions
    // of 1000 attributes side by side.
    static constexpr qint64 kMaxComparedCharactersInAll = 2 * kMaxComparedCharacters;

    struct Result
    {
        enum Outcome { Read, Refused, Malformed };

        Outcome outcome = Read;
        // Where the parser stopped, for a malformed text; where the refusal was found otherwise.
        int line = 0;
        int column = 0;
        // Refused: the whole reason, naming the origin. Malformed: the parser's own message.
        QString message;
        QString origin;

        bool isRead() const { return outcome == Read; }
        // For callers without wording of their own: Error, code -1, the reason naming the origin.
        ZuAppStatus status(const QString& source) const;
    };

    // Checks the text without building anything.
    static Result check(const QString& text, const QString& origin);
    // The same for bytes, decoded as the streaming parser decodes them: by their byte-order mark
    // or the zeros of a wide '<', then in the encoding their XML declaration names. Only UTF-8,
    // US-ASCII, ISO-8859-1 and UTF-16 with a byte-order mark are taken by name, each in the form
    // its bytes are written in (a parser switches to any encoding the system knows, in which the
    // markup is no longer what a count of the bytes sees); a declaration naming any other is
    // refused by that name, bytes its encoding does not allow are malformed. The text, when it
    // passed, goes to text: a reader that parses it rather than the bytes reads what was checked.
    static Result check(const QByteArray& data, const QString& origin, QString* text = nullptr);
    // A text that was checked, as UTF-8 bytes that a parser reads as that text again: the
    // encoding its XML declaration names, which the bytes are no longer written in (UTF-16, say),
    // is taken out of the declaration. For readers that take bytes, such as the SVG renderer.
    static QByteArray utf8Of(const QString& text);
    // Checks the text and, when it passes, parses it into document (left untouched otherwise).
    static Result read(const QString& text, const QString& origin, QDomDocument& document,
                       bool namespaceProcessing = false);
};
