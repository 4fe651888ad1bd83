#pragma once

#include <QFileInfo>
#include <QString>

// The full path of a free copy name for the file, in its folder: "photo.png" gives
// "photo_copy_1.png"; a name that is a copy already counts on ("photo_copy_2.png" gives
// "photo_copy_3.png", or above the highest copy number in the folder).
QString uniqueCopyFileName(const QFileInfo& file);
