#pragma once

#include "BasaltExport.h"

#include <QByteArray>
#include <QString>

class QUrl;

// A file's name as the program holds it, and the bytes the system names it with. The system takes
// any bytes but "/" and NUL for a name; Qt decodes them as text of the locale (UTF-8), and a name
// that is no such text (a file named "caf\xE9\xFF.jpg" on a Latin-1 disk) comes out with
// replacement characters for its bytes: a name of another file, or of none ("does not exist").
//
// A name whose bytes are text of the locale is that text, as everywhere in Qt. In another, each
// byte that is no part of a UTF-8 character is held as the unpaired low surrogate U+DC00 + byte
// (U+DC80 to U+DCFF), which no text decodes to, so that toBytes() gives the bytes back exactly.
// Such a name opens only through its bytes (QFile turns the surrogates into nothing): who opens
// a name that may come from outside (a drop, a read request) opens toBytes(name).
namespace ZuFileName {

// The name of the file the system names with these bytes.
BASALT_EXPORT QString fromBytes(const QByteArray& bytes);
// The bytes of a name that fromBytes() gave, or of any other name as QFile gives them.
BASALT_EXPORT QByteArray toBytes(const QString& name);
// Whether the name holds bytes that are no text (then only its bytes open it).
BASALT_EXPORT bool holdsBytes(const QString& name);

// The path of a file's URL on this computer (file:///tmp/caf%E9%FF.jpg, or with the host
// "localhost" or this computer's name), its bytes kept; empty for a URL that names no file of this
// computer. The percent-encoded bytes of the URL are its name's bytes.
BASALT_EXPORT QString fromLocalFileUrl(const QUrl& url);
// The host of a file's URL on another computer (file://otherhost/PATH), which is never read as a
// file of this one; empty for any other URL.
BASALT_EXPORT QString otherComputerOf(const QUrl& url);

// The first URL of a drag's text/uri-list, its comment lines ("#") and empty lines passed over.
// File managers differ: most percent-encode a name's bytes, some put them in raw; raw bytes that
// are no text are encoded here before Qt reads the line, so that fromLocalFileUrl() gets them back.
BASALT_EXPORT QUrl firstUrlOfList(const QByteArray& uriList);

// The name as the operator reads it: each byte that is no text shown as U+FFFD.
BASALT_EXPORT QString shown(const QString& name);

// Whether something is there under that name (stat succeeds), asked with its bytes.
BASALT_EXPORT bool exists(const QString& name);

} // namespace ZuFileName
