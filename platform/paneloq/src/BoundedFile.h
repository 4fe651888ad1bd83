#pragma once

#include "ZuAppStatus.h"

#include <QByteArray>
#include <QString>

namespace acss {

// Reads style files with a size limit, checked before anything is allocated, and writes files
// through a temporary name beside the target that is renamed into place only on success.
// Returns statuses without logging them: the public operation that called logs once.
class BoundedFile
{
public:
    static ZuAppStatus read(const QString& path, qint64 maxBytes, QByteArray& data, const QString& source);
    static ZuAppStatus writeAtomically(const QString& path, const QByteArray& data, const QString& source);
};

} // namespace acss
