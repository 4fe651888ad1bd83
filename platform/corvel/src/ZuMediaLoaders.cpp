/*
 * Picks the media loader for a file by its suffix and passes load requests on to it. Loaders are
 * registered first, and handleLoadRequest then finds them through findLoader.
 */
#include "ZuMediaLoaders.h"

#include <QCoreApplication>

#include <QFileInfo>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <vector>

namespace {

// The vector owns the loaders and the map only points to them. Loaders are never removed, so a
// pointer from findLoader stays valid after the lock is released.
struct Registry
{
    QMutex mutex;
    std::vector<std::unique_ptr<iZuMediaLoader>> loaders;
    QMap<QString, iZuMediaLoader*> bySuffix;
};

Registry& registry()
{
    // Kept for the life of the process, like the signal bus whose requests it serves.
    static Registry* instance = new Registry;
    return *instance;
}

} // namespace

iZuMediaLoader::~iZuMediaLoader() = default;

void ZuMediaLoaders::registerLoader(std::unique_ptr<iZuMediaLoader> loader)
{
    if (!loader)
        return;
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    // For a suffix registered twice, the later loader answers. Ownership moves only after this
    // loop, which still uses the loader.
    for (const QString& suffix : loader->suffixes())
        r.bySuffix.insert(suffix.toLower(), loader.get());
    r.loaders.push_back(std::move(loader));
}

iZuMediaLoader* ZuMediaLoaders::findLoader(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix.isEmpty())
        return nullptr;
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    return r.bySuffix.value(suffix);
}

QStringList ZuMediaLoaders::suffixes()
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    return r.bySuffix.keys();
}

void ZuMediaLoaders::handleLoadRequest(const QString& path, bool activate, bool& handled, ZuAppStatus& status)
{
    if (handled)
        return;
    iZuMediaLoader* loader = findLoader(path);
    if (!loader)
        return;
    // Set before loading, so a failed load also counts as handled and its status is the answer.
    handled = true;
    status = loader->load(path, activate);
}

QString ZuMediaLoaders::imagesGroupName()
{
    return QCoreApplication::translate("ZuKernelServices", "Images");
}
