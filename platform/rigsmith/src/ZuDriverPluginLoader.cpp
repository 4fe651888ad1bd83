/*
 * Turns the libraries of a folder into live plug-in root objects. loadFolder picks the candidate
 * files in name order, and loadFile either returns a file's root object or logs why it was left
 * out. Both add to the caller's skipped count and never reset it, while the set of seen paths
 * stays with the loader, so a second call on the same folder yields just the new files.
 */
#include "ZuDriverPluginLoader.h"

#include "ZuAppStatus.h"
#include "ZuDeviceDriverPluginInterface.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>

namespace {

void logSkipped(const QString& message)
{
    ZuAppStatus status;
    status.setAndLogStatus(ZuAppStatus::Error, 0, message, QStringLiteral("ZuDeviceDirector::createPhotoDevices"));
}

} // namespace

QList<QObject*> ZuDriverPluginLoader::loadFolder(const QString& folder, int& skipped)
{
    QList<QObject*> plugins;
    const QDir dir(folder);
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& file : files) {
        const QString path = file.canonicalFilePath();
        // The canonical path resolves symbolic links, so two links to one library count as one
        // file.
        if (path.isEmpty() || !QLibrary::isLibrary(path) || m_seenFiles.contains(path))
            continue;
        // Marked before loading, so a file that fails is neither tried nor counted again.
        m_seenFiles.insert(path);
        if (QObject* plugin = loadFile(path, skipped))
            plugins.append(plugin);
    }
    return plugins;
}

QObject* ZuDriverPluginLoader::loadFile(const QString& path, int& skipped)
{
    QPluginLoader loader(path);
    // Only a Qt plug-in has metadata; it is read without loading the file's code.
    const QString identifier = loader.metaData().value(QStringLiteral("IID")).toString();
    QObject* instance = identifier.isEmpty() ? nullptr : loader.instance();
    if (!instance) {
        // Called for its error text: without an identifier, instance() was never asked.
        loader.load();
        logSkipped(QStringLiteral("Device plug-in %1 skipped: %2").arg(path, loader.errorString()));
        ++skipped;
        return nullptr;
    }
    // Driver plug-ins name their class in the metadata; what counts is the interface the object
    // answers to.
    if (!qobject_cast<ZuDeviceDriverPluginInterface*>(instance)) {
        logSkipped(QStringLiteral("Device plug-in %1 (%2) skipped: it does not offer %3")
                       .arg(path, identifier, QLatin1String(ZuDeviceDriverPluginInterface_iid)));
        ++skipped;
        // Unloading also deletes the root object, so instance must not be used from here on.
        loader.unload();
        return nullptr;
    }
    // The library stays loaded when the local loader goes out of scope, so the object remains
    // valid.
    return instance;
}
