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
        if (path.isEmpty() || !QLibrary::isLibrary(path) || m_seenFiles.contains(path))
            continue;
        m_seenFiles.insert(path);
        if (QObject* plugin = loadFile(path, skipped))
            plugins.append(plugin);
    }
    return plugins;
}

QObject* ZuDriverPluginLoader::loadFile(const QString& path, int& skipped)
{
    QPluginLoader loader(path);
    const QString iid = loader.metaData().value(QStringLiteral("IID")).toString();
    if (iid.isEmpty()) {
        loader.load();
        logSkipped(QStringLiteral("Device plug-in %1 skipped: %2").arg(path, loader.errorString()));
        ++skipped;
        return nullptr;
    }
    if (iid != QLatin1String(ZuDeviceDriverPluginInterface_iid)) {
        logSkipped(QStringLiteral("Device plug-in %1 skipped: it offers %2, not %3")
                       .arg(path, iid, QLatin1String(ZuDeviceDriverPluginInterface_iid)));
        ++skipped;
        return nullptr;
    }
    QObject* instance = loader.instance();
    if (!instance) {
        logSkipped(QStringLiteral("Device plug-in %1 skipped: %2").arg(path, loader.errorString()));
        ++skipped;
        return nullptr;
    }
    if (!qobject_cast<ZuDeviceDriverPluginInterface*>(instance)) {
        logSkipped(QStringLiteral("Device plug-in %1 skipped: its object does not implement %2")
                       .arg(path, QLatin1String(ZuDeviceDriverPluginInterface_iid)));
        ++skipped;
        return nullptr;
    }
    return instance;
}
