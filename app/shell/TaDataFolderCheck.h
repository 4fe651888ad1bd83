#pragma once

#include <QString>

// Whether the program can write its data folder, where its log, working profile and stored
// sessions go: a file is made there and removed again. A folder that cannot be written (a read-only
// mount, an immutable folder, a full disk's missing space for a new entry) is told at the start of
// the run, not only when its end cannot store the session.
namespace TaDataFolderCheck {

// Empty when the folder can be written; otherwise why not, in the application object's language.
QString unwritableReason(const QString& dataFolder);

} // namespace TaDataFolderCheck
