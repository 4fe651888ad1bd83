#pragma once

#include "BasaltExport.h"

#include <QList>
#include <QString>

// Finds and removes the hidden temporaries that writes through ZuAtomicFile left behind when their
// process died before commit or cancel: ".<name>.tmp-XXXXXX" beside the file being written. A
// killed recording leaves one of hundreds of megabytes that nobody sees and nothing else removes.
//
// A temporary is stale only when nobody is writing it. ZuAtomicFile holds an exclusive lock on its
// temporary from creation until commit or cancel, and the system drops that lock when the writer
// ends, however it ends; so a temporary locked by another running program of this system (another
// instance, the camera server, a tool, a workstation writing to a shared folder) is left alone. A
// temporary must also be untouched for minAgeSeconds: that covers the moment between its creation
// and its lock, and a writer on a file system whose locks do not reach this machine.
//
// Only regular files of this user at the top level of the folder are considered, never a link or
// anything below the folder.
class BASALT_EXPORT ZuStaleTemporaries
{
public:
    struct Removed
    {
        QString path;
        qint64 bytes = 0;
    };

    static constexpr qint64 kMinAgeSeconds = 600;

    // True for the name ZuAtomicFile gives a temporary: a dot, the target's name, ".tmp-" and the
    // six characters that make it unique.
    static bool isTemporaryName(const QString& fileName);
    // Removes the stale temporaries in folder; the files removed, with their sizes.
    static QList<Removed> removeIn(const QString& folder, qint64 minAgeSeconds = kMinAgeSeconds);
};
