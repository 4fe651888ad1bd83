#pragma once

#include <QByteArray>
#include <QString>

// QSettings turns an INI value of the form "@Variant(...)" into a QVariant by streaming it in with
// QDataStream, and the stream operators of Qt's containers and pictures allocate what a count in
// the data asks for before they read a byte of it: a profile line of forty bytes claiming a
// polygon of 2^32 points kills the program while the file is merely parsed. Nothing outside Qt
// can intervene once QSettings has the file, so its bytes are checked before.
//
// The check is conservative: it splits the file into lines as Qt does and finds every place in a
// value (after a line's first "=") where Qt's unescaping could produce "@Variant(" (a literal "@",
// followed by text that decodes to "Variant(" under Qt's escapes and quotes) and allows it only for a value type whose stream operator reads no more than the data
// holds (numbers, texts, dates and times, points, sizes, rectangles, lines, colours, fonts: what
// QSettings writes for the program's own settings). An "@" written as an escape, which Qt never
// writes, is refused as well, and so is anything that cannot be decided.
namespace IniVariantCheck {

// Empty when the bytes may be handed to QSettings, else why not (in the program's language).
QString problem(const QByteArray& bytes);

} // namespace IniVariantCheck
