#pragma once

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

// The folder in which a harness writes its input as a file, for readers that take a path: in
// memory where the system offers a folder there (a fuzzer writes a file for every run), else in
// the temporary folder. Removed when the process ends.
inline const QTemporaryDir& zuFuzzScratchFolder()
{
    static const QTemporaryDir folder(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                          ? QStringLiteral("/dev/shm/orvanta-fuzz-XXXXXX")
                                          : QDir::temp().filePath(QStringLiteral("orvanta-fuzz-XXXXXX")));
    return folder;
}
