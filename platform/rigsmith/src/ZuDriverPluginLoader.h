#pragma once

#include <QList>
#include <QSet>
#include <QString>

class QObject;

// Finds the device-driver plug-ins among the files of a folder: the Qt plug-ins whose root object
// answers to the driver interface's identifier. Each file is looked at once per loader; a file
// without plug-in metadata is never loaded, and a plug-in of another interface is unloaded again.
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
