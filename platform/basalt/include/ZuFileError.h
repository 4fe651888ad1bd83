#pragma once

#include "BasaltExport.h"

#include <QString>

// Why a file could not be read or written, in the program's language. The system's own texts
// (strerror, QFile::errorString) are English whatever language the operator chose, and shown in a
// translated box they would be the one English sentence in it. The texts are translated in the
// program's translation (context "ZuFileError"); without it they read in English.
namespace ZuFileError {

// The reason of a failed system call on a file, from its error number (errno): "access is
// denied", "the disk is full"; an error number it does not know is named in the system's words
// (strerror) with its number.
BASALT_EXPORT QString reason(int errorNumber);
// The same for a failed lock of a file or folder, or the opening of it for the lock: a file
// system without locks answers with errors that mean just that.
BASALT_EXPORT QString lockReason(int errorNumber);

// Why the file cannot be opened for reading, asked of the system once more: a failed QFile keeps
// only its English text. A path that opens now (the cause has gone) gives a general reason.
BASALT_EXPORT QString whyUnreadable(const QString& path);

// The sentences that name the file (shown with native separators, kept whole in a right-to-left
// line) and the reason.
BASALT_EXPORT QString cannotRead(const QString& path, const QString& why);
BASALT_EXPORT QString cannotWrite(const QString& path, const QString& why);

// Makes the folder with every missing folder above it. Empty when the folder is there now;
// otherwise why it is not, from the step that failed: a folder above it that cannot be written
// ("access is denied", "the disk is read-only"), or a file of one of those names in the way. A
// write into a folder that was never made would only say that it does not exist.
BASALT_EXPORT QString makeFolder(const QString& path);
// "Cannot create the folder <path>: <why>".
BASALT_EXPORT QString cannotCreateFolder(const QString& path, const QString& why);

} // namespace ZuFileError
