#pragma once

#include <QList>
#include <QSet>
#include <QString>

class QObject;

// Finds the device-driver plug-ins among the files of a folder. Each file is looked at once per
// loader; its metadata is read before any of its code is loaded, so a plug-in of another
// interface is never instantiated.
class ZuDriverPluginLoader
{
public:
    // The root objects of the driver plug-ins of the folder not seen before, in file-name order.
    // Every other file that claims to be a library is skipped, logged and counted in skipped.
    QList<QObject*> loadFolder(const QString& folder, int& skipped);

private:
    QObject* loadFile(const QString& path, int& skipped);

    QSet<QString> m_seenFiles;
};
