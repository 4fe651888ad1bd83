#pragma once

#include <QStringList>

// At start-up, before anything is written: removes what interrupted writes of earlier runs left in
// the folders the program writes to (ZuStaleTemporaries: the atomic writer's hidden temporaries,
// only stale ones), and logs each file with its size. A killed recording leaves one of hundreds of
// megabytes that nothing else would ever remove.
namespace TaStartupCleanup {

// The folders the program writes files to, as the working profile names them: the data folder,
// the profile folders, the media folders (stills, videos, the last Save As folder, the individual
// storage folder) and the report folders; each once, only those that exist. Not the folders below
// them (a series or a tiled big image has one of its own), which would cost a walk through every
// picture ever taken at every start.
QStringList writtenFolders();
// Removes the stale temporaries of those folders; the number removed.
int removeStaleTemporaries();

} // namespace TaStartupCleanup
