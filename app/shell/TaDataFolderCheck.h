#pragma once

#include <QString>

// Whether the program can write its data folder, where its log, working profile and stored
// sessions go, asked of the system without writing anything there. A folder that cannot be written
// (a read-only mount, an immutable folder, one without the right to write) is told at the start of
// the run, not only when its end cannot store the session.
namespace TaDataFolderCheck {

// Empty when the folder can be written; otherwise why not, in the application object's language.
QString unwritableReason(const QString& dataFolder);

} // namespace TaDataFolderCheck
